// A running match's own reactions: battle experience and the prize pool, pause, the keys that
// move the camera and pick units, the grid key and the exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "EventSpy.h"
#include "MatchRun.h"
#include "SceneLevels.h"
#include "base/Scheduler.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "core/Context.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/ITaskCatcher.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"

namespace {

using Side = GameScene::Side;
using cocos2d::EventKeyboard;

// Units are told apart below by id or by column: A is id 1 at column 2, B id 2 at column 4, C id 3
// at column 6, and the computer's unit is id 4 at column 10.
constexpr int kLevel = 99421;
constexpr int kInfantry = 4;
constexpr int kEnemyInfantry = 34;

Context* app() { return dunefront::Utility::getApplicationContext(); }

// The map's camera tasks, as (task, x, y) with the float bits read back.
class CameraTasks : public ITaskCatcher {
 public:
  struct Seen {
    int task;
    float x;
    float y;
  };
  bool catchTask(const TaskData& task, GameObject*) override {
    seen.push_back(
        {task.getTaskIdentifier(), TaskData::paramToFloat(task.getParam1()), TaskData::paramToFloat(task.getParam2())});
    return false;
  }
  std::vector<Seen> seen;
};

// Each test starts from a running match in side 0's first turn. Tests then act through the scene's
// key handlers or the game event dispatcher and read the result straight after, mostly without
// stepping a frame.
class GameSceneRunTime : public ::testing::Test {
 protected:
  void SetUp() override {
    // Side 0's units A, B and C, from left to right, and one of the computer's.
    scenetest::addLevel(
        kLevel, {0, 1},
        {{2, 2, kInfantry, 0, 1}, {4, 2, kInfantry, 0, 2}, {6, 2, kInfantry, 0, 3}, {10, 6, kEnemyInfantry, 1, 4}});
    // A fixed speed makes the camera step predictable whatever the profile held before.
    profile()->setCameraSpeed(0.5f);
    run_ = std::make_unique<e2e::MatchRun>(
        scenetest::optionsFor(kLevel, dunefront::GAME_MODE_SINGLE_PLAYER, {Side::Human, Side::Computer}));
    ASSERT_TRUE(run_->start());
    // The first turn, side 0's.
    run_->driver()->step();
    // Selection keys depend on whose turn it is, so a test body is not entered unless side 0 is
    // active; a fatal failure in SetUp skips the body.
    ASSERT_EQ(app()->get("active.player"), scene()->getPlayerList()->getPlayer(0));
  }
  void TearDown() override {
    // The match goes first, so it is never alive with the restored speed.
    run_.reset();
    profile()->setCameraSpeed(savedSpeed_);
  }

  dunefront::PlayerProfile* profile() { return dunefront::PlayerProfile::sharedInstance(); }
  GameScene* scene() const { return run_->match(); }
  EventKeyboard::KeyCode keyOf(dunefront::KeyAction action) {
    // The key is looked up in the profile's bindings, so the tests hold for whatever keys are
    // bound.
    return static_cast<EventKeyboard::KeyCode>(profile()->getKeyBindings().getKeyFor(action));
  }
  // Calls the scene's handler directly, past the cocos2d event dispatcher, with no event object.
  // The handlers therefore have to work from the key code alone in these tests.
  void press(dunefront::KeyAction action) { scene()->onKeyPressed(keyOf(action), nullptr); }
  // The selection and grid keys act on release, so their tests use this without a press before it.
  void release(dunefront::KeyAction action) { scene()->onKeyReleased(keyOf(action), nullptr); }
  void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

  std::unique_ptr<e2e::MatchRun> run_;
  // Member initialisers run when the fixture is constructed, before SetUp, so this holds the speed
  // from before the test changed it.
  float savedSpeed_ = dunefront::PlayerProfile::sharedInstance()->getCameraSpeed();
};

// Experience follows the damage at 0.02 a point, while the pool grows by 0.1875 of the unit's
// price whatever the damage. A unit priced 400 would add 75 for a hit of 30 and for one of 50
// alike.
TEST_F(GameSceneRunTime, DamageToAComputersUnitEarnsTruncatedExperienceAndFeedsThePool) {
  const int price = dunefront::UnitData::get(kEnemyInfantry)->price;
  struct Case {
    int unitId;
    int damage;
    int xp;
  };
  // 30 damage earns 0.6, which the count drops; 50 earns exactly 1; the profile's own side none.
  for (const Case c : {Case{4, 30, 0}, Case{4, 50, 1}, Case{1, 500, 0}}) {
    SCOPED_TRACE(c.damage);
    scene()->setXp(0);
    // Experience is reset for each case but the pool keeps growing, so the check compares the
    // difference.
    const float poolBefore = scene()->getPrizePool();
    send(UnitMessage(EVENT_UNIT_DAMAGED, c.damage, 0, Unit::getUnitByID(c.unitId)));
    EXPECT_EQ(scene()->getXp(), c.xp);
    // The profile's own unit earns no experience when hit, yet its price still feeds the pool.
    const int templatePrice = c.unitId == 4 ? price : dunefront::UnitData::get(kInfantry)->price;
    EXPECT_FLOAT_EQ(scene()->getPrizePool() - poolBefore, static_cast<float>(templatePrice) * 0.1875f);
  }
}

TEST_F(GameSceneRunTime, APurchaseFeedsThePoolAndAnnouncesItButNotInAReplay) {
  scenetest::EventSpy spy({EVENT_PRIZE_POOL_CHANGED}, 0);
  Unit* bought = Unit::getUnitByID(1);
  send(UnitMessage(EVENT_UNIT_PURCHASED, 400, 0, bought));
  // 400 x 0.5625 = 225. The event's first argument is the amount added and the second the new
  // total; after one purchase they are equal.
  EXPECT_FLOAT_EQ(scene()->getPrizePool(), 225.0f);
  ASSERT_EQ(spy.seen.size(), 1u);
  EXPECT_EQ(spy.seen[0].arg1, 225);
  EXPECT_EQ(spy.seen[0].arg2, 225);

  send(UnitMessage(EVENT_UNIT_PURCHASED, 101, 0, bought));
  ASSERT_EQ(spy.seen.size(), 2u);
  EXPECT_EQ(spy.seen[1].arg1, 57) << "101 x 0.5625 = 56.8, rounded";
  EXPECT_EQ(spy.seen[1].arg2, 282) << "281.8, rounded";

  // Three messages that must pay nothing: in a replay with a unit, in a replay without one, and in
  // normal play without one. The last is sent after the flag is cleared, so the missing unit alone
  // has to stop it.
  ActionRecorder::sharedInstance()->setReplaying(true);
  send(UnitMessage(EVENT_UNIT_PURCHASED, 400, 0, bought));
  send(Message(EVENT_UNIT_PURCHASED, 400, 0));
  ActionRecorder::sharedInstance()->setReplaying(false);
  send(Message(EVENT_UNIT_PURCHASED, 400, 0));
  EXPECT_EQ(spy.seen.size(), 2u) << "a replay, or a message without its unit, pays nothing";
}

TEST_F(GameSceneRunTime, PauseAndUnpauseEachActOnce) {
  struct Step {
    GameEvent event;
    bool paused;
  };
  // Begins with an unpause of a running match, which must change nothing. The doubled pause is
  // then undone by a single unpause, so pauses are a state and not a count.
  for (const Step s : {Step{EVENT_GAME_UNPAUSED, false}, Step{EVENT_GAME_PAUSED, true}, Step{EVENT_GAME_PAUSED, true},
                       Step{EVENT_GAME_UNPAUSED, false}, Step{EVENT_GAME_UNPAUSED, false}}) {
    send(Message(s.event, 0, 0));
    EXPECT_EQ(scene()->isPaused(), s.paused);
    // The map's scheduling has to stop as well as the scene's flag; cocos2d answers false for a
    // target with nothing scheduled.
    EXPECT_EQ(cocos2d::Director::getInstance()->getScheduler()->isTargetPaused(scene()->getMap()), s.paused);
  }
}

TEST_F(GameSceneRunTime, HeldCameraKeysMoveByAFixedStepAndTheLastPressedSideWins) {
  CameraTasks tasks;
  HexMap* map = scene()->getMap();
  // The catcher is a local object and the map outlives this test body, so it has to be removed
  // again at the end.
  map->addTaskCatcher(TASK_MAP_DRAG, &tasks);
  map->addTaskCatcher(TASK_MAP_SCROLL, &tasks);
  // 5 + 10 x 0.5 points a frame.
  constexpr float kStep = 10.0f;
  struct Case {
    const char* name;
    std::vector<std::pair<bool, dunefront::KeyAction>> keys;  // (pressed, action), in order
    float x;
    float y;
  };
  // Left and down give positive steps, right and up negative ones. In the third case left is still
  // held, but letting go of right stops the sideways movement: the older key does not take over
  // again.
  const Case cases[] = {
      {"left", {{true, dunefront::KEY_ACTION_CAMERA_LEFT}}, kStep, 0},
      {"left then right",
       {{true, dunefront::KEY_ACTION_CAMERA_LEFT}, {true, dunefront::KEY_ACTION_CAMERA_RIGHT}},
       -kStep,
       0},
      {"right let go, left still down",
       {{true, dunefront::KEY_ACTION_CAMERA_LEFT},
        {true, dunefront::KEY_ACTION_CAMERA_RIGHT},
        {false, dunefront::KEY_ACTION_CAMERA_RIGHT}},
       0,
       0},
      {"up and left",
       {{true, dunefront::KEY_ACTION_CAMERA_UP}, {true, dunefront::KEY_ACTION_CAMERA_LEFT}},
       kStep,
       -kStep},
      {"down", {{true, dunefront::KEY_ACTION_CAMERA_DOWN}}, 0, kStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene remembers held keys from one case to the next, so the four directions are let go
    // first.
    for (dunefront::KeyAction action : {dunefront::KEY_ACTION_CAMERA_UP, dunefront::KEY_ACTION_CAMERA_DOWN,
                                        dunefront::KEY_ACTION_CAMERA_LEFT, dunefront::KEY_ACTION_CAMERA_RIGHT}) {
      release(action);
    }
    for (const auto& key : c.keys) key.first ? press(key.second) : release(key.second);
    tasks.seen.clear();
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    // Taken before the update: the conversion depends on where the map stands, and the scroll may
    // move it.
    const cocos2d::Vec2 centre = map->convertToNodeSpace(cocos2d::Vec2(win.width / 2, win.height / 2));
    // Half a second passes here and the step is still 10, so movement goes by frames and not by
    // elapsed time.
    scene()->update(0.5f);
    if (c.x == 0 && c.y == 0) {
      EXPECT_TRUE(tasks.seen.empty());
      continue;
    }
    // A move is a pair: a drag that gives the centre of the view as its starting point, then the
    // scroll with the step. With no direction in effect neither is sent.
    ASSERT_EQ(tasks.seen.size(), 2u);
    EXPECT_EQ(tasks.seen[0].task, TASK_MAP_DRAG);
    EXPECT_FLOAT_EQ(tasks.seen[0].x, centre.x);
    EXPECT_FLOAT_EQ(tasks.seen[0].y, centre.y);
    EXPECT_EQ(tasks.seen[1].task, TASK_MAP_SCROLL);
    EXPECT_FLOAT_EQ(tasks.seen[1].x, c.x);
    EXPECT_FLOAT_EQ(tasks.seen[1].y, c.y);
  }
  map->removeTaskCatcher(&tasks);
}

TEST_F(GameSceneRunTime, TheNextUnitKeyPrefersUnitsWithAttacksLeftAndWraps) {
  // A has two attacks left, B none, C one.
  Unit::getUnitByID(1)->getAttackHandlerComp()->setCurrentNumAttacks(2);
  Unit::getUnitByID(2)->getAttackHandlerComp()->setCurrentNumAttacks(0);
  Unit::getUnitByID(3)->getAttackHandlerComp()->setCurrentNumAttacks(1);
  scenetest::EventSpy taps({EVENT_TILE_TAPPED}, 0);
  // Four releases for three units, so the last one shows the wrap. A and C come first because they
  // can attack; B, with none left, is reached after them, and then A again.
  for (int i = 0; i < 4; ++i) release(dunefront::KEY_ACTION_SELECT_ACTIVE);
  std::vector<int> columns;
  // A pick shows up as a tap on the unit's tile, and the first argument is its column: 2, 6, 4, 2.
  for (const auto& seen : taps.seen) columns.push_back(seen.arg1);
  EXPECT_EQ(columns, (std::vector<int>{2, 6, 4, 2})) << "A, C, B, A";
}

TEST_F(GameSceneRunTime, TheNextUnitKeyWithEveryUnitInsideATransportSelectsNothing) {
  // Side 0's units off the map, where cargo stands.
  for (int id : {1, 2, 3}) Unit::getUnitByID(id)->setMapPosition(-1, -1);
  scenetest::EventSpy taps({EVENT_TILE_TAPPED}, 0);
  release(dunefront::KEY_ACTION_SELECT_ACTIVE);
  EXPECT_TRUE(taps.seen.empty()) << "one pass, then nothing";
  // Back on the map, the next one in the cycle is picked again.
  Unit::getUnitByID(2)->setMapPosition(4, 2);
  release(dunefront::KEY_ACTION_SELECT_ACTIVE);
  ASSERT_EQ(taps.seen.size(), 1u);
  EXPECT_EQ(taps.seen[0].arg1, 4);
  // The other two are put back as well, so the match is taken down with its units where they
  // began.
  Unit::getUnitByID(1)->setMapPosition(2, 2);
  Unit::getUnitByID(3)->setMapPosition(6, 2);
}

TEST_F(GameSceneRunTime, TheCommanderKeyWithTheLeaderInATransportSelectsTheNextUnitWithAttacks) {
  Player* side = scene()->getPlayerList()->getPlayer(0);
  Unit* leader = Unit::getUnitByID(1);
  // The leader rides in a transport: off the map.
  leader->setMapPosition(-1, -1);
  // This is a reference to the player's own list, so the lines below change the match itself. The
  // copy keeps the old leaders to put back.
  std::vector<Unit*>& leaders = side->getLeaderUnits();
  const std::vector<Unit*> savedLeaders = leaders;
  leaders.assign(1, leader);
  // With the leader off the map, B and C are left. B comes first in order but has no attack, so a
  // tap on column 6 shows that attacks decide and not position.
  Unit::getUnitByID(2)->getAttackHandlerComp()->setCurrentNumAttacks(0);
  Unit::getUnitByID(3)->getAttackHandlerComp()->setCurrentNumAttacks(1);
  scenetest::EventSpy taps({EVENT_TILE_TAPPED}, 0);
  release(dunefront::KEY_ACTION_SELECT_COMMANDER);
  ASSERT_EQ(taps.seen.size(), 1u);
  EXPECT_EQ(taps.seen[0].arg1, 6) << "C, the unit on the map with an attack left";
  leaders = savedLeaders;
  leader->setMapPosition(2, 2);
}

TEST_F(GameSceneRunTime, KeysAreHeldBackWhilePausedButTheGridKeyStillWorks) {
  // The grid setting lives in the profile, not in the match. The second release, after the
  // unpause, flips it back, so the test leaves it as found.
  const bool grid = profile()->getShowGrid();
  scenetest::EventSpy taps({EVENT_TILE_TAPPED}, 0);
  send(Message(EVENT_GAME_PAUSED, 0, 0));
  release(dunefront::KEY_ACTION_SELECT_ACTIVE);
  EXPECT_TRUE(taps.seen.empty());
  release(dunefront::KEY_ACTION_GRID);
  EXPECT_NE(profile()->getShowGrid(), grid);
  send(Message(EVENT_GAME_UNPAUSED, 0, 0));
  release(dunefront::KEY_ACTION_GRID);
  EXPECT_EQ(profile()->getShowGrid(), grid);
}

// The selection keys would tap the computer's units as if the person had touched them.
TEST_F(GameSceneRunTime, SelectionKeysDoNothingWhileTheComputerHasTheTurn) {
  Player* person = scene()->getPlayerList()->getPlayer(0);
  Player* computer = scene()->getPlayerList()->getPlayer(1);
  ASSERT_TRUE(computer->getIsAI());
  scenetest::EventSpy taps({EVENT_TILE_TAPPED}, 0);
  // Sets the active player directly, without a turn event, so the computer does not begin to play.
  app()->set("active.player", computer);
  for (auto action : {dunefront::KEY_ACTION_SELECT_ACTIVE, dunefront::KEY_ACTION_SELECT_COMMANDER,
                      dunefront::KEY_ACTION_SELECT_BUILDING}) {
    release(action);
  }
  app()->set("active.player", person);
  // The message reads front() of a list that is empty when the check passes. That works because
  // gtest evaluates the streamed part just when the check fails.
  EXPECT_TRUE(taps.seen.empty()) << "a tap on column " << taps.seen.front().arg1;
  // The counter-check: the same key taps at once when the turn is the person's, so the silence
  // before came from whose turn it was.
  release(dunefront::KEY_ACTION_SELECT_ACTIVE);
  EXPECT_EQ(taps.seen.size(), 1u) << "the person's turn again";
}

TEST_F(GameSceneRunTime, TheSceneTakesAReplayStartAfterTheOtherReceivers) {
  // Its skip of a completed online match's replay runs the whole replay within the call: every
  // other receiver has to have seen the start by then.
  scenetest::EventSpy late({EVENT_REPLAY_START}, 9999);
  const std::vector<IGameEventReceiver*> order = GameEventDispatcher::sharedInstance()->receiversOf(EVENT_REPLAY_START);
  const auto spy = std::find(order.begin(), order.end(), static_cast<IGameEventReceiver*>(&late));
  // The cast to the receiver base matters: with several base classes that pointer can differ from
  // the scene's own address, and the list holds base pointers.
  const auto mine = std::find(order.begin(), order.end(), static_cast<IGameEventReceiver*>(scene()));
  ASSERT_NE(mine, order.end());
  // An earlier place in the list means served earlier. If the spy were not found, its iterator
  // would be the end, which is not less than the scene's, so the check would fail then too.
  EXPECT_LT(spy, mine);
}

TEST_F(GameSceneRunTime, AnExitWithoutConfirmationSavesNothingButDropsTheRecorder) {
  const int gold = profile()->getGold();
  // The player's gold is made to differ from the profile's by 123, so a save on exit would show in
  // the profile.
  scene()->getPlayerList()->getPlayer(0)->setGold(gold + 123);
  send(Message(EVENT_GAME_EXIT, 0, 0));
  EXPECT_EQ(profile()->getGold(), gold) << "no stats were saved";
  // The recorder is looked for by type among the scene's children, right after the message, so it
  // has to be removed within the call and not a frame later.
  for (cocos2d::Node* child : scene()->getChildren()) {
    EXPECT_EQ(dynamic_cast<ActionRecorder*>(child), nullptr) << "the recorder left the scene";
  }
}

}  // namespace
