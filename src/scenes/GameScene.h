#pragma once

#include "2d/Scene.h"

class GlobalHud;

// The scene of a running match. Only what the game rules read of it so far: the HUD of the
// match, its mode, its level and whether it is the tutorial.
class GameScene : public cocos2d::Scene {
 public:
  // The HUD of the running match; null outside a match.
  static GlobalHud* globalHud_;
  static GlobalHud* getGlobalHud() { return globalHud_; }

  // Autoreleased.
  static GameScene* create();

  // 0 single player, 2 pass-and-play, 3 online turn-based match, 6 lobby-based online mode.
  int getGameMode() const { return gameMode_; }
  void setGameMode(int mode) { gameMode_ = mode; }
  int getLevelId() const { return levelId_; }
  void setLevelId(int levelId) { levelId_ = levelId; }
  bool isTutorial() const { return tutorial_; }
  void setIsTutorial(bool tutorial) { tutorial_ = tutorial; }
  // What the match's abilities have paid into the winner's pool.
  void incPrizePool(float amount) { prizePool_ += amount; }
  float getPrizePool() const { return prizePool_; }
  // The profile's experience in the modes that earn it (0, 3 and 6); 0 otherwise.
  int loadXp() const;

 protected:
  GameScene() = default;

 private:
  int gameMode_ = 0;
  int levelId_ = 0;
  bool tutorial_ = false;
  float prizePool_ = 0.0f;
};
