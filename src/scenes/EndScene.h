#pragma once

#include "2d/Scene.h"

class GameScene;

// The single-player debriefing after a match. Only what it keeps of the match so far: the level
// and whether the player gave up; the panels come with the menus.
class EndScene : public cocos2d::Scene {
 public:
  // Autoreleased. The game scene is read here and not kept: it goes away as this scene arrives.
  static EndScene* create(GameScene* gameScene, bool surrendered);

  int getLevelId() const { return levelId_; }
  bool isSurrendered() const { return surrendered_; }

 protected:
  EndScene() = default;

 private:
  int levelId_ = 0;
  bool surrendered_ = false;
};
