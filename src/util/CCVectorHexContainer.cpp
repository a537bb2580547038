/*
 * Supplies the tile order behind HexTileSet and the counted copy of such a set.
 */
#include "util/CCVectorHexContainer.h"

#include "BackgroundMap/HexTile.h"

bool HexTileMapOrder::operator()(const HexTile* a, const HexTile* b) const {
  // Null sorts before any tile and equals another null, which keeps the strict ordering std::set
  // requires. Two tiles on the same place count as one.
  if (a == nullptr || b == nullptr) return a == nullptr && b != nullptr;
  if (a->getMapPositionY() != b->getMapPositionY()) return a->getMapPositionY() < b->getMapPositionY();
  return a->getMapPositionX() < b->getMapPositionX();
}

CCVectorHexContainer* CCVectorHexContainer::create(const HexTileSet& tiles) {
  auto* container = new CCVectorHexContainer();
  container->init(tiles);
  container->autorelease();
  return container;
}

bool CCVectorHexContainer::init(const HexTileSet& tiles) {
  tiles_ = tiles;
  return true;
}
