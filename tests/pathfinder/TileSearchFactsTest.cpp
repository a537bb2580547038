/*
 * Checks that the map's flat copy of search facts, a category and flags per cell, follows its
 * tiles, and that searches made after a change give answers that fit it. The tests change tiles
 * through the map or the tile itself, then read the copy with cellAt or search with findCost and
 * findTilesForMovementRange. The last test covers TileSet, the ordered container whose contents
 * coordsOf turns into comparable coordinates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileSearchFacts.h"
#include "PathWorld.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "pathfinder/TileSet.h"

namespace pathtest {
namespace {

using Coords = std::vector<std::pair<int, int>>;
using F = TileSearchFacts;

Coords coordsOf(const TileSet& tiles) {
  Coords out;
  for (HexTile* t : tiles) out.emplace_back(t->getMapPositionX(), t->getMapPositionY());
  return out;
}

class TileSearchFactsTest : public PathWorld {
 protected:
  // Cells lie row by row, so on a map 4 wide (2, 1) is cell 6. A fresh copy is returned, so call
  // this again after each change.
  F::Cell cellAt(int x, int y) { return map()->getSearchFacts().cells()[x + y * map()->getMapWidth()]; }

  // Returns -1 when no path is found, which keeps that apart from a real cost of 0.
  int findCost(Unit* unit, int tx, int ty) {
    std::vector<int> path;
    int length = 0;
    int result = 0;
    int cost = 0;
    PathFinder::findPath(unit, unit->getMapPositionX(), unit->getMapPositionY(), tx, ty, true, 0, false, false, path,
                         length, result, cost, nullptr, false, false, true);
    return result == PathFinder::RESULT_FOUND ? cost : -1;
  }
};

TEST_F(TileSearchFactsTest, CopyFollowsEveryChangeOfATile) {
  useTinyMap({{kSand, kDunes, kSand, kSand}, {kSand, kSand, kSand, kSand}});
  HexTile* tile = map()->getTile(2, 1);
  EXPECT_EQ(cellAt(1, 0).category, kDunes);
  Unit* standing = makeUnit(kInfantry, 0, -1, -1);
  Unit* occupying = makeUnit(kInfantry, 1, -1, -1);
  Unit* laid = makeUnit(kMine, 0, -1, -1);
  struct Step {
    std::string change;
    std::function<void()> apply;
    int flags;
  };
  // The steps build on each other: each set of flags includes what earlier steps left on the tile,
  // so they cannot be reordered alone. A unit, a mine and an occupying unit all show as OCCUPIED.
  const Step steps[] = {
      {"unit enters", [&] { tile->addUnit(standing); }, F::PRESENT | F::OCCUPIED},
      {"sandstorm comes", [&] { tile->setHasSandstorm(true); }, F::PRESENT | F::OCCUPIED | F::SANDSTORM},
      {"unit leaves", [&] { tile->removeUnit(standing); }, F::PRESENT | F::SANDSTORM},
      {"mine laid", [&] { tile->addMine(laid); }, F::PRESENT | F::OCCUPIED | F::SANDSTORM},
      {"mine lifted", [&] { tile->removeUnit(laid); }, F::PRESENT | F::SANDSTORM},
      {"unit occupies", [&] { tile->addUnitOccupyingTile(occupying); }, F::PRESENT | F::OCCUPIED | F::SANDSTORM},
      {"occupant goes", [&] { tile->removeUnitOccupyingTile(occupying); }, F::PRESENT | F::SANDSTORM},
      {"sandstorm passes", [&] { tile->setHasSandstorm(false); }, F::PRESENT},
  };
  EXPECT_EQ(cellAt(2, 1).flags, F::PRESENT);
  for (const Step& step : steps) {
    step.apply();
    EXPECT_EQ(cellAt(2, 1).flags, step.flags) << step.change;
    EXPECT_EQ(cellAt(2, 1).category, kSand) << step.change;
  }
  // Its neighbours keep their own facts.
  EXPECT_EQ(cellAt(1, 1).flags, F::PRESENT);
  EXPECT_EQ(cellAt(3, 1).flags, F::PRESENT);
}

TEST_F(TileSearchFactsTest, NextSearchSeesChangesMadeAfterTheCopy) {
  usePlainMap(6, 1);
  reveal(0);
  Unit* unit = place(kInfantry, 0, 0, 0);
  unit->setCurrentActionPoints(4);
  // The cost is 5 although the unit has 4 action points, so findCost is not bound by them.
  EXPECT_EQ(findCost(unit, 5, 0), 5);
  // An enemy moving in after the first search closes the row.
  Unit* enemy = place(kEnemyInfantry, 1, 2, 0);
  // The map is one row high, so there is no way round the enemy at (2, 0).
  EXPECT_EQ(findCost(unit, 5, 0), -1);
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{0, 0}, {1, 0}}));
  map()->getTile(2, 0)->removeUnit(enemy);
  // An own mine laid since: crossed, but no place for the unit to stop.
  mine(0, 3, 0, false);
  EXPECT_EQ(findCost(unit, 5, 0), 5);
  // (3, 0) is missing because of the mine, and (5, 0) because it costs 5 with 4 points to spend.
  EXPECT_EQ(coordsOf(PathFinder::findTilesForMovementRange(unit, false)), (Coords{{0, 0}, {1, 0}, {2, 0}, {4, 0}}));
  // Nor may it end its path there.
  EXPECT_EQ(findCost(unit, 3, 0), -1);
}

TEST_F(TileSearchFactsTest, ReplacedOrMissingTilesSpeakForTheirCell) {
  usePlainMap(5, 1);
  Unit* unit = place(kInfantry, 0, 0, 0);
  EXPECT_EQ(findCost(unit, 4, 0), 4);
  HexTile* gap = map()->getTile(2, 0);
  // The extra reference keeps the tile alive while it is off the map, since it is changed and put
  // back below; the release at the end balances it.
  gap->retain();
  map()->setTile(nullptr, 2, 0);
  EXPECT_EQ(cellAt(2, 0).flags, 0);
  EXPECT_EQ(findCost(unit, 4, 0), -1);
  // The tile taken out no longer writes to the cell it left.
  gap->setHasSandstorm(true);
  EXPECT_EQ(cellAt(2, 0).flags, 0);
  map()->setTile(gap, 2, 0);
  // The sandstorm set while the tile was off the map shows once it is back.
  EXPECT_EQ(cellAt(2, 0).flags, F::PRESENT | F::SANDSTORM);
  // Four steps plus one for the sandstorm at (2, 0) make 5.
  EXPECT_EQ(findCost(unit, 4, 0), 5);
  gap->release();
}

TEST_F(TileSearchFactsTest, TileSetKeepsRowThenColumnOrderWithoutRepeats) {
  usePlainMap(3, 3);
  TileSet set;
  // (2, 1) occurs twice, so six insertions add five tiles. Rows are compared first, which puts (2,
  // 0) before (0, 1).
  const Coords inserted = {{2, 1}, {0, 2}, {1, 0}, {0, 1}, {2, 1}, {2, 0}};
  int added = 0;
  for (const auto& c : inserted) added += set.insert(map()->getTile(c.first, c.second)).second ? 1 : 0;
  EXPECT_EQ(added, 5);
  EXPECT_EQ(coordsOf(set), (Coords{{1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}}));
  EXPECT_EQ(set.count(map()->getTile(0, 1)), 1u);
  EXPECT_EQ(set.count(map()->getTile(1, 1)), 0u);
  EXPECT_EQ(set.find(map()->getTile(1, 1)), set.end());
  EXPECT_EQ(*set.find(map()->getTile(2, 1)), map()->getTile(2, 1));
}

}  // namespace
}  // namespace pathtest
