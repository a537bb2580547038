#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"

void HexMap::refreshSearchFacts(const HexTile* tile) {
  if (tile == nullptr) return;
  const int x = tile->getMapPositionX();
  const int y = tile->getMapPositionY();
  // A tile replaced in the grid no longer speaks for its cell.
  if (getTile(x, y) == tile) searchFacts_.update(x, y, tile);
}

void HexTile::refreshSearchFacts() const {
  // Only the running map is searched, and only its tiles are sure to have a live map.
  if (map_ != nullptr && map_ == HexMap::currentMap) map_->refreshSearchFacts(this);
}
