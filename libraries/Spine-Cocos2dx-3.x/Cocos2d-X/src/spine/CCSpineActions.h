#pragma once

#include <string>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"

namespace spine {

class CCSpineSkeletonData;

// Sets a skin on a skeleton node when it runs; other targets are left alone.
class CCSpineActionSetSkin : public cocos2d::ActionInstant {
 public:
  static CCSpineActionSetSkin* create(const std::string& skinName);
  void startWithTarget(cocos2d::Node* target) override;

 private:
  std::string _skinName;
};

// Sets an animation on track 0 of a skeleton node when it runs.
class CCSpineActionSetAnimation : public cocos2d::ActionInstant {
 public:
  static CCSpineActionSetAnimation* create(const std::string& animationName, bool loop);
  void startWithTarget(cocos2d::Node* target) override;

 private:
  std::string _animationName;
  bool _loop = false;
};

// Sets an animation once on track 0 and lasts as long as it, so a sequence goes on when it has
// played; an animation the data lacks lasts 0 seconds.
class CCSpineActionSetAnimationAndWait : public cocos2d::ActionInterval {
 public:
  static CCSpineActionSetAnimationAndWait* createWithData(const std::string& animationName, CCSpineSkeletonData* data);
  void startWithTarget(cocos2d::Node* target) override;
  void update(float time) override;

 private:
  std::string _animationName;
  float _duration = 0;
};

}  // namespace spine
