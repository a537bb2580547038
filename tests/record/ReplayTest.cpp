#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/HexMap.h"
#include "LogCapture.h"
#include "RecorderWorld.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/units/Unit.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "pathfinder/Path.h"

namespace {

// Keeps the first argument of every replay end.
class FinishedListener : public IGameEventReceiver {
 public:
  FinishedListener() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_REPLAY_FINISHED, 0); }
  ~FinishedListener() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override { arguments.push_back(message.getArg1()); }
  std::vector<int> arguments;
};

// Player 1 watches the replay of player 0's turn.
class ReplayTest : public RecorderWorld {
 protected:
  void SetUp() override {
    RecorderWorld::SetUp();
    if (HasFatalFailure()) return;
    scene()->addChild(recorder());
    tank_ = makeUnit(kTank, 0, 3, 3);
    ASSERT_NE(tank_, nullptr);
    startTurn();
  }
  void TearDown() override {
    recorder()->removeFromParent();
    RecorderWorld::TearDown();
  }

  void startReplay() {
    setActivePlayer(player(1));
    send(TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, player(1), player(0)));
  }
  RecordActionData step(int x, int y, bool visible) {
    RecordActionData r(RECORDED_MOVE_STEP);
    r.setUnitID(tank_->getID());
    r.setTargetTileXY(x, y);
    r.setIsVisible(visible);
    return r;
  }

  Unit* tank_ = nullptr;
  FinishedListener finished_;
};

TEST_F(ReplayTest, ConsecutiveMoveStepsOfOneUnitBecomeOneMovement) {
  for (int x = 4; x <= 8; ++x) recorder()->recordAction(step(x, 3, false));
  RecordActionData other = step(2, 2, false);
  other.setUnitID(tank_->getID() + 1);
  recorder()->recordAction(other);
  startReplay();
  stepSeconds(0.95f);
  auto* path = dynamic_cast<Path*>(tank_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->getPathSize(), 5);
  EXPECT_EQ(path->getTargetTile()->getMapPositionX(), 8);
}

TEST_F(ReplayTest, AnActionTheViewerCannotSeeRunsWithoutCameraOrWait) {
  RecordActionData fortify(RECORDED_FORTIFY);
  fortify.setUnitID(tank_->getID());
  fortify.setIsVisible(false);
  recorder()->recordAction(fortify);
  startReplay();
  EXPECT_TRUE(recorder()->isReplaying());
  stepSeconds(0.95f);
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_EQ(finished_.arguments, std::vector<int>{1}) << "nothing was visible";
  EXPECT_FALSE(recorder()->hasActions());
}

TEST_F(ReplayTest, AVisibleActionFirstMovesTheCameraForOneSecond) {
  RecordActionData fortify(RECORDED_FORTIFY);
  fortify.setUnitID(tank_->getID());
  recorder()->recordAction(fortify);
  startReplay();
  // The restore has recomputed the fog; the viewer is given sight of the tank after it.
  map()->getTile(3, 3)->setHasFogOfWar(player(1), false, false);
  tank_->setHiddenState(0);
  stepSeconds(0.95f);
  EXPECT_EQ(recorder()->getActions().size(), 1u) << "the camera moves first";
  stepSeconds(0.9f);
  EXPECT_EQ(recorder()->getActions().size(), 1u);
  stepSeconds(0.2f);
  EXPECT_FALSE(recorder()->hasActions());
  EXPECT_TRUE(recorder()->isCurrentActionVisible());
  EXPECT_EQ(recorder()->getAwaitedEvent(), EVENT_FORTIFY_FINISHED);
  send(Message(EVENT_FORTIFY_FINISHED, 0, 0));
  EXPECT_TRUE(recorder()->isReplaying()) << "the end waits for the pause after the completion";
  stepSeconds(0.15f);
  EXPECT_EQ(finished_.arguments, std::vector<int>{0});
}

TEST_F(ReplayTest, RecordsNamingMissingUnitsOrUnknownCodesAreDroppedAndTheReplayEnds) {
  dftest::LogCapture log;
  RecordActionData attack(RECORDED_ATTACK);
  attack.setUnitID(tank_->getID());
  attack.setTargetUnitID(4711);
  RecordActionData gone(RECORDED_FORTIFY);
  gone.setUnitID(4712);
  RecordActionData reserved(RECORDED_RESERVED_37);
  reserved.setUnitID(tank_->getID());
  RecordActionData foreignSurrender(RECORDED_SURRENDER);
  foreignSurrender.setTargetPlayerID(1);
  for (const RecordActionData& r : {attack, gone, reserved, foreignSurrender}) recorder()->recordAction(r);
  startReplay();
  stepSeconds(0.95f);
  EXPECT_EQ(finished_.arguments.size(), 1u);
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_FALSE(player(1)->hasSurrendered()) << "a turn of player 0 cannot make player 1 lose";
  EXPECT_TRUE(log.contains("the other unit is gone"));
  EXPECT_TRUE(log.contains("no replay for this code"));
}

TEST_F(ReplayTest, SkippingRunsTheRestWithinTheCall) {
  for (int i = 0; i < 3; ++i) {
    RecordActionData fortify(RECORDED_FORTIFY);
    fortify.setUnitID(tank_->getID());
    recorder()->recordAction(fortify);
  }
  startReplay();
  ASSERT_TRUE(recorder()->isReplaying());
  recorder()->skip();
  EXPECT_FALSE(recorder()->isReplaying());
  EXPECT_FALSE(recorder()->hasActions());
  EXPECT_EQ(finished_.arguments, std::vector<int>{1});
  EXPECT_EQ(dunefront::Utility::getApplicationContext()->getFloat("animation.speed"),
            1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed());
}

TEST_F(ReplayTest, CompletionDelaysFollowTheirCases) {
  Unit* enemy = makeUnit(kEnemyTank, 1, 6, 6);
  Unit* dead = makeUnit(kEnemyTank, 1, 7, 7);
  dead->setCurrentHealth(0, false);
  struct Case {
    const char* name;
    const Message& message;
    float seconds;
  };
  const UnitInteractionMessage plain(EVENT_COMBAT_FINISHED, tank_, enemy, 0);
  const UnitInteractionMessage targetDied(EVENT_COMBAT_FINISHED, tank_, dead, 0);
  const UnitInteractionMessage initiatorDied(EVENT_COMBAT_FINISHED, dead, tank_, 0);
  const Message bareArea(EVENT_AOE_COMBAT_FINISHED, 0, 0);
  const AoeCombatMessage areaNoDeath(EVENT_AOE_COMBAT_FINISHED, tank_, {enemy}, nullptr);
  const AoeCombatMessage areaWithDeath(EVENT_AOE_COMBAT_FINISHED, tank_, {enemy, dead}, nullptr);
  const AoeCombatMessage areaAttackerDied(EVENT_AOE_COMBAT_FINISHED, dead, {enemy}, nullptr);
  const Message other(EVENT_FORTIFY_FINISHED, 0, 0);
  // The test units have no death animation, so only the fixed parts remain.
  const Case cases[] = {
      {"combat without deaths", plain, 0.85f},           {"combat, target died", targetDied, 0.6f},
      {"combat, initiator died", initiatorDied, 0.6f},   {"area, not an area message", bareArea, 0.225f},
      {"area without deaths", areaNoDeath, 0.225f},      {"area with a death", areaWithDeath, 0.6f},
      {"area, attacker died", areaAttackerDied, 0.725f}, {"any other completion", other, 0.1f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ActionRecorder::delayAfterCompletion(c.message), c.seconds) << c.name;
}

TEST_F(ReplayTest, TargetScaleZoomsOutOnlyForFarPairs) {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float w = window.width;
  const float h = window.height;
  cocos2d::Node* node = cocos2d::Node::create();
  struct Case {
    const char* name;
    cocos2d::Vec2 offset;
    float expected;
  };
  const float diagonal = std::sqrt(w * w + h * h);
  const Case cases[] = {
      {"near: scale unchanged", {10, 0}, 1.5f},
      {"far along the row: the diagonal bounds it", {2 * diagonal, 0}, 0.7f * diagonal / (2 * diagonal)},
      {"far, shallow slope", {3 * w, 1.5f * w}, 0.7f * std::sqrt(w * w + 0.25f * w * w) / std::sqrt(11.25f * w * w)},
      {"far, steep slope", {h, 4 * h}, 0.7f * std::sqrt(h * h / 16 + h * h) / std::sqrt(17 * h * h)},
  };
  for (const Case& c : cases) {
    node->setPosition(tank_->getPosition() - c.offset);
    EXPECT_NEAR(ActionRecorder::calculateTargetScale(tank_, node, 1.5f), c.expected, 1e-4) << c.name;
  }
  EXPECT_EQ(ActionRecorder::calculateTargetScale(nullptr, node, 1.5f), 1.5f);
  EXPECT_EQ(ActionRecorder::calculateTargetScale(tank_, nullptr, 1.5f), 1.5f);
}

}  // namespace
