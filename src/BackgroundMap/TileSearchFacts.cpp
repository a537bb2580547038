/*
 * Keeps a compact copy of the tile properties a search needs; the copy changes when update is
 * called, not by itself.
 */
#include "BackgroundMap/TileSearchFacts.h"

#include "BackgroundMap/HexTile.h"

void TileSearchFacts::resize(int width, int height) {
  // One bad dimension zeroes both, so the bounds check in update rejects every position.
  width_ = width > 0 && height > 0 ? width : 0;
  height_ = width > 0 && height > 0 ? height : 0;
  cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Cell());
}

void TileSearchFacts::update(int x, int y, const HexTile* tile) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cells_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)] = of(tile);
}

TileSearchFacts::Cell TileSearchFacts::of(const HexTile* tile) {
  Cell cell;
  if (tile == nullptr) return cell;
  cell.flags = PRESENT;
  const int category = tile->getTileIndex();
  if (category >= 0 && category <= 0xff) {
    cell.category = static_cast<uint8_t>(category);
  } else {
    // The category byte stays 0 here and means nothing without this flag.
    cell.flags |= WIDE_CATEGORY;
  }
  if (tile->getHasSandstorm()) cell.flags |= SANDSTORM;
  if (tile->holdsAnything()) cell.flags |= OCCUPIED;
  return cell;
}
