#pragma once

#include "2d/Transition.h"

// A scene change that shows nothing of its own: the old scene stays as it is for the duration,
// then the new one takes over.
class CCEmptyTransition : public cocos2d::TransitionScene {
 public:
  // Autoreleased, or null without a scene.
  static CCEmptyTransition* transitionWithDuration(float seconds, cocos2d::Scene* scene);

  void onEnter() override;

 protected:
  CCEmptyTransition() = default;
};
