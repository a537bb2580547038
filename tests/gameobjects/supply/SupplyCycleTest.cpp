/*
 * Runs supply cycles from order to finish and checks what the target gains, what the supplier pays
 * and when each step is reported. An order makes the supplier hold its target at once; the
 * transfer follows on a later frame, after a drive if the target is far, then a pause, then the
 * finish. Many tests change the global unit table first, and they do so before spawning the units
 * concerned. A skip, a removed supplier or an unaffordable route cuts the cycle short, and each
 * has its own rule for transfer and events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SupplyWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"

namespace supplytest {
namespace {

class SupplyCycleTest : public SupplyWorld {
 protected:
  // Returns a reference into the shared unit table, so a change reaches every truck that reads the
  // record, not one unit. The template must have at least one supply record.
  dunefront::SupplyUnitData& truckRecord() { return dunefront::sUnitData[kTruck].supplyData.front(); }
  void order(Unit* supplier, Unit* target) {
    supplier->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, supplier, target));
  }
  // Frames until the supplier holds no cycle; the seconds it took, or -1.
  float runCycle(Unit* supplier, float limit = 5.0f) {
    float t = 0.0f;
    for (; t < limit && supplierOf(supplier)->getActiveUnit(); t += kFrameSeconds) frame();
    return supplierOf(supplier)->getActiveUnit() ? -1.0f : t;
  }
  // In the journal 94 is the animation task, 87 the finish task and 72 the start of a move; events
  // 56 and 57 are started and finished. The last number of an event is its flag.
  void watchCycle(Unit* supplier, Unit* target) {
    journal.watch(supplier, "s", {OBJECT_TASK_SHOW_SUPPLY_ANIMATION, TASK_SUPPLY_FINISHED, TASK_START_MOVEMENT});
    journal.watch(target, "t", {TASK_SUPPLY_FINISHED});
    journal.listen({EVENT_SUPPLY_STARTED, EVENT_SUPPLY_FINISHED});
  }
};

TEST_F(SupplyCycleTest, OneLoadUnitBuysHealthFuelAndAmmunitionAtOnce) {
  // Packages 2 of a 10-health template with 3 per package.
  truckRecord().packages = 2;
  dunefront::sUnitData[kTank].maxHealth = 10;
  dunefront::sUnitData[kTank].healthPerPackage = 3;
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* tank = spawn(kTank, 0, 11, 1);
  tank->setCurrentHealth(7, false);
  tank->setCurrentFuel(1);
  AttackHandlerComponent* weapons = tank->getAttackHandlerComp();
  weapons->setCurrentAmmunition(0);
  const int load = storeOf(truck)->getCurrentSupplyLoad();
  order(truck, tank);
  ASSERT_GE(runCycle(truck), 0.0f);
  EXPECT_EQ(tank->getCurrentHealth(), 10) << "13, held at the maximum";
  EXPECT_EQ(tank->getCurrentFuel(), std::min(tank->getMaxFuel(), 1 + 2 * tank->getFuelPerSupply()));
  EXPECT_EQ(weapons->getCurrentAmmunition(), std::min(weapons->getMaxAmmunition(), 2 * weapons->getAmmoPerSupply()));
  EXPECT_EQ(storeOf(truck)->getCurrentSupplyLoad(), load - 1);
}

TEST_F(SupplyCycleTest, PackagesZeroOnlyRefillAirplaneTurns) {
  dunefront::SupplyUnitData& record = dunefront::sUnitData[kAirfield].supplyData.front();
  // Without packages nothing is repaired, so health stays at 50. The turns still go from 1 up to
  // the maximum of 3, and the airfield still pays one load.
  record.packages = 0;
  record.canSupplyRessources = true;
  Unit* airfield = spawn(kAirfield, 0, 1, 3);
  Unit* fighter = spawn(kFighter, 0, 2, 3);
  AirplaneComponent* plane = fighter->getAirplaneComp();
  plane->setMaxTurns(3);
  plane->setTurnsLeft(1);
  fighter->setCurrentHealth(50, false);
  order(airfield, fighter);
  ASSERT_GE(runCycle(airfield), 0.0f);
  EXPECT_EQ(plane->getTurnsLeft(), 3);
  EXPECT_EQ(fighter->getCurrentHealth(), 50);
  EXPECT_EQ(storeOf(airfield)->getCurrentSupplyLoad(), storeOf(airfield)->getMaxSupplyLoad() - 1);
}

TEST_F(SupplyCycleTest, ABaseHandsItsStockOverInBulk) {
  struct Case {
    int resourcesPerPackage;
    int truckLoad;
    int baseLoad;
  };
  // Base load 3 to a truck of 10 at 4: missing 6.
  for (const Case& c : {Case{1, 7, 0}, Case{2, 10, 0}}) {
    dunefront::sUnitData[kTruck].resourcesPerPackage = c.resourcesPerPackage;
    dunefront::sUnitData[kTruck].supplyData.front().maxSupplyLoad = 10;
    Unit* hq = spawn(kHq, 0, 10, 1);
    Unit* truck = spawn(kTruck, 0, 11, 1);
    storeOf(hq)->setCurrentSupplyLoad(3, false);
    storeOf(truck)->setCurrentSupplyLoad(4, false);
    order(hq, truck);
    ASSERT_GE(runCycle(hq), 0.0f);
    EXPECT_EQ(storeOf(truck)->getCurrentSupplyLoad(), c.truckLoad) << c.resourcesPerPackage;
    EXPECT_EQ(storeOf(hq)->getCurrentSupplyLoad(), c.baseLoad) << "loses 6, or 3 at two per package";
    // The tiles are freed for the next round, which spawns new units so that they use the changed
    // table.
    for (Unit* u : {hq, truck}) {
      u->getCurrentTile()->removeUnit(u);
      u->setMapPosition(-1, -1);
    }
  }
}

TEST_F(SupplyCycleTest, ATruckRestocksAnotherOnlyWhenNothingElseWasRestored) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* other = spawn(kTruck, 0, 11, 1);
  storeOf(other)->setCurrentSupplyLoad(1, false);
  other->setCurrentHealth(40, false);
  order(truck, other);
  ASSERT_GE(runCycle(truck), 0.0f);
  EXPECT_GT(other->getCurrentHealth(), 40);
  EXPECT_EQ(storeOf(other)->getCurrentSupplyLoad(), 1) << "repaired this time, not restocked";
  // With health and fuel full there is nothing left to restore but the load, so the same order now
  // fills the store.
  other->fillHealth();
  other->fillFuel();
  order(truck, other);
  ASSERT_GE(runCycle(truck), 0.0f);
  EXPECT_EQ(storeOf(other)->getCurrentSupplyLoad(), storeOf(other)->getMaxSupplyLoad());
}

TEST_F(SupplyCycleTest, TheCycleStartsNextFrameAndEndsAfterItsPause) {
  struct Case {
    const char* name;
    bool replaying;
    bool cutscene;
    float seconds;
  };
  // In normal play the pause is 0.8 s; a replay and a cutscene both hold it for 1.0 s.
  const Case cases[] = {{"play", false, false, 0.8f}, {"replay", true, false, 1.0f}, {"cutscene", false, true, 1.0f}};
  for (const Case& c : cases) {
    ActionRecorder::sharedInstance()->setReplaying(c.replaying);
    context()->setInt("cutscene.mode", c.cutscene ? 1 : 0);
    Unit* truck = spawn(kTruck, 0, 10, 1);
    Unit* target = spawn(kInfantry, 0, 11, 1);
    target->setCurrentHealth(10, false);
    order(truck, target);
    frame();
    EXPECT_EQ(target->getCurrentHealth(), 10) << c.name << ": the start waits for the scheduler's next tick";
    frame();
    EXPECT_GT(target->getCurrentHealth(), 10) << c.name;
    // Timing begins after the frame in which the transfer happened, so it measures the pause. Two
    // frames of tolerance absorb the rounding to whole frames.
    const float took = runCycle(truck);
    EXPECT_NEAR(took, c.seconds, 2 * kFrameSeconds) << c.name;
    for (Unit* u : {truck, target}) {
      u->getCurrentTile()->removeUnit(u);
      u->setMapPosition(-1, -1);
    }
  }
}

TEST_F(SupplyCycleTest, BothUnitsHiddenEndOnTheNextTick) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 11, 1);
  target->setCurrentHealth(10, false);
  truck->setIsHiddenBy(2, true, 0);
  target->setIsHiddenBy(2, true, 0);
  watchCycle(truck, target);
  order(truck, target);
  frame();
  frame();
  ASSERT_EQ(journal.count("event 56 s t 1"), 1);
  // The cycle is still held right after its start, so the end really comes from the next frame and
  // not from the start itself.
  EXPECT_NE(supplierOf(truck)->getActiveUnit(), nullptr);
  frame();
  EXPECT_EQ(supplierOf(truck)->getActiveUnit(), nullptr) << "no pause at all";
}

TEST_F(SupplyCycleTest, StartedAtOnceFinishedThroughTheQueueInOrder) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 11, 1);
  target->setCurrentHealth(10, false);
  watchCycle(truck, target);
  order(truck, target);
  frame();
  frame();
  // Comparing the full list shows that the start event precedes the animation and that nothing
  // else was reported up to here.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"event 56 s t 1", "s 94 0"}));
  ASSERT_GE(runCycle(truck), 0.0f);
  EXPECT_EQ(journal.count("event 57 s t 0"), 0) << "queued, not yet delivered";
  const int end = journal.indexOf("t 87 0");
  EXPECT_EQ(journal.indexOf("s 87 0"), end + 1) << "the target hears the end first";
  drainEvents();
  EXPECT_EQ(journal.count("event 57 s t 1"), 1) << "every target of the new search is whole";
}

TEST_F(SupplyCycleTest, ATruckDrivesNextToAFarTargetFirst) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 13, 1);
  target->setCurrentHealth(10, false);
  watchCycle(truck, target);
  order(truck, target);
  // The move is reported inside the order, before any frame has run. The transfer waits until the
  // truck has arrived beside the target.
  EXPECT_EQ(journal.count("s 72 -1"), 1) << "a quiet move";
  EXPECT_TRUE(supplierOf(truck)->isMovingToSupply());
  for (int i = 0; i < 200 && supplierOf(truck)->getActiveUnit(); ++i) frame();
  EXPECT_EQ(supplierOf(truck)->getActiveUnit(), nullptr);
  EXPECT_GT(target->getCurrentHealth(), 10);
  EXPECT_EQ(PathFinder::getDistance(truck->getMapPositionX(), truck->getMapPositionY(), 13, 1), 1);
}

TEST_F(SupplyCycleTest, ARouteBeyondThePointsCancelsAndForgetsThePair) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 14, 1);
  target->setCurrentHealth(10, false);
  truck->setCurrentActionPoints(1);
  watchCycle(truck, target);
  order(truck, target);
  // The order gives up inside its own call, before any frame. The failed finish is delivered
  // through the queue, hence the drain before the count.
  EXPECT_EQ(supplierOf(truck)->getActiveUnit(), nullptr);
  drainEvents();
  EXPECT_EQ(journal.count("event 57 s t 0"), 1);
  // Held on, the pair would make this skip a free restock.
  truck->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_EQ(target->getCurrentHealth(), 10);
  EXPECT_EQ(storeOf(truck)->getCurrentSupplyLoad(), storeOf(truck)->getMaxSupplyLoad());
}

TEST_F(SupplyCycleTest, ASkipEndsARunningCycleAtOnce) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 11, 1);
  target->setCurrentHealth(10, false);
  watchCycle(truck, target);
  order(truck, target);
  // No frame has run since the order, so the skip itself has to do the transfer before it ends the
  // cycle. Unlike a skipped capture, it reports no start event.
  truck->scheduleTask(TaskData(OBJECT_TASK_SKIP, 0, 0));
  EXPECT_GT(target->getCurrentHealth(), 10) << "the transfer is done before the end";
  EXPECT_EQ(supplierOf(truck)->getActiveUnit(), nullptr);
  EXPECT_EQ(journal.count("s 87 0"), 1);
  frame();
  EXPECT_EQ(journal.count("event 56 s t 1"), 0) << "the start callback went with the skip";
}

TEST_F(SupplyCycleTest, ACoupledSupplierSpendingItsLastLoadIsRemoved) {
  dunefront::sUnitData[kHq].supplyData.front().suppliesEqualsHealth = true;
  Unit* hq = spawn(kHq, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 11, 1);
  target->setCurrentHealth(10, false);
  storeOf(hq)->setCurrentSupplyLoad(1, false);
  // The id is read while the unit exists, because afterwards the lookup by id is what shows that
  // it is gone.
  const int id = hq->getID();
  // The single load is spent on the infantry. With load and health coupled, a store at 0 means the
  // end of the building, which leaves both the registry and its tile.
  order(hq, target);
  ASSERT_GE(runCycle(hq), 0.0f);
  EXPECT_EQ(Unit::getUnitByID(id), nullptr);
  EXPECT_FALSE(map()->getTile(10, 1)->hasUnit(hq));
}

TEST_F(SupplyCycleTest, AStoreShotEmptyLeavesWithItsBuilding) {
  dunefront::sUnitData[kHq].supplyData.front().suppliesEqualsHealth = true;
  Unit* hq = spawn(kHq, 0, 10, 1);
  const int id = hq->getID();
  // The load follows the health in proportion: 12 * 10 / 500 is 0.24, which leaves 0. The building
  // itself still has 10 health, so it is not dead yet.
  hq->setCurrentHealth(10, false);  // 10 of 500 keeps no unit of a store of 12
  ASSERT_EQ(storeOf(hq)->getCurrentSupplyLoad(), 0);
  ASSERT_FALSE(hq->isDead());
  // The empty building stays until the attack is over; this task is what removes it.
  hq->scheduleTask(TaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, 0, 0));
  EXPECT_EQ(Unit::getUnitByID(id), nullptr);
  EXPECT_FALSE(map()->getTile(10, 1)->hasUnit(hq));
}

TEST_F(SupplyCycleTest, AStartDueNextFrameGoesWithTheSupplier) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 11, 1);
  target->setCurrentHealth(10, false);
  watchCycle(truck, target);
  order(truck, target);
  // The unit may die before the next frame; its removed supplier must not be called back.
  truck->dispose();
  // The start was due within these two frames. No event and unchanged health show that it went
  // with the truck.
  frame();
  frame();
  EXPECT_EQ(journal.count("event 56 s t 1"), 0);
  EXPECT_EQ(target->getCurrentHealth(), 10);
}

TEST_F(SupplyCycleTest, ASupplierRemovedMidCycleStillEndsTheCycle) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = spawn(kInfantry, 0, 11, 1);
  target->setCurrentHealth(10, false);
  watchCycle(truck, target);
  order(truck, target);
  frame();
  frame();
  ASSERT_EQ(journal.count("event 56 s t 1"), 1);
  // Here the start has already run, so the end can no longer be dropped silently: it is reported
  // with flag 0.
  supplierOf(truck)->removeThisComponent();
  drainEvents();
  EXPECT_EQ(journal.count("event 57 s t 0"), 1) << "the recorder waits for this end";
  // Runs past the 0.8 s pause, so a callback left behind by the removed component would fire
  // within the test.
  stepSeconds(1.0f);
}

}  // namespace
}  // namespace supplytest
