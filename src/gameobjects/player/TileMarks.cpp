#include "gameobjects/player/TileMarks.h"

#include "BackgroundMap/HexTile.h"

bool TileMarks::mark(const HexTile* tile) {
  if (!tile || tile->getMapPositionX() < 0 || tile->getMapPositionY() < 0) return false;
  const size_t x = static_cast<size_t>(tile->getMapPositionX());
  const size_t y = static_cast<size_t>(tile->getMapPositionY());
  if (x >= columns_.size()) columns_.resize(x + 1);
  std::vector<Mark>& column = columns_[x];
  if (y >= column.size()) column.resize(y + 1);
  Mark& slot = column[y];
  if (slot.generation == generation_ && slot.tile == tile) return false;
  slot.generation = generation_;
  slot.tile = tile;
  return true;
}

bool TileMarks::isMarked(const HexTile* tile) const {
  if (!tile || tile->getMapPositionX() < 0 || tile->getMapPositionY() < 0) return false;
  const size_t x = static_cast<size_t>(tile->getMapPositionX());
  const size_t y = static_cast<size_t>(tile->getMapPositionY());
  if (x >= columns_.size() || y >= columns_[x].size()) return false;
  const Mark& slot = columns_[x][y];
  return slot.generation == generation_ && slot.tile == tile;
}

void TileMarks::clear() {
  if (++generation_ != 0) return;
  // After four billion clears the stamps start over.
  for (std::vector<Mark>& column : columns_) column.assign(column.size(), Mark());
  generation_ = 1;
}
