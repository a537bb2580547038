#pragma once

#include <algorithm>
#include <vector>

#include "BackgroundMap/HexTile.h"
#include "pathfinder/PathFinder.h"

// Tile helpers shared by the position search's files.
namespace dunefront {
namespace aitiles {

inline bool contains(const std::vector<HexTile*>& tiles, const HexTile* tile) {
  return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

inline int distance(const HexTile* a, const HexTile* b) {
  return PathFinder::getDistance(a->getMapPositionX(), a->getMapPositionY(), b->getMapPositionX(),
                                 b->getMapPositionY());
}

}  // namespace aitiles
}  // namespace dunefront
