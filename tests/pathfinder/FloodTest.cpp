#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "PathWorld.h"
#include "ReferenceSearch.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace pathtest {
namespace {

using Coords = std::vector<std::pair<int, int>>;

Coords coordsOf(const TileSet& tiles) {
  Coords out;
  for (HexTile* t : tiles) out.emplace_back(t->getMapPositionX(), t->getMapPositionY());
  return out;
}

Coords coordsOf(const std::vector<HexTile*>& tiles) {
  Coords out;
  for (HexTile* t : tiles) out.emplace_back(t->getMapPositionX(), t->getMapPositionY());
  return out;
}

class FloodTest : public PathWorld {};

TEST_F(FloodTest, RangeOnARowIsTheBudgetAndRunsInRowOrder) {
  usePlainMap(8, 1);
  Unit* unit = place(kInfantry, 0, 3, 0);
  unit->setCurrentActionPoints(2);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)),
            (Coords{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  unit->setCurrentActionPoints(0);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{3, 0}}));
}

TEST_F(FloodTest, ResultsAreOrderedByRowThenColumn) {
  usePlainMap(5, 5);
  Unit* unit = place(kInfantry, 0, 2, 2);
  unit->setCurrentActionPoints(1);
  // The disc of radius 1 around (2, 2), row 2 being even.
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)),
            (Coords{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}}));
}

TEST_F(FloodTest, FuelBelowActionPointsIsTheBudget) {
  usePlainMap(10, 1);
  Unit* tank = place(kTank, 0, 0, 0);
  struct Case {
    int points, fuel;
    size_t tiles;
  };
  for (const Case c : {Case{5, 30, 6}, Case{5, 2, 3}, Case{2, 30, 3}, Case{5, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.points << " AP, fuel " << c.fuel);
    tank->setCurrentActionPoints(c.points);
    tank->setCurrentFuel(c.fuel);
    EXPECT_EQ(PathFinder::findTilesForMovementRange(tank, false).size(), c.tiles);
  }
}

TEST_F(FloodTest, HiddenUnitsNeitherBlockNorKeepTilesOut) {
  usePlainMap(5, 1);
  Unit* unit = place(kAllTerrain, 0, 0, 0);
  unit->setCurrentActionPoints(4);
  Unit* enemy = place(kEnemyInfantry, 1, 2, 0);
  reveal(0);
  // A visible enemy blocks the row: nothing beyond it, and its tile is not free.
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{0, 0}, {1, 0}}));
  hide(enemy);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)),
            (Coords{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(FloodTest, OwnMinesAreNotFreeForGroundUnitsButAreForAircraft) {
  usePlainMap(4, 1);
  Unit* unit = place(kAllTerrain, 0, 0, 0);
  unit->setCurrentActionPoints(3);
  mine(0, 1, 0, false);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{0, 0}, {2, 0}, {3, 0}}));
  Unit* plane = place(kFighter, 0, 3, 0);
  plane->setCurrentActionPoints(3);
  const Coords planeRange = coordsOf(PathFinder::findTilesForMovementRange(plane, false));
  EXPECT_NE(std::find(planeRange.begin(), planeRange.end(), std::make_pair(1, 0)), planeRange.end());
}

TEST_F(FloodTest, OverchargeTilesBeyondTheBudget) {
  usePlainMap(8, 1);
  Unit* unit = place(kFlamethrower, 0, 0, 0);
  giveCharge(unit);
  unit->setCurrentActionPoints(2);
  // Infantry carries no fuel: the charge (x1.5 per step) never fits.
  EXPECT_EQ(PathFinder::findTilesForMovementRange(unit, true).size(), 3u);
  EXPECT_TRUE(unit->getChargeComp()->getOverchargeTiles().empty());
}

TEST_F(FloodTest, ChargeStepsAreLimitedByRangeAndFuel) {
  // One row of sand: 2 AP reach two tiles; the charge adds steps while 1.5 x (L + 1) <= fuel
  // and L < the record's range, L counting the steps already over budget.
  usePlainMap(9, 1);
  struct Case {
    int range, fuel;
    Coords overcharge;
  };
  const Case cases[] = {
      {1, 30, {{3, 0}}}, {3, 30, {{3, 0}, {4, 0}, {5, 0}}}, {3, 3, {{3, 0}, {4, 0}}}, {3, 2, {{3, 0}}}, {0, 30, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range " << c.range << ", fuel " << c.fuel);
    Unit* tank = chargingTank(0, 0, 0, 1.5f, c.range);
    tank->setCurrentActionPoints(2);
    tank->setCurrentFuel(c.fuel);
    const TileSet range = PathFinder::findTilesForMovementRange(tank, true);
    EXPECT_EQ(coordsOf(tank->getChargeComp()->getOverchargeTiles()), c.overcharge);
    EXPECT_EQ(range.size(), 3 + c.overcharge.size());
    const reference::FloodResult slow = reference::movementRange(tank, true);
    EXPECT_EQ(coordsOf(range), coordsOf(slow.tiles));
    // Without useCharge the component's list is left alone.
    tank->getChargeComp()->setOverchargeTiles({});
    EXPECT_EQ(PathFinder::findTilesForMovementRange(tank, false).size(), 3u);
    EXPECT_TRUE(tank->getChargeComp()->getOverchargeTiles().empty());
    map()->getTile(0, 0)->removeUnit(tank);
  }
}

TEST_F(FloodTest, OverchargeTileIsNotFreeWhenOccupiedButStaysListed) {
  usePlainMap(5, 1);
  Unit* tank = chargingTank(0, 0, 0, 1.0f, 2);
  tank->setCurrentActionPoints(1);
  Unit* friendInfantry = place(kInfantry, 0, 2, 0);
  (void)friendInfantry;
  const TileSet range = PathFinder::findTilesForMovementRange(tank, true);
  const reference::FloodResult slow = reference::movementRange(tank, true);
  EXPECT_EQ(coordsOf(range), coordsOf(slow.tiles));
  EXPECT_EQ(coordsOf(tank->getChargeComp()->getOverchargeTiles()), coordsOf(slow.overcharge));
  EXPECT_EQ(range.count(map()->getTile(2, 0)), 0u);
}

TEST_F(FloodTest, WidenedRangeAddsTheRadiusAndSkipsExcludedCategories) {
  useTinyMap({{kSand, kSand, kTown, kSand, kSand, kSand, kSand}});
  Unit* unit = place(kInfantry, 0, 0, 0);
  unit->setCurrentActionPoints(1);
  // Reaches (1, 0); the radius 1 adds (2, 0).
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRangePlusOne(unit, 1, {}, false)),
            (Coords{{0, 0}, {1, 0}, {2, 0}}));
  unit->setCurrentActionPoints(6);
  // Town (category 6) excluded: the flood stops in front of it, the radius still shows it.
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRangePlusOne(unit, 1, {kTown}, false)),
            (Coords{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(PathFinder::findTilesForMovementRangePlusOne(unit, 0, {}, false).size(), 7u);
}

TEST_F(FloodTest, WidenedRangeBlocksOwnMinesOnlyWhileDisarming) {
  usePlainMap(5, 1);
  Unit* unit = place(kInfantry, 0, 0, 0);
  unit->setCurrentActionPoints(4);
  mine(0, 2, 0, false);
  // The own mine's tile is not free, but the flood passes it; while disarming it is closed.
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRangePlusOne(unit, 0, {}, false)),
            (Coords{{0, 0}, {1, 0}, {3, 0}, {4, 0}}));
  PathFinder::FLAG_DISARM_MINE = true;
  const Coords disarming = coordsOf(PathFinder::findTilesForMovementRangePlusOne(unit, 0, {}, false));
  const reference::FloodResult slow = reference::movementRangePlusOne(unit, 0, {}, false, true);
  PathFinder::FLAG_DISARM_MINE = false;
  EXPECT_EQ(disarming, (Coords{{0, 0}, {1, 0}}));
  EXPECT_EQ(disarming, coordsOf(slow.tiles));
}

TEST_F(FloodTest, NoUnitOrNoTileGivesAnEmptyRange) {
  usePlainMap(3, 1);
  EXPECT_TRUE(PathFinder::findTilesForMovementRange(nullptr, false).empty());
  Unit* offMap = place(kInfantry, 0, -1, -1);
  EXPECT_TRUE(PathFinder::findTilesForMovementRange(offMap, false).empty());
  EXPECT_TRUE(PathFinder::findTilesForMovementRangePlusOne(offMap, 1, {}, false).empty());
}

TEST_F(FloodTest, AnyBudgetFloodsAsTheReference) {
  // Small budgets flood by cost buckets; a negative or very large one goes through the ordered
  // open list. Mixed terrain with surcharges, sandstorms and a blocker make the two differ if
  // either is wrong.
  useTinyMap({{0, 0, 2, 3, 0, 1, 1, 8}, {1, 5, 2, 0, 6, 0, 8, 0}, {0, 0, 4, 0, 0, 9, 1, 2}});
  map()->getTile(3, 1)->setHasSandstorm(true);
  map()->getTile(5, 0)->setHasSandstorm(true);
  place(kEnemyInfantry, 1, 4, 1);
  reveal(0);
  Unit* unit = place(kInfantry, 0, 0, 1);
  for (const int points : {-3, 0, 1, 3, 7, 1024, 1025, 100000}) {
    SCOPED_TRACE(testing::Message() << points << " AP");
    unit->setCurrentActionPoints(points);
    EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)),
              coordsOf(reference::movementRange(unit, false).tiles));
    EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRangePlusOne(unit, 1, {kRocks}, false)),
              coordsOf(reference::movementRangePlusOne(unit, 1, {kRocks}, false, false).tiles));
  }
}

TEST_F(FloodTest, EachFloodSeesTheMapAsItIsNow) {
  // The node grid outlives a flood; nothing it learnt of a tile may carry into the next one.
  usePlainMap(6, 1);
  reveal(0);
  Unit* unit = place(kInfantry, 0, 0, 0);
  unit->setCurrentActionPoints(4);
  Unit* blocker = place(kEnemyInfantry, 1, 2, 0);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{0, 0}, {1, 0}}));
  map()->getTile(2, 0)->removeUnit(blocker);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)),
            (Coords{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  map()->getTile(1, 0)->setHasSandstorm(true);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  // A map of another shape gets a grid of its own size.
  usePlainMap(2, 5);
  Unit* other = place(kInfantry, 0, 1, 4);
  other->setCurrentActionPoints(2);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(other, false)),
            coordsOf(reference::movementRange(other, false).tiles));
}

}  // namespace
}  // namespace pathtest
