#pragma once

#include "2d/Scene.h"

// An empty scene that stands on screen while a full-screen advertisement covers it; leaving it
// brings the banner back.
class InterstitialScene : public cocos2d::Scene {
 public:
  // Autoreleased, or null.
  static InterstitialScene* create();

  void onEnterTransitionDidFinish() override;
  void onExit() override;

 protected:
  InterstitialScene() = default;
};
