#pragma once

#include "2d/Scene.h"

class MenuBackground;

// The shop scene, opened from the menus and over a running battle. For now an empty scene that
// takes itself off again at once, so every way into the shop comes back where it started: over a
// battle it pops itself, from a level selection it opens that selection again on the side it was
// showing, with the menu background it was handed.
class ShopScene : public cocos2d::Scene {
 public:
  // Autoreleased, or null.
  static ShopScene* create(int gameMode, bool openedFromGame);
  void onEnterTransitionDidFinish() override;
  int getGameMode() const { return gameMode_; }
  bool isOpenedFromGame() const { return openedFromGame_; }

  // Re-parented without cleanup, so its running actions go on here.
  virtual void setBackground(MenuBackground* background);
  void setSelectedFaction(int selectedFaction) { selectedFaction_ = selectedFaction; }
  int getSelectedFaction() const { return selectedFaction_; }
  MenuBackground* getBackground() const { return background_; }

 protected:
  ShopScene() = default;

 private:
  cocos2d::Scene* createReturnScene();

  int gameMode_ = 0;
  bool openedFromGame_ = false;
  int selectedFaction_ = 0;
  MenuBackground* background_ = nullptr;
};
