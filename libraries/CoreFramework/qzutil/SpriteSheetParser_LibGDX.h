#pragma once

#include <string>
#include <vector>

#include "renderer/Texture2D.h"

namespace cocos2d {
class SpriteFrameCache;
}

// Reads a sheet in the atlas text layout: a page header (image name, then "key: value" lines)
// followed by one block per sprite, a name line and indented "key: value" property lines.
// The file is read into one buffer and cut into lines in place.
class SpriteSheetParser_LibGDX {
 public:
  // Holds a reference to the cache and, when given, to the texture for the reader's life.
  // No flag changes how this layout is read.
  SpriteSheetParser_LibGDX(const std::string& atlasPath, cocos2d::Texture2D* texture, cocos2d::SpriteFrameCache* cache,
                           unsigned flags);
  virtual ~SpriteSheetParser_LibGDX();
  SpriteSheetParser_LibGDX(const SpriteSheetParser_LibGDX&) = delete;
  SpriteSheetParser_LibGDX& operator=(const SpriteSheetParser_LibGDX&) = delete;

  // False when the file is missing or empty, the header is incomplete or the page image
  // cannot be loaded; frames read before a failure stay in the cache.
  bool parse();

 private:
  struct Sprite;

  bool nextLine();
  bool readHeader();
  bool loadPageTexture(const char* pageName);
  void readSprites();
  void addFrame(const Sprite& sprite);

  cocos2d::SpriteFrameCache* cache_;
  cocos2d::Texture2D* texture_;
  std::string atlasPath_;
  cocos2d::Texture2D::PixelFormat format_ = cocos2d::Texture2D::PixelFormat::RGBA8888;
  std::vector<char> data_;
  size_t cursor_ = 0;
  char* line_ = nullptr;
  // The line read last has not been consumed yet (a name line that ended the previous block).
  bool pending_ = false;
};
