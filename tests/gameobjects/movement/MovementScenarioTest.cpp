/*
 * Walks single units along hand-written paths on small maps and checks what the move leaves
 * behind: tile, action points, fuel, stop reason and the logged tasks and events. The usual course
 * is to place the units, store a path, start the move and step the world until it has finished.
 * Tasks meant to disturb a move are sent between the start and that run, because a started move
 * has not yet reached its first tile. The parameterised suites run one body over a table of rows,
 * and the row names become part of the test names.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace movementtest {
namespace {

// The log writes a task as its identifier and two numbers, so finished(-1) ends in ":-1:0". The
// tests compare this exact text, so a change of the log's format must be made here too.
std::string finished(int result) {
  return "task:" + std::to_string(OBJECT_TASK_MOVEMENT_FINISHED) + ":" + std::to_string(result) + ":0";
}
std::string showRanges(int op) { return "task:" + std::to_string(TASK_SHOW_RANGES) + ":" + std::to_string(op) + ":0"; }

class MovementScenarioTest : public MovementWorld {};

TEST_F(MovementScenarioTest, OneTilePathEndsWithResultZeroAndShowsTheRangeAgain) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 1, 1);
  select(tank);
  log.attach(tank);
  givePath(tank, {{2, 1}});
  // Both numbers are read before the start, because the move itself lowers the action points.
  const int ap = tank->getCurrentActionPoints();
  const int cost = map()->getTile(2, 1)->getCost(tank);
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), 2);
  EXPECT_EQ(movementOf(tank)->getLastMovementResult(), 0);
  EXPECT_EQ(log.count(finished(0)), 1);
  EXPECT_EQ(tank->getCurrentActionPoints(), ap - cost);
  // Task 74 is reported on arrival at a tile, so the larger index shows that the range comes back
  // after the arrival and not at the start.
  EXPECT_GT(log.indexOf(showRanges(3)), log.indexOf("task:74:1:1"));
  EXPECT_TRUE(map()->getTile(2, 1)->getUnits().size() == 1 && map()->getTile(1, 1)->getUnits().empty());
}

TEST_F(MovementScenarioTest, QuietMoveReportsMinusOneAndShowsNoRange) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 1, 1);
  select(tank);
  log.attach(tank);
  givePath(tank, {{2, 1}, {3, 1}});
  // The -1 given to the start comes back as the result of the finished task, where a normal move
  // reports 0.
  start(tank, -1);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(log.count(finished(-1)), 1);
  EXPECT_EQ(log.count(showRanges(3)), 0);
}

// After a move the range comes back only for the selected unit, on its turn, after a move the
// player made (not a quiet walk).
struct RangeAgainCase {
  const char* name;
  bool selected;
  bool itsTurn;
  // Handed to the start as its first number; -1 makes the walk a quiet one.
  int startParam1;
  bool shown;
};

class RangeAgainTest : public MovementWorld, public ::testing::WithParamInterface<RangeAgainCase> {};

TEST_P(RangeAgainTest, ShowsTheRangeAgainOnlyWhenItIsStillThePlayersUnit) {
  const RangeAgainCase& c = GetParam();
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 1, 1);
  if (c.selected) select(tank);
  if (!c.itsTurn) setActivePlayer(player(1));
  log.attach(tank);
  givePath(tank, {{2, 1}});
  start(tank, c.startParam1);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(log.count(showRanges(3)), c.shown ? 1 : 0);
}

// The last three rows each change a single condition of the first one, so a failing row names the
// condition that is no longer respected.
INSTANTIATE_TEST_SUITE_P(Finishes, RangeAgainTest,
                         ::testing::Values(RangeAgainCase{"SelectedOnItsTurn", true, true, 0, true},
                                           RangeAgainCase{"NotSelected", false, true, 0, false},
                                           RangeAgainCase{"NotItsTurn", true, false, 0, false},
                                           RangeAgainCase{"QuietWalk", true, true, -1, false}),
                         [](const ::testing::TestParamInfo<RangeAgainCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MovementScenarioTest, PathWithoutWayDoesNotStart) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 1, 1);
  log.attach(tank);
  start(tank);  // nothing under "unit.path"
  Path* empty = Path::createEmptyPath(tank);
  // The second start finds a path object that has no steps, a different case from the first start,
  // which finds no path at all.
  tank->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, empty);
  start(tank);
  // One line for each of the two starts: both were received, yet neither set the tank moving.
  EXPECT_EQ(log.count("task:58:0:0"), 2);
  EXPECT_FALSE(movementOf(tank)->isMoving());
}

// One step of a tank or an aircraft between two terrains, with or without a sandstorm on either
// tile; the step's cost is what the action points lose.
struct CostCase {
  const char* name;
  int templateId;
  int fromTerrain;
  int toTerrain;
  bool stormOnLeft;
  bool stormOnEntered;
  // True when the exit cost of the left terrain and the enter cost of the entered one are expected
  // on top of the tile's cost.
  bool addsTerrainChange;
};

class StepCostTest : public MovementWorld, public ::testing::WithParamInterface<CostCase> {};

TEST_P(StepCostTest, ChargesTheEnteredTileAndTheChanges) {
  const CostCase& c = GetParam();
  // The unit goes from column 1 to column 2 of the upper row, so only these two tiles decide the
  // charge.
  useTinyMap({{c.fromTerrain, c.fromTerrain, c.toTerrain, kSand}, {kSand, kSand, kSand, kSand}});
  setAnimationSpeed(0.0f);
  Unit* unit = place(c.templateId, 0, 1, 0);
  ASSERT_NE(unit, nullptr);
  unit->setCurrentActionPoints(20);
  HexTile* from = map()->getTile(1, 0);
  HexTile* to = map()->getTile(2, 0);
  // Costs of their own, so that every row shows whether the change is added.
  const_cast<dunefront::TileCategoryData*>(from->getTileData())->exitCost = 2;
  // With 2 for leaving and 3 for entering, a counted change adds 5. Forgetting either half, or
  // adding the change where none is due, gives a different sum.
  const_cast<dunefront::TileCategoryData*>(to->getTileData())->enterCost = 3;
  from->setHasSandstorm(c.stormOnLeft);
  to->setHasSandstorm(c.stormOnEntered);
  // The cost is asked for after the storm flags are set, so whatever a storm on the entered tile
  // does to it is already included. Only a storm on the tile being left adds its 1 here.
  int expected = to->getCost(unit) + (c.stormOnLeft ? 1 : 0);
  if (c.addsTerrainChange) expected += to->getTileData()->enterCost + from->getTileData()->exitCost;
  givePath(unit, {{2, 0}});
  start(unit, 0, 1);
  ASSERT_TRUE(runUntilFinished(unit));
  EXPECT_EQ(unit->getCurrentActionPoints(), 20 - expected);
}

// TrenchToTrench shows that the change is charged only between different terrains, and
// AircraftOverTrench that a flying unit does not pay it even then.
INSTANTIATE_TEST_SUITE_P(Costs, StepCostTest,
                         ::testing::Values(CostCase{"PlainStep", kTank, kSand, kSand, false, false, false},
                                           CostCase{"LeavingSandstorm", kTank, kSand, kSand, true, false, false},
                                           CostCase{"EnteringSandstorm", kTank, kSand, kSand, false, true, false},
                                           CostCase{"TrenchToSand", kTank, kTrench, kSand, false, false, true},
                                           CostCase{"SandToTrench", kTank, kSand, kTrench, false, false, true},
                                           CostCase{"TrenchToTrench", kTank, kTrench, kTrench, false, false, false},
                                           CostCase{"AircraftOverTrench", kFighter, kTrench, kSand, false, false,
                                                    false}),
                         [](const ::testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

TEST_F(MovementScenarioTest, FuelEqualToTheNextCostWarnsAndWalksOn) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  log.attach(tank);
  const int cost = map()->getTile(1, 1)->getCost(tank);
  tank->setCurrentFuel(2 * cost);  // after the first step exactly the second step's cost is left
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  // The comparison is strict: fuel equal to the next cost gives one warning event but no stop, so
  // the tank still reaches tile 2.
  EXPECT_EQ(log.count("event:79:0:0"), 1);
  EXPECT_EQ(tank->getMapPositionX(), 2);
  EXPECT_EQ(movementOf(tank)->getMovementStopReason(), 0);
}

TEST_F(MovementScenarioTest, FuelBelowTheNextCostStopsUnlessTheTileIsShared) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  log.attach(tank);
  const int cost = map()->getTile(1, 1)->getCost(tank);
  // One less than two steps need. The first step leaves cost - 1, which is below the second step's
  // cost, so the tank stays on tile 1 although two more tiles are on its path.
  tank->setCurrentFuel(2 * cost - 1);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), 1);
  EXPECT_EQ(movementOf(tank)->getMovementStopReason(), UnitMovement::STOP_FUEL);
  EXPECT_EQ(movementOf(tank)->getLastMovementResult(), 1);
  EXPECT_EQ(tank->getCurrentFuel(), cost - 1) << "the rest of the path stays uncharged";
}

TEST_F(MovementScenarioTest, StopOnASharedTileWalksOnToTheNextFreeTile) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  place(kInfantry, 0, 1, 1);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  // Even at animation speed zero the start does not finish the move, so this request is there
  // before the first arrival. Tile 1 already holds the infantry, so the tank may not stay there
  // and goes on to tile 2, one short of its goal.
  tank->scheduleTask(TaskData(TASK_STOP_MOVEMENT, UnitMovement::STOP_MINE));
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), 2);
  EXPECT_EQ(movementOf(tank)->getLastMovementResult(), 1);
}

TEST_F(MovementScenarioTest, EveryRemainingTileOccupiedStopsAtOnce) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  // Nobody asks for a stop here. On tile 1 the tank finds no free tile left on its path, and since
  // it could not end its move on tile 2 or 3, it stops where it is.
  place(kInfantry, 0, 2, 1);
  place(kInfantry, 0, 3, 1);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), 1);
  EXPECT_EQ(movementOf(tank)->getMovementStopReason(), UnitMovement::STOP_BLOCKED);
}

TEST_F(MovementScenarioTest, StopRequestedMidStepTakesEffectAtTheNextArrival) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 0, 1);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  // The animation speed is left alone in this test, so one frame is too short for a whole step and
  // the request falls between two tiles.
  stepSeconds(kFrameSeconds);
  ASSERT_TRUE(movementOf(tank)->isMoving());
  tank->scheduleTask(TaskData(TASK_STOP_MOVEMENT, UnitMovement::STOP_MINE));
  EXPECT_EQ(tank->getMapPositionX(), 0) << "still on its way to the first tile";
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), 1);
  // The step under way is completed and not cut off: the node rests exactly on the centre of tile
  // 1.
  EXPECT_EQ(tank->getPosition(), map()->getTile(1, 1)->getPosition());
}

// An enemy met on the way: whether the move stops there.
struct EnemyCase {
  const char* name;
  int enemyTemplate;
  bool enemysTurn;
  int startParam2;
  bool stops;
};

class EnemyMetTest : public MovementWorld, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyMetTest, StopsOnlyForAThreat) {
  const EnemyCase& c = GetParam();
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  Unit* enemy = place(c.enemyTemplate, 1, 4, 2);
  ASSERT_NE(enemy, nullptr);
  if (c.enemysTurn) setActivePlayer(player(1));
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank, 0, c.startParam2);
  // The meeting is reported by hand before the first arrival, so a stop leaves the tank on tile 1,
  // while an ignored enemy lets it walk the whole path to tile 3.
  tank->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, tank, enemy));
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), c.stops ? 1 : 3);
  if (c.stops) {
    EXPECT_EQ(movementOf(tank)->getEnemyMet(), enemy);
  }
}

// A stop needs an enemy that is a threat, a turn that is not the enemy's own and a second start
// number of 0. The headquarters stops the tank although it cannot move, while the wire barrier
// does not.
INSTANTIATE_TEST_SUITE_P(Enemies, EnemyMetTest,
                         ::testing::Values(EnemyCase{"MobileEnemy", kEnemyInfantry, false, 0, true},
                                           EnemyCase{"IgnoredByScriptedMove", kEnemyInfantry, false, 1, false},
                                           EnemyCase{"OnItsOwnTurn", kEnemyInfantry, true, 0, false},
                                           EnemyCase{"HarmlessBarrier", kWireBarrier, false, 0, false},
                                           EnemyCase{"ImmobileWithSupply", kHq, false, 0, true}),
                         [](const ::testing::TestParamInfo<EnemyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace movementtest
