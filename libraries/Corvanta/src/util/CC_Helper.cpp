#include "CC_Helper.h"

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"

void CC_Helper::setSpriteFrame(cocos2d::Sprite* sprite, cocos2d::SpriteFrame* frame) {
  if (!sprite) {
    return;
  }
  // A frame change recomputes the quad from the frame, which would drop the flipping.
  const bool flippedX = sprite->isFlippedX();
  const bool flippedY = sprite->isFlippedY();
  sprite->setFlippedX(false);
  sprite->setFlippedY(false);
  if (frame) {
    sprite->setSpriteFrame(frame);
  }
  sprite->setFlippedX(flippedX);
  sprite->setFlippedY(flippedY);
}

void CC_Helper::setSpriteFrame(cocos2d::Sprite* sprite, const std::string& frameName) {
  setSpriteFrame(sprite, cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}
