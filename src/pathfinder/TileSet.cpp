#include "pathfinder/TileSet.h"

#include "BackgroundMap/HexTile.h"

bool TileOrder::operator()(const HexTile* a, const HexTile* b) const {
  if (a->getMapPositionY() != b->getMapPositionY()) return a->getMapPositionY() < b->getMapPositionY();
  return a->getMapPositionX() < b->getMapPositionX();
}
