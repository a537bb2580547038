#pragma once

#include <set>

class HexTile;

// Orders tiles by (row, column), as Coordinate does, so that walking a set of tiles never depends
// on where the tiles happen to lie in memory.
struct TileOrder {
  bool operator()(const HexTile* a, const HexTile* b) const;
};

using TileSet = std::set<HexTile*, TileOrder>;
