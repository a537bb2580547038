#pragma once

#include <vector>

// Searches over the hex map. The distance and the band of tiles around a tile are pure grid
// geometry and do not look at the map.
class PathFinder {
 public:
  // Hex distance of two tiles of the offset grid (odd rows shifted right).
  static int getDistance(int x1, int y1, int x2, int y2);

  // Element 0 is the list's length, 1 + 2n, followed by the n (column, row) pairs whose distance d
  // from (x, y) satisfies minRange < d <= range: the centre first (range > 0, minRange < 1), then
  // row y left to right, then for k = 1..range each column of the row pair y + k, y - k. The
  // positions are not clipped to the map.
  static std::vector<int> getTilesInRange(int x, int y, int range, int minRange);
};
