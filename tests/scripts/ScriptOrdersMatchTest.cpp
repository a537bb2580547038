#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scripts/TriggerType.h"

// The computer side of level 90001 plays by what its mission script orders (the harness gives
// it none), with both sides computer players so that every turn is recorded and replayed.

namespace {

// The units the computer side attacks, in order.
class AttackLog : public IGameEventReceiver {
 public:
  AttackLog() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_ATTACK_STARTED, 0); }
  ~AttackLog() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
    if (m == nullptr || ActionRecorder::sharedInstance()->isReplaying()) return;
    Unit* attacker = m->getActiveUnit();
    if (attacker != nullptr && attacker->getPlayer() != nullptr && attacker->getPlayer()->getPlayerIndex() == 1 &&
        m->getPassiveUnit() != nullptr) {
      targets.push_back(m->getPassiveUnit()->getID());
    }
  }
  std::vector<int> targets;
};

class ScriptOrdersInMatch : public ScriptMatch {
 protected:
  void SetUp() override {
    options_.sides = {GameScene::Side::Computer, GameScene::Side::Computer};
    // Side 0 gets no orders at all and stands still, so what side 1 attacks is its script's doing.
    options_.scriptOrderSides = {0, 1};
  }

  // Plays `turns` player turns of a match whose script runs `start` at the game's start and
  // `during` when a computer squad's orders are asked for.
  std::vector<std::string> play(const std::string& start, const std::string& during, int turns,
                                std::vector<int>* attacked = nullptr) {
    std::vector<dunefront::LevelDataTrigger> triggers = {trigger(TRIGGER_GAME_START, start)};
    if (!during.empty()) triggers.push_back(trigger(TRIGGER_AI_CALCULATION, during, {1}));
    AttackLog log;
    EXPECT_TRUE(startMatch("orders.lua", triggers));
    EXPECT_TRUE(hostReady());
    std::vector<std::string> lines;
    for (int i = 0; i < turns && run_->playTurn(); ++i) {}
    // The last turn's replay runs at the switch to the next one.
    run_->playTurn();
    for (const e2e::TurnLine& line : run_->lines()) {
      lines.push_back(line.text());
      // The human-like watcher replays every turn of the computer side that it could see.
      if (line.side == 1 && line.actions > 0) {
        EXPECT_TRUE(line.replayed) << line.text();
      }
      if (line.replayed) {
        EXPECT_EQ(line.replayedHash, line.liveHash) << line.text();
      }
      for (const std::string& difference : line.replayDifferences) ADD_FAILURE() << difference;
    }
    EXPECT_FALSE(run_->stalled());
    if (attacked != nullptr) *attacked = log.targets;
    return lines;
  }
};

TEST_F(ScriptOrdersInMatch, TheSquadAttacksWhatTheScriptsOrderNames) {
  std::vector<int> attacked;
  const std::vector<std::string> first = play("attackTheGun", "", 6, &attacked);
  ASSERT_FALSE(attacked.empty());
  for (int target : attacked) EXPECT_EQ(target, 7);
  EXPECT_EQ(Unit::getUnitByID(7), nullptr);
  EXPECT_GT(run_->replays(), 0);
  // The same match again in this process plays and replays the same.
  EXPECT_EQ(play("attackTheGun", "", 6), first);

  // Without the script's order the computer side stands still.
  play("noOrders", "", 6, &attacked);
  EXPECT_TRUE(attacked.empty());
}

TEST_F(ScriptOrdersInMatch, AUnitATriggerSpawnsInTheComputersTurnIsReplayed) {
  const std::vector<std::string> plain = play("attackTheGun", "reinforce", 4);
  ASSERT_GE(run_->lines().size(), 2u);
  EXPECT_TRUE(run_->lines()[1].replayed);
  const std::vector<std::string> said = logFrom(0);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1].rfind("script: spawned ", 0), 0u);
  const int spawned = std::stoi(said[1].substr(16));
  EXPECT_NE(Unit::getUnitByID(spawned), nullptr);

  // The script's own draws leave the rules' generator, and so every hash, as it was.
  EXPECT_EQ(play("attackTheGun", "reinforceAndDraw", 4), plain);
  EXPECT_TRUE(logHas("script: drew "));
}

}  // namespace
