// A new match's start, in order, and what is left once it is gone: nothing of the match, for a
// scripted one too and over many matches in one process.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "EventSpy.h"
#include "MatchRun.h"
#include "SceneLevels.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "core/Context.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "headless/HeadlessDriver.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"
#include "ui/GlobalHud.h"
#include "util/BlockButtonManager.h"
#include "util/pricetag/PriceTagSystem.h"

namespace {

using Side = GameScene::Side;

constexpr int kFirstContact = 90001;
constexpr int kScripted = 99411;
constexpr int kInfantry = 4;
constexpr int kEnemyInfantry = 34;

Context* app() { return dunefront::Utility::getApplicationContext(); }

// What a match's start showed when its game-started event arrived, before any other receiver.
struct AtStart {
  // These defaults match no passing start: the test wants 1, 0, 0 and false, so if the event never
  // arrives all four of its checks on this struct fail instead of passing on leftovers.
  int gameState = -1;
  int arg1 = -1;
  size_t snapshot = 99;
  bool host = true;
};

// Adds the scripted level to the level table before a test runs. A match reads its level from
// there when it starts, so the script name has to be in place before MatchRun::start().
class GameSceneLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // A unit entry reads column, row, unit type, side, unit id: an infantry of side 0 at column 2,
    // row 3 with id 1, and its opponent of side 1 at column 9 with id 2.
    scenetest::addLevel(kScripted, {0, 1}, {{2, 3, kInfantry, 0, 1}, {9, 3, kEnemyInfantry, 1, 2}});
    dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kScripted);
    // The host is made whether or not its file reads.
    level->scriptFilename = "empty_mission.lua";
  }
  // The script host is reached through a static accessor, so one left by a failed test would break
  // the null checks of the next.
  void TearDown() override { ScriptManager::purgeInstance(); }

  // Starts the match with a spy listening and returns what the spy saw. The spy lives just for
  // this call, so the start has to happen inside it.
  AtStart startOf(e2e::MatchRun& run) {
    AtStart seen;
    // Lower priority numbers are served first, and this one is low enough to read the state before
    // the other receivers change it.
    scenetest::EventSpy spy({EVENT_GAME_STARTED}, -100000, [&seen](const Message& message) {
      seen.gameState = app()->getInt("game.state");
      seen.arg1 = message.getArg1();
      seen.snapshot = ActionRecorder::sharedInstance()->getSnapshot().size();
      seen.host = ScriptManager::sharedInstance() != nullptr;
    });
    // An ASSERT_ macro returns without a value, which a function returning AtStart cannot do,
    // hence the non-fatal check.
    EXPECT_TRUE(run.start());
    return seen;
  }
};

TEST_F(GameSceneLifecycle, TheStartIsAnnouncedRunningThenSnapshottedThenScriptedAndTheFirstTurnFollows) {
  struct Case {
    int levelId;
    bool scripted;
  };
  // The same order must hold with and without a script; what differs is whether a host exists once
  // start() has returned.
  for (const Case c : {Case{kFirstContact, false}, Case{kScripted, true}}) {
    SCOPED_TRACE(c.levelId);
    e2e::MatchOptions options = scenetest::optionsFor(c.levelId, dunefront::GAME_MODE_SINGLE_PLAYER, {Side::Human});
    // First Contact plays without its mission here.
    options.mission = c.scripted;
    e2e::MatchRun run(options);
    // Listening begins before the start, so a turn announced too early, within start() itself,
    // would be counted.
    scenetest::EventSpy turns({EVENT_TURN_STARTED}, 0);
    const AtStart seen = startOf(run);
    EXPECT_EQ(seen.gameState, 1);
    EXPECT_EQ(seen.arg1, 0);
    EXPECT_EQ(seen.snapshot, 0u) << "the snapshot follows the announcement";
    EXPECT_FALSE(seen.host) << "the host follows the announcement";
    // Empty during the announcement and filled now: together the two readings place the snapshot
    // between the event and the return of start().
    EXPECT_FALSE(ActionRecorder::sharedInstance()->getSnapshot().empty());
    EXPECT_EQ(ScriptManager::sharedInstance() != nullptr, c.scripted);
    EXPECT_EQ(turns.count(EVENT_TURN_STARTED), 0) << "the first turn waits a frame";
    // One frame is enough to bring the first turn, and it must come exactly once.
    run.driver()->step();
    EXPECT_EQ(turns.count(EVENT_TURN_STARTED), 1);
  }
}

// Checks the parent links from the inside out: unit, player, HUD, map, application. A lookup that
// climbs this chain would miss values if a link were skipped or two were swapped.
TEST_F(GameSceneLifecycle, AUnitsContextChainRunsThroughItsPlayerTheHudAndTheMap) {
  e2e::MatchRun run(scenetest::optionsFor(kFirstContact, dunefront::GAME_MODE_SINGLE_PLAYER, {}));
  ASSERT_TRUE(run.start());
  GameScene* scene = run.match();
  Player* owner = scene->getPlayerList()->getPlayer(0);
  // front() needs side 0 to have a unit in this level; on an empty list it would be undefined.
  Unit* unit = owner->getActiveUnits().front();
  GlobalHud* hud = GameScene::getGlobalHud();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->getGameScene(), scene);
  EXPECT_EQ(hud->getParent(), scene);
  EXPECT_EQ(unit->getContext()->getParentContext(), owner->getContext());
  EXPECT_EQ(owner->getContext()->getParentContext(), hud->getContext());
  EXPECT_EQ(hud->getContext()->getParentContext(), scene->getMap()->getContext());
  EXPECT_EQ(scene->getMap()->getContext()->getParentContext(), app());
}

// Receivers that belong to a match; none may outlive it.
const GameEvent kMatchEvents[] = {EVENT_GAME_STARTED, EVENT_TURN_STARTED, EVENT_TURN_ENDED,  EVENT_GAME_OVER,
                                  EVENT_UNIT_DAMAGED, EVENT_GOLD_CHANGED, EVENT_REPLAY_START};

// Call this after the MatchRun has been destroyed, which is why the callers keep the match in an
// inner block. The checks are non-fatal, so one run reports every kind of leftover.
void expectNothingLeft() {
  EXPECT_TRUE(Unit::getUnitList().empty());
  EXPECT_EQ(GameScene::getGlobalHud(), nullptr);
  EXPECT_EQ(PriceTagSystem::getInstance(), nullptr);
  EXPECT_EQ(ScriptManager::sharedInstance(), nullptr);
  for (const char* key : {"active.selection", "active.player", "watching.player", "player.list"}) {
    EXPECT_EQ(app()->get(key), nullptr) << key;
  }
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  EXPECT_EQ(dispatcher->queuedMessageCount(), 0u);
  for (GameEvent event : kMatchEvents) {
    // The check is stricter than asking for the match's own receivers: a listener of any type on
    // these events fails it. typeid on the dereferenced pointer names the concrete class, which
    // tells where to look.
    for (IGameEventReceiver* receiver : dispatcher->receiversOf(event)) {
      ADD_FAILURE() << "event " << event << " still reaches a " << typeid(*receiver).name();
    }
  }
  EXPECT_TRUE(BlockButtonManager::sharedInstance()->getBlockedButtonTags().empty());
}

TEST_F(GameSceneLifecycle, AMatchPlayedOrJustBuiltLeavesNothingBehind) {
  struct Case {
    const char* name;
    const char* script;
    int turns;
  };
  dunefront::LevelData* level = dunefront::LevelData::getLevelDataById(kFirstContact);
  // The level data is shared and edited in place, so a copy of the name is kept to put back after
  // each case.
  const std::string shippedScript = level->scriptFilename;
  for (const Case c :
       {Case{"built", "", 0}, Case{"played", "", 3}, Case{"scripted and played", "empty_mission.lua", 2}}) {
    SCOPED_TRACE(c.name);
    level->scriptFilename = c.script;
    {
      e2e::MatchOptions options = scenetest::optionsFor(kFirstContact, dunefront::GAME_MODE_PASS_AND_PLAY);
      options.sides = {Side::Computer, Side::Computer};
      options.mission = true;
      e2e::MatchRun run(options);
      ASSERT_TRUE(run.start());
      EXPECT_EQ(ScriptManager::sharedInstance() != nullptr, c.script[0] != 0);
      // Gives the teardown a blocked button to clear; otherwise the last check in
      // expectNothingLeft() could pass without proving anything.
      BlockButtonManager::sharedInstance()->addBlockedButton(17);
      for (int i = 0; i < c.turns; ++i) run.playTurn();
      // A match that has ended keeps its end popup, which holds the rules, open.
      ASSERT_FALSE(run.gameOver());
    }
    level->scriptFilename = shippedScript;
    expectNothingLeft();
  }
}

TEST_F(GameSceneLifecycle, TwentyMatchesBuiltAndTakenDownDrawNothingAndLeaveNothing) {
  constexpr unsigned long kSeed = 5;
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    e2e::MatchOptions options = scenetest::optionsFor(kFirstContact, dunefront::GAME_MODE_SINGLE_PLAYER);
    // A known seed makes a draw visible: the value read back after the start would no longer be 5.
    options.seed = kSeed;
    {
      e2e::MatchRun run(options);
      ASSERT_TRUE(run.start());
      EXPECT_EQ(dunefront::Utility::getRandomSeed(), kSeed) << "the build draws nothing from the game's generator";
    }
    // Checked after each round, so the trace names the first match that left something behind.
    expectNothingLeft();
  }
}

TEST_F(GameSceneLifecycle, TheEndOfAMatchSwitchesInputBackOn) {
  for (GameEvent event : {EVENT_GAME_OVER, EVENT_GAME_EXIT}) {
    SCOPED_TRACE(event);
    e2e::MatchRun run(scenetest::optionsFor(kFirstContact, dunefront::GAME_MODE_SINGLE_PLAYER, {}));
    ASSERT_TRUE(run.start());
    cocos2d::EventDispatcher* input = cocos2d::Director::getInstance()->getEventDispatcher();
    // As a skipped computer turn leaves it.
    input->setEnabled(false);
    // The message is handled within the call, so input must be back on without stepping a frame.
    GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0));
    EXPECT_TRUE(input->isEnabled());
  }
}

}  // namespace
