#pragma once

// The six neighbours of a tile of the offset grid (odd rows shifted right), without building a
// tile list. Rows below 0 keep the grid's signed-remainder rule, as the band lists do.
namespace HexNeighbours {

// The first column of the neighbours in the rows above and below.
inline int rowPairStart(int x, int y) { return (y + 1) % 2 == 1 ? x - 1 : x; }

// In the order of PathFinder::getTilesInRange(x, y, 1, 0) without its centre: the row, then each
// column of the row pair, upper row first.
inline void bandOrder(int x, int y, int out[12]) {
  // Written element by element: staging the pairs in a local array and copying it made the
  // compiler read back narrow stores with wide loads, which stalls on every expansion.
  const int a = rowPairStart(x, y);
  out[0] = x - 1, out[1] = y;
  out[2] = x + 1, out[3] = y;
  out[4] = a, out[5] = y + 1;
  out[6] = a, out[7] = y - 1;
  out[8] = a + 1, out[9] = y + 1;
  out[10] = a + 1, out[11] = y - 1;
}

// bandOrder as column and row steps, by row parity (y & 1, for rows from 0): the rows above and
// below an even row start one column further left.
constexpr int kBandDx[2][6] = {{-1, 1, -1, -1, 0, 0}, {-1, 1, 0, 0, 1, 1}};
constexpr int kBandDy[6] = {0, 0, 1, -1, 1, -1};

// In the order of PathFinder::getTilesInRangeEx(x, y, 1) without its centre: by row, then column.
inline void rowOrder(int x, int y, int out[12]) {
  const int a = rowPairStart(x, y);
  out[0] = a, out[1] = y - 1;
  out[2] = a + 1, out[3] = y - 1;
  out[4] = x - 1, out[5] = y;
  out[6] = x + 1, out[7] = y;
  out[8] = a, out[9] = y + 1;
  out[10] = a + 1, out[11] = y + 1;
}

// PathFinder::getDistance in integers, for the searches' on-grid coordinates (below 65,536, where
// the float form is exact): the same value without the float conversions.
inline int distance(int x1, int y1, int x2, int y2) {
  const int q = (x2 - x1) - y2 / 2 + y1 / 2;
  const int r = y2 - y1;
  const int aq = q < 0 ? -q : q;
  const int ar = r < 0 ? -r : r;
  if ((q >= 0 && r >= 0) || (q < 0 && r < 0)) return aq + ar;
  return aq > ar ? aq : ar;
}

}  // namespace HexNeighbours
