#pragma once

#include <string>

#include "base/Ref.h"
#include "spine/Atlas.h"

namespace cocos2d {
class SpriteFrameCache;
}

namespace spine {

// A texture atlas shared by the skeleton data made with it. Read from a text atlas, or from a
// sprite-sheet XML whose images the texture cache already holds.
class CCSpineAtlas : public cocos2d::Ref {
 public:
  // The path is a resource path; one whose full path ends in ".xml" (case-sensitive) is read as
  // a sprite-sheet XML. Null when the file cannot be read.
  static CCSpineAtlas* createFromFile(const std::string& path);
  // Always null: no atlas is built from the sprite-frame cache.
  static CCSpineAtlas* createFromSpriteFrames(cocos2d::SpriteFrameCache* cache);

  ~CCSpineAtlas() override;

  spAtlas* getAtlas() const { return _atlas; }

 private:
  explicit CCSpineAtlas(spAtlas* atlas) : _atlas(atlas) {}

  // The sheet's pages and regions; null when the XML cannot be parsed.
  static spAtlas* parseAtlasFromXml(const std::string& fullPath);

  spAtlas* _atlas;
};

}  // namespace spine
