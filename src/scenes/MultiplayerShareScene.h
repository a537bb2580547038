#pragma once

#include <string>

#include "2d/Scene.h"

namespace cocos2d {
class Sprite;
}
class Player;

// The victory card of an online match: both sides with names, avatars and figures, the caption
// and the prize. It is never run: it is built, drawn once into a picture and dropped, so it
// enters nothing and starts no action.
class MultiplayerShareScene : public cocos2d::Scene {
 public:
  // Autoreleased; null when the scene cannot be made.
  static MultiplayerShareScene* create(const std::string& matchId, Player* winner, Player* loser, int prizeGold);
  ~MultiplayerShareScene() override = default;

  void onEnter() override {}
  void onExit() override {}
  void keyBackClicked();

 protected:
  MultiplayerShareScene() = default;
  bool initScene(const std::string& matchId, Player* winner, Player* loser, int prizeGold);

 private:
  void addBackground();
  void addNames(Player* winner, Player* loser);
  void addAvatars(const std::string& matchId, Player* winner, Player* loser);
  void addStatistics(Player* winner, Player* loser);
  void addCaption();
  void addPrize(int prizeGold);

  cocos2d::Sprite* upper_ = nullptr;
  cocos2d::Sprite* lower_ = nullptr;
  cocos2d::Sprite* leftBanner_ = nullptr;
};
