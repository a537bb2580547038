/*
 * Allocates a frame cache and hands it out autoreleased, or null when the allocation fails.
 */
#include "plindor/cocos/BitmapFontSpriteFrameCache.h"

#include <new>

namespace plindor {

BitmapFontSpriteFrameCache* BitmapFontSpriteFrameCache::create() {
  auto* cache = new (std::nothrow) BitmapFontSpriteFrameCache();
  if (cache) cache->autorelease();
  return cache;
}

}  // namespace plindor
