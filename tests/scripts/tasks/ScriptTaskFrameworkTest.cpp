// The task table, the common start and end of a task, and the handles of the blocking calls.
#include <string>
#include <vector>

#include "ScriptTaskMatch.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "scripts/AsyncHandle.h"
#include "scripts/ScriptManager.h"

namespace {

using namespace level90001;
using Lines = std::vector<std::string>;

// Checks the host's table of running tasks, from the moment a Lua call registers an entry to its
// single report. A test starts an action, steps the frames, and compares the ids in the table and
// the lines the script has said. An action reports either through a named callback, seen as a
// 'done' line, or by resuming a script parked in a blocking call.
class ScriptTaskFramework : public ScriptTaskMatch {
 protected:
  // "x, y" of the tile `dx` columns beside the infantry.
  static std::string besideInfantry(int dx) {
    // Reads the position at the moment of the call, so after a move the same offset names a
    // different tile.
    Unit* infantry = unit(kInfantry);
    return std::to_string(infantry->getMapPositionX() + dx) + ", " + std::to_string(infantry->getMapPositionY());
  }
};

TEST_F(ScriptTaskFramework, ASecondMoveOfAMovingUnitIsDroppedAndOnlyTheFirstCallbackRuns) {
  setAnimationSpeed(1);
  const int x = unit(kInfantry)->getMapPositionX();
  lua("ScriptManager:moveUnit(3, " + besideInfantry(2) + ", 'first')");
  EXPECT_EQ(taskIds(), Lines{"moveUnit_3"});
  // The id is built from the action and the unit, so this move would need the id that is already
  // taken. It is dropped together with its callback.
  lua("ScriptManager:moveUnit(3, " + besideInfantry(-2) + ", 'second')");
  EXPECT_EQ(taskIds(), Lines{"moveUnit_3"});
  ASSERT_TRUE(stepUntilSaid("done first", 600));
  // Leaves time for a wrongly kept second callback to show itself.
  step(30);
  EXPECT_EQ(saidSince(0), Lines{"done first"});
  EXPECT_TRUE(taskIds().empty());
  EXPECT_EQ(unit(kInfantry)->getMapPositionX(), x + 2);
}

TEST_F(ScriptTaskFramework, ACallbackMayStartTheTaskItEnds) {
  setAnimationSpeed(1);
  // Both targets are worked out from the starting tile, before the infantry moves; the Lua globals
  // keep the second one for the callback.
  lua("again_unit, again_x, again_y = 3, " + besideInfantry(-1));
  lua("ScriptManager:moveUnit(3, " + besideInfantry(1) + ", 'again')");
  ASSERT_TRUE(stepUntilSaid("again 1", 600));
  // The finished entry must leave the table before its callback runs. Otherwise the move started
  // in the callback, which has the same id, would be refused as a duplicate.
  EXPECT_EQ(taskIds(), Lines{"moveUnit_3"});
  ASSERT_TRUE(stepUntilSaid("again 2", 600));
  EXPECT_EQ(saidSince(0), (Lines{"again 1", "again 2"}));
  EXPECT_TRUE(taskIds().empty());
}

// An action that ends while it is being started finds no entry to report through; the task
// reports directly instead of leaving the script parked. A load out of the cargo's reach is
// refused by the transport with its end event, inside the start.
TEST_F(ScriptTaskFramework, AnActionThatEndsInsideItsStartStillReportsOnce) {
  setAnimationSpeed(1);
  const Lines lines = said([&] { lua("ScriptManager:loadUnitIntoTransporter(3, 16, 'loaded')"); });
  EXPECT_EQ(lines, Lines{"done loaded"});
  EXPECT_TRUE(taskIds().empty());
  // Further frames must not bring a second report.
  step(5);
  EXPECT_EQ(saidSince(0), Lines{"done loaded"});

  ASSERT_TRUE(start("tell('call', ScriptManager:loadUnitIntoTransporterEx(3, 16, true)) say('on')"));
  // The blocking call has parked the script although the load was already refused; it goes on one
  // frame later and returns no values.
  EXPECT_EQ(saidSince(0), Lines{"done loaded"});
  step(1);
  EXPECT_EQ(saidSince(0), (Lines{"done loaded", "call 0 none", "on"}));
  EXPECT_EQ(unit(kInfantry)->getTransportingUnit(), nullptr);
}

TEST_F(ScriptTaskFramework, OnAComputerTurnABlockingCallAnswersItsHandleAlreadyReleased) {
  setAnimationSpeed(1);
  setComputerTurn(true);
  const Lines lines = said([&] { ASSERT_TRUE(start("h = ScriptManager:attackUnitEx(3, 4, true) say(type(h))")); });
  EXPECT_EQ(lines, Lines{"number"});
  // The script gets a number as usual, but the handle behind it no longer exists, so there is
  // nothing left to wait for.
  EXPECT_FALSE(engine()->isValidHandle(lua("return h")));
  EXPECT_TRUE(taskIds().empty());
  setComputerTurn(false);
}

TEST_F(ScriptTaskFramework, AnIdWithoutAUnitRegistersNothingAndABlockingCallGoesOnAtTheNextPass) {
  const Lines lines = said([&] {
    lua("ScriptManager:moveUnit(999, 1, 1, 'moved')");
    ASSERT_TRUE(start("say('before') ScriptManager:moveUnitEx(999, 1, 1, true) say('after')"));
  });
  // Even with nothing to do the blocking call yields once: 'after' comes only with the next frame.
  // The callback 'moved' is not reported at all.
  EXPECT_EQ(lines, Lines{"before"});
  EXPECT_TRUE(taskIds().empty());
  EXPECT_TRUE(logHas("moveUnit 999"));
  step(1);
  EXPECT_EQ(saidSince(0), (Lines{"before", "after"}));
}

TEST_F(ScriptTaskFramework, HandlesGrowByOneAndGoOnInTheNextMatch) {
  const int last = velmora::asyncHandle;
  EXPECT_EQ(lua("return ScriptManager:moveUnitEx(999, 1, 1, false)"), last + 1);
  ASSERT_TRUE(restartHost("tasks.lua"));
  // The counter is global and not part of the host, so a restart does not reset it. Each call uses
  // up a number, even for a unit that does not exist.
  EXPECT_EQ(lua("return ScriptManager:fortifyUnit(999, false)"), last + 2);
}

TEST_F(ScriptTaskFramework, TheTableRefusesNullAndKeepsTheFirstTaskUnderAnId) {
  setAnimationSpeed(1);
  ScriptManager* host = ScriptManager::sharedInstance();
  EXPECT_FALSE(host->addTask("x", nullptr));
  EXPECT_TRUE(host->isTaskIdAvailable("x"));
  lua("ScriptManager:sleep(5, 'first')");
  lua("ScriptManager:sleep(5, 'second')");
  EXPECT_EQ(taskIds(), (Lines{"sleep_0", "sleep_1"}));
  // A task under a taken id does not replace the running one.
  AbstractScriptTask* second = host->getTasks().at("sleep_1");
  // The result is true even for a taken id, so it does not tell whether the task was entered.
  EXPECT_TRUE(host->addTask("sleep_0", second));
  EXPECT_EQ(host->getTasks().at("sleep_0") != second, true);
  // Finishing a task by its id runs its callback; an unknown id, in the next line, is ignored.
  host->finishAndRemoveTask("sleep_1");
  host->finishAndRemoveTask("unknown");
  EXPECT_EQ(saidSince(0), Lines{"done second"});
  EXPECT_EQ(taskIds(), Lines{"sleep_0"});
}

TEST_F(ScriptTaskFramework, EndingTheHostDropsItsTasksWithoutReporting) {
  setAnimationSpeed(1);
  lua("ScriptManager:sleep(0.1, 'slept') ScriptManager:moveUnit(3, " + besideInfantry(2) + ", 'moved')");
  EXPECT_EQ(taskIds().size(), 2u);
  // Marked before the purge, so that a report made during the purge itself would be caught as
  // well.
  const size_t mark = logSize();
  ScriptManager::purgeInstance();
  step(120);
  EXPECT_TRUE(saidSince(mark).empty());
}

}  // namespace
