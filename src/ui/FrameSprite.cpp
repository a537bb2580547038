/*
 * Looks the frame up before building a sprite, so a missing frame and a failed sprite creation
 * both end in the same log line and empty fallback.
 */
#include "ui/FrameSprite.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "base/Log.h"

cocos2d::Sprite* spriteOfFrameOrEmpty(const std::string& frame, const char* owner) {
  cocos2d::SpriteFrame* found = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
  cocos2d::Sprite* sprite = found ? cocos2d::Sprite::createWithSpriteFrame(found) : nullptr;
  if (sprite) return sprite;
  cocos2d::log("%s: frame '%s' is not in the sprite-frame cache; it shows an empty sprite", owner, frame.c_str());
  return cocos2d::Sprite::create();
}
