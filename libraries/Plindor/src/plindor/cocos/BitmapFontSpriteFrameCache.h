#pragma once

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"

namespace plindor {

// A sprite-frame cache of one font's own, so its glyph frames never mix with the shared cache.
class BitmapFontSpriteFrameCache : public cocos2d::SpriteFrameCache {
 public:
  static BitmapFontSpriteFrameCache* create();
};

}  // namespace plindor
