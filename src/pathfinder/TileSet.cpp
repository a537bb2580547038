/*
 * Keeps tile pointers in one array sorted by row and then column, which lets insertion, lookup and
 * the duplicate test share a binary search.
 */
#include "pathfinder/TileSet.h"

#include <algorithm>

#include "BackgroundMap/HexTile.h"

bool TileOrder::operator()(const HexTile* a, const HexTile* b) const {
  if (a->getMapPositionY() != b->getMapPositionY()) return a->getMapPositionY() < b->getMapPositionY();
  return a->getMapPositionX() < b->getMapPositionX();
}

TileSet TileSet::fromOrdered(std::vector<HexTile*> tiles) {
  TileSet set;
  set.tiles_ = std::move(tiles);
  return set;
}

std::pair<TileSet::const_iterator, bool> TileSet::insert(HexTile* tile) {
  auto at = std::lower_bound(tiles_.begin(), tiles_.end(), tile, TileOrder());
  // lower_bound gives the first tile not ordered before this one; if this one is not before it
  // either, both share a position and count as the same tile, even as different objects.
  if (at != tiles_.end() && !TileOrder()(tile, *at)) return {at, false};
  at = tiles_.insert(at, tile);
  return {at, true};
}

TileSet::const_iterator TileSet::find(const HexTile* tile) const {
  auto at = std::lower_bound(tiles_.begin(), tiles_.end(), tile, TileOrder());
  if (at != tiles_.end() && !TileOrder()(tile, *at)) return at;
  return tiles_.end();
}
