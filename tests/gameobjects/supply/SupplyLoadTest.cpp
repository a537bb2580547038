/*
 * Exercises a unit's supply store in isolation: the bounds of its load, its tie to health, its
 * template list, its on and off state, and the question whether another unit lacks something it
 * can give. The tests edit the shared dunefront::sUnitData records and query the store through
 * storeOf, with no selection or movement involved. Capacities and health values are changed before
 * the spawn that uses them, whereas template lists and the resource flag are also changed
 * afterwards, because the store consults them anew when asked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SupplyWorld.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/units/Unit.h"

namespace supplytest {
namespace {

class SupplyLoadTest : public SupplyWorld {
 protected:
  // The shipped truck's record with the given capacities, one record each.
  void truckRecords(const std::vector<int>& capacities) {
    // A reference, so the edits reach the shared record that later spawns are built from.
    std::vector<dunefront::SupplyUnitData>& records = dunefront::sUnitData[kTruck].supplyData;
    // Copied by value before the clear, which destroys the element that front() refers to.
    const dunefront::SupplyUnitData shipped = records.front();
    records.clear();
    for (int capacity : capacities) {
      records.push_back(shipped);
      records.back().maxSupplyLoad = capacity;
    }
  }
};

TEST_F(SupplyLoadTest, TheMaximumIsTheLargestCapacityAndNeverNegative) {
  struct Case {
    std::vector<int> capacities;
    int maximum;
  };
  // The pair 10 and 25 appears in both orders, so neither the first nor the last record may decide
  // the maximum. A lone -4 has to give 0 rather than a negative capacity.
  const Case cases[] = {{{10, 25}, 25}, {{25, 10}, 25}, {{-4}, 0}, {{6}, 6}};
  int x = 9;
  for (const Case& c : cases) {
    truckRecords(c.capacities);
    // Earlier trucks stay on the map, so x++ gives each case its own tile, from 9 to 12.
    Unit* truck = spawn(kTruck, 0, x++, 1);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(storeOf(truck)->getMaxSupplyLoad(), c.maximum) << c.capacities.front();
    EXPECT_EQ(storeOf(truck)->getCurrentSupplyLoad(), c.maximum) << "filled by the factory";
    EXPECT_EQ(storeOf(truck)->getRecordCount(), static_cast<int>(c.capacities.size()));
    // Each record yields its own supplier component, looked up by index, even when its capacity is
    // below the maximum or negative.
    for (int i = 0; i < static_cast<int>(c.capacities.size()); ++i) EXPECT_NE(supplierOf(truck, i), nullptr) << i;
  }
}

TEST_F(SupplyLoadTest, TheLoadStaysWithinZeroAndTheMaximum) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  SupplyComponent* store = storeOf(truck);
  const int max = store->getMaxSupplyLoad();
  struct Case {
    int set;
    int stored;
  };
  // Covers both sides of the range and both extremes of it: values below 0 end at 0, max + 5 ends
  // at max, and values inside are kept as they are.
  for (const Case& c : {Case{-3, 0}, Case{max + 5, max}, Case{2, 2}, Case{0, 0}, Case{INT32_MIN, 0}}) {
    store->setCurrentSupplyLoad(c.set, false);
    EXPECT_EQ(store->getCurrentSupplyLoad(), c.stored) << c.set;
  }
  store->setCurrentSupplyLoad(1, false);
  // 1 - INT32_MAX is -2147483646, which the store must hold at 0. The increase below then starts
  // from 0 and is cut to the maximum.
  store->reduceSupplyLoad(INT32_MAX);
  EXPECT_EQ(store->getCurrentSupplyLoad(), 0) << "no wrap-around";
  store->increaseSupplyLoad(INT32_MAX);
  EXPECT_EQ(store->getCurrentSupplyLoad(), max);
}

TEST_F(SupplyLoadTest, LoadAndHealthFollowEachOtherWithoutEcho) {
  // A 10-health store of 20: the building whose stock is its strength.
  dunefront::sUnitData[kHq].maxHealth = 10;
  // With 10 health and 20 load, one point of health is worth two of load. The records must be
  // changed before the spawn, which takes its starting health and load from them.
  dunefront::sUnitData[kHq].supplyData.front().maxSupplyLoad = 20;
  dunefront::sUnitData[kHq].supplyData.front().suppliesEqualsHealth = true;
  Unit* hq = spawn(kHq, 0, 10, 1);
  SupplyComponent* store = storeOf(hq);
  ASSERT_TRUE(store->getSuppliesEqualsHealth());
  EXPECT_EQ(hq->getCurrentHealth(), 10);
  EXPECT_EQ(store->getCurrentSupplyLoad(), 20);

  // 7 * 10 / 20 gives 3.5, stored as 3 health. If that change were passed back, 3 * 20 / 10 would
  // overwrite the load with 6.
  store->setCurrentSupplyLoad(7, false);
  EXPECT_EQ(hq->getCurrentHealth(), 3) << "3.5 truncated";
  EXPECT_EQ(store->getCurrentSupplyLoad(), 7) << "the health change did not set the load back to 6";

  // The other direction: 5 * 20 / 10 sets the load to 10, and the health stays at the value just
  // given.
  hq->setCurrentHealth(5, false);
  EXPECT_EQ(store->getCurrentSupplyLoad(), 10);
  EXPECT_EQ(hq->getCurrentHealth(), 5);

  // Filling bypasses the link, so a full load of 20 can stand beside 5 health. Code must not
  // assume that the two always match.
  store->fillSupplyLoad();
  EXPECT_EQ(store->getCurrentSupplyLoad(), 20);
  EXPECT_EQ(hq->getCurrentHealth(), 5) << "a refill of the store is no repair";
}

TEST_F(SupplyLoadTest, TemplateListsAndDisabledSuppliers) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  SupplyComponent* store = storeOf(truck);
  // Refers to the live record, so the edits below affect the truck that is already spawned.
  std::vector<int>& listed = dunefront::sUnitData[kTruck].supplyData.front().suppliableTemplates;
  listed = {4, 9};
  EXPECT_TRUE(store->canSupplyUnitWithComponent(4, 0));
  EXPECT_FALSE(store->canSupplyUnitWithComponent(5, 0));
  EXPECT_FALSE(store->canSupplyUnitWithComponent(4, 1)) << "no second record";
  listed.clear();
  EXPECT_TRUE(store->canSupplyUnit(5)) << "an empty list supplies every template";

  truck->scheduleTask(TaskData(TASK_DISABLE_COMPONENT, COMPONENT_TYPE_SUPPLIER, 0));
  EXPECT_FALSE(supplierOf(truck)->IsActivated());
  EXPECT_FALSE(store->IsActivated()) << "the store goes off with its supplier";
  EXPECT_FALSE(store->canSupplyUnitWithComponent(5, 0));
  // The list is empty at this point and would admit template 5, so the refusal can only come from
  // the disabled state.
  EXPECT_FALSE(store->canSupplyUnit(5));
  truck->scheduleTask(TaskData(TASK_ENABLE_COMPONENT, COMPONENT_TYPE_SUPPLIER, 0));
  EXPECT_TRUE(store->IsActivated());
  EXPECT_TRUE(store->canSupplyUnit(5));
}

TEST_F(SupplyLoadTest, WhoNeedsWhatAStoreHas) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* hq = spawn(kHq, 0, 12, 1);
  Unit* airfield = spawn(kAirfield, 0, 1, 3);
  Unit* infantry = spawn(kInfantry, 0, 11, 1);
  Unit* enemy = spawn(kEnemyInfantry, 1, 9, 1);
  Unit* otherTruck = spawn(kTruck, 0, 11, 2);
  Unit* fighter = spawn(kFighter, 0, 2, 3);
  ASSERT_TRUE(fighter->getAirplaneComp()->isLanded()) << "made on an airfield tile";
  SupplyComponent* store = storeOf(truck);

  EXPECT_FALSE(store->checkForSupplyAvailability(infantry)) << "nothing lacking";
  infantry->setCurrentHealth(50, false);
  EXPECT_TRUE(store->checkForSupplyAvailability(infantry));
  // Damaged just like the infantry above, so the refusal is not due to a lack of need.
  enemy->setCurrentHealth(50, false);
  EXPECT_FALSE(store->checkForSupplyAvailability(enemy)) << "another player's unit";

  // The store of another supplier counts for a record that restocks it, and always for a base.
  storeOf(otherTruck)->setCurrentSupplyLoad(2, false);
  EXPECT_TRUE(store->checkForSupplyAvailability(otherTruck));
  // Both trucks share this record and the second one still holds only 2, so the flag alone turns
  // the answer from true to false.
  dunefront::sUnitData[kTruck].supplyData.front().canSupplyRessources = false;
  EXPECT_FALSE(store->checkForSupplyAvailability(otherTruck));
  dunefront::sUnitData[kHq].supplyData.front().canSupplyRessources = false;
  EXPECT_TRUE(storeOf(hq)->checkForSupplyAvailability(otherTruck)) << "a base hands over stock whatever it lists";

  // Airplanes: turns count for a record that serves airplanes, and only on the ground.
  fighter->getAirplaneComp()->setMaxTurns(3);
  // One turn left of three is the fighter's only need here, as its health is still untouched.
  fighter->getAirplaneComp()->setTurnsLeft(1);
  EXPECT_TRUE(storeOf(airfield)->checkForSupplyAvailability(fighter));
  // Adds a second need before the take-off, so that being in the air is shown to outweigh missing
  // health as well as missing turns.
  fighter->setCurrentHealth(10, false);
  fighter->getAirplaneComp()->takeOff();
  EXPECT_FALSE(storeOf(airfield)->checkForSupplyAvailability(fighter)) << "in the air";
  EXPECT_FALSE(store->checkForSupplyAvailability(fighter)) << "in the air, even for health";
}

}  // namespace
}  // namespace supplytest
