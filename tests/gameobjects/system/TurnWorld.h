#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "gameevents/IGameEventReceiver.h"
#include "headless/HeadlessDriver.h"
#include "scenes/GameScene.h"

class TurnHandler;
class Unit;

namespace battlefield {
class TestPlayer;
}

namespace turntest {

// A game scene whose saving the test watches: each call is noted, nothing is written.
class RecordingGameScene : public GameScene {
 public:
  static RecordingGameScene* create();
  void saveGame() override { calls.push_back("saveGame"); }
  void savePlayerStats() override { calls.push_back("savePlayerStats"); }
  std::vector<std::string> calls;

 private:
  RecordingGameScene() = default;
};

// What the turn cycle tells the match, in order: "<event> <arg1> <arg2> p<player>[ p<second>]"
// with the players named by their index ("p-" for none) and the frame it arrived in.
class TurnEventLog : public IGameEventReceiver {
 public:
  struct Entry {
    std::string text;
    uint64_t frame;
  };
  ~TurnEventLog() override;
  void listen(const std::vector<GameEvent>& events);
  void handleEvent(const Message& message) override;
  // The entries whose text starts with the prefix.
  std::vector<std::string> starting(const std::string& prefix) const;
  std::vector<Entry> entries;
};

// A match's turn cycle on a stepped headless director: a recording game scene running a tiny
// map, 2 or 3 test players of factions 0, 1, 2 under "player.list", the application keys the
// cycle reads, and the handler built the way the scene builds it.
class TurnWorld : public battlefield::MapFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override;
  void TearDown() override;

  // Players in list order: index i has faction factions[i]; the ones in computers are AI.
  void makePlayers(const std::vector<int>& factions, const std::vector<int>& computers = {});
  // Sets "game.mode" for the scene and the players alike, and "ai.vs" as a match of that mode has it.
  void setMode(int mode, int startFaction = 0);
  void setAiShow(int value);
  TurnHandler* makeHandler();
  // A unit of the template on (x, y) for the player, in the registry.
  Unit* makeUnit(int playerIndex, int x, int y);

  // The game-started event of a new (0) or resumed (1) game, and one frame.
  void startGame(int resumed = 0);
  // The active player ends its turn the way the end-turn button does.
  void endTurn();
  // Ends the active player's turn and takes the way a player would to the next one: the play
  // button where one is offered. True once the switch happened.
  bool playOneSwitch();
  // A touch at window pixels (y down), delivered with the next frame.
  void tapWindow(float x, float y);
  void stepFrames(int frames);
  void stepSeconds(float seconds);

  battlefield::TestPlayer* player(int index) const { return players_[static_cast<size_t>(index)]; }
  Player* activePlayer() const;
  Player* watchingPlayer() const;
  RecordingGameScene* scene() const { return scene_; }
  TurnHandler* handler() const { return handler_; }
  // Releases the handler the way the scene's end does: disabled first.
  void releaseHandler();
  // Lets the scene go too, so that only what the handler left behind could still run.
  void releaseScene();
  bool overlayShown() const;
  TurnEventLog log;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  RecordingGameScene* scene_ = nullptr;
  TurnHandler* handler_ = nullptr;
  std::vector<battlefield::TestPlayer*> players_;
};

}  // namespace turntest
