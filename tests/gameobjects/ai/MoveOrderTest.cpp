/*
 * Checks how a move order plans its walk, ends it, records errors and reports. Most cases spawn
 * units, build the order with order(), set flags and hand it to run(), which prepares and executes
 * it; the fixture's callback then fills reports_ while stepUntilReported steps frames. The
 * computer side skips its walks by default, so cases that look at a walk under way switch skipping
 * off first. Table-driven cases clear reports_ after each row, because the wait counts the reports
 * already there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MoveOrderWorld.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"

namespace {

class MoveOrderTest : public MoveOrderWorld {
 protected:
  // A negative x means no tile, so the order follows targetUnitId instead. EXPECT_NE stands in for
  // ASSERT_NE, which cannot be used in a function that returns a value; on failure the caller gets
  // null.
  MoveOrder* order(int x, int y, int radius, bool singleOrder, int targetUnitId = -1) {
    HexTile* tile = x < 0 ? nullptr : map()->getTile(x, y);
    auto* made =
        dynamic_cast<MoveOrder*>(Order::createOrder(tile, targetUnitId, radius, singleOrder, Order::ORDER_TYPE_MOVE));
    EXPECT_NE(made, nullptr);
    return made;
  }
  // Water everywhere but a sand column on the left and two one-tile islands, (6, 3) and (6, 5).
  void useIslandMap() {
    // Rows come first, so rows[3][6] is the tile (6, 3). Infantry on the left column has no way
    // across, which gives the cases a target that is in the world yet out of reach.
    std::vector<std::vector<int>> rows(7, std::vector<int>(9, kWater));
    for (auto& row : rows) row[1] = kSand;
    rows[3][6] = kSand;
    rows[5][6] = kSand;
    useMap(rows);
  }
};

TEST_F(MoveOrderTest, ASingleOrderWalksToItsTargetCompletesAndReportsOnce) {
  Unit* unit = spawn(kInfantry, 1, 1, 1, 3);
  MoveOrder* move = order(4, 1, 0, true);
  EXPECT_EQ(move->getPositioningType(), 0);
  run(move, unit);
  ASSERT_TRUE(stepUntilReported(1));
  // Half a second more of frames, so a second report would show up in the count below.
  stepSeconds(0.5f);
  EXPECT_EQ(position(unit), (std::vector<int>{4, 1}));
  EXPECT_TRUE(move->IsCompleted());
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_FALSE(reports_[0].skip);
  EXPECT_EQ(reports_[0].unit, unit);
  EXPECT_EQ(reports_[0].order, move);
  EXPECT_EQ(move->getExecutor(), nullptr);
  EXPECT_TRUE(move->getErrorCodes().empty());
}

TEST_F(MoveOrderTest, TheWalkEndsWhereTheUnitMayStopAndAnOccupiedDestinationIsApproached) {
  enum Blocker { kNothing, kOwnMine, kEnemyMine, kOwnUnit };
  const struct {
    const char* name;
    Blocker blocker;
    int distanceToDestination;  // of the walk's last tile; -1: no walk at all
  } cases[] = {
      {"free destination", kNothing, 0},
      {"own mine on it", kOwnMine, -1},
      {"enemy mine on it", kEnemyMine, 0},
      {"unit on it", kOwnUnit, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new map per row clears the last row's unit and blocker. It also turns skipping back on, so
    // setSkipping(false) has to follow it.
    usePlainMap(9, 7);
    ai()->setSkipping(false);
    Unit* unit = spawn(kInfantry, 1, 1, 3, 3);
    MoveOrder* move = order(5, 3, 0, true);
    recordReports(move);
    // run() is not used here: the position must be calculated while the tile is still free and the
    // blocker placed before execute(), so the order meets an obstacle its plan did not know.
    move->preOrderExecutionCalculation(unit);
    ASSERT_EQ(move->getCalculatedPositions().at(unit->getID()), map()->getTile(5, 3));
    if (c.blocker == kOwnMine) spawn(kMine, 1, 5, 3, 9);
    if (c.blocker == kEnemyMine) spawn(kMine, 0, 5, 3);
    if (c.blocker == kOwnUnit) spawn(kInfantry, 1, 5, 3, 9);
    move->execute(unit);
    auto* path = dynamic_cast<Path*>(unit->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
    if (c.distanceToDestination < 0) {
      EXPECT_EQ(path, nullptr);
      EXPECT_FALSE(move->isMoving());
      EXPECT_EQ(position(unit), (std::vector<int>{1, 3}));
    } else {
      ASSERT_NE(path, nullptr);
      HexTile* last = path->getTargetTile();
      ASSERT_NE(last, nullptr);
      EXPECT_EQ(PathFinder::getDistance(last->getMapPositionX(), last->getMapPositionY(), 5, 3),
                c.distanceToDestination);
      EXPECT_FALSE(last->hasUnits());
      EXPECT_TRUE(move->isMoving());
      unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    }
    ASSERT_TRUE(stepUntilReported(1));
    reports_.clear();
  }
}

TEST_F(MoveOrderTest, EveryFailedStepLeavesItsErrorAndTheOrderStillReports) {
  useIslandMap();
  Unit* target = spawn(kEnemyInfantry, 0, 6, 3);
  // A truck on the second island cannot set its passenger down on the water around it.
  Unit* truck = spawn(kTruck, 1, 6, 5, 3);
  load(truck, spawn(kInfantry, 1, 1, 0, 3));
  const struct {
    const char* name;
    int templateId;    // -1: the truck
    int x, y;          // where the unit stands
    bool chaseTarget;  // the order follows the target unit rather than a tile
    int targetY;       // the row of the order's tile, on the unit's column
    int flag;          // -1: none
    std::vector<int> errors;
    bool completed;
  } cases[] = {
      {"already on its position",
       kInfantry,
       1,
       1,
       false,
       1,
       -1,
       {MoveOrder::kErrorAllOnPosition, MoveOrder::kErrorNothingToWalk},
       true},
      {"target unit out of reach", kInfantry, 1, 3, true, -1, 6, {MoveOrder::kErrorNoPath}, false},
      // Nothing of a computer player runs out of fuel; a base is what cannot move.
      {"a base",
       kHq,
       1,
       5,
       false,
       6,
       -1,
       {MoveOrder::kErrorAllOnPosition, MoveOrder::kErrorCannotMove, MoveOrder::kErrorNothingToWalk},
       false},
      {"nowhere to unload",
       -1,
       6,
       5,
       false,
       5,
       9,
       {MoveOrder::kErrorAllOnPosition, MoveOrder::kErrorNothingToWalk, MoveOrder::kErrorNoUnloadTile},
       true},
  };
  // The rows share one map and nothing is removed between them, so their units stand on different
  // tiles: (1, 1), (1, 3), (1, 5) and the truck's (6, 5).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Unit* unit = c.templateId < 0 ? truck : spawn(c.templateId, 1, c.x, c.y, 3);
    MoveOrder* move = c.chaseTarget ? order(-1, -1, 1, true, target->getID()) : order(c.x, c.targetY, 0, true);
    if (c.flag >= 0) move->enableFlag(c.flag);
    run(move, unit);
    ASSERT_TRUE(stepUntilReported(1));
    // Compared as a whole list, so an extra, missing or reordered code fails too.
    EXPECT_EQ(move->getErrorCodes(), c.errors);
    // Errors and completion are independent: the unit already in place completes with two errors,
    // the one without a path does not complete with one.
    EXPECT_EQ(move->IsCompleted(), c.completed);
    EXPECT_FALSE(reports_[0].skip);
    reports_.clear();
  }
}

TEST_F(MoveOrderTest, ASquadIsDoneWhenItHasArrivedOrIsNearEnoughUnlessTheArrivalIsStrict) {
  const struct {
    int secondX;  // the second member's column on the centre's row; the radius is 1
    int flag;     // -1: none
    bool completed;
  } cases[] = {
      {5, -1, true},   // both arrived
      {7, -1, true},   // 3 tiles off: near enough
      {7, 10, false},  // strict arrival
      {7, 11, true},   // loose arrival takes 2 more tiles
      {8, -1, false},  // 4 tiles off: far
      {8, 11, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.secondX << " flag " << c.flag);
    usePlainMap(9, 7);
    Unit* first = spawn(kInfantry, 1, 4, 3, 2);
    spawn(kInfantry, 1, c.secondX, 3, 2);
    MoveOrder* move = order(4, 3, 1, false);
    if (c.flag >= 0) move->enableFlag(c.flag);
    // Only the first member, on the centre tile, is handed to the check, yet the result turns on
    // the second, so the order has to belong to the squad. With radius 1, flag 11 allows 1 + 2 = 3
    // tiles: column 7 is 7 - 4 = 3 away and passes, column 8 is 4 away and fails.
    ASSERT_TRUE(squad(2)->addMainOrder(move));
    recordReports(move);
    move->checkOrderCompletion(first);
    EXPECT_EQ(move->IsCompleted(), c.completed);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].unit, first);
    reports_.clear();
  }
}

TEST_F(MoveOrderTest, AUnitKilledByFireOnTheWayReportsWithoutCompleting) {
  // Without skipping, the walk is still under way when the fire comes in.
  ai()->setSkipping(false);
  Unit* unit = spawn(kInfantry, 1, 1, 1, 3);
  Unit* shooter = spawn(kEnemyInfantry, 0, 7, 5);
  MoveOrder* move = order(4, 1, 0, true);
  run(move, unit);
  ASSERT_TRUE(move->isMoving());
  // Health goes to 0 before the message, so the order finds its unit dead when it handles the
  // finished attack. The walk stops at once, while the report comes in a later frame.
  unit->setCurrentHealth(0, false);
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitInteractionMessage(EVENT_SUPPRESSION_ATTACK_FINISHED, shooter, unit, 0));
  EXPECT_FALSE(move->isMoving());
  EXPECT_TRUE(reports_.empty()) << "the report waits for the next frame";
  ASSERT_TRUE(stepUntilReported(1));
  stepSeconds(0.5f);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_FALSE(reports_[0].skip);
  EXPECT_EQ(reports_[0].unit, unit);
  EXPECT_FALSE(move->IsCompleted());
}

TEST_F(MoveOrderTest, AnOwnTargetUnitCompletesTheCaptureOrderWithoutACapture) {
  Unit* unit = spawn(kInfantry, 1, 3, 3, 3);
  // The target already belongs to the computer, so the order counts as done with no change of
  // owner.
  Unit* base = spawn(kHq, 1, 4, 3, 8);
  MoveOrder* move = order(-1, -1, 1, true, base->getID());
  move->enableFlag(6);
  run(move, unit);
  ASSERT_TRUE(stepUntilReported(1));
  EXPECT_TRUE(move->IsCompleted());
  EXPECT_EQ(base->getPlayer(), ai());
  EXPECT_EQ(move->getPositioningType(), 5);
}

TEST_F(MoveOrderTest, AMoveUnderAnAttackWhosePathFailsDoesNotAttackAfterwards) {
  useIslandMap();
  Unit* target = spawn(kEnemyInfantry, 0, 6, 3);
  for (bool underAttack : {false, true}) {
    SCOPED_TRACE(underAttack ? "under an attack order" : "on its own");
    // The first unit stays on (1, 1), so the second one starts on (1, 5). Both fail to find a
    // path; only the parent attack differs, and that is what switches the attack after the
    // movement off.
    Unit* unit = spawn(kInfantry, 1, 1, underAttack ? 5 : 1, 3);
    MoveOrder* move = order(-1, -1, 1, true, target->getID());
    move->enableFlag(6);
    Order* parent = Order::createOrder(map()->getTile(6, 3), -1, 2, true, Order::ORDER_TYPE_ATTACK);
    if (underAttack) parent->addToChildOrders(move);
    run(move, unit);
    ASSERT_TRUE(stepUntilReported(1));
    EXPECT_TRUE(move->hasError(MoveOrder::kErrorNoPath));
    EXPECT_EQ(move->getAttackAfterMovement(), !underAttack);
    reports_.clear();
  }
}

TEST_F(MoveOrderTest, ASingleOrderThatMayFireAttacksWhatItReachesAndReportsAfterTheAttack) {
  Unit* unit = spawn(kInfantry, 1, 1, 3, 3);
  // One tile past the destination, so the enemy is adjacent when the walk ends on (4, 3).
  Unit* enemy = spawn(kEnemyInfantry, 0, 5, 3);
  MoveOrder* move = order(4, 3, 0, true);
  move->enableFlag(0);
  run(move, unit);
  ASSERT_TRUE(stepUntilReported(1));
  stepSeconds(0.5f);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(position(unit), (std::vector<int>{4, 3}));
  EXPECT_LT(enemy->getCurrentHealth(), enemy->getMaxHealth()) << "the attack order the move started fought";
  EXPECT_EQ(unit->getAttackHandlerComp()->getCurrentNumAttacks(), 0);
  EXPECT_TRUE(move->IsCompleted());
  EXPECT_FALSE(move->getAttackAfterMovement()) << "no attack left for another round";
}

TEST_F(MoveOrderTest, AUnitThatLeavesTheMatchBeforeItsNextStepIsHeldUntilTheStepHasRun) {
  Unit* unit = spawn(kInfantry, 1, 1, 1, 3);
  MoveOrder* move = order(3, 1, 0, true);
  run(move, unit);
  ASSERT_FALSE(move->isMoving()) << "the skipped walk has ended; its next step waits for a frame";
  ASSERT_TRUE(reports_.empty());
  // The unit leaves between two steps of the order. The order has to keep it alive until the
  // pending step has run, as the report still carries the pointer.
  removeUnit(unit);
  ASSERT_TRUE(stepUntilReported(1));
  EXPECT_EQ(reports_[0].unit, unit);
  EXPECT_EQ(move->getExecutor(), nullptr);
}

TEST_F(MoveOrderTest, ACaptureOrderWalksNextToAnEnemyBaseTakesItAndCompletesWithTheCapture) {
  // In sight from the start: a walk stops where it first sights an enemy.
  Unit* unit = spawn(kInfantry, 1, 2, 3, 3);
  Unit* base = spawn(kHq, 0, 5, 3);
  MoveOrder* move = order(-1, -1, 1, true, base->getID());
  move->enableFlag(6);
  run(move, unit);
  ASSERT_TRUE(stepUntilReported(1));
  stepSeconds(0.5f);
  EXPECT_TRUE(unit->nextTo(base));
  EXPECT_EQ(base->getPlayer(), ai());
  EXPECT_TRUE(move->IsCompleted());
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(MoveOrderTest, ATransporterThatArrivesWithTheUnloadFlagSetsItsFirstPassengerDown) {
  Unit* truck = spawn(kTruck, 1, 1, 3, 3);
  Unit* passenger = spawn(kInfantry, 1, 0, 0, 3);
  load(truck, passenger);
  MoveOrder* move = order(4, 3, 0, true);
  move->enableFlag(9);
  run(move, truck);
  ASSERT_TRUE(stepUntilReported(1));
  stepSeconds(1.0f);
  EXPECT_EQ(position(truck), (std::vector<int>{4, 3}));
  EXPECT_EQ(passenger->getTransportingUnit(), nullptr);
  EXPECT_EQ(distance(passenger, 4, 3), 1) << "set down next to the truck";
  // The opposite of the row that finds nowhere to unload: there the order completes with an error,
  // here it unloads without one and stays open.
  EXPECT_FALSE(move->IsCompleted()) << "an unloading transporter is not done yet";
  EXPECT_FALSE(move->hasError(MoveOrder::kErrorNoUnloadTile));
}

}  // namespace
