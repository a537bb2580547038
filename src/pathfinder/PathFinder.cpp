#include "pathfinder/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pathfinder/CountedTileList.h"

bool PathFinder::FLAG_DISARM_MINE = false;

int PathFinder::getDistance(int x1, int y1, int x2, int y2) {
  // Offset rows to axial coordinates: odd rows are shifted right, so each row pair moves the
  // axial column left by one. The halves truncate toward zero, as the grid's users expect.
  const float q = static_cast<float>((x2 - x1) - y2 / 2 + y1 / 2);
  const float r = static_cast<float>(y2 - y1);
  if ((q >= 0 && r >= 0) || (q < 0 && r < 0)) return static_cast<int>(std::fabs(q + r));
  return static_cast<int>(std::fmax(std::fabs(q), std::fabs(r)));
}

namespace {

// The band walk of getTilesInRange; when clipped, only columns in [0, width) and rows in
// [0, height) are kept.
std::vector<int> tilesInRange(int x, int y, int range, int minRange, bool clip, int width, int height) {
  std::vector<int> list(1, 0);
  auto add = [&list, clip, width, height](int column, int row) {
    if (clip && (column < 0 || row < 0 || column >= width || row >= height)) return;
    list.push_back(column);
    list.push_back(row);
  };
  if (range > 0 && minRange < 1) add(x, y);

  for (int c = x - range; c <= x + range; ++c) {
    if (c == x || std::abs(c - x) <= minRange) continue;
    add(c, y);
  }

  // Each step away from row y narrows the band by one column on one side: on the right when the
  // row pair is odd (shifted right), else on the left. The inner band of excluded columns
  // narrows the same way.
  int left = x - range;
  int right = x + range;
  int innerLeft = x - minRange;
  int innerRight = x + minRange;
  for (int k = 1; k <= range; ++k) {
    if ((y + k) % 2 == 1) {
      --right;
      --innerRight;
    } else {
      ++left;
      ++innerLeft;
    }
    // Rows off both edges hold nothing more: a map-wide radius would otherwise walk its whole
    // square of positions.
    if (clip && y + k >= height && y - k < 0) break;
    const int first = clip ? std::max(left, 0) : left;
    const int last = clip ? std::min(right, width - 1) : right;
    for (int c = first; c <= last; ++c) {
      if (k <= minRange && c >= innerLeft && c <= innerRight) continue;
      add(c, y + k);
      add(c, y - k);
    }
  }
  list[0] = static_cast<int>(list.size());
  return list;
}

}  // namespace

std::vector<int> PathFinder::getTilesInRange(int x, int y, int range, int minRange) {
  return tilesInRange(x, y, range, minRange, false, 0, 0);
}

std::vector<int> PathFinder::getTilesInRangeOnMap(int x, int y, int range, int minRange, int width, int height) {
  return tilesInRange(x, y, range, minRange, true, width, height);
}

std::set<Coordinate> PathFinder::getTilesInRangeEx(int x, int y, int range) {
  std::set<Coordinate> disc;
  CountedTileList::forEach(getTilesInRange(x, y, range, 0), [&disc](int cx, int cy) {
    disc.insert(Coordinate{cx, cy});
  });
  return disc;
}
