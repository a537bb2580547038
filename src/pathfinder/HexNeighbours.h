#pragma once

// The six neighbours of a tile of the offset grid (odd rows shifted right), without building a
// tile list. Rows below 0 keep the grid's signed-remainder rule, as the band lists do.
namespace HexNeighbours {

// The first column of the neighbours in the rows above and below.
inline int rowPairStart(int x, int y) { return (y + 1) % 2 == 1 ? x - 1 : x; }

// In the order of PathFinder::getTilesInRange(x, y, 1, 0) without its centre: the row, then each
// column of the row pair, upper row first.
inline void bandOrder(int x, int y, int out[12]) {
  const int a = rowPairStart(x, y);
  const int pairs[12] = {x - 1, y, x + 1, y, a, y + 1, a, y - 1, a + 1, y + 1, a + 1, y - 1};
  for (int i = 0; i < 12; ++i) out[i] = pairs[i];
}

// In the order of PathFinder::getTilesInRangeEx(x, y, 1) without its centre: by row, then column.
inline void rowOrder(int x, int y, int out[12]) {
  const int a = rowPairStart(x, y);
  const int pairs[12] = {a, y - 1, a + 1, y - 1, x - 1, y, x + 1, y, a, y + 1, a + 1, y + 1};
  for (int i = 0; i < 12; ++i) out[i] = pairs[i];
}

}  // namespace HexNeighbours
