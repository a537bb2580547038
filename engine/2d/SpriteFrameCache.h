#pragma once

#include <set>
#include <string>

#include "base/Map.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from property-list sheets (formats 0-3:
// plain numbers, rect strings, rotated frames, trimmed offsets and source
// sizes, optional polygon lists) or frame by frame.
//
// The singleton serves the game; other instances may be created and
// subclassed for private frame sets.
class SpriteFrameCache : public Ref {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  SpriteFrameCache() = default;
  ~SpriteFrameCache() override = default;

  // The texture is the metadata's textureFileName next to the plist, else the
  // plist's name with ".png". A sheet already loaded is not read again.
  virtual void addSpriteFramesWithFile(const std::string& plist);
  virtual void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  virtual void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  // False (with a log line) when the dictionary has no frames or an unknown format.
  virtual bool addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  // Replaces a frame of the same name.
  virtual void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null when missing.
  virtual SpriteFrame* getSpriteFrameByName(const std::string& name) const;

  virtual void removeSpriteFrames();
  virtual void removeSpriteFrameByName(const std::string& name);
  virtual void removeSpriteFramesFromTexture(Texture2D* texture);
  virtual void removeSpriteFramesFromFile(const std::string& plist);
  // Frames nobody but the cache holds.
  virtual void removeUnusedSpriteFrames();

  size_t getSpriteFrameCount() const { return _frames.size(); }

 protected:
  Map<std::string, SpriteFrame*> _frames;
  std::set<std::string> _loadedFiles;

 private:
  bool addFrameFromDictionary(const std::string& name, const ValueMap& frame, int format, Texture2D* texture);
};

}  // namespace cocos2d
