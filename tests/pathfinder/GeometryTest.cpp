/*
 * Checks the hex grid's neighbour orders, discs and distances, and the flat tile lists they are
 * stored in, on bare coordinates without a map or units. The table-driven HexNeighbours code is
 * compared with PathFinder's public functions, which act as the reference. A counted list is one
 * int vector: entry 0 holds the number of entries in use, itself included, and x, y pairs follow,
 * so n pairs give the count 1 + 2n.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "pathfinder/CountedTileList.h"
#include "pathfinder/HexNeighbours.h"
#include "pathfinder/PathFinder.h"

namespace {

using Coords = std::vector<std::pair<int, int>>;

TEST(PathFinderGeometryTest, DiscRunsRowByRowFromTheTopRow) {
  struct Case {
    int x, y, range;
    Coords disc;
  };
  // Row parity decides the columns of the adjacent rows: around (5, 4) they are 4 and 5, around
  // the odd row's (5, 5) they are 5 and 6. Range 0 yields an empty set, not the centre alone.
  const Case cases[] = {
      {5, 4, 1, {{4, 3}, {5, 3}, {4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}}},
      {5, 5, 1, {{5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 6}, {6, 6}}},
      {2, 2, 0, {}},
      {2, 2, -3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") range " << c.range);
    Coords got;
    for (const Coordinate& k : PathFinder::getTilesInRangeEx(c.x, c.y, c.range)) got.emplace_back(k.x, k.y);
    EXPECT_EQ(got, c.disc);
  }
  // Radius 2 holds the 19 tiles of the band list, ordered by row.
  const std::set<Coordinate> disc = PathFinder::getTilesInRangeEx(4, 4, 2);
  EXPECT_EQ(disc.size(), 19u);
  // With 19 = 1 + 6 + 12 distinct entries, this bound proves the disc complete: a missing tile
  // would need one from further out in its place.
  for (const Coordinate& k : disc) EXPECT_LE(PathFinder::getDistance(4, 4, k.x, k.y), 2);
}

TEST(PathFinderGeometryTest, CoordinatesOrderByRowThenColumn) {
  EXPECT_TRUE((Coordinate{9, 1} < Coordinate{0, 2}));
  EXPECT_TRUE((Coordinate{1, 2} < Coordinate{2, 2}));
  // Irreflexivity matters because std::set uses this operator to recognise duplicates.
  EXPECT_FALSE((Coordinate{2, 2} < Coordinate{2, 2}));
  EXPECT_EQ((Coordinate{3, 4}), (Coordinate{3, 4}));
}

TEST(PathFinderGeometryTest, NeighbourTablesFollowTheBandAndDiscOrders) {
  // The searches walk neighbours without building lists; the orders must be the lists' own.
  for (int y = -3; y <= 6; ++y) {
    for (int x = -2; x <= 4; ++x) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      int band[12];
      HexNeighbours::bandOrder(x, y, band);
      const std::vector<int> list = PathFinder::getTilesInRange(x, y, 1, 0);
      // Skips the count and the centre's pair, which bandOrder does not write.
      EXPECT_EQ(std::vector<int>(band, band + 12), std::vector<int>(list.begin() + 3, list.end()));
      // The step tables are compared from row 0 up only; bandOrder and rowOrder are checked on
      // negative rows too.
      if (y >= 0) {
        std::vector<int> stepped;
        for (int n = 0; n < 6; ++n) {
          stepped.push_back(x + HexNeighbours::kBandDx[y & 1][n]);
          stepped.push_back(y + HexNeighbours::kBandDy[n]);
        }
        EXPECT_EQ(stepped, std::vector<int>(band, band + 12));
      }
      int rows[12];
      HexNeighbours::rowOrder(x, y, rows);
      std::vector<int> disc;
      for (const Coordinate& c : PathFinder::getTilesInRangeEx(x, y, 1)) {
        // The disc contains its centre, rowOrder only the six neighbours.
        if (c.x == x && c.y == y) continue;
        disc.push_back(c.x);
        disc.push_back(c.y);
      }
      EXPECT_EQ(std::vector<int>(rows, rows + 12), disc);
    }
  }
}

TEST(PathFinderGeometryTest, SearchDistanceIsTheGridDistance) {
  // The searches' integer distance must never differ from the public one, on either row parity
  // and across rows below 0, where the halves truncate toward zero.
  for (int y1 = -4; y1 <= 7; ++y1) {
    for (int x1 = -3; x1 <= 5; ++x1) {
      for (int y2 = -4; y2 <= 7; ++y2) {
        for (int x2 = -3; x2 <= 5; ++x2) {
          ASSERT_EQ(HexNeighbours::distance(x1, y1, x2, y2), PathFinder::getDistance(x1, y1, x2, y2))
              << "(" << x1 << ", " << y1 << ") -> (" << x2 << ", " << y2 << ")";
        }
      }
    }
  }
  EXPECT_EQ(HexNeighbours::distance(0, 0, 65534, 65534), PathFinder::getDistance(0, 0, 65534, 65534));
}

TEST(CountedTileListTest, AddSkipsListedPairsAndKeepsTheCount) {
  std::vector<int> list{1};
  EXPECT_TRUE(CountedTileList::add(list, 3, 4));
  EXPECT_FALSE(CountedTileList::add(list, 3, 4));
  EXPECT_TRUE(CountedTileList::add(list, 4, 3));
  // Unlike add, append does not look for duplicates: (3, 4) goes in again and the count becomes 1
  // + 2 x 3 = 7.
  CountedTileList::append(list, 3, 4);
  EXPECT_EQ(list, (std::vector<int>{7, 3, 4, 4, 3, 3, 4}));
  EXPECT_TRUE(CountedTileList::contains(list, 4, 3));
  EXPECT_FALSE(CountedTileList::contains(list, 4, 4));
  Coords seen;
  CountedTileList::forEach(list, [&seen](int x, int y) { seen.emplace_back(x, y); });
  EXPECT_EQ(seen, (Coords{{3, 4}, {4, 3}, {3, 4}}));
}

TEST(CountedTileListTest, ReadersStopAtTheCountNotTheVectorSize) {
  // Spare entries beyond the count, a count beyond the vector, and an empty vector.
  const std::vector<int> spare{3, 1, 2, 9, 9};
  EXPECT_EQ(CountedTileList::size(spare), 1);
  EXPECT_FALSE(CountedTileList::contains(spare, 9, 9));
  // The count claims four pairs but the vector holds one, so size is capped by what is there.
  const std::vector<int> broken{9, 1, 2};
  EXPECT_EQ(CountedTileList::size(broken), 1);
  EXPECT_EQ(CountedTileList::size(std::vector<int>{}), 0);
  std::vector<int> empty;
  // An empty vector has no count yet; add creates it, giving 3 for one pair.
  CountedTileList::add(empty, 5, 6);
  EXPECT_EQ(empty, (std::vector<int>{3, 5, 6}));
  // A list with spare capacity is appended at its count, not at its end.
  std::vector<int> grown = spare;
  // The new pair overwrites the spare 9, 9 and the count rises from 3 to 5, while the vector keeps
  // its five entries.
  CountedTileList::append(grown, 7, 8);
  EXPECT_EQ(grown, (std::vector<int>{5, 1, 2, 7, 8}));
}

TEST(CountedTileListTest, BandListsReadAsCountedLists) {
  const std::vector<int> band = PathFinder::getTilesInRange(5, 4, 1, 0);
  EXPECT_EQ(CountedTileList::size(band), 7);
  EXPECT_TRUE(CountedTileList::contains(band, 4, 3));
  EXPECT_EQ(CountedTileList::size(PathFinder::getTilesInRange(5, 4, -1, 0)), 0);
  // A negative range still writes the count, 1, which stands for no pairs.
  EXPECT_EQ(PathFinder::getTilesInRange(5, 4, -1, 0), (std::vector<int>{1}));
}

}  // namespace
