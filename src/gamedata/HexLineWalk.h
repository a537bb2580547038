#pragma once

#include <cstdlib>

#include "gamedata/Utility.h"

namespace dunefront {

// Walks the hex grid from (ox, oy) towards (tx, ty) one neighbouring tile per step, in integer
// arithmetic only, so sight and fire lines agree bit for bit on every machine. visit(x, y) sees
// each tile reached after the origin and returns false to end the walk there. The origin itself
// is never visited; an origin equal to the target visits nothing.
template <class Visit>
void walkHexLine(int ox, int oy, int tx, int ty, Visit&& visit) {
  const int dx = (tx - ox) + (ty & 1) - (oy & 1);
  const int dy = ty - oy;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const int a = std::abs(2 * dx);
  const int b = std::abs(dy);
  int e = -2 * a;
  int cx = ox;
  int cy = oy;
  // A line takes at most 2 * (a + b) steps (vertical lines zigzag); the bound only guards
  // against coordinates so large that the error terms overflow.
  int stepsLeft = 2 * (a + b) + 2;
  while ((cx != tx || cy != ty) && stepsLeft-- > 0) {
    if (e >= 0) {
      Utility::getNextTile(cx, cy, -sx, sy);
      e -= 3 * (a + b);
    } else {
      const int e2 = e + 3 * b;
      if (e2 > -a) {
        Utility::getNextTile(cx, cy, sx, sy);
        e = e2 - 3 * a;
      } else if (e2 < -3 * a) {
        Utility::getNextTile(cx, cy, sx, -sy);
        e = e2 + 3 * a;
      } else {
        cx += sx;
        e = e2 + 3 * b;
      }
    }
    if (!visit(cx, cy)) return;
  }
}

}  // namespace dunefront
