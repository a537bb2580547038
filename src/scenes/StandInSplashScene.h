#pragma once

#include "2d/Scene.h"

namespace dunefront {

// Temporary first scene: a plain sand-coloured screen that shows the start-up reached its first
// frame. The real splash scene, which loads the game, replaces it.
class StandInSplashScene : public cocos2d::Scene {
 public:
  // The colour it fills the screen with.
  static constexpr unsigned char kRed = 214, kGreen = 168, kBlue = 96;

  static StandInSplashScene* create();
  bool init() override;

 private:
  // The start-up's sound states, in the order they run.
  static constexpr int kStateGlobalSounds = 5, kStateMenuSounds = 4;
  static constexpr const char* kSoundStartupKey = "soundStartup";

  void scheduleSoundStartup();
};

}  // namespace dunefront
