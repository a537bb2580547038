// Cut scenes, their skip, deferred functions and the interface blocks, on the real block count.
#include <string>
#include <vector>

#include "CutsceneMatch.h"
#include "EventSpy.h"
#include "gamedata/Utility.h"
#include "gameevents/PlayerMessage.h"
#include "headless/HeadlessDriver.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "scenes/GameScene.h"
#include "scripts/ScriptManager.h"
#include "scripts/tasks/AbstractScriptTask.h"
#include "platforms/mobile/ui/GlobalAbilitiesMenu.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"

namespace {

using namespace level90001;
using Lines = std::vector<std::string>;
using scenetest::EventSpy;

// Holds both the enable and the disable events, so a spy on this list also records a switch in the
// wrong direction.
const std::vector<GameEvent> kButtonEvents = {
    EVENT_MENU_BUTTON_ENABLE,  EVENT_END_TURN_BUTTON_ENABLE,  EVENT_ZOOM_BUTTONS_ENABLE,
    EVENT_MENU_BUTTON_DISABLE, EVENT_END_TURN_BUTTON_DISABLE, EVENT_ZOOM_BUTTONS_DISABLE,
};

// Keeps the order of arrival and any repeats, so a comparison checks the sequence and not just
// which events came.
std::vector<int> eventsOf(const EventSpy& spy) {
  std::vector<int> events;
  for (const EventSpy::Seen& seen : spy.seen) events.push_back(seen.event);
  return events;
}

const std::vector<int> kEnableEvents = {EVENT_MENU_BUTTON_ENABLE, EVENT_END_TURN_BUTTON_ENABLE,
                                        EVENT_ZOOM_BUTTONS_ENABLE};
const std::vector<int> kDisableEvents = {EVENT_MENU_BUTTON_DISABLE, EVENT_END_TURN_BUTTON_DISABLE,
                                         EVENT_ZOOM_BUTTONS_DISABLE};

// A task whose end never reaches the table.
class StuckTask : public AbstractScriptTask {
 public:
  // Autorelease hands the creator's reference to the pool, so a test can pass a new task straight
  // to the host without releasing it.
  StuckTask() : AbstractScriptTask("", 0) { autorelease(); }
  // Sets the flag but does not call finishAndRemoveTask, so the entry stays in the host's table.
  void instantFinish() override { finished = true; }
};

// A task whose end starts the next one under its id, for ever.
class EndlessTask : public AbstractScriptTask {
 public:
  EndlessTask() : AbstractScriptTask("", 0) { autorelease(); }
  void instantFinish() override {
    finished = true;
    ScriptManager* host = ScriptManager::sharedInstance();
    // The old entry goes before the new one takes its id. The table is thus filled again whenever
    // a skip finishes this task, and only a limit in the skip can end it.
    host->finishAndRemoveTask("endless");
    host->addTask("endless", new EndlessTask());
  }
};

class Cutscene : public CutsceneMatch {
 protected:
  // Every unit's tile, the objective's values, the count, the speed and what is left running.
  struct EndState {
    std::vector<int> positions;
    int progress, maxProgress, blocks, mode;
    float speed;
    size_t tasks;
    // The speed is compared exactly, so the played and the skipped scene must end on the very same
    // value, not a close one.
    bool operator==(const EndState& o) const {
      return positions == o.positions && progress == o.progress && maxProgress == o.maxProgress &&
             blocks == o.blocks && mode == o.mode && speed == o.speed && tasks == o.tasks;
    }
  };
  // The braces fill the members in their declared order, with positions left empty for the loop.
  // The loop adds x and y for four units, eight numbers in a fixed order, and needs all four units
  // to be alive.
  EndState endState() const {
    EndState state{{}, host()->getMissionProgress(7), host()->getMaxMissionProgress(7), blockCount(),
                   cutsceneMode(), animationSpeed(), host()->getTasks().size()};
    for (int id : {kInfantry, kRifles, kTank, kComputerUnit}) {
      state.positions.push_back(unit(id)->getMapPositionX());
      state.positions.push_back(unit(id)->getMapPositionY());
    }
    return state;
  }
};

TEST_F(Cutscene, TheBlockCountNestsAsEachCallPromises) {
  struct Case {
    const char* calls;
    int count;
  };
  const Case cases[] = {
      {"startCutscene startCutscene stopCutscene", 0},
      // The second stop must not give back the block's count.
      {"blockUI+ startCutscene stopCutscene stopCutscene", 1},
      {"blockUI+ blockUI+ blockUI-", 1},
      {"blockUI+ blockUI+ blockUI- blockUI-", 0},
      {"blockUI-", 0},
      {"blockInputOnce blockInputOnce blockInputOnce", 1},
      {"blockInputOnce blockInputOnce blockInputOnce unblockInputOnce", 0},
      {"blockUI+ unblockInputOnce", 1},
      {"startCutscene blockInputOnce stopCutscene", 1},
  };
  // Turns each case into Lua: "blockUI+ stopCutscene" becomes "ScriptManager:blockUI(true)
  // ScriptManager:stopCutscene()".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    std::string code;
    std::string calls = c.calls;
    size_t at = 0;
    while (at < calls.size()) {
      size_t end = calls.find(' ', at);
      if (end == std::string::npos) end = calls.size();
      std::string call = calls.substr(at, end - at);
      if (call == "blockUI+") call = "blockUI(true)";
      else if (call == "blockUI-") call = "blockUI(false)";
      else call += "()";
      code += "ScriptManager:" + call + " ";
      // For the last word `end` is the length of the string, so this steps past it and ends the
      // loop.
      at = end + 1;
    }
    ASSERT_EQ(lua(code), 0);
    EXPECT_EQ(blockCount(), c.count);
    // Resetting the number alone is not enough. A scene or one-time block still held would make
    // the next case's first call count nothing, as repeated calls do.
    lua("ScriptManager:stopCutscene() ScriptManager:unblockInputOnce()");
    dunefront::Utility::resetBlockCount();
  }
}

TEST_F(Cutscene, ACutSceneTakesOneCountAndRunsAnimationsAtFullLength) {
  EventSpy spy({EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED}, 0);
  // Starts from 0 so that the 1 read during the scene must come from startCutscene. After the stop
  // the profile's speed is expected, not this 0.
  setAnimationSpeed(0.0f);
  lua("ScriptManager:startCutscene() ScriptManager:startCutscene()");
  EXPECT_EQ(cutsceneMode(), 1);
  EXPECT_EQ(animationSpeed(), 1.0f);
  // The map's touch input holds a count of its own while the scene runs.
  const int inScene = blockCount();
  EXPECT_GE(inScene, 1);
  // A camera glide and a removal inside the scene take and give back their own counts.
  lua("ScriptManager:moveCamera(6, 6, 1, 0.5, '') ScriptManager:removeUnit(15, '')");
  // The glide and the removal raise the count only while they run; once the task table is empty it
  // must be back at the scene's own level.
  EXPECT_GT(blockCount(), inScene);
  ASSERT_TRUE(run_->driver()->runUntil([&] { return host()->getTasks().empty(); }, 600));
  EXPECT_EQ(blockCount(), inScene);
  lua("ScriptManager:stopCutscene() ScriptManager:stopCutscene()");
  EXPECT_EQ(cutsceneMode(), 0);
  EXPECT_EQ(blockCount(), 0);
  EXPECT_EQ(animationSpeed(), profileSpeed());
  // Two starts and two stops give one event of each kind.
  EXPECT_EQ(eventsOf(spy), (std::vector<int>{EVENT_CUTSCENE_STARTED, EVENT_CUTSCENE_STOPPED}));
}

TEST_F(Cutscene, BlockingTheInterfaceSlidesTheAbilitiesAndSwitchesTheButtons) {
  GlobalAbilitiesMenu* menu = GlobalAbilitiesMenu::create();
  GameScene::getGlobalHud()->setGlobalAbilityMenu(menu);
  {
    // Each step has its own spy, so its list holds just the events of that step.
    EventSpy spy(kButtonEvents, 0);
    lua("ScriptManager:blockUI(true)");
    EXPECT_FALSE(menu->isShown());
    EXPECT_EQ(eventsOf(spy), kDisableEvents);
  }
  {
    // Unblocking without a block still sends the enable events, and a blocked menu stays out.
    EventSpy spy(kButtonEvents, 0);
    menu->setBlocked(true);
    lua("ScriptManager:blockUI(false) ScriptManager:blockUI(false)");
    EXPECT_EQ(blockCount(), 0);
    EXPECT_FALSE(menu->isShown());
    std::vector<int> twice = kEnableEvents;
    // Both calls send the full set, so six events are expected in two equal runs.
    twice.insert(twice.end(), kEnableEvents.begin(), kEnableEvents.end());
    EXPECT_EQ(eventsOf(spy), twice);
  }
  menu->setBlocked(false);
  // Lifting the menu's own block comes first; this call then brings the menu back in.
  lua("ScriptManager:blockUI(false)");
  EXPECT_TRUE(menu->isShown());
  // Nothing of the one-count input block reaches the HUD.
  EventSpy spy(kButtonEvents, 0);
  lua("ScriptManager:blockInputOnce() ScriptManager:unblockInputOnce()");
  EXPECT_TRUE(spy.seen.empty());
}

TEST_F(Cutscene, ASkipWithoutTasksStillEndsTheSceneSideOfThings) {
  host()->displaySubtitle("mission.cutscene.line");
  SubtitleManager* subtitles = GameScene::getGlobalHud()->getSubtitleManager();
  ASSERT_NE(subtitles->getCurrentSubtitle(), nullptr);
  // The script is still in its wait when the skip comes. The skip ends the wait, the script goes
  // on to name 'kept' and say 'resumed', and 'kept' runs when the skip closes. That is why
  // "resumed" comes first.
  ASSERT_TRUE(start("ScriptManager:wait(5) ScriptManager:continueAfterCutscene('kept') say('resumed')"));
  setAnimationSpeed(0.25f);
  EventSpy spy(kButtonEvents, 0);
  const Lines lines = said([&] { host()->skipCutscene(); });
  EXPECT_EQ(lines, (Lines{"resumed", "kept"}));
  EXPECT_EQ(animationSpeed(), profileSpeed());
  EXPECT_EQ(eventsOf(spy), kEnableEvents);
  EXPECT_FALSE(host()->isSkippingCutscene());
  EXPECT_TRUE(host()->getContinueFunction().empty());
  // The subtitle is checked after some steps, not straight after the skip, which leaves it time to
  // go.
  step(40);
  EXPECT_EQ(subtitles->getCurrentSubtitle(), nullptr);

  // While something else blocks, the buttons stay as they are.
  EventSpy blocked(kButtonEvents, 0);
  // With the count at 1 the skip must not send the enable events. The count stays raised until
  // teardown resets it.
  dunefront::Utility::incrementBlockCount();
  host()->skipCutscene();
  EXPECT_TRUE(blocked.seen.empty());
}

// Outside a skip the function runs at once; an empty name runs nothing.
TEST_F(Cutscene, ContinueOutsideASkipRunsAtOnce) {
  EXPECT_EQ(said([&] { lua("ScriptManager:continueAfterCutscene('kept') ScriptManager:continueAfterCutscene('')"); }),
            Lines{"kept"});
}

// Plays the scene to its end, records the state, then runs it again in a fresh match and skips it
// after "step 1". Both runs must agree on tiles, progress, blocks, mode, speed and remaining
// tasks.
TEST_F(Cutscene, ASkippedSceneEndsAsThePlayedOne) {
  setAnimationSpeed(1.0f);
  ASSERT_TRUE(engine()->executeFunction("scene"));
  ASSERT_TRUE(stepUntilSaid("after", 6000));
  // The timed subtitle has its own callback, so the scene counts as over only when both lines have
  // been said.
  ASSERT_TRUE(stepUntilSaid("subtitle done", 1200));
  const EndState played = endState();
  const Lines playedLines = saidSince(0);
  EXPECT_EQ(played.progress, 3);
  EXPECT_EQ(played.maxProgress, 9);
  EXPECT_EQ(played.blocks, 0);

  restartMatch();
  setAnimationSpeed(1.0f);
  ASSERT_TRUE(engine()->executeFunction("scene"));
  // Taken before "step 1" is said, so the last check expects that line plus the skipped ones. One
  // more would mean that something ran again during the 120 steps.
  const size_t mark = logSize();
  ASSERT_TRUE(run_->driver()->runUntil([&] {
    const Lines lines = saidSince(mark);
    return !lines.empty() && lines.back() == "step 1";
  }, 3000));
  // Without a running task the skip would have nothing to finish and the comparison would prove
  // less.
  ASSERT_FALSE(host()->getTasks().empty());
  const Lines skipped = said([&] { host()->skipCutscene(); });
  EXPECT_EQ(endState(), played);
  EXPECT_TRUE(host()->getTasks().empty());
  // The wait answered at once, the timed subtitle showed nothing and called back at once, and the
  // kept function ran once, after everything else.
  EXPECT_EQ(skipped, (Lines{"step 2", "step 3", "subtitle done", "waited 2", "step 4", "end", "after"}));
  EXPECT_EQ(GameScene::getGlobalHud()->getSubtitleManager()->getCurrentSubtitle(), nullptr);
  step(120);
  EXPECT_EQ(endState(), played);
  EXPECT_EQ(saidSince(mark).size(), skipped.size() + 1);
}

TEST_F(Cutscene, AComputerTurnSkipsTheSceneAndKeepsTheSpeed) {
  setAnimationSpeed(1.0f);
  ASSERT_TRUE(engine()->executeFunction("scene"));
  ASSERT_FALSE(host()->getTasks().empty());
  setComputerTurn(true);
  Player* computer = unit(kComputerUnit)->getPlayer();
  // The table is checked with no step in between, so the skip has to happen while the message is
  // being handled.
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, computer));
  EXPECT_TRUE(host()->getTasks().empty());
  // The skip's own setting stays for the computer's turn.
  EXPECT_EQ(animationSpeed(), 0.0f);
  EXPECT_TRUE(host()->getRestoreAnimationSpeed());
  // On the computer's turn every later task ends as it starts; only the waits take their time.
  ASSERT_TRUE(stepUntilSaid("after", 600));
  ASSERT_TRUE(stepUntilSaid("subtitle done", 600));
  EXPECT_TRUE(host()->getTasks().empty());
}

// The skip cannot rely on instantFinish to clear the table: it has to remove the leftover entry
// itself and log its id.
TEST_F(Cutscene, ATaskThatStaysInTheTableIsRemovedBySkip) {
  host()->addTask("stuck", new StuckTask());
  host()->skipCutscene();
  EXPECT_TRUE(host()->getTasks().empty());
  EXPECT_TRUE(logHas("script task stuck stayed after its instant finish"));
}

// Without a bound on its rounds the skip would never return here. It must also clear its skipping
// flag when it gives up.
TEST_F(Cutscene, TasksThatRestartForEverEndTheSkipAfterItsRounds) {
  host()->addTask("endless", new EndlessTask());
  host()->skipCutscene();
  EXPECT_FALSE(host()->isSkippingCutscene());
  EXPECT_TRUE(logHas("the cut-scene skip stops after 1000 tasks"));
}

TEST_F(Cutscene, AFunctionForAPlayerRunsOnItsTurn) {
  struct Case {
    int index;
    const char* function;
    Lines now;
    size_t keptByComputer;
  };
  // Side 0 is on turn and runs the function now; side 1 keeps it for later. 7 and -1 match no
  // side, so the function is neither run nor kept, and an empty name is dropped for either side.
  const Case cases[] = {
      {0, "delayed", {"delayed"}, 0},  // side 0 is on turn
      {1, "delayed", {}, 1},
      {7, "delayed", {}, 0},
      {-1, "delayed", {}, 0},
      {0, "", {}, 0},
      {1, "", {}, 0},
  };
  Player* computer = unit(kComputerUnit)->getPlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " '" + c.function + "'");
    // Empties the list first, so that the size below counts this case alone.
    computer->clearDelayedScriptFuncList();
    const Lines lines = said(
        [&] { lua("ScriptManager:runForPlayer(" + std::to_string(c.index) + ", '" + c.function + "')"); });
    EXPECT_EQ(lines, c.now);
    EXPECT_EQ(computer->getDelayedScriptFuncList().size(), c.keptByComputer);
  }
  // At the computer's next turn start, after its turn-start triggers, once.
  lua("ScriptManager:addOnTurnStartTrigger(-1, -1, -1, 'onTurn') ScriptManager:runForPlayer(1, 'delayed')");
  setComputerTurn(true);
  const Lines lines = said([&] {
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_STARTED, 0, 0, computer));
  });
  EXPECT_EQ(lines, (Lines{"turn trigger", "delayed"}));
  // An empty list means that the next turn start will not run the function a second time.
  EXPECT_TRUE(computer->getDelayedScriptFuncList().empty());
}

}  // namespace
