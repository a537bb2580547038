/*
 * Picks a random tile around a target, with weights that depend on how many tiles of each kind
 * qualify. drawAround sorts the eligible tiles into groups, pick maps a draw to a group, and
 * indexInBand maps the draw's place in that band to a tile. The index refers to the order in which
 * the map listed the tiles, so that order affects the result too.
 */
#include "gameobjects/system/abilities/AbilityTileDraw.h"

#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "qzutil/Rand.h"

namespace {

// The tile at the draw's place within a band that starts at start and is width values wide.
int indexInBand(int d, int start, int width, int count) {
  if (width <= 1 || count <= 1) return 0;
  // Rounding gives the end tiles half a share: three tiles over 100 values get 25, 50 and 25
  // draws.
  const float at = static_cast<float>(d - start) / static_cast<float>(width - 1) * static_cast<float>(count - 1);
  return std::clamp(AbilityTileDraw::round(at), 0, count - 1);
}

}  // namespace

int AbilityTileDraw::round(float x) { return x > 0 ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f); }

AbilityTileDraw::Pick AbilityTileDraw::pick(int d, int nNeighbour, int nOuter, bool centre) {
  int outer = static_cast<int>(1.5f * static_cast<float>(nOuter));
  int neighbour = 11 * nNeighbour;
  if (!centre) {
    // Without a centre the rest is split between both bands: 1 neighbour and 4 outer tiles weigh
    // 11 and 6, half is 41, and the bands become 52 and 47. The draws 99 and 100 then hit nothing
    // and yield kNone.
    const int half = (100 - neighbour - outer) / 2;
    if (nNeighbour > 0 && nOuter > 0) {
      outer += half;
      neighbour += half;
    } else if (nNeighbour > 0) {
      neighbour = 100;
      outer = 0;
    } else {
      outer = 100;
      neighbour = 0;
    }
  }
  Pick result;
  if (d < outer) {
    result = {Where::kOuter, indexInBand(d, 0, outer, nOuter)};
  } else if (d < outer + neighbour) {
    result = {Where::kNeighbour, indexInBand(d, outer, neighbour, nNeighbour)};
  } else if (centre) {
    result = {Where::kCentre, 0};
  }
  return result;
}

HexTile* AbilityTileDraw::drawAround(HexMap& map, HexTile& target, int radius, bool withCentre,
                                     const std::function<bool(HexTile*)>& eligible, qzutil::Rand& rand) {
  // Past this radius every tile of the map has been looked at: widening further finds nothing.
  const int widest = map.getMapWidth() + map.getMapHeight();
  for (; radius <= widest; ++radius) {
    bool centre = false;
    std::vector<HexTile*> neighbours;
    std::vector<HexTile*> outer;
    for (HexTile* tile : map.getTilesInRadius(&target, radius, true)) {
      if (tile == nullptr || (tile == &target && !withCentre) || !eligible(tile)) continue;
      if (tile == &target) {
        centre = true;
      } else {
        (tile->isNeighbourOf(&target) ? neighbours : outer).push_back(tile);
      }
    }
    const size_t total = neighbours.size() + outer.size() + (centre ? 1 : 0);
    if (total == 0) continue;
    if (total == 1) return centre ? &target : !neighbours.empty() ? neighbours.front() : outer.front();
    // Each kNone costs one more draw from the generator.
    for (;;) {
      const Pick at =
          pick(rand.inRange(0, 100), static_cast<int>(neighbours.size()), static_cast<int>(outer.size()), centre);
      switch (at.where) {
        case Where::kCentre:
          return &target;
        case Where::kNeighbour:
          return neighbours[static_cast<size_t>(at.index)];
        case Where::kOuter:
          return outer[static_cast<size_t>(at.index)];
        case Where::kNone:
          break;
      }
    }
  }
  return nullptr;
}
