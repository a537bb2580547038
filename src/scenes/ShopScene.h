#pragma once

#include "2d/Scene.h"

// The shop scene, opened from the menus and over a running battle. For now an empty scene that
// takes itself off again at once, so every way into the shop comes back where it started.
class ShopScene : public cocos2d::Scene {
 public:
  // Autoreleased, or null.
  static ShopScene* create(int gameMode, bool openedFromGame);
  void onEnterTransitionDidFinish() override;
  int getGameMode() const { return gameMode_; }
  bool isOpenedFromGame() const { return openedFromGame_; }

 protected:
  ShopScene() = default;

 private:
  int gameMode_ = 0;
  bool openedFromGame_ = false;
};
