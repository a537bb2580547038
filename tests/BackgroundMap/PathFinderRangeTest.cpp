/*
 * Checks the hex arithmetic of PathFinder on plain column and row numbers, without building a map.
 * Range lists come back as flat integers, which a helper turns into pairs before they are compared
 * with literal lists, with a counting formula and with getDistance. The clipped variant is then
 * measured against the plain one, so the tests of the plain list carry that check too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "pathfinder/PathFinder.h"

namespace {

using Positions = std::vector<std::pair<int, int>>;

// Element 0 holds the length of the whole list, itself included, and the x, y pairs follow. Seven
// tiles make 15 integers, so the list starts with 15.
Positions positionsOf(const std::vector<int>& list) {
  Positions out;
  for (size_t i = 1; i + 1 < list.size(); i += 2) out.emplace_back(list[i], list[i + 1]);
  return out;
}

// From (4, 4) to (7, 9) five steps up and to the right reach (6, 9), since the column grows only
// on leaving an odd row; one more step along the row makes 6.
TEST(PathFinderRangeTest, DistanceOnTheOffsetGrid) {
  struct Case {
    int x1, y1, x2, y2, distance;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1}, {0, 0, 1, 1, 2}, {0, 1, 0, 0, 1}, {0, 0, 2, 0, 2}, {3, 3, 0, 0, 5},
      {5, 5, 5, 5, 0}, {2, 1, 3, 2, 1}, {2, 1, 2, 2, 1}, {2, 1, 1, 2, 2}, {4, 4, 7, 9, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
    EXPECT_EQ(PathFinder::getDistance(c.x1, c.y1, c.x2, c.y2), c.distance);
    EXPECT_EQ(PathFinder::getDistance(c.x2, c.y2, c.x1, c.y1), c.distance);
  }
}

TEST(PathFinderRangeTest, BandsListCentreThenRowThenRowPairs) {
  struct Case {
    const char* label;
    int x, y, range, minRange;
    Positions expected;
  };
  const Case cases[] = {
      {"even row, radius 1", 5, 4, 1, 0, {{5, 4}, {4, 4}, {6, 4}, {4, 5}, {4, 3}, {5, 5}, {5, 3}}},
      {"odd row, radius 1", 5, 5, 1, 0, {{5, 5}, {4, 5}, {6, 5}, {5, 6}, {5, 4}, {6, 6}, {6, 4}}},
      {"radius 0 lists none", 3, 3, 0, 0, {}},
      {"negative range lists none", 3, 3, -2, 0, {}},
      {"minimum at the range lists none", 3, 3, 2, 2, {}},
      {"off the map is kept", 0, 0, 1, 0, {{0, 0}, {-1, 0}, {1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<int> list = PathFinder::getTilesInRange(c.x, c.y, c.range, c.minRange);
    // An empty result still holds its length, so it is {1} and reading element 0 is valid.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0], static_cast<int>(list.size()));
    EXPECT_EQ(positionsOf(list), c.expected);
  }
}

// The lower bound is exclusive and the upper one inclusive: range 2 with minimum 1 leaves just the
// ring at distance 2, which has 12 tiles.
TEST(PathFinderRangeTest, RingBandHoldsExactlyTheTilesBetweenTheBounds) {
  const std::vector<int> list = PathFinder::getTilesInRange(5, 5, 2, 1);
  const Positions tiles = positionsOf(list);
  ASSERT_EQ(tiles.size(), 12u);
  EXPECT_EQ(Positions(tiles.begin(), tiles.begin() + 4), (Positions{{3, 5}, {7, 5}, {4, 6}, {4, 4}}));
  for (const auto& t : tiles) EXPECT_EQ(PathFinder::getDistance(5, 5, t.first, t.second), 2);
}

// A disc of radius r has 3r(r + 1) tiles besides its centre. Range 2 with minimum 1 gives 18 - 6 =
// 12; range 1 with minimum 0 gives 6 plus the centre, 7.
TEST(PathFinderRangeTest, CountsMatchTheDiscFormulaAndDistances) {
  for (int y : {4, 5, 1, 0}) {
    for (int range = 0; range <= 4; ++range) {
      for (int minRange = -1; minRange <= range; ++minRange) {
        SCOPED_TRACE(testing::Message() << "y " << y << " range " << range << " min " << minRange);
        const Positions tiles = positionsOf(PathFinder::getTilesInRange(6, y, range, minRange));
        const int inner = minRange >= 0 ? 3 * minRange * (minRange + 1) : 0;
        // Range 0 lists nothing, not even the centre, and a minimum of 1 or more leaves the centre
        // out.
        const int centre = (range > 0 && minRange < 1) ? 1 : 0;
        EXPECT_EQ(static_cast<int>(tiles.size()), 3 * range * (range + 1) - inner + centre);
        std::vector<std::pair<int, int>> seen;
        for (const auto& t : tiles) {
          const int d = PathFinder::getDistance(6, y, t.first, t.second);
          // Rows below 0 lie off every map; there the distance's halves round toward zero.
          if (t.second >= 0 && !(t.first == 6 && t.second == y)) {
            EXPECT_GT(d, minRange);
            EXPECT_LE(d, range);
          }
          // The count alone would not notice one tile listed twice while another is absent.
          EXPECT_EQ(std::count(seen.begin(), seen.end(), t), 0) << "listed twice";
          seen.push_back(t);
        }
      }
    }
  }
}

// The map's own list is the plain one without what lies off the map, in the same order, however
// far the radius reaches past the edges or wherever the centre stands.
TEST(PathFinderRangeTest, TheMapsListIsThePlainListClippedInOrder) {
  constexpr int kWidth = 7;
  constexpr int kHeight = 5;
  struct Case {
    int x, y, range, minRange;
  };
  // Covers centres beyond each edge, radii larger than the whole map, an empty result and a
  // negative minimum.
  const Case cases[] = {{3, 2, 2, 0},  {0, 0, 3, 0},  {6, 4, 3, 1}, {3, 2, 12, 0}, {0, 4, 12, 2},
                        {-2, 1, 4, 0}, {3, -3, 5, 0}, {9, 7, 6, 1}, {2, 3, 0, 0},  {5, 1, 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") range " << c.range << " min " << c.minRange);
    Positions expected;
    for (const auto& t : positionsOf(PathFinder::getTilesInRange(c.x, c.y, c.range, c.minRange))) {
      if (t.first >= 0 && t.second >= 0 && t.first < kWidth && t.second < kHeight) expected.push_back(t);
    }
    const std::vector<int> clipped = PathFinder::getTilesInRangeOnMap(c.x, c.y, c.range, c.minRange, kWidth, kHeight);
    EXPECT_EQ(positionsOf(clipped), expected);
    // The length in element 0 must be that of the clipped list, not of the plain one.
    EXPECT_EQ(clipped.front(), static_cast<int>(clipped.size()));
  }
}

}  // namespace
