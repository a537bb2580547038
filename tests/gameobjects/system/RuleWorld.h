#pragma once

#include <utility>
#include <vector>

#include "UnitWorld.h"
#include "gameevents/IGameEventReceiver.h"
#include "scenes/GameScene.h"

class GlobalHud;
class Player;
class Unit;

namespace ruletest {

// Every game-over event that reached the bus: its first argument and its player.
class GameOverLog : public IGameEventReceiver {
 public:
  void handleEvent(const Message& message) override;
  std::vector<std::pair<int, Player*>> events;
};

// A game scene whose save writes, online, a match file holding the winning participant, so a
// test sees what was saved before it was sent.
class SavingGameScene : public GameScene {
 public:
  static SavingGameScene* create();
  void saveGame() override;
  void savePlayerStats() override {}
  bool writesMatchFile = true;
  int saves = 0;
  // Per save, whether the prize pool was claimed and the profile's gold then.
  std::vector<std::pair<bool, int>> claimsAndGold;

 private:
  SavingGameScene() = default;
};

// The battlefield of level 90001 with a game scene of the chosen mode running inside the test's
// scene, "game.state" 1, and the game-over events recorded.
class RuleWorld : public battlefield::UnitWorld {
 protected:
  static constexpr int kTank = 10;
  static constexpr int kLeader = 17;
  static constexpr int kMine = 65;

  void SetUp() override;
  void TearDown() override;

  void setMode(int mode);
  // A unit of the template on the first free tile, in the player's list; a leader template gets
  // its leader component as a match would give it.
  Unit* give(int playerIndex, int templateId);
  // A side that can still fight: a leader, a tank and gold to buy reinforcements.
  void arm(int playerIndex);
  // Player 1 online is the device's own side ("me"), player 0 the opponent's.
  void signIn();

  SavingGameScene* gameScene() const { return gameScene_; }
  GameOverLog& gameOvers() { return gameOvers_; }

 private:
  cocos2d::Scene* heldScene_ = nullptr;
  GlobalHud* hud_ = nullptr;
  SavingGameScene* gameScene_ = nullptr;
  GameOverLog gameOvers_;
  int nextColumn_ = 2;
};

}  // namespace ruletest
