/*
 * Walks single units along prepared hex paths and compares what the move leaves behind: the tile,
 * action points, fuel, stop reason, logged reports and UI block count. Most tests build a small
 * plain map, place units, store a path with givePath, start it and step time until the movement
 * component no longer moves. Tests that set the animation speed to 0 get one tile per frame, while
 * those that must catch a unit in the middle of a step leave the speed alone. ArrivalReaction
 * sends requests back into a move from inside its own reports, and the last test uses the shipped
 * level instead of a plain map.
 */
#include <gtest/gtest.h>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MovementWorld.h"
#include "TestPlayer.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace movementtest {
namespace {

// Reacts to the first report of an arrival as a mine, a trigger or the sight logic does: with a
// stop request, or with the news of an enemy in sight.
class ArrivalReaction : public ITaskHandler, public IGameEventReceiver {
 public:
  // A null enemy is allowed and selects the stop request in react(). Both units are borrowed
  // pointers; the mover must outlive this object because the destructor still calls it.
  ArrivalReaction(Unit* mover, Unit* enemy) : mover_(mover), enemy_(enemy) {}
  // Undoes both kinds of registration, whichever one the test made. The mover and the dispatcher
  // hold a raw pointer to this object, which is a local of the test body and so is gone before the
  // fixture's TearDown.
  ~ArrivalReaction() override {
    mover_->removeTaskHandler(this);
    GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  }
  void onTask(TaskIdentifier task) { mover_->addTaskHandler(task, this); }
  void onEvent(GameEvent event) { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0); }
  void handleTask(const TaskData&) override { react(); }
  void handleEvent(const Message&) override { react(); }
  int getPriority() override { return 50; }

 private:
  // Runs inside the delivery of the report, so the new task reaches the mover while the arrival is
  // still being worked through.
  void react() {
    if (fired_) return;
    // Set before the task is scheduled, so a report raised by that task cannot enter here a second
    // time.
    fired_ = true;
    if (enemy_) {
      mover_->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, mover_, enemy_));
    } else {
      mover_->scheduleTask(TaskData(TASK_STOP_MOVEMENT, UnitMovement::STOP_MINE));
    }
  }

  Unit* mover_;
  Unit* enemy_;
  bool fired_ = false;
};

class MovementFlowTest : public MovementWorld {};

TEST_F(MovementFlowTest, EachArrivalReportsInOrderBeforeTheStopDecision) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  log.attach(tank);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  const std::vector<std::string> expected = {
      "task:73:1:1", "event:53:1:1", "task:29:0:0",   // start; range hidden via the tile markers
      "task:24:0:0", "task:74:0:1",  "event:54:0:1",  // first arrival, with the tile left
      "task:24:0:0", "task:74:1:1",  "event:54:1:1",  // second arrival
      "task:75:0:0", "event:55:2:1"};
  // The range-hiding line is dropped from both lists, so its number and place do not matter. The
  // remaining lines must agree in count and order.
  std::vector<std::string> seen;
  for (const auto& line : log.lines)
    if (line != "task:29:0:0") seen.push_back(line);
  std::vector<std::string> want;
  for (const auto& line : expected)
    if (line != "task:29:0:0") want.push_back(line);
  EXPECT_EQ(seen, want);
}

// A handler of any of the arrival's reports that asks for a stop, or reports an enemy, ends the
// move on that tile.
struct ArrivalStopCase {
  const char* name;
  // Holds a TaskIdentifier or a GameEvent as a plain int, so one table can list both; isEvent
  // decides which cast the test applies.
  int report;
  bool isEvent;
  bool enemyMet;
};

class ArrivalStopTest : public MovementWorld, public ::testing::WithParamInterface<ArrivalStopCase> {};

TEST_P(ArrivalStopTest, HandlerStopChangesTheSameArrival) {
  const ArrivalStopCase& c = GetParam();
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  // The enemy stands at (5, 2), off the path along row 1, so it cannot block the way itself.
  // Without an enemy the null pointer also serves as the expected value of getEnemyMet().
  Unit* enemy = c.enemyMet ? place(kEnemyInfantry, 1, 5, 2) : nullptr;
  ArrivalReaction reaction(tank, enemy);
  if (c.isEvent) {
    reaction.onEvent(static_cast<GameEvent>(c.report));
  } else {
    reaction.onTask(static_cast<TaskIdentifier>(c.report));
  }
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  // The path has three tiles, but the reaction fires on the arrival at (1, 1), so the tank must
  // stay at x = 1 and leave the other two unwalked.
  EXPECT_EQ(tank->getMapPositionX(), 1);
  // A move cut short gives 1; the completed moves on the shipped level give 0.
  EXPECT_EQ(movementOf(tank)->getLastMovementResult(), 1);
  EXPECT_EQ(movementOf(tank)->getMovementStopReason(), c.enemyMet ? UnitMovement::STOP_ENEMY : UnitMovement::STOP_MINE);
  EXPECT_EQ(movementOf(tank)->getEnemyMet(), enemy);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ArrivalStopTest,
    ::testing::Values(ArrivalStopCase{"ChangeValuesStop", OBJECT_TASK_CHANGE_VALUES, false, false},
                      ArrivalStopCase{"EnteredTileStop", TASK_ENTERED_TILE, false, false},
                      ArrivalStopCase{"EnteredTileEventStop", EVENT_UNIT_ENTERED_TILE, true, false},
                      ArrivalStopCase{"ChangeValuesEnemy", OBJECT_TASK_CHANGE_VALUES, false, true},
                      ArrivalStopCase{"EnteredTileEnemy", TASK_ENTERED_TILE, false, true},
                      ArrivalStopCase{"EnteredTileEventEnemy", EVENT_UNIT_ENTERED_TILE, true, true}),
    [](const ::testing::TestParamInfo<ArrivalStopCase>& info) { return std::string(info.param.name); });

TEST_F(MovementFlowTest, OverchargeTileTakesAllPointsAndFuelByTheMultiplier) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = chargingTank(0, 1, 1.5f);
  ChargeComponent* charge = tank->getChargeComp();
  HexTile* over = map()->getTile(2, 1);
  charge->setOverchargeTiles({over});
  const int fuel = tank->getCurrentFuel();
  const int ap = tank->getCurrentActionPoints();
  const int plain = map()->getTile(1, 1)->getCost(tank);
  const int overCost = over->getCost(tank);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  // Points must remain after the plain tile; otherwise the zero checked next could come from
  // ordinary costs and would prove nothing about the overcharge tile.
  ASSERT_GT(ap, plain);
  EXPECT_EQ(tank->getCurrentActionPoints(), 0);
  // The plain tile takes its normal cost, and only the overcharge tile is multiplied. The cast
  // cuts the product down instead of rounding it: a tile cost of 3 would give 4.5 and take 4 fuel.
  EXPECT_EQ(tank->getCurrentFuel(), fuel - plain - static_cast<int>(1.5f * static_cast<float>(overCost)));
  EXPECT_EQ(charge->getUsesThisTurn(), 1);
  EXPECT_TRUE(charge->getOverchargeTiles().empty()) << "the finish clears the list";
}

TEST_F(MovementFlowTest, UnselectingClearsTheOverchargeList) {
  usePlainMap(6, 3);
  Unit* tank = chargingTank(0, 1, 2.0f);
  // The list is filled by hand, so the test depends neither on a computed range nor on a move.
  tank->getChargeComp()->setOverchargeTiles({map()->getTile(3, 1)});
  tank->scheduleTask(TaskData(OBJECT_TASK_OBJECT_UNSELECTED));
  EXPECT_TRUE(tank->getChargeComp()->getOverchargeTiles().empty());
  EXPECT_TRUE(movementOf(tank)->getRangeHidden());
}

TEST_F(MovementFlowTest, ZeroAnimationSpeedTakesOneFramePerTileAndStaysSilent) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
  start(tank);
  int frames = 0;
  // The limit of 20 frames ends the loop if the move never finishes, and the exact count below
  // then fails. The sound player is looked at after each frame, so one that existed only during
  // the move would be noticed.
  while (movementOf(tank)->isMoving() && frames < 20) {
    stepSeconds(kFrameSeconds);
    ++frames;
    EXPECT_EQ(movementOf(tank)->getSoundPlayer(), nullptr);
  }
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(tank->getMapPositionX(), 4);
}

TEST_F(MovementFlowTest, TemplateWithoutSpeedStepsWithoutAnimation) {
  usePlainMap(6, 3);
  auto* data = const_cast<dunefront::UnitData*>(dunefront::UnitData::get(kTank));
  // Changes the template data rather than one unit, and does so in all its movement records, so
  // the speed is 0 whichever record the move reads. A step lasts one second divided by the speed,
  // half a second at speed 2, which has no finite value here.
  for (auto& record : data->movementData) record.speed = 0.0f;
  Unit* tank = place(kTank, 0, 0, 1);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank, 1.0f)) << "a zero speed must not block the move for good";
  EXPECT_EQ(tank->getMapPositionX(), 2);
  // The node itself must stand on the last tile too, although no animation carried it there.
  EXPECT_EQ(tank->getPosition(), map()->getTile(2, 1)->getPosition());
}

TEST_F(MovementFlowTest, SkipEndsExactlyAsTheAnimatedMove) {
  usePlainMap(8, 3);
  std::vector<std::string> runs[2];
  int ap[2] = {0, 0};
  int fuel[2] = {0, 0};
  // Run 0 walks row 0 fully animated and run 1 walks row 1 with a skip. Separate rows are needed
  // because the first tank is still standing at (5, 0) during the second run.
  for (int run = 0; run < 2; ++run) {
    Unit* tank = place(kTank, 0, 0, run);
    tank->setCurrentActionPoints(20);
    log.lines.clear();
    log.attach(tank);
    givePath(tank, {{1, run}, {2, run}, {3, run}, {4, run}, {5, run}});
    start(tank);
    stepSeconds(kFrameSeconds * 3);
    if (run == 1) {
      // Three frames must leave the tank under way, or the skip would have nothing to shorten.
      ASSERT_TRUE(movementOf(tank)->isMoving());
      tank->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      EXPECT_FALSE(movementOf(tank)->isMoving()) << "the skip runs the rest at once";
    }
    ASSERT_TRUE(runUntilFinished(tank));
    EXPECT_EQ(tank->getMapPositionX(), 5);
    EXPECT_EQ(tank->getPosition(), map()->getTile(5, run)->getPosition());
    // Detached before the next tank is placed, so the second run records its own reports only.
    log.detach();
    for (auto& line : log.lines) {
      // The two runs use different rows; compare the rest of each report.
      runs[run].push_back(line);
    }
    ap[run] = tank->getCurrentActionPoints();
    fuel[run] = tank->getCurrentFuel();
  }
  // The sizes must match before the loop below uses one index for both lists; a shorter second
  // list would be read past its end.
  ASSERT_EQ(runs[0].size(), runs[1].size());
  EXPECT_EQ(ap[0], ap[1]);
  EXPECT_EQ(fuel[0], fuel[1]);
  for (size_t i = 0; i < runs[0].size(); ++i) {
    // Cuts off the last field, which holds the row in reports with coordinates: 74:3:0 and 74:3:1
    // both become 74:3.
    EXPECT_EQ(runs[0][i].substr(0, runs[0][i].rfind(':')), runs[1][i].substr(0, runs[1][i].rfind(':'))) << i;
  }
}

TEST_F(MovementFlowTest, CamouflagedEnemyBeforeStartIsRevealedForOneSecond) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 0, 1);
  // The own unit on (1, 1) leaves no free tile before the enemy on (2, 1), so the enemy already
  // prevents the start. With both tiles free the tank would set off and meet it on the way.
  place(kInfantry, 0, 1, 1);
  Unit* enemy = place(kEnemyInfantry, 1, 2, 1);
  enemy->setIsCamouflaged(true);
  enemy->setIsHiddenBy(2, true, 0.0f);
  map()->getTile(2, 1)->setHasFogOfWar(player(0), true, false);
  MoveLog enemyLog;
  enemy->addTaskHandler(TASK_UNCAMOUFLAGE, &enemyLog);
  log.attach(tank);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  // Taken before the start, so the checks below measure only the one block that the reveal adds
  // and later gives back.
  const int blocks = dunefront::Utility::getUIBlockCount();
  start(tank);
  EXPECT_EQ(log.count("task:58:0:0"), 1) << "the move does not start";
  EXPECT_EQ(enemyLog.lines, std::vector<std::string>{"task:117:0:0"});
  stepSeconds(kFrameSeconds * 2);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks + 1);
  EXPECT_FALSE(enemy->getIsHiddenBy(2));
  stepSeconds(1.2f);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
  EXPECT_TRUE(enemy->getIsHiddenBy(2));
  EXPECT_EQ(movementOf(tank)->getMovementStopReason(), UnitMovement::STOP_BLOCKED);
  // The log is a local of this test while the enemy lives on until the world is torn down, so the
  // handler has to be taken off first.
  enemy->removeTaskHandler(&enemyLog);
}

TEST_F(MovementFlowTest, CamouflagedEnemyMetWhileMovingStopsWithoutReveal) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  Unit* enemy = place(kEnemyInfantry, 1, 3, 1);
  enemy->setIsCamouflaged(true);
  enemy->setIsHiddenBy(2, true, 0.0f);
  map()->getTile(3, 1)->setHasFogOfWar(player(0), true, false);
  MoveLog enemyLog;
  enemy->addTaskHandler(TASK_UNCAMOUFLAGE, &enemyLog);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  start(tank);
  ASSERT_TRUE(runUntilFinished(tank));
  EXPECT_EQ(tank->getMapPositionX(), 2);
  EXPECT_EQ(movementOf(tank)->getMovementStopReason(), UnitMovement::STOP_BLOCKED);
  // The first parameter is 1 for an enemy met on the way, where the test before this one, blocked
  // at the start, gets 0.
  EXPECT_EQ(enemyLog.lines, std::vector<std::string>{"task:117:1:0"});
  stepSeconds(kFrameSeconds * 2);
  EXPECT_TRUE(enemy->getIsHiddenBy(2)) << "free first tiles took the reveal away";
  enemy->removeTaskHandler(&enemyLog);
}

TEST_F(MovementFlowTest, RevealCutShortStillReleasesTheTaps) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 0, 1);
  Unit* enemy = place(kEnemyInfantry, 1, 1, 1);
  enemy->setIsHiddenBy(2, true, 0.0f);
  const int blocks = dunefront::Utility::getUIBlockCount();
  // Called directly, without a path, so that only the reveal and its tap block are under test.
  movementOf(tank)->executeRevealUnit(enemy);
  stepSeconds(kFrameSeconds * 2);
  ASSERT_EQ(dunefront::Utility::getUIBlockCount(), blocks + 1);
  enemy->stopAllActions();  // a computer player attacks the revealed unit at once
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
  // Waits beyond the full second of the reveal: its normal end must not lower the count a second
  // time after the early release.
  stepSeconds(1.5f);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
}

TEST_F(MovementFlowTest, FreeFirstTileClearsTheRevealPermission) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 0, 1);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  // Read right after the start. Once the permission is gone, an enemy met later in the same move
  // stays hidden.
  EXPECT_FALSE(movementOf(tank)->getRevealAllowed());
  ASSERT_TRUE(runUntilFinished(tank));
}

TEST_F(MovementFlowTest, StepwiseMoveWaitsForItsContinueAndItsEnd) {
  usePlainMap(6, 3);
  setAnimationSpeed(0.0f);
  Unit* tank = place(kTank, 0, 0, 1);
  log.attach(tank);
  givePath(tank, {{1, 1}, {2, 1}, {3, 1}});
  tank->scheduleTask(TaskData(TASK_START_CONTROLLED_MOVEMENT));
  stepSeconds(kFrameSeconds * 3);
  EXPECT_EQ(tank->getMapPositionX(), 0) << "no step before the first continue";
  tank->scheduleTask(TaskData(TASK_CONTINUE_CONTROLLED_MOVEMENT));
  tank->scheduleTask(TaskData(TASK_CONTINUE_CONTROLLED_MOVEMENT));  // ignored while a step runs
  // Six frames are enough for three tiles at one tile per frame. The single accepted continue
  // carries the tank over the whole path, and the start is reported once.
  stepSeconds(kFrameSeconds * 6);
  EXPECT_EQ(tank->getMapPositionX(), 3);
  EXPECT_EQ(log.count("task:73:1:1"), 1);
  EXPECT_EQ(log.count("task:75:0:0"), 0) << "the end of the path alone does not finish it";
  // No time is stepped after this task, so the finish has to be reported within the call itself.
  tank->scheduleTask(TaskData(TASK_MOVEMENT_STEP_ENDED));
  EXPECT_EQ(log.count("task:75:0:0"), 1);
  EXPECT_FALSE(movementOf(tank)->isMoving());
}

// The range operations of TASK_SHOW_RANGES, from a range computed and then hidden.
struct RangeCase {
  int operation;
  bool recomputed;
  bool hiddenAfter;
};

class RangeOperationTest : public MovementWorld, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeOperationTest, ComputesShowsOrHidesByOperation) {
  const RangeCase& c = GetParam();
  usePlainMap(8, 5);
  Unit* tank = place(kTank, 0, 3, 2);
  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, 3));
  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
  cocos2d::Ref* before = tank->getContext()->get("movement.range");
  ASSERT_NE(dynamic_cast<cocos2d::__Array*>(before), nullptr);
  // Keeps the old array alive when the context replaces it. If it were freed, a new array could
  // get the same address and a recomputed range would look unchanged.
  before->retain();
  ASSERT_TRUE(movementOf(tank)->getRangeHidden());
  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, c.operation));
  cocos2d::Ref* after = tank->getContext()->get("movement.range");
  EXPECT_EQ(after != before, c.recomputed);
  EXPECT_EQ(movementOf(tank)->getRangeHidden(), c.hiddenAfter);
  before->release();
}

// Operations 4, 3 and 2 build a new range, but 2 leaves it hidden. 1 and -1 show the stored one. 0
// and the values outside that set, 5 and -3, keep it hidden and untouched.
INSTANTIATE_TEST_SUITE_P(Operations, RangeOperationTest,
                         ::testing::Values(RangeCase{4, true, false}, RangeCase{3, true, false},
                                           RangeCase{2, true, true}, RangeCase{1, false, false},
                                           RangeCase{0, false, true}, RangeCase{-1, false, false},
                                           RangeCase{5, false, true}, RangeCase{-3, false, true}));

TEST_F(MovementFlowTest, DisablingMidStepLetsTheStepArrive) {
  usePlainMap(6, 3);
  Unit* tank = place(kTank, 0, 0, 1);
  log.attach(tank);
  givePath(tank, {{1, 1}, {2, 1}});
  start(tank);
  stepSeconds(kFrameSeconds);
  // After one frame the tank is still inside its first step. The path must nevertheless be walked
  // to its second tile and the finish reported once.
  movementOf(tank)->disableComponent();
  ASSERT_TRUE(runUntilFinished(tank)) << "the node's action drives the arrival";
  EXPECT_EQ(tank->getMapPositionX(), 2);
  EXPECT_EQ(log.count("task:75:0:0"), 1);
}

TEST_F(MovementFlowTest, RangeHoldsTheReachableTilesAndDisablingClearsIt) {
  usePlainMap(8, 5);
  Unit* tank = place(kTank, 0, 3, 2);
  tank->scheduleTask(TaskData(TASK_SHOW_RANGES, 3));
  auto* range = dynamic_cast<cocos2d::__Array*>(tank->getContext()->get("movement.range"));
  ASSERT_NE(range, nullptr);
  // A hexagon has six neighbours, so the list must hold more than just those.
  EXPECT_GT(range->count(), 6);
  movementOf(tank)->disableComponent();
  EXPECT_EQ(tank->getContext()->get("movement.range"), nullptr);
}

TEST_F(MovementFlowTest, TankOnTheShippedLevelWalksFiveTilesLiveAndSkipped) {
  for (int skipped = 0; skipped < 2; ++skipped) {
    Unit* tank = nullptr;
    Path* path = nullptr;
    // The first free, non-trench tile from which a five-tile way over plain tiles exists.
    for (int y = 0; y < map()->getMapHeight() && !path; ++y) {
      for (int x = 0; x < map()->getMapWidth() && !path; ++x) {
        HexTile* from = map()->getTile(x, y);
        if (from->hasUnits() || from->getTileData()->isTrench || x + 5 >= map()->getMapWidth()) continue;
        // One probe tank serves the whole search. It is created off the map and gets only new
        // coordinates, so it is never entered on a tile and does not make its own starting tile
        // look occupied.
        if (!tank) tank = place(kTank, 0, -1, -1);
        tank->setMapPosition(x, y);
        tank->setCurrentActionPoints(40);
        Path* candidate = Path::createPathToTargetTile(tank, x + 5, y, true, false, true, 0, false);
        // The target lies five columns to the east, so a path of exactly five tiles has no detour.
        bool plain = candidate && candidate->getHasPath() && candidate->getPathSize() == 5;
        for (int i = 0; plain && i < 5; ++i)
          plain = !candidate->getTileAt(i)->hasUnits() && !candidate->getTileAt(i)->getTileData()->isTrench &&
                  !candidate->getTileAt(i)->getHasSandstorm();
        if (plain) {
          // The probe stood off the map; the mover is placed as a match places it.
          tank->setMapPosition(-1, -1);
          tank = place(kTank, 0, x, y);
          tank->setCurrentActionPoints(40);
          // Searched again because the first path was made for the probe, and the mover is a
          // different unit.
          path = Path::createPathToTargetTile(tank, x + 5, y, true, false, true, 0, false);
        }
      }
    }
    ASSERT_NE(path, nullptr);
    int cost = 0;
    for (int i = 0; i < 5; ++i) cost += path->getTileAt(i)->getCost(tank);
    HexTile* goal = path->getTileAt(4);
    const int fuel = tank->getCurrentFuel();
    tank->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    start(tank);
    if (skipped) {
      stepSeconds(kFrameSeconds);
      tank->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    }
    ASSERT_TRUE(runUntilFinished(tank)) << tank->getMapPositionX() << "," << tank->getMapPositionY() << " from "
                                        << path->getPathSize() << " stop " << movementOf(tank)->getMovementStopReason();
    EXPECT_EQ(tank->getCurrentTile(), goal);
    EXPECT_EQ(tank->getCurrentActionPoints(), 40 - cost);
    EXPECT_EQ(tank->getCurrentFuel(), fuel - cost);
    EXPECT_EQ(movementOf(tank)->getLastMovementResult(), 0);
    EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
    // Taken off the tile while the pointer is surely still valid, since leaving the parent may
    // release the tank. The second pass then finds the same tiles free again.
    goal->removeUnit(tank);
    tank->removeFromParent();
  }
}

}  // namespace
}  // namespace movementtest
