/*
 * Checks what a small hex map returns when asked for neighbours, tiles in a radius, lines,
 * segments, connected terrain and ordered tile sets. Each test builds its map through the fixture,
 * looks tiles up by column and row, and turns the returned pointers into position pairs. Whole
 * lists can then be compared with literals, so the order of a result is tested as well as its
 * contents. Rows count upwards from 0, and odd rows sit half a tile further right than even ones,
 * which is why many cases come in pairs.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MapFixture.h"
#include "util/CCVectorHexContainer.h"

namespace {

using Position = std::pair<int, int>;
using Positions = std::vector<Position>;

// Keeps the order and any duplicates of the list. Each entry is dereferenced, so a list with a
// null tile must not be passed in.
Positions positionsOf(const std::vector<HexTile*>& tiles) {
  Positions out;
  for (const HexTile* t : tiles) out.emplace_back(t->getMapPositionX(), t->getMapPositionY());
  return out;
}

// A missing tile becomes {-99, -99}, a position no tile of these maps has, so an absent neighbour
// can be compared and printed like any other.
Position positionOf(const HexTile* tile) {
  if (tile == nullptr) return {-99, -99};
  return {tile->getMapPositionX(), tile->getMapPositionY()};
}

class MapTileSetsTest : public battlefield::MapFixture {
 protected:
  // ASSERT_NE cannot be used here because it returns without a value. The callers therefore repeat
  // the null check with ASSERT_NE before they use the map.
  HexMap* map7x6() {
    HexMap* map = buildTinyMap(7, 6);
    EXPECT_NE(map, nullptr);
    return map;
  }
};

// Directions run clockwise from the left: 0 left, 1 upper left, 2 upper right, 3 right, 4 lower
// right, 5 lower left.
TEST_F(MapTileSetsTest, NeighboursFollowTheRowParity) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  const Position none{-99, -99};
  struct Case {
    const char* label;
    Position tile;
    Position n[6];
  };
  // In an even row the diagonal neighbours lie in columns x-1 and x, in an odd row in x and x+1.
  // Direction 1 thus leads from (3, 2) to (2, 3), but from (3, 3) to (3, 4).
  const Case cases[] = {
      {"even row", {3, 2}, {{2, 2}, {2, 3}, {3, 3}, {4, 2}, {3, 1}, {2, 1}}},
      {"odd row", {3, 3}, {{2, 3}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {3, 2}}},
      {"lower left corner", {0, 0}, {none, none, {0, 1}, {1, 0}, none, none}},
      {"odd row at the right edge", {6, 1}, {{5, 1}, {6, 2}, none, none, none, {6, 0}}},
      {"top row, odd", {2, 5}, {{1, 5}, none, none, {3, 5}, {3, 4}, {2, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HexTile* tile = map->getTile(c.tile.first, c.tile.second);
    ASSERT_NE(tile, nullptr);
    for (int d = 0; d < 6; ++d) {
      HexTile* neighbour = tile->getNeighbour(d);
      EXPECT_EQ(positionOf(neighbour), c.n[d]) << "direction " << d;
      // Indices above 5 wrap round, so 6 means 0 again. This must hold for absent neighbours too,
      // hence the check before the null test.
      EXPECT_EQ(tile->getNeighbour(d + 6), neighbour) << "direction " << d + 6;
      if (neighbour == nullptr) continue;
      EXPECT_TRUE(tile->isNeighbourOf(neighbour));
      EXPECT_TRUE(neighbour->isNeighbourOf(tile));
      EXPECT_EQ(tile->getDirection(neighbour), d);
      EXPECT_EQ(neighbour->getDirection(tile), HexMap::getOppositDirection(d));
      EXPECT_EQ(tile->getDirectionExt(neighbour), d);
    }
    // Negative indices do not wrap: -1 gives no tile, not direction 5.
    EXPECT_EQ(tile->getNeighbour(-1), nullptr);
    EXPECT_FALSE(tile->isNeighbourOf(tile));
    EXPECT_EQ(tile->getDirection(tile), -1);
    EXPECT_EQ(tile->getDirection(nullptr), -1);
  }
}

// getDirectionExt also knows tiles two straight steps away, while getDirection and isNeighbourOf
// stop at one. Going twice in direction 1 from (3, 2) passes (2, 3) and ends at (2, 4), because
// the column shifts only on leaving the even row.
TEST_F(MapTileSetsTest, DirectionsReachTwoStepsAndOppositesWrap) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  HexTile* tile = map->getTile(3, 2);
  EXPECT_EQ(tile->getDirectionExt(map->getTile(1, 2)), 0);
  EXPECT_EQ(tile->getDirectionExt(map->getTile(5, 2)), 3);
  EXPECT_EQ(tile->getDirectionExt(map->getTile(2, 4)), 1);
  EXPECT_EQ(tile->getDirectionExt(map->getTile(4, 0)), 4);
  EXPECT_EQ(tile->getDirection(map->getTile(1, 2)), -1);
  // Three steps along the row is already too far, even though the direction is plain.
  EXPECT_EQ(tile->getDirectionExt(map->getTile(6, 2)), -1);
  EXPECT_FALSE(tile->isNeighbourOf(map->getTile(1, 2)));
  const int opposite[] = {3, 4, 5, 0, 1, 2};
  for (int d = 0; d < 6; ++d) EXPECT_EQ(HexMap::getOppositDirection(d), opposite[d]);
  // Unlike getNeighbour, getOppositDirection does not wrap 6 to 0; it answers -1 for anything
  // outside 0 to 5.
  EXPECT_EQ(HexMap::getOppositDirection(6), -1);
  EXPECT_EQ(HexMap::getOppositDirection(-1), -1);
}

TEST_F(MapTileSetsTest, GetTileRefusesPositionsOffTheMap) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  for (const Position& p : Positions{{-1, 0}, {0, -1}, {7, 0}, {0, 6}, {7, 6}}) {
    EXPECT_EQ(map->getTile(p.first, p.second), nullptr) << p.first << "," << p.second;
  }
  HexTile* kept = map->getTile(2, 2);
  // Storing a tile off the map must change nothing: the tile stays where it was and the map does
  // not grow.
  map->setTile(kept, 9, 9);
  EXPECT_EQ(map->getTile(2, 2), kept);
  EXPECT_EQ(map->getMapWidth(), 7);
  EXPECT_EQ(map->getMapHeight(), 6);
}

TEST_F(MapTileSetsTest, RadiusKeepsTheRangeOrderOnTheMap) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  // The order is the centre, its own row from left to right, then column by column the tile above
  // and the tile below.
  EXPECT_EQ(positionsOf(map->getTilesInRadius(map->getTile(3, 2), 1, true)),
            (Positions{{3, 2}, {2, 2}, {4, 2}, {2, 3}, {2, 1}, {3, 3}, {3, 1}}));
  EXPECT_EQ(positionsOf(map->getTilesInRadius(map->getTile(3, 2), 1, false)),
            (Positions{{2, 2}, {4, 2}, {2, 3}, {2, 1}, {3, 3}, {3, 1}}));
  // At the corner the order stays the same and the positions with a negative column or row drop
  // out.
  EXPECT_EQ(positionsOf(map->getTilesInRadius(map->getTile(0, 0), 1, true)), (Positions{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_TRUE(map->getTilesInRadius(map->getTile(3, 2), 0, false).empty());
  EXPECT_TRUE(map->getTilesInRadius(nullptr, 2, true).empty());
  // 1 + 6 + 12 = 19 tiles. Radius 2 around (3, 2) needs columns 1 to 5 and rows 0 to 4, so the
  // edge clips none.
  EXPECT_EQ(map->getTilesInRadius(map->getTile(3, 2), 2, true).size(), 19u);
}

// A face picks one of three axes, and faces f and f + 3 share it. getTilesInLine alternates
// between the two sides, one step at a time, so both faces give the same list;
// getTilesInLineAndOrder runs end to end, so they give reversed ones. Face 9 is not wrapped to 3
// but uses the row, like face 4.
TEST_F(MapTileSetsTest, LinesWalkBothWaysAndStopAtTheEdge) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  HexTile* centre = map->getTile(3, 2);
  struct Case {
    int face;
    Positions line;     // getTilesInLine, count 2, with centre
    Positions ordered;  // getTilesInLineAndOrder, count 2, with centre
  };
  const Case cases[] = {
      {0, {{3, 2}, {2, 3}, {3, 1}, {2, 4}, {4, 0}}, {{4, 0}, {3, 1}, {3, 2}, {2, 3}, {2, 4}}},
      {1, {{3, 2}, {2, 2}, {4, 2}, {1, 2}, {5, 2}}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
      {2, {{3, 2}, {3, 3}, {2, 1}, {4, 4}, {2, 0}}, {{4, 4}, {3, 3}, {3, 2}, {2, 1}, {2, 0}}},
      {3, {{3, 2}, {2, 3}, {3, 1}, {2, 4}, {4, 0}}, {{2, 4}, {2, 3}, {3, 2}, {3, 1}, {4, 0}}},
      {4, {{3, 2}, {2, 2}, {4, 2}, {1, 2}, {5, 2}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {5, {{3, 2}, {3, 3}, {2, 1}, {4, 4}, {2, 0}}, {{2, 0}, {2, 1}, {3, 2}, {3, 3}, {4, 4}}},
      {9, {{3, 2}, {2, 2}, {4, 2}, {1, 2}, {5, 2}}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face);
    EXPECT_EQ(positionsOf(map->getTilesInLine(centre, 2, c.face, true)), c.line);
    EXPECT_EQ(positionsOf(map->getTilesInLineAndOrder(centre, 2, c.face, true)), c.ordered);
    // Works because the centre, when asked for, comes first in this list.
    Positions withoutCentre = c.line;
    withoutCentre.erase(withoutCentre.begin());
    EXPECT_EQ(positionsOf(map->getTilesInLine(centre, 2, c.face, false)), withoutCentre);
  }
  // From the left edge the left walk ends at once; the other keeps going.
  EXPECT_EQ(positionsOf(map->getTilesInLine(map->getTile(0, 2), 3, 1, true)),
            (Positions{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
  EXPECT_EQ(positionsOf(map->getTilesInLineAndOrder(map->getTile(0, 2), 3, 4, false)),
            (Positions{{1, 2}, {2, 2}, {3, 2}}));
  EXPECT_TRUE(map->getTilesInLine(nullptr, 3, 1, true).empty());
}

TEST_F(MapTileSetsTest, SegmentsListTilesInWalkingOrder) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  struct Case {
    const char* label;
    Position from, to;
    Positions tiles;
  };
  const Case cases[] = {
      // The samples step one tile radius from the start; the end tile is listed only when one
      // of them reaches it: four tiles along, the last sample stops short of the end tile.
      {"along a row to the right", {0, 2}, {4, 2}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
      {"along a row to the left", {4, 2}, {0, 2}, {{4, 2}, {3, 2}, {2, 2}, {1, 2}}},
      {"to a neighbour", {3, 2}, {4, 2}, {{3, 2}, {4, 2}}},
      {"to itself", {3, 2}, {3, 2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<HexTile*> tiles =
        map->getTilesFromTo(map->getTile(c.from.first, c.from.second), map->getTile(c.to.first, c.to.second));
    EXPECT_EQ(positionsOf(tiles), c.tiles);
  }
  // The end tile is not demanded here. isNeighbourOf is false for a tile and itself, so the loop
  // catches a tile listed twice in a row as well as a gap.
  const std::vector<HexTile*> diagonal = map->getTilesFromTo(map->getTile(0, 0), map->getTile(3, 5));
  ASSERT_FALSE(diagonal.empty());
  EXPECT_EQ(positionOf(diagonal.front()), Position(0, 0));
  for (size_t i = 1; i < diagonal.size(); ++i) {
    EXPECT_TRUE(diagonal[i]->isNeighbourOf(diagonal[i - 1])) << "step " << i << " skips a tile";
  }
  EXPECT_TRUE(map->getTilesFromTo(nullptr, map->getTile(1, 1)).empty());
}

TEST_F(MapTileSetsTest, FloodFillCollectsTheConnectedTerrain) {
  // Category 1 forms an L of five tiles and one separate tile.
  const std::vector<std::vector<int>> rows = {
      {0, 1, 0, 0, 1},
      {0, 1, 0, 0, 0},
      {0, 1, 1, 1, 0},
      {0, 0, 0, 0, 0},
  };
  HexMap* map = buildTinyMap(5, 4, rows);
  ASSERT_NE(map, nullptr);
  std::vector<HexTile*> area;
  map->getAllBorderingTilesOfSameType(map->getTile(1, 0), area);
  const Positions found = positionsOf(area);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found.front(), Position(1, 0));
  // Only the start tile has a fixed place, so the rest is compared as a set. A set hides
  // duplicates, which is why the size is checked separately.
  EXPECT_EQ(std::set<Position>(found.begin(), found.end()),
            (std::set<Position>{{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}}));
  EXPECT_EQ(found.size(), 5u);

  // Tiles already listed are neither listed again nor crossed.
  std::vector<HexTile*> blocked = {map->getTile(1, 1)};
  // (1, 1) is the only tile of the same category next to (1, 0), so with it blocked the fill ends
  // after the start tile.
  map->getAllBorderingTilesOfSameType(map->getTile(1, 0), blocked);
  EXPECT_EQ(positionsOf(blocked), (Positions{{1, 1}, {1, 0}}));
}

TEST_F(MapTileSetsTest, TileSetsOrderByRowThenColumn) {
  HexMap* map = map7x6();
  ASSERT_NE(map, nullptr);
  HexTileSet tiles;
  for (const Position& p : Positions{{5, 3}, {0, 4}, {2, 0}, {6, 0}, {1, 3}})
    tiles.insert(map->getTile(p.first, p.second));
  CCVectorHexContainer* holder = CCVectorHexContainer::create(tiles);
  // Emptied before the holder is read, so the holder's list must not depend on the caller's set.
  tiles.clear();
  EXPECT_EQ(positionsOf(std::vector<HexTile*>(holder->getVector().begin(), holder->getVector().end())),
            (Positions{{2, 0}, {6, 0}, {1, 3}, {5, 3}, {0, 4}}));
  // A second init replaces the content: one tile remains, not six.
  EXPECT_TRUE(holder->init({map->getTile(1, 1)}));
  EXPECT_EQ(holder->getVector().size(), 1u);
}

}  // namespace
