#pragma once

#include <vector>

#include "UnitWorld.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/Message.h"
#include "record/ActionRecorder.h"

// Keeps the first argument of every replay end.
class ReplayEnds : public IGameEventReceiver {
 public:
  ReplayEnds() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_REPLAY_FINISHED, 0); }
  ~ReplayEnds() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override { arguments.push_back(message.getArg1()); }
  std::vector<int> arguments;
};

// The recorder of a running match over the unit battlefield: player 0 on turn, player 1 its
// opponent, the recorder registered for its events.
class RecorderWorld : public battlefield::UnitWorld {
 protected:
  enum Template { kInfantry = 4, kTank = 10, kTruck = 18, kEnemyTank = 40, kLandMine = 65 };

  void SetUp() override {
    battlefield::UnitWorld::SetUp();
    recorder_ = ActionRecorder::sharedInstance();
  }
  void TearDown() override {
    ActionRecorder::purgeInstance();
    battlefield::UnitWorld::TearDown();
    // The units' teardown asks the recorder whether a replay runs, which makes a new one; it
    // would outlive this engine into the next test.
    ActionRecorder::purgeInstance();
  }

  ActionRecorder* recorder() const { return recorder_; }
  void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }
  // A plain turn start of player 0: snapshot taken, recording on.
  void startTurn(int argument = 0);

 private:
  ActionRecorder* recorder_ = nullptr;
};
