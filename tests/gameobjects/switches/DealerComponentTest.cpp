/*
 * Exercises DealerComponent in a SwitchWorld: which templates a dealer sells, which tiles and
 * transporters it offers, and what a purchase changes. A test spawns a dealer, has it work out an
 * offer, either through hasEnoughSpaceToDropUnit or by entering buy mode, and then reads the tiles
 * or targets from the component. A purchase takes two tasks in a fixed order: buy mode with the
 * template, then the selection of a tile. Its results are read from that tile, the player's gold
 * and, after drainEvents, the journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "SwitchWorld.h"
#include "TestPlayer.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DealerComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace switchtest {
namespace {

// Template ids, which double as positions in dunefront::sUnitData, so a test can spawn a unit and
// change its data under the same number.
constexpr int kHq = 32;
constexpr int kAirfield = 33;
constexpr int kEnemyHq = 62;
constexpr int kEnemyAirfield = 63;
constexpr int kInfantryTruck = 18;
constexpr int kEnemyInfantryTruck = 48;
constexpr int kLandMine = 65;
constexpr Spot kBase{4, 4};

class DealerComponentTest : public SwitchWorld {
 protected:
  void SetUp() override {
    SwitchWorld::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so this one has to
    // stop by itself before it uses a half-built world.
    if (HasFatalFailure()) return;
    journal.listen({EVENT_UNIT_PURCHASED});
  }
  Unit* base(int templateId = kHq, Spot at = kBase) {
    Unit* unit = spawn(templateId, 0, at);
    journal.watch(unit, "HQ", {});
    return unit;
  }
  static DealerComponent* dealerOf(Unit* unit) { return unit->getDealerComp(); }
  // The neighbours of the spot on the map.
  std::vector<HexTile*> around(Spot at) const {
    std::vector<HexTile*> tiles;
    const std::vector<int> range = PathFinder::getTilesInRange(at.x, at.y, 1, 0);
    // The range is a flat list whose coordinate pairs start at index 1: x at i, y at i + 1. With
    // 15 entries i runs 1, 3, ... 13 and gives seven pairs. The centre and places without a tile
    // are dropped below.
    for (size_t i = 1; i + 1 < range.size(); i += 2) {
      HexTile* tile = map()->getTile(range[i], range[i + 1]);
      if (tile && !(range[i] == at.x && range[i + 1] == at.y)) tiles.push_back(tile);
    }
    return tiles;
  }
  // Reads the list the dealer last worked out and does not refresh it, so an offer has to be
  // calculated first.
  static bool offers(DealerComponent* dealer, HexTile* tile) {
    const auto& tiles = dealer->getAvailableTiles();
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
  }
  // The first task opens the offer for the template and the second picks from it, so they cannot
  // be swapped. Both have taken effect when this returns: the callers check the tile and the gold
  // without running a frame.
  void buy(Unit* dealerUnit, int templateId, HexTile* tile) {
    dealerUnit->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DealerComponent::kBuyMode, templateId));
    dealerUnit->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, tile->getMapPositionX(), tile->getMapPositionY()));
  }
};

TEST_F(DealerComponentTest, TheMaskAsksTheLowestSetSaleBit) {
  struct Case {
    int dealer;
    uint8_t mask;
    bool sells;
  };
  // Mask 6 is binary 110, whose lowest set bit is 2, which the headquarters sells. Mask 3 is
  // binary 11 with lowest bit 1, so the headquarters refuses although bit 2 is set too, while the
  // airfield accepts. Mask 0 has no bit to ask and is refused.
  const Case cases[] = {{kHq, 0, false},      {kHq, 1, false},      {kHq, 2, true},       {kHq, 3, false},
                        {kHq, 4, false},      {kHq, 6, true},       {kAirfield, 1, true}, {kAirfield, 2, false},
                        {kAirfield, 3, true}, {kAirfield, 7, true}, {kAirfield, 4, false}};
  int x = 2;
  for (const Case& c : cases) {
    Unit* unit = spawn(c.dealer, 0, Spot{x++ % 14, 8});
    ASSERT_NE(dealerOf(unit), nullptr) << c.dealer;
    EXPECT_EQ(dealerOf(unit)->canSellUnitType(c.mask), c.sells) << c.dealer << " mask " << int(c.mask);
  }
}

TEST_F(DealerComponentTest, TheShippedDealersSellTheirOwnArmyAndNothingElse) {
  const int dealers[] = {kHq, kAirfield, kEnemyHq, kEnemyAirfield};
  int x = 2;
  for (int dealerTemplate : dealers) {
    Unit* unit = spawn(dealerTemplate, 0, Spot{x, 8});
    x += 3;
    const dunefront::UnitData* own = dunefront::UnitData::get(dealerTemplate);
    // The first two characters of the identifier stand for the side; a template belongs to the
    // same army when its identifier starts with them.
    const std::string side = own->identifier.substr(0, 2);
    const bool airfield = !own->dealerData.front().sellsGroundUnits;
    int sold = 0;
    for (int id = 0; id < static_cast<int>(dunefront::sUnitData.size()); ++id) {
      const dunefront::UnitData* data = dunefront::UnitData::get(id);
      const bool army = data->identifier.rfind(side, 0) == 0 && !data->isBase && !data->movementData.empty();
      // An airfield needs airplane data and a headquarters needs it missing. For the headquarters
      // airfield is false, so an empty list gives true != false and the unit is expected.
      const bool expected = army && (data->airplaneData.empty() != airfield);
      EXPECT_EQ(dealerOf(unit)->canSellUnit(id), expected) << own->identifier << " and " << data->identifier;
      sold += expected ? 1 : 0;
    }
    // Guards against a hollow pass: if the filter above matched nothing, a dealer selling nothing
    // would satisfy the whole loop.
    EXPECT_GT(sold, 3) << own->identifier;
  }
}

TEST_F(DealerComponentTest, AnOwnMineKeepsATileOutAndAnEnemyMineDoesNot) {
  Unit* hq = base();
  const std::vector<HexTile*> tiles = around(kBase);
  ASSERT_GE(tiles.size(), 3u);
  Unit* own = spawn(kLandMine, 0, Spot{tiles[0]->getMapPositionX(), tiles[0]->getMapPositionY()});
  Unit* enemy = spawn(kLandMine, 1, Spot{tiles[1]->getMapPositionX(), tiles[1]->getMapPositionY()});
  ASSERT_EQ(tiles[0]->getMine(), own);
  ASSERT_EQ(tiles[1]->getMine(), enemy);
  // This call works out the offer that the next checks read, so both mines have to lie on their
  // tiles before it.
  ASSERT_TRUE(dealerOf(hq)->hasEnoughSpaceToDropUnit(kMgInfantry));
  EXPECT_FALSE(offers(dealerOf(hq), tiles[0]));
  EXPECT_TRUE(offers(dealerOf(hq), tiles[1]));
  EXPECT_TRUE(offers(dealerOf(hq), tiles[2]));
  EXPECT_FALSE(offers(dealerOf(hq), hq->getCurrentTile()));
}

TEST_F(DealerComponentTest, ABoughtUnitIsPaidOnceAndSelectedOnTheNextFrame) {
  Unit* hq = base();
  player(0)->addLocalGold(1000);
  // Taken after the gift, so the price check does not depend on the gold the player started with.
  const int before = player(0)->getLocalGold();
  HexTile* tile = around(kBase).front();
  buy(hq, kMgInfantry, tile);
  Unit* bought = tile->getFirstUnit();
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->getTemplateID(), kMgInfantry);
  EXPECT_EQ(bought->getPlayer(), static_cast<Player*>(player(0)));
  EXPECT_EQ(player(0)->getLocalGold(), before - dunefront::UnitData::get(kMgInfantry)->price);
  EXPECT_FALSE(bought->getIsHiddenBy(2)) << "infantry shows at once";
  EXPECT_TRUE(dealerOf(hq)->getAvailableTiles().empty()) << "the offer is taken down";
  // The watch has to be in place before the frames below, or the tap that selects the new unit
  // would go unrecorded.
  journal.watch(bought, "B", {TASK_TAP});
  drainEvents();
  EXPECT_EQ(journal.count("event 20 B"), 0) << "the purchase is announced with the selection";
  frame();
  frame();
  drainEvents();
  EXPECT_EQ(journal.count("B 7 0"), 1);
  EXPECT_EQ(journal.count("event 20 B"), 1);
  EXPECT_LT(journal.indexOf("B 7 0"), journal.indexOf("event 20 B"));
  // A further frame shows that the selection neither announces the purchase again nor charges for
  // it a second time.
  frame();
  drainEvents();
  EXPECT_EQ(journal.count("event 20 B"), 1) << "once";
  EXPECT_EQ(player(0)->getLocalGold(), before - dunefront::UnitData::get(kMgInfantry)->price);
}

TEST_F(DealerComponentTest, OnlyTheSidesOwnTransportersTakeABoughtUnit) {
  Unit* hq = base();
  player(0)->addLocalGold(1000);
  const std::vector<HexTile*> tiles = around(kBase);
  Unit* own = spawn(kInfantryTruck, 0, Spot{tiles[0]->getMapPositionX(), tiles[0]->getMapPositionY()});
  Unit* enemy = spawn(kEnemyInfantryTruck, 1, Spot{tiles[1]->getMapPositionX(), tiles[1]->getMapPositionY()});
  ASSERT_NE(own->getTransportComp(), nullptr);
  // The enemy truck could carry the template if its list allowed it; give it the chance.
  dunefront::sUnitData[kEnemyInfantryTruck].transportData.front().transportableUnits.push_back(kMgInfantry);
  // Without this the next checks would prove little: the enemy truck could be missing from the
  // targets because of its list and not because of its side.
  ASSERT_TRUE(enemy->getTransportComp()->canTransportUnit(kMgInfantry));
  ASSERT_TRUE(dealerOf(hq)->hasEnoughSpaceToDropUnit(kMgInfantry));
  const auto& targets = dealerOf(hq)->getTransporterTargets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), own), targets.end());
  EXPECT_EQ(std::find(targets.begin(), targets.end(), enemy), targets.end());

  const int before = player(0)->getLocalGold();
  buy(hq, kMgInfantry, tiles[0]);
  ASSERT_EQ(own->getTransportComp()->getLoadedUnits().size(), 1u);
  EXPECT_EQ(player(0)->getLocalGold(), before - dunefront::UnitData::get(kMgInfantry)->price);
  // The gold is still down by one price, the one paid for the unit that went into the player's own
  // truck.
  buy(hq, kMgInfantry, tiles[1]);
  EXPECT_EQ(player(0)->getLocalGold(), before - dunefront::UnitData::get(kMgInfantry)->price)
      << "nothing is bought into the enemy's truck";
}

TEST_F(DealerComponentTest, ReinforcementPointsOfferTheSecondAndPlaceOnTheFirst) {
  Unit* hq = base();
  player(0)->addLocalGold(1000);
  const Spot first{6, 6};
  const Spot second{7, 6};
  dealerOf(hq)->setReinforcementPoints(first.x, first.y, second.x, second.y);
  HexTile* tile1 = map()->getTile(first.x, first.y);
  HexTile* tile2 = map()->getTile(second.x, second.y);
  ASSERT_TRUE(dealerOf(hq)->hasEnoughSpaceToDropUnit(kMgInfantry));
  hq->scheduleTask(TaskData(OBJECT_TASK_ENABLE_INTERACTION_MODE, DealerComponent::kBuyMode, kMgInfantry));
  // Once both points are set, the neighbours of the dealer are no longer offered.
  ASSERT_EQ(dealerOf(hq)->getAvailableTiles().size(), 1u);
  EXPECT_EQ(dealerOf(hq)->getAvailableTiles().front(), tile2);
  hq->scheduleTask(TaskData(TASK_HANDLE_NEW_MAP_SELECTION, second.x, second.y));
  Unit* bought = tile1->getFirstUnit();
  ASSERT_NE(bought, nullptr) << "made on the first point";
  EXPECT_TRUE(dealerOf(hq)->isAwaitingArrival()) << "and driving to the second";
  // The unit made on the first point has not left it, since no frame has run, so a second purchase
  // has to wait.
  EXPECT_FALSE(dealerOf(hq)->hasEnoughSpaceToDropUnit(kMgInfantry)) << "a point is occupied";
  EXPECT_EQ(tile2->getFirstAnyUnit(), nullptr);
}

}  // namespace
}  // namespace switchtest
