#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/TextLineReader.h"
#include "renderer/Texture2D.h"

namespace cocos2d {
class SpriteFrameCache;
}

// Reads a sheet in the atlas text layout: a page header (image name, then "key: value" lines)
// followed by one block per sprite, a name line and indented "key: value" property lines.
// Lines and properties are split by the engine's TextLineReader, as the skeleton atlases are.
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

  bool readHeader();
  bool loadPageTexture(const std::string& pageName);
  void readSprites();
  void addFrame(const Sprite& sprite);

  cocos2d::SpriteFrameCache* cache_;
  cocos2d::Texture2D* texture_;
  std::string atlasPath_;
  cocos2d::Texture2D::PixelFormat format_ = cocos2d::Texture2D::PixelFormat::RGBA8888;
  std::string text_;
  std::unique_ptr<cocos2d::TextLineReader> lines_;
};
