#pragma once

#include "2d/Scene.h"

// The loading scene that leads back to the menus. Only where it leads so far; the menus come
// with their own issue.
class LoadingSceneMenu : public cocos2d::Scene {
 public:
  // Autoreleased.
  static LoadingSceneMenu* create(int gameMode, int selectedFaction, int first, int second);

  int getGameMode() const { return gameMode_; }
  int getSelectedFaction() const { return selectedFaction_; }

 protected:
  LoadingSceneMenu() = default;

 private:
  int gameMode_ = 0;
  int selectedFaction_ = 0;
};
