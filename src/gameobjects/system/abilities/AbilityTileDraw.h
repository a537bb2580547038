#pragma once

#include <functional>

class HexMap;
class HexTile;

namespace qzutil {
class Rand;
}

// The random destination of the spawn and the drop: the eligible tiles around a target split into
// the target itself, its neighbours and the tiles further out, and one draw of 0..100 on the
// game's generator cut into weighted bands. Replays repeat these draws, so the number and order
// of draws is part of the rule.
class AbilityTileDraw {
 public:
  enum class Where { kNone, kOuter, kNeighbour, kCentre };

  // Where a draw lands; kNone draws again.
  struct Pick {
    Where where = Where::kNone;
    int index = 0;
  };

  // The band a draw d (0..100) falls in, for nNeighbour neighbours, nOuter outer tiles and an
  // eligible centre or not.
  static Pick pick(int d, int nNeighbour, int nOuter, bool centre);
  // Halves away from zero.
  static int round(float x);

  // The eligible tiles within radius of the target (the target itself only when withCentre),
  // widening the radius while none qualifies; one tile is taken without a draw. Null, with no
  // draw taken, once the circle covers the whole map without an eligible tile.
  static HexTile* drawAround(HexMap& map, HexTile& target, int radius, bool withCentre,
                             const std::function<bool(HexTile*)>& eligible, qzutil::Rand& rand);
};
