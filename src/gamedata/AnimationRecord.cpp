#include "gamedata/AnimationRecord.h"

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/SpriteFrameCache.h"
#include "base/Log.h"

namespace dunefront {

bool AnimationRecord::addToCache() const {
  // A rate of 0 or less would give an endless (or negative) frame delay: the animation would
  // freeze on its first frame or never end its sequence.
  if (framesPerSecond <= 0) {
    cocos2d::log("animation \"%s\": %d frames per second, not added", name.c_str(), framesPerSecond);
    return false;
  }
  cocos2d::Animation* animation = cocos2d::Animation::create();
  animation->setDelayPerUnit(1.0f / static_cast<float>(framesPerSecond));
  cocos2d::SpriteFrameCache* frameCache = cocos2d::SpriteFrameCache::getInstance();
  for (const std::string& frameName : frames) {
    if (cocos2d::SpriteFrame* frame = frameCache->getSpriteFrameByName(frameName)) {
      animation->addSpriteFrame(frame);
    } else {
      cocos2d::log("animation \"%s\": frame \"%s\" is not loaded, skipped", name.c_str(), frameName.c_str());
    }
  }
  cocos2d::AnimationCache::getInstance()->addAnimation(animation, name);
  return true;
}

}  // namespace dunefront
