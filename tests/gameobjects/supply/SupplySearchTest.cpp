/*
 * Follows the target search of a supplier, from selecting the unit to the tap that starts the
 * supply. A search fills the supplier's target list, sends mark tasks to the targets and leaves a
 * found flag in the unit's context; a first tap on a target then chooses it and a second one
 * starts the supply. Tests either select the supplier with tap or call calculateSupplyTargets
 * directly, and read the outcome from the list, the flag and the journal. Journal entries for
 * tasks hold the watched name, the task number and its argument, and their order matters where
 * whole lists are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SupplyWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/units/Unit.h"

namespace supplytest {
namespace {

class SupplySearchTest : public SupplyWorld {
 protected:
  // A damaged unit of player 0 that a truck's record serves.
  Unit* patient(int x, int y, int templateId = kInfantry) {
    Unit* unit = spawn(templateId, 0, x, y);
    // Half health guarantees a need, without which the search would pass the unit over.
    unit->setCurrentHealth(unit->getMaxHealth() / 2, false);
    return unit;
  }
  // Compares pointers, so a different unit on the same tile does not count as marked.
  bool marked(Unit* supplier, Unit* target) const {
    const std::vector<Unit*>& targets = supplierOf(supplier)->getTargets();
    return std::find(targets.begin(), targets.end(), target) != targets.end();
  }
  // Kept apart from the target list: the flag can be 1 while nothing is marked, as with a target
  // on another layer or a headquarters outside its supply mode.
  int foundFlag(Unit* supplier) const { return supplier->getContext()->getInt("unit.supplyable.targets"); }
};

TEST_F(SupplySearchTest, RangeOneMarksAroundEveryTileTheTruckCanReach) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* far = patient(14, 1);   // four tiles off: reachable, then next to it
  Unit* near = patient(11, 1);  // next to the truck
  tap(truck);
  EXPECT_TRUE(truck->getIsSelected());
  EXPECT_TRUE(marked(truck, far));
  EXPECT_TRUE(marked(truck, near));
  EXPECT_EQ(foundFlag(truck), 1);

  // With no points the truck can reach only its own tile, so the target at (14, 1) drops out while
  // the neighbour at (11, 1) stays. A new search replaces the old marks rather than adding to
  // them.
  truck->setCurrentActionPoints(0);
  EXPECT_TRUE(supplierOf(truck)->calculateSupplyTargets(false, false));
  EXPECT_FALSE(marked(truck, far)) << "without points only its own neighbours";
  EXPECT_TRUE(marked(truck, near));
}

TEST_F(SupplySearchTest, RangeTwoNeedsARouteTheTruckCanPay) {
  // Set before the spawn, so that the truck is built with the wider range.
  dunefront::sUnitData[kTruck].supplyData.front().supplyRange = 2;
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* close = patient(12, 1);
  Unit* far = patient(14, 1);
  truck->setCurrentActionPoints(2);
  UnitSupplier* supplier = supplierOf(truck);
  EXPECT_TRUE(supplier->calculateSupplyTargets(false, false));
  EXPECT_TRUE(marked(truck, close));
  EXPECT_FALSE(marked(truck, far)) << "in the searched circle, but the route costs more than 2 points";

  // The 2 action points are still there, so the empty tank alone rules out the target that was
  // just marked.
  truck->setCurrentFuel(0);
  EXPECT_FALSE(supplier->calculateSupplyTargets(false, false)) << "a fuel consumer also pays with fuel";
  EXPECT_FALSE(marked(truck, close));
}

TEST_F(SupplySearchTest, OnATileOnlyTheLastUnitInNeedIsMarked) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* first = patient(11, 1);
  // Spawned last on the shared tile, which makes it the one the search prefers while both are
  // damaged.
  Unit* second = patient(11, 1);
  ASSERT_EQ(map()->getTile(11, 1)->getUnits().size(), 2u);
  UnitSupplier* supplier = supplierOf(truck);
  supplier->calculateSupplyTargets(false, false);
  EXPECT_FALSE(marked(truck, first));
  EXPECT_TRUE(marked(truck, second));

  // Removes the need of the preferred unit, so the choice falls back to the one before it instead
  // of leaving the tile without a target.
  second->fillHealth();
  supplier->calculateSupplyTargets(false, false);
  EXPECT_TRUE(marked(truck, first)) << "the last one that needs something";
  EXPECT_FALSE(marked(truck, second));
}

TEST_F(SupplySearchTest, ATargetFoundOnTwoTilesIsMarkedOnceWithBothTiles) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = patient(11, 1);
  journal.watch(target, "t", {TASK_HUD_MARK_SUPPLY_TARGET});
  HexTile* second = map()->getTile(11, 2);
  // Enters the target on a second tile by hand, so that one search meets it twice. The list and
  // the mark task must then hold it once, while its tile list grows to two.
  second->addUnitOccupyingTile(target);
  supplierOf(truck)->calculateSupplyTargets(false, false);
  EXPECT_EQ(std::count(supplierOf(truck)->getTargets().begin(), supplierOf(truck)->getTargets().end(), target), 1);
  EXPECT_EQ(supplierOf(truck)->getTargetTiles(target).size(), 2u);
  EXPECT_EQ(journal.count("t 42 0"), 1);
  // Takes back the entry made by hand, so the map again lists the target only where it stands.
  second->removeUnitOccupyingTile(target);
}

TEST_F(SupplySearchTest, ATargetOnAnotherLayerWaitsForTheSupplyMode) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* target = patient(11, 1);
  // Changed before the tap, because the search that runs on selection compares the layers.
  target->setLayer(HexMap::LAYER_FLYING_AIRCRAFT);
  tap(truck);
  EXPECT_FALSE(marked(truck, target));
  EXPECT_TRUE(storeOf(truck)->HasUnmarkedTargets());
  EXPECT_EQ(foundFlag(truck), 1) << "the supply button still shows";

  // The unit hears this task for every ability, so the supplier has to check the mode number and
  // ignore any other than kSupplyMode.
  truck->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, 5, 0));
  EXPECT_FALSE(supplierOf(truck)->isInteractionModeOn()) << "another ability's mode";
  truck->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, UnitSupplier::kSupplyMode, 0));
  EXPECT_TRUE(supplierOf(truck)->isInteractionModeOn());
  EXPECT_TRUE(marked(truck, target));
}

TEST_F(SupplySearchTest, AnEmptyStoreFindsNothing) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  // Damaged and adjacent, so the empty store is the only reason for finding nothing.
  patient(11, 1);
  storeOf(truck)->setCurrentSupplyLoad(0, false);
  tap(truck);
  EXPECT_TRUE(supplierOf(truck)->getTargets().empty());
  EXPECT_EQ(foundFlag(truck), 0);
}

TEST_F(SupplySearchTest, TwoTapsChooseAndStartAndAThirdTargetMovesTheChoice) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* a = patient(12, 1);
  Unit* b = patient(11, 2);
  journal.watch(truck, "truck",
                {OBJECT_TASK_CLEAR_LAST_TARGET, OBJECT_TASK_DISABLE_INTERACTION_MODE, OBJECT_TASK_SUPPLY_START});
  journal.watch(a, "a", {TASK_HUD_MARK_SUPPLY_TARGET, TASK_HUD_UNMARK_SUPPLY_TARGET});
  journal.watch(b, "b", {TASK_HUD_MARK_SUPPLY_TARGET, TASK_HUD_UNMARK_SUPPLY_TARGET});
  journal.listen({EVENT_UNIT_MARKED_AS_TARGET, EVENT_UNIT_UNMARKED_AS_TARGET});
  tap(truck);
  ASSERT_TRUE(marked(truck, a));
  ASSERT_TRUE(marked(truck, b));
  // Drops the marks made by the selection, so that the list compared below begins with the tap
  // itself.
  journal.entries.clear();

  tap(a);
  // Order counts: the previous choice is cleared and the interaction mode switched off before the
  // new target gets its mark. Argument 1 marks the chosen target, where the search uses 0.
  const std::vector<std::string> firstTap = {"truck 58 0", "truck 132 2000", "a 42 1", "event 18 a"};
  EXPECT_EQ(journal.entries, firstTap);
  EXPECT_EQ(supplierOf(truck)->getLastTarget(), a);
  EXPECT_TRUE(truck->getIsSelected()) << "the tap was the supplier's";
  // The route is already stored at the choice, before the second tap sets anything in motion.
  EXPECT_NE(truck->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH), nullptr);

  journal.entries.clear();
  tap(b);
  EXPECT_EQ(journal.indexOf("a 43 1"), 0) << "the old choice loses its mark first";
  EXPECT_NE(journal.indexOf("b 42 1"), -1);
  EXPECT_EQ(supplierOf(truck)->getLastTarget(), b);

  journal.entries.clear();
  // Tapping the chosen target again starts the supply, and the choice is not cleared first.
  tap(b);
  EXPECT_EQ(journal.count("truck 86 0"), 1);
  EXPECT_EQ(journal.count("truck 58 0"), 0) << "the second tap acts";
}

TEST_F(SupplySearchTest, AClearUnmarksTheChosenTargetTwice) {
  Unit* truck = spawn(kTruck, 0, 10, 1);
  Unit* a = patient(11, 1);
  tap(truck);
  tap(a);
  ASSERT_EQ(supplierOf(truck)->getLastTarget(), a);
  // Watched only after both taps, so the journal holds nothing but the clear.
  journal.watch(a, "a", {TASK_HUD_UNMARK_SUPPLY_TARGET});
  supplierOf(truck)->clearSupplyTargets(true);
  // The target carries two marks, one as the choice (1) and one as a search result (0), and each
  // is taken off by its own task.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"a 43 1", "a 43 0"}));
  EXPECT_EQ(supplierOf(truck)->getLastTarget(), nullptr);
  EXPECT_TRUE(supplierOf(truck)->getTargets().empty());
}

TEST_F(SupplySearchTest, AHeadquartersChecksOnSelectionAndMarksInTheSupplyMode) {
  Unit* hq = spawn(kHq, 0, 10, 1);
  Unit* target = patient(11, 1);
  Unit* far = patient(13, 1);
  tap(hq);
  EXPECT_EQ(foundFlag(hq), 1);
  EXPECT_TRUE(supplierOf(hq)->getTargets().empty()) << "an immobile supplier only checks";
  // The selection only set the flag; the list is filled once the mode is switched on, and (13, 1)
  // lies three tiles away.
  hq->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, UnitSupplier::kSupplyMode, 0));
  EXPECT_TRUE(marked(hq, target));
  EXPECT_FALSE(marked(hq, far)) << "outside its range of 1";

  tap(target);
  EXPECT_EQ(supplierOf(hq)->getLastTarget(), target) << "no route needed for a base";
}

TEST_F(SupplySearchTest, AnAirfieldServesTheAirplanesOnItsLandingTiles) {
  Unit* airfield = spawn(kAirfield, 0, 1, 3);
  ASSERT_FALSE(storeOf(airfield)->getLandingTiles().empty());
  Unit* fighter = spawn(kFighter, 0, 2, 3);
  AirplaneComponent* plane = fighter->getAirplaneComp();
  ASSERT_TRUE(plane->isLanded());
  // The fighter is undamaged, so the two missing turns are what makes it a target.
  plane->setMaxTurns(3);
  plane->setTurnsLeft(1);
  UnitSupplier* supplier = supplierOf(airfield);
  EXPECT_TRUE(supplier->calculateSupplyTargets(false, false));
  EXPECT_EQ(supplier->getTargets(), std::vector<Unit*>{fighter});
  // Only the take-off lies between the two searches, so leaving the ground is what ends the match.
  plane->takeOff();
  EXPECT_FALSE(supplier->calculateSupplyTargets(false, false)) << "an airplane in the air";
}

}  // namespace
}  // namespace supplytest
