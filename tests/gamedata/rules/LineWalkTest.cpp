/*
 * Pins down the geometry and number rules that game logic builds on: walking a line over hex
 * tiles, stepping to a neighbour, turning a floating-point value into an int, and comparing
 * layers. The hex grid is stored as plain columns and rows, so which column a diagonal step
 * reaches depends on whether the row is odd or even. The line tests combine fixed paths with a
 * sweep over many targets that checks each step against that neighbour rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "gamedata/HexLineWalk.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/Utility.h"

namespace {

using Tiles = std::vector<std::pair<int, int>>;

// Returning true tells the walk to go on, so this collects the full path, without the origin.
Tiles walk(int ox, int oy, int tx, int ty) {
  Tiles visited;
  dunefront::walkHexLine(ox, oy, tx, ty, [&](int x, int y) {
    visited.emplace_back(x, y);
    return true;
  });
  return visited;
}

struct WalkCase {
  int ox, oy, tx, ty;
  Tiles expected;
};

// The path may be longer than the shortest route. From (10,10) to (10,14) four steps would do, but
// the walk visits six tiles, taking both (9,11) and (10,11) in row 11 and both tiles in row 13.
TEST(LineWalk, VisitsTheTilesOfTheLineInOrder) {
  const WalkCase cases[] = {
      {10, 10, 10, 14, {{9, 11}, {10, 11}, {10, 12}, {9, 13}, {10, 13}, {10, 14}}},
      {10, 10, 15, 10, {{11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}}},
      {10, 10, 7, 12, {{9, 10}, {9, 11}, {8, 11}, {7, 11}, {8, 12}, {7, 12}}},
      {3, 3, 0, 0, {{3, 2}, {2, 2}, {1, 1}, {0, 1}, {0, 0}}},
  };
  for (const WalkCase& c : cases) {
    EXPECT_EQ(walk(c.ox, c.oy, c.tx, c.ty), c.expected)
        << "(" << c.ox << "," << c.oy << ") -> (" << c.tx << "," << c.ty << ")";
  }
}

TEST(LineWalk, EveryStepIsANeighbourAndTheWalkEndsOnTheTarget) {
  for (int ty = 0; ty < 12; ++ty) {
    for (int tx = 0; tx < 12; ++tx) {
      // A walk to its own origin visits nothing, which would trip the check for a non-empty path
      // below.
      if (tx == 5 && ty == 6) continue;
      const Tiles visited = walk(5, 6, tx, ty);
      ASSERT_FALSE(visited.empty());
      EXPECT_EQ(visited.back(), std::make_pair(tx, ty));
      std::pair<int, int> previous{5, 6};
      for (const auto& step : visited) {
        const int px = previous.first, py = previous.second;
        // The shift is 1 on odd rows and 0 on even ones. From (4,5) the lower tiles are (4,6) and
        // (5,6); from (4,4) they are (3,5) and (4,5).
        const int shift = py & 1;
        const std::vector<std::pair<int, int>> around = {{px - 1, py},         {px + shift - 1, py + 1},
                                                         {px + shift, py + 1}, {px + 1, py},
                                                         {px + shift, py - 1}, {px + shift - 1, py - 1}};
        EXPECT_NE(std::find(around.begin(), around.end(), step), around.end())
            << "to (" << tx << "," << ty << "): (" << step.first << "," << step.second << ") after (" << px << "," << py
            << ")";
        previous = step;
      }
    }
  }
}

TEST(LineWalk, StopsWhereTheVisitorSaysAndNeverVisitsTheOrigin) {
  Tiles visited;
  dunefront::walkHexLine(10, 10, 15, 10, [&](int x, int y) {
    visited.emplace_back(x, y);
    // The tile that makes the visitor return false has already been recorded, so (12,10) is the
    // last entry.
    return x < 12;
  });
  EXPECT_EQ(visited, (Tiles{{11, 10}, {12, 10}}));
  EXPECT_TRUE(walk(4, 4, 4, 4).empty());
}

struct StepCase {
  int x, y, dx, dy;
  int ex, ey;
};

// With dx 1 or -1 the step is diagonal and the sign of dy picks the row; its size is ignored, so 7
// moves one row. With dx 0 the sign of dy picks the column instead.
TEST(NextTile, MovesOneTileByRowParity) {
  const StepCase cases[] = {
      // Diagonal right: odd rows shift the column, even rows keep it.
      {4, 5, 1, -1, 5, 4},
      {4, 5, 1, 1, 5, 6},
      {4, 4, 1, -1, 4, 3},
      {4, 4, 1, 7, 4, 5},
      // Diagonal left: even rows shift the column, odd rows keep it.
      {4, 4, -1, -1, 3, 3},
      {4, 4, -1, 1, 3, 5},
      {4, 5, -1, -1, 4, 4},
      {4, 5, -1, 2, 4, 6},
      // Along the row.
      {4, 4, 0, -1, 3, 4},
      {4, 5, 0, 1, 5, 5},
      {4, 5, 0, 3, 5, 5},
      // Anything else stays.
      {4, 4, 2, 1, 4, 4},
      {4, 5, -2, -1, 4, 5},
  };
  for (const StepCase& c : cases) {
    // getNextTile changes its first two arguments in place, so it works on copies of the case.
    int x = c.x, y = c.y;
    dunefront::Utility::getNextTile(x, y, c.dx, c.dy);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.ex, c.ey))
        << "(" << c.x << "," << c.y << ") by (" << c.dx << "," << c.dy << ")";
  }
}

// A plain cast of NaN or an out-of-range value to int is undefined in C++, which is why these
// results are fixed here. 2147483646.5 is still in range, so it is truncated, not raised to
// INT_MAX.
TEST(RuleTrunc, TruncatesTowardZeroSaturatesAndSendsNanToZero) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int> cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.0, 0},
      {std::nan(""), 0},
      {inf, INT_MAX},
      {-inf, INT_MIN},
      {3.0e9, INT_MAX},
      {-3.0e9, INT_MIN},
      {2147483647.0, INT_MAX},
      {-2147483648.0, INT_MIN},
      {2147483646.5, 2147483646},
  };
  for (const auto& c : cases) EXPECT_EQ(dunefront::ruleTrunc(c.first), c.second) << c.first;
  EXPECT_EQ(dunefront::ruleTrunc(std::numeric_limits<float>::quiet_NaN()), 0);
}

// Not plain equality: 7 and 10 match in either order, while 12 matches itself and neither of them.
TEST(LayerRule, GroundAndLandedAircraftShareALayer) {
  EXPECT_TRUE(dunefront::Utility::isLayerEqual(7, 10));
  EXPECT_TRUE(dunefront::Utility::isLayerEqual(10, 7));
  EXPECT_TRUE(dunefront::Utility::isLayerEqual(12, 12));
  EXPECT_FALSE(dunefront::Utility::isLayerEqual(7, 12));
  EXPECT_FALSE(dunefront::Utility::isLayerEqual(10, 12));
}

}  // namespace
