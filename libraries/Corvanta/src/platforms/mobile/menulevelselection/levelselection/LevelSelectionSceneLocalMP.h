#pragma once

#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectionScene.h"

// The pass-and-play level selection: the carousel of the multiplayer maps in the frame.
class LevelSelectionSceneLocalMP : public AbstractLevelSelectionScene {
 public:
  // Autoreleased, or null when the frame or the carousel cannot be built.
  static LevelSelectionSceneLocalMP* create(bool newBackground);
  bool initSceneLocalMP(bool newBackground);
  void onEnter() override;

 protected:
  LevelSelectionSceneLocalMP() = default;
};
