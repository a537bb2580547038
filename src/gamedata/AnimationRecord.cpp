#include "gamedata/AnimationRecord.h"

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrameCache.h"

namespace dunefront {

void AnimationRecord::addToCache() const {
  cocos2d::Animation* animation = cocos2d::Animation::create();
  animation->setDelayPerUnit(1.0f / static_cast<float>(framesPerSecond));
  cocos2d::SpriteFrameCache* frameCache = cocos2d::SpriteFrameCache::getInstance();
  for (const std::string& frameName : frames) {
    if (cocos2d::SpriteFrame* frame = frameCache->getSpriteFrameByName(frameName)) animation->addSpriteFrame(frame);
  }
  cocos2d::AnimationCache::getInstance()->addAnimation(animation, name);
}

}  // namespace dunefront
