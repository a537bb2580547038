// The Lua functions for unit actions, the camera, delays, sandstorms and abilities: their styles,
// their optional arguments and what a blocking call does on each kind of turn.
#include <string>
#include <vector>

#include "ScriptTaskMatch.h"
#include "TaskJournal.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Dictionary.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "headless/HeadlessDriver.h"
#include "lua/LuaEngine.h"
#include "scripts/ScriptManager.h"

namespace {

using namespace level90001;
using Lines = std::vector<std::string>;

// Runs the Lua task functions in their blocking, handle and callback styles on human and computer
// turns. Scripts report through `tell` and `say`, and the tests compare these lines before and
// after stepping frames, which shows whether a call waited. A line such as 'call 0 none' stands
// for a call that returned no values, 'call 1 number' for one that returned a handle. The sequence
// fixture at the end plays a whole chain of actions with units created for each match.
class ScriptTaskLua : public ScriptTaskMatch {
 protected:
  // "x, y" of the tile `dx` columns beside the infantry.
  static std::string besideInfantry(int dx) {
    Unit* infantry = unit(kInfantry);
    return std::to_string(infantry->getMapPositionX() + dx) + ", " + std::to_string(infantry->getMapPositionY());
  }
  // A tile the computer's mortar may smoke.
  static HexTile* smokeTarget() {
    // Scans row by row from the top left and returns the first tile the mortar accepts, or null if
    // there is none; callers have to check.
    Unit* mortar = unit(kComputerMortar);
    HexMap* map = HexMap::currentMap;
    for (int y = 0; y < map->getMapHeight(); ++y)
      for (int x = 0; x < map->getMapWidth(); ++x)
        if (mortar->getSmokeMortarComp()->canSmokeTile(map->getTile(x, y))) return map->getTile(x, y);
    return nullptr;
  }
};

TEST_F(ScriptTaskLua, ABlockingMoveWaitsOnAHumanTurnAndAnswersANumberOnAComputerTurn) {
  setAnimationSpeed(1);
  ASSERT_TRUE(start("tell('call', ScriptManager:moveUnitEx(3, " + besideInfantry(1) + ", true)) say('on')"));
  step(2);
  // Two frames into the move the script must still be parked.
  EXPECT_TRUE(saidSince(0).empty());
  ASSERT_TRUE(stepUntilSaid("on", 600));
  EXPECT_EQ(saidSince(0), (Lines{"call 0 none", "on"}));

  setComputerTurn(true);
  // The offset is taken from the infantry's new position, so this really is another move and not
  // one to the tile it stands on.
  const Lines lines =
      said([&] { ASSERT_TRUE(start("tell('call', ScriptManager:moveUnitEx(3, " + besideInfantry(1) + ", true))")); });
  // The line is there before any frame is stepped: on a computer turn the call does not wait.
  EXPECT_EQ(lines, Lines{"call 1 number"});
  EXPECT_TRUE(taskIds().empty());
  setComputerTurn(false);
}

TEST_F(ScriptTaskLua, AHandleWaitsForTheSameEndAsABlockingCall) {
  setAnimationSpeed(1);
  // Read before the start, because the infantry's position changes as it walks.
  const int targetX = unit(kInfantry)->getMapPositionX() + 1;
  ASSERT_TRUE(start("local h = ScriptManager:moveUnitEx(3, " + besideInfantry(1) +
                    ", false) say(type(h)) ScriptManager:waitForCompletion(h) say('after')"));
  // With false the call returns at once and the move goes on in the table; only
  // `waitForCompletion` parks the script.
  EXPECT_EQ(saidSince(0), Lines{"number"});
  EXPECT_EQ(taskIds(), Lines{"moveUnit_3"});
  ASSERT_TRUE(stepUntilSaid("after", 600));
  EXPECT_EQ(unit(kInfantry)->getMapPositionX(), targetX);
  EXPECT_TRUE(taskIds().empty());
}

TEST_F(ScriptTaskLua, SmokeBlocksUnlessABooleanFalseFollows) {
  HexTile* tile = smokeTarget();
  ASSERT_NE(tile, nullptr);
  const std::string at = std::to_string(tile->getMapPositionX()) + ", " + std::to_string(tile->getMapPositionY());
  const struct {
    const char* extra;
    bool blocks;
  } cases[] = {{"", true}, {", 'no'", true}, {", true", true}, {", false", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    const size_t mark = logSize();
    ASSERT_TRUE(start("tell('call', ScriptManager:smokeTile(13, " + at + c.extra + "))"));
    // Checked before any frame is stepped: a waiting call has said nothing yet, the one with false
    // has already given its number.
    EXPECT_EQ(saidSince(mark), c.blocks ? Lines{} : Lines{"call 1 number"});
    // Every kind of end reaches the script: the smoke's own, or a refusal at the next frame.
    ASSERT_TRUE(run_->driver()->runUntil([&] { return !saidSince(mark).empty() && taskIds().empty(); }, 1200));
    EXPECT_EQ(saidSince(mark), c.blocks ? Lines{"call 0 none"} : Lines{"call 1 number"});
  }
}

TEST_F(ScriptTaskLua, CallsThatAlwaysWaitReturnNothingAfterOnePassWhenNothingStarts) {
  const char* calls[] = {
      "ScriptManager:runAbility(0, 0, 0, 424242, 5, 5, 0)",
      "ScriptManager:moveCameraEx(200, 200, 1, 0.5, true)",
  };
  for (const char* call : calls) {
    SCOPED_TRACE(call);
    const size_t mark = logSize();
    // Neither the ability nor the camera target leads to an action, yet the script has to yield
    // once and resume at the next frame.
    ASSERT_TRUE(start(std::string("tell('call', ") + call + ")"));
    EXPECT_TRUE(saidSince(mark).empty());
    step(1);
    EXPECT_EQ(saidSince(mark), Lines{"call 0 none"});
  }
}

TEST_F(ScriptTaskLua, SandstormIdsFollowOneAnotherAndOnePastTheLargestMakesNoStorm) {
  setAnimationSpeed(1);
  const int first = lua("return ScriptManager:spawnSandstorm(7, 5, 1, false, true)");
  // A string in place of the flag is accepted and does not disturb the numbering.
  const int second = lua("return ScriptManager:spawnSandstorm(7, 2, 1, 'not a flag', true)");
  EXPECT_EQ(second, first + 1);
  SandstormHandler* storms = SandstormHandler::sharedInstance();
  // Each query with -1 hands out a fresh id, so the loop uses them up until the largest has been
  // given.
  while (storms->getSandstormId(-1) < SandstormHandler::kLargestId) {
  }
  const unsigned before = storms->getSandstorms()->count();
  // The id is still returned, one past the limit, while the count of storms stays the same. The
  // log line shows the numbers: 128 is asked for, so the largest is 127.
  EXPECT_EQ(lua("return ScriptManager:spawnSandstorm(3, 3, 1, false, true)"), SandstormHandler::kLargestId + 1);
  EXPECT_EQ(storms->getSandstorms()->count(), before);
  EXPECT_TRUE(logHas("spawnSandstorm 128 at 3,3"));
}

TEST_F(ScriptTaskLua, SmokeQueriesAnswerFalseOffTheMap) {
  EXPECT_TRUE(holds("ScriptManager:hasSmoke(-1, 3) == false"));
  EXPECT_TRUE(holds("ScriptManager:hasSmoke(3, 200) == false"));
  // The positive case, so that the two checks above cannot pass on a function that is always
  // false.
  HexMap::currentMap->getTile(3, 3)->checkSmoke(2);
  EXPECT_TRUE(holds("ScriptManager:hasSmoke(3, 3) == true"));
}

TEST_F(ScriptTaskLua, ArgumentsAreCheckedByTheRowAndTheErrorNamesTheFunction) {
  const struct {
    const char* call;
    bool accepted;
  } cases[] = {
      {"ScriptManager:moveUnit(3, 1, 1)", false},
      {"ScriptManager:moveUnit('three', 1, 1, '')", false},
      {"ScriptManager:moveUnit(999, 1, 1, '', 'extra')", false},
      {"ScriptManager:removeUnit(999, '', 1, 'extra')", true},
      {"ScriptManager:fortifyUnit(999, 1)", false},
      {"ScriptManager:attackUnitAOE(999, 1, '2')", true},
      {"ScriptManager:hasSmoke(1)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // Cuts the bare name out of the call: 'ScriptManager:' has 14 characters, so for moveUnit,
    // with its bracket at index 22, 22 - 14 = 8 characters are taken.
    const std::string name = std::string(c.call).substr(14, std::string(c.call).find('(') - 14);
    // `pcall` keeps the error inside Lua. Both results go into globals, because the checks below
    // read them in separate calls.
    lua(std::string("ok, message = pcall(function() ") + c.call + " end)");
    EXPECT_EQ(holds("ok"), c.accepted);
    if (!c.accepted) {
      // The last argument of `string.find` turns patterns off, so the dot in the name matches only
      // a dot.
      EXPECT_TRUE(holds("string.find(message, 'ScriptManager." + name + "', 1, true) ~= nil"));
    }
  }
}

// The removal's decoy flag counts only as a boolean; the unit leaves with or without its wreck.
TEST_F(ScriptTaskLua, TheDecoyFlagOfARemovalCountsOnlyAsABoolean) {
  const struct {
    const char* flag;
    int leavesDecoy;
  } cases[] = {{"", 0}, {", true", 1}, {", false", 0}, {", 1", 0}, {", 'yes'", 0}};
  int x = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    // Each row gets a unit of its own: x runs from 2 to 6, giving ids 702 to 706 on separate
    // columns, so what one removal leaves behind cannot affect the next.
    Unit* gone = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(700 + x, 34, 1, x, 2, 0, -1, -1);
    ASSERT_NE(gone, nullptr);
    battlefield::TaskJournal journal;
    journal.watch(gone, "U", {TASK_UNIT_DESTROYED});
    lua("ScriptManager:removeUnit(" + std::to_string(gone->getID()) + ", ''" + c.flag + ")");
    step(20);
    // The last number of the entry is the decoy flag. The whole list is compared, so the unit must
    // also be destroyed exactly once.
    EXPECT_EQ(journal.startingWith("U 2 "), Lines{"U 2 " + std::to_string(c.leavesDecoy)});
    journal.detach();
    ++x;
  }
}

// The scripted sequence of the fixture mission, in both styles, on both kinds of turn: every
// action starts on real components and every script reaches its end.
class ScriptTaskSequence : public ScriptTaskMatch {
 protected:
  std::vector<std::string> failures() const {
    std::vector<std::string> lines;
    // 'rror' catches both 'Error' and 'error'; 'Warning' is matched only with its capital.
    for (const std::string& line : run_->logLines())
      if (line.find("rror") != std::string::npos || line.find("Warning") != std::string::npos) lines.push_back(line);
    return lines;
  }
  void cast() {
    Unit* tank = unit(kTank);
    // The target is placed on the column next to the tank, which is the attacker in the sequence.
    Unit* enemy = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
        600, 34, 1, tank->getMapPositionX() + 1, tank->getMapPositionY(), 0, -1, -1);
    Unit* cargo = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(601, 4, 0, 8, 4, 0, -1, -1);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(cargo, nullptr);
    // The ids 600 and 601 must match the units created above. The unload tile 8, 4 is where the
    // cargo starts.
    lua("cast = {mover = 3, moveX = 4, moveY = 5, attacker = 5, target = 600, captor = 4, building = 8,"
        " cargo = 601, transporter = 16, unloadX = 8, unloadY = 4}");
  }
};

TEST_F(ScriptTaskSequence, EveryStyleReachesItsEndOnEitherTurn) {
  const struct {
    const char* name;
    const char* function;
    const char* prefix;
    bool computer;
  } cases[] = {
      {"blocking, human turn", "blockingSequence", "b", false},
      {"blocking, computer turn", "blockingSequence", "b", true},
      {"callbacks, human turn", "callbackSequence", "c", false},
      {"callbacks, computer turn", "callbackSequence", "c", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new match for every row, so that `cast` can create units under the same ids again.
    ASSERT_TRUE(startMatch("tasks.lua"));
    step(1);
    ScriptManager::sharedInstance()->onEnter();
    setAnimationSpeed(1);
    // Must follow the start of the match, since it reads the tank's position from the current map.
    cast();
    setComputerTurn(c.computer);
    ASSERT_TRUE(engine()->executeFunction(c.function)) << testing::PrintToString(failures());
    const std::string p = c.prefix;
    ASSERT_TRUE(stepUntilSaid(p + " end", 3000))
        << testing::PrintToString(saidSince(0)) << testing::PrintToString(failures());
    // The full list in order: a step that is skipped, repeated or ends out of turn fails here.
    EXPECT_EQ(saidSince(0),
              (Lines{p + " move", p + " attack", p + " capture", p + " load", p + " unload", p + " remove",
                     p + " end"}));
    // The cargo is gone at the end, taken off by the sequence's remove step.
    EXPECT_EQ(Unit::getUnitByID(601), nullptr);
    EXPECT_TRUE(taskIds().empty());
    setComputerTurn(false);
  }
}

}  // namespace
