/*
 * Checks which transporters a selected unit may board, which units a selected transporter may pick
 * up, and which tiles it may unload onto. Targets are worked out on selection, so a test sets up
 * the scene and the active player first, selects a unit, and then compares the context count, the
 * target list and the journal's marks. Unload tiles follow a frame after an interaction mode is
 * switched on. Where a rule comes from the unit record, the test edits the shipped data before it
 * spawns the unit concerned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "TestPlayer.h"
#include "TransportWorld.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "2d/Sprite.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/UnitTransportable.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/units/Unit.h"

namespace transport {
namespace {

// Context entries holding the number of targets: kBoardKey is read on a unit that wants to board,
// kPickUpKey on a transporter that looks for cargo.
const char* const kBoardKey = "unit.mobile.transporter.targets";
const char* const kPickUpKey = "unit.transportable.targets";

using TransportCargoListTest = TransportWorld;

// Works on the hold directly, without tasks. With two places, loading a twice leaves one entry and
// free space, b fills it, removing a stranger changes nothing, and removing a leaves b alone.
TEST_F(TransportCargoListTest, KeepsOneEntryPerUnitInLoadingOrderAndCountsSpaceAgainstTheRecord) {
  Unit* bunker = spawn(kBunker, -1, 3, 0);
  Unit* a = spawn(kInfantryMG, 0, 1, 0);
  Unit* b = spawn(kInfantryAT, 0, 2, 0);
  Unit* stranger = spawn(kInfantryMG, 0, 0, 0);
  ASSERT_TRUE(bunker && a && b && stranger);
  TransportComponent* hold = holdOf(bunker);
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->getMaxLoad(), 2);
  EXPECT_TRUE(hold->getBlockAfterUnload());
  EXPECT_TRUE(hold->hasSpace());
  hold->loadUnit(a);
  hold->loadUnit(a);
  EXPECT_EQ(hold->getLoadedUnits(), (std::vector<Unit*>{a}));
  EXPECT_TRUE(hold->hasSpace());
  hold->loadUnit(b);
  EXPECT_FALSE(hold->hasSpace());
  hold->unloadUnit(stranger);
  EXPECT_EQ(hold->getLoadedUnits(), (std::vector<Unit*>{a, b}));
  hold->unloadUnit(a);
  EXPECT_EQ(hold->getLoadedUnits(), (std::vector<Unit*>{b}));
  EXPECT_EQ(holdOf(spawn(kTruck, 0, 5, 0))->getMaxLoad(), 1);
}

// An empty list means that nothing is accepted, not that there is no restriction. The loop tries
// ids 0 to 69 and prints the id that fails.
TEST_F(TransportCargoListTest, AnEmptyAcceptedListCarriesNoTemplate) {
  loadShippedUnitsWith({{R"("transportableUnits": [4, 5, 6, 7, 8])", R"("transportableUnits": [])"}});
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  ASSERT_TRUE(truck && infantry);
  for (int id = 0; id < 70; ++id) EXPECT_FALSE(holdOf(truck)->canTransportUnit(id)) << id;
  select(infantry);
  EXPECT_EQ(infantry->getContext()->getInt(kBoardKey), 0);
}

// A truck can carry and be carried, so it needs both components; for the nest just the carrying
// side is checked.
TEST_F(TransportCargoListTest, TheFactoryGivesBothSidesToAMovingTransporter) {
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* nest = spawn(kMGNest, -1, 5, 0);
  ASSERT_TRUE(truck && nest);
  EXPECT_NE(carrierSideOf(truck), nullptr);
  EXPECT_NE(cargoSideOf(truck), nullptr);
  EXPECT_TRUE(truck->getIsTransportable());
  EXPECT_NE(carrierSideOf(nest), nullptr);
}

// The overlay shows one slot per place the record gives; a garrisoned building shows none.
TEST_F(TransportCargoListTest, TheOverlayShowsASlotForEachPlaceOfTheRecord) {
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* bunker = spawn(kBunker, 0, 5, 0);
  ASSERT_TRUE(truck && bunker);
  auto* hud = dynamic_cast<HUDComponent*>(truck->getObjectComponent("hud"));
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->getSlotIcon(0), nullptr);
  EXPECT_TRUE(hud->getSlotIcon(0)->isVisible());
  // Slots 1 and 2 exist but stay hidden, because the truck's record gives one place. The bunker
  // below has no icon at all, not a hidden one.
  for (int slot = 1; slot < 3; ++slot) {
    ASSERT_NE(hud->getSlotIcon(slot), nullptr);
    EXPECT_FALSE(hud->getSlotIcon(slot)->isVisible()) << slot;
  }
  auto* bunkerHud = dynamic_cast<HUDComponent*>(bunker->getObjectComponent("hud"));
  ASSERT_NE(bunkerHud, nullptr);
  EXPECT_EQ(bunkerHud->getSlotIcon(0), nullptr);
}

// One case per row: what stands around an MG infantry at (2,0) and what it may board.
struct BoardCase {
  // Also used as the suffix of the generated test name, so it must be unique and free of spaces.
  const char* name;
  // Pairs of old and new text for the unit data; with an empty list the shipped data stays as it
  // is.
  std::vector<std::pair<std::string, std::string>> edits;
  // Returns the transporter to be judged. It also receives the infantry, so a row can change its
  // points, fuel or camouflage before the selection.
  std::function<Unit*(TransportWorld&, Unit* infantry)> place;
  bool offered;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoardCase; without it a failing row would be printed as raw bytes.
void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

class TransportBoardTargetsTest : public TransportWorld, public ::testing::WithParamInterface<BoardCase> {};

// Four views of the same answer have to agree: the count in the context, the target list, the mark
// on the carrier and the direct query. The carrier is watched before the selection because its
// mark is set during that call.
TEST_P(TransportBoardTargetsTest, MarksExactlyTheTransportersTheUnitCanBoardThisTurn) {
  const BoardCase& c = GetParam();
  if (!c.edits.empty()) loadShippedUnitsWith(c.edits);
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  ASSERT_NE(infantry, nullptr);
  Unit* carrier = c.place(*this, infantry);
  ASSERT_NE(carrier, nullptr);
  journal.watch(carrier, "t");
  select(infantry);
  EXPECT_EQ(infantry->getContext()->getInt(kBoardKey), c.offered ? 1 : 0);
  const std::vector<Unit*>& targets = cargoSideOf(infantry)->getTransporterTargets();
  EXPECT_EQ(std::count(targets.begin(), targets.end(), carrier) > 0, c.offered);
  EXPECT_EQ(journal.count("t 50") > 0, c.offered) << "only an offered transporter is marked";
  EXPECT_EQ(cargoSideOf(infantry)->getIsTransportableByThisUnit(carrier), c.offered);
}

// The raw string keeps its line break and indentation as part of the text to be found, so
// reformatting it changes the search.
const char* const kEngineerSupply = R"("maxSupplyLoad": 8,
      "packages": 0,)";

INSTANTIATE_TEST_SUITE_P(
    Cases, TransportBoardTargetsTest,
    ::testing::Values(
        BoardCase{
            "FriendlyTruckWithSpace", {}, [](TransportWorld& w, Unit*) { return w.spawn(kTruck, 0, 3, 0); }, true},
        BoardCase{"FullTruck",
                  {},
                  [](TransportWorld& w, Unit*) {
                    Unit* truck = w.spawn(kTruck, 0, 3, 0);
                    Unit* rider = w.spawn(kInfantryAT, 0, 5, 5);
                    TransportWorld::holdOf(truck)->loadUnit(rider);
                    return truck;
                  },
                  false},
        BoardCase{"EnemyTruck", {}, [](TransportWorld& w, Unit*) { return w.spawn(kTruck, 1, 3, 0); }, false},
        BoardCase{"TruckThatDoesNotTakeTheTemplate",
                  {},
                  [](TransportWorld& w, Unit*) { return w.spawn(kPrimeMover, 0, 3, 0); },
                  false},
        BoardCase{"NeutralBunker", {}, [](TransportWorld& w, Unit*) { return w.spawn(kBunker, -1, 3, 0); }, true},
        BoardCase{"EnemyOwnedBunker", {}, [](TransportWorld& w, Unit*) { return w.spawn(kBunker, 1, 3, 0); }, false},
        BoardCase{"TruckTwoStepsAway", {}, [](TransportWorld& w, Unit*) { return w.spawn(kTruck, 0, 4, 0); }, true},
        BoardCase{"RouteDearerThanTheActionPoints",
                  {},
                  [](TransportWorld& w, Unit* infantry) {
                    infantry->setCurrentActionPoints(1);
                    return w.spawn(kTruck, 0, 5, 0);
                  },
                  false},
        BoardCase{"RouteDearerThanTheFuel",
                  {{R"("movementSound": "sfx_move_inf",
      "maxFuel": 0,
      "fuelPerSupply": 1,
      "speed": 1.0,
      "consumesFuel": false,)",
                    R"("movementSound": "sfx_move_inf",
      "maxFuel": 10,
      "fuelPerSupply": 1,
      "speed": 1.0,
      "consumesFuel": true,)"}},
                  [](TransportWorld& w, Unit* infantry) {
                    EXPECT_TRUE(infantry->consumesFuel());
                    infantry->setCurrentFuel(1);
                    return w.spawn(kTruck, 0, 5, 0);
                  },
                  false},
        BoardCase{"CamouflageBlocked",
                  {},
                  [](TransportWorld& w, Unit* infantry) {
                    // ASSERT cannot be used in a lambda that returns a value, so the null case is
                    // reported here and then skipped by the if.
                    EXPECT_NE(infantry->getCamoComp(), nullptr);
                    if (infantry->getCamoComp()) infantry->getCamoComp()->setIsCamoBlocked(true);
                    return w.spawn(kTruck, 0, 3, 0);
                  },
                  false},
        BoardCase{"HiddenTruck",
                  {},
                  [](TransportWorld& w, Unit*) {
                    Unit* truck = w.spawn(kTruck, 0, 3, 0);
                    truck->setIsHiddenBy(HIDDEN_BY_SCRIPT, true, 0.0f);
                    return truck;
                  },
                  false},
        BoardCase{"FlyingTransportPlane",
                  {{R"("nameKey": "T_UNIT_27",)",
                    R"("nameKey": "T_UNIT_27", "transport": [{"maxLoad": 1, "transportableUnits": [4]}],)"}},
                  [](TransportWorld& w, Unit*) {
                    Unit* plane = w.spawn(kFighter, 0, 3, 0);
                    if (plane->getAirplaneComp()->isLanded()) plane->getAirplaneComp()->takeOff();
                    return plane;
                  },
                  false},
        BoardCase{"LandedTransportPlane",
                  {{R"("nameKey": "T_UNIT_27",)",
                    R"("nameKey": "T_UNIT_27", "transport": [{"maxLoad": 1, "transportableUnits": [4]}],)"}},
                  [](TransportWorld& w, Unit*) {
                    Unit* plane = w.spawn(kFighter, 0, 3, 0);
                    plane->getAirplaneComp()->land();
                    return plane;
                  },
                  true}),
    [](const ::testing::TestParamInfo<BoardCase>& info) { return std::string(info.param.name); });

// An engineer that can fuel the truck offers the fuel, not a ride; once the truck needs nothing
// it may board it.
TEST_F(TransportCargoListTest, ASupplierThatCouldRestockTheTransporterIsNotOfferedIt) {
  // The edit lets the engineer supply fuel and hands it a package. With 5 fuel the truck could be
  // restocked, so supplying takes precedence over boarding; with a full tank that reason is gone
  // and the ride is offered.
  loadShippedUnitsWith({{kEngineerSupply, R"("maxSupplyLoad": 8, "canSupplyFuel": true,
      "packages": 1,)"}});
  Unit* engineer = spawn(kEngineer, 0, 2, 0);
  Unit* truck = spawn(kTruck, 0, 3, 0);
  ASSERT_TRUE(engineer && truck && engineer->getSupplyComp());
  truck->setCurrentFuel(5);
  ASSERT_TRUE(engineer->getSupplyComp()->checkForSupplyAvailability(truck));
  select(engineer);
  EXPECT_EQ(engineer->getContext()->getInt(kBoardKey), 0);
  EXPECT_TRUE(cargoSideOf(engineer)->getTransporterTargets().empty());

  truck->setCurrentFuel(truck->getMaxFuel());
  ASSERT_FALSE(engineer->getSupplyComp()->checkForSupplyAvailability(truck));
  // Selecting again is needed, as the targets are worked out on selection and not when the fuel
  // changes.
  select(engineer);
  EXPECT_EQ(engineer->getContext()->getInt(kBoardKey), 1);
}

TEST_F(TransportCargoListTest, NotTheUnitsTurnOffersNothing) {
  Unit* infantry = spawn(kInfantryMG, 0, 2, 0);
  spawn(kTruck, 0, 3, 0);
  setActivePlayer(player(1));
  select(infantry);
  EXPECT_EQ(infantry->getContext()->getInt(kBoardKey), 0);
}

using TransportPickUpTest = TransportWorld;

// The enemy infantry and the gun stand as close as the own infantry, so owner and accepted
// templates make the difference. Comparing all journal lines shows that neither of them is marked.
TEST_F(TransportPickUpTest, ASelectedTruckMarksTheFriendlyUnitsItCanTakeAndNoOthers) {
  Unit* truck = spawn(kTruck, 0, 3, 0);
  Unit* own = spawn(kInfantryMG, 0, 2, 0);
  Unit* enemy = spawn(kEnemyInfantry, 1, 4, 0);
  Unit* gun = spawn(kGunAT, 0, 3, 1);
  ASSERT_TRUE(truck && own && enemy && gun);
  journal.watch(own, "own");
  journal.watch(enemy, "enemy");
  journal.watch(gun, "gun");
  select(truck);
  EXPECT_EQ(truck->getContext()->getInt(kPickUpKey), 1);
  EXPECT_EQ(carrierSideOf(truck)->getTransportableTargets(), (std::vector<Unit*>{own}));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"own 50"}));

  // Leaving a mode that is neither loading nor unloading offers only buildings to garrison.
  truck->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, 0));
  EXPECT_EQ(carrierSideOf(truck)->getTransportableTargets(), (std::vector<Unit*>{}));
}

// Unload modes of a truck at (3,0) carrying one MG infantry.
class TransportUnloadTilesTest : public TransportWorld {
 protected:
  // Spawns the rider on the tile to the left, so x must be at least 1 and that tile free. Speed 0
  // finishes the load within two frames; speed 1 is set again for the rest of the test.
  Unit* loadedTruck(int x, int y) {
    Unit* truck = spawn(kTruck, 0, x, y);
    Unit* rider = spawn(kInfantryMG, 0, x - 1, y);
    setSpeed(0.0f);
    rider->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, rider, truck));
    run(kFrameSeconds * 2);
    EXPECT_EQ(rider->getTransportingUnit(), truck);
    setSpeed(1.0f);
    return truck;
  }
  std::vector<HexTile*> offered(Unit* truck, int mode) {
    select(truck);
    truck->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, mode));
    // The tiles are searched on the frame after the mode starts.
    run(kFrameSeconds * 2);
    return carrierSideOf(truck)->getOfferedUnloadTiles();
  }
  // Turns tile pointers into coordinates, so that a test can count or print them by place.
  static std::vector<std::pair<int, int>> places(const std::vector<HexTile*>& tiles) {
    std::vector<std::pair<int, int>> result;
    for (HexTile* t : tiles) result.emplace_back(t->getMapPositionX(), t->getMapPositionY());
    return result;
  }
};

TEST_F(TransportUnloadTilesTest, OffersTheEnterableNeighboursMarkedWithTheCargosPlacementSprite) {
  Unit* truck = loadedTruck(3, 0);
  // Occupies one neighbour, (4,0), which must then be missing from the offer while the others
  // remain.
  Unit* blocker = spawn(kTruck, 0, 4, 0);
  ASSERT_NE(blocker, nullptr);
  const std::vector<HexTile*> tiles = offered(truck, 24);
  EXPECT_FALSE(tiles.empty());
  for (HexTile* t : tiles) {
    EXPECT_TRUE(t->isNeighbourOf(tile(3, 0)));
    EXPECT_NE(t, tile(4, 0)) << "a tile another unit stands on";
  }
  EXPECT_EQ(map()->getContext()->getString("unload.sprite"), "unloadInfantryActive");
  EXPECT_TRUE(carrierSideOf(truck)->getInUnloadingMode());
  EXPECT_EQ(carrierSideOf(truck)->getUnloadIndex(), 0);
}

TEST_F(TransportUnloadTilesTest, ASlotBeyondTheCargoOffersNothing) {
  Unit* truck = loadedTruck(3, 0);
  // One rider fills slot 0, which mode 24 refers to. Mode 26 asks for a slot without cargo, index
  // 2 in the direct call, and must offer nothing instead of reading past the list.
  EXPECT_TRUE(offered(truck, 26).empty());
  EXPECT_FALSE(carrierSideOf(truck)->calculateTargetsForUnloading(true, 2));
}

TEST_F(TransportUnloadTilesTest, ANeighbourWithAMineOfTheOwnSideIsLeftOut) {
  Unit* truck = loadedTruck(3, 0);
  Unit* mine = spawn(kLandMine, 0, 2, 0);
  ASSERT_NE(mine, nullptr);
  // The rider has left (2,0) by boarding, so the tile would be free again; the mine is what keeps
  // it out. The final check makes sure that other neighbours are still offered.
  ASSERT_EQ(tile(2, 0)->getMine(), mine);
  const auto at = places(offered(truck, 24));
  EXPECT_EQ(std::count(at.begin(), at.end(), std::make_pair(2, 0)), 0);
  EXPECT_FALSE(at.empty());
}

TEST_F(TransportUnloadTilesTest, TheRecordsTileKindsDecideWhereTheTruckUnloadsAndOnto) {
  // The first listed truck is faction L's.
  loadShippedUnitsWith({{R"("unloadTileCategories": [0, 1, 2, 3, 4, 6, 7, 8],
      "transporterTileCategories": [0, 1, 2, 3, 4, 6, 7, 8])",
                         R"("unloadTileCategories": [1],
      "transporterTileCategories": [0, 1, 2, 3, 4, 6, 7, 8])"}});
  // The test relies on this map tile being of kind 1. It borders the truck's place at (7,1), so
  // the narrowed list still leaves a tile to offer and the loop below has something to check.
  ASSERT_EQ(tile(8, 1)->getTileIndex(), 1);
  Unit* truck = loadedTruck(7, 1);
  const auto at = places(offered(truck, 24));
  ASSERT_FALSE(at.empty());
  for (const auto& p : at) EXPECT_EQ(tile(p.first, p.second)->getTileIndex(), 1) << p.first << "," << p.second;
}

// The list concerns the tile under the transporter, not the target. The truck stands on kind 0
// while the record allows just kind 1, so no neighbour is offered. Boarding there still works, as
// loadedTruck checks.
TEST_F(TransportUnloadTilesTest, ATransporterOnATileKindOutsideItsListOffersNothing) {
  loadShippedUnitsWith(
      {{R"("transporterTileCategories": [0, 1, 2, 3, 4, 6, 7, 8])", R"("transporterTileCategories": [1])"}});
  ASSERT_EQ(tile(3, 0)->getTileIndex(), 0);
  Unit* truck = loadedTruck(3, 0);
  EXPECT_EQ(carrierSideOf(truck)->getUnloadTransporterTiles(), (std::vector<int>{1}));
  EXPECT_TRUE(offered(truck, 24).empty());
}

}  // namespace
}  // namespace transport
