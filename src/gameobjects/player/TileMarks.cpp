/*
 * Remembers which tiles were marked since the last clear, in a flat grid that grows on demand. A
 * slot counts only if both its generation and its tile pointer match, so clear just advances the
 * generation and old stamps lapse without being touched. Marking may enlarge the grid through
 * reach, while asking never does.
 */
#include "gameobjects/player/TileMarks.h"

#include <algorithm>

#include "BackgroundMap/HexTile.h"

bool TileMarks::mark(const HexTile* tile) {
  if (!tile || tile->getMapPositionX() < 0 || tile->getMapPositionY() < 0) return false;
  const size_t x = static_cast<size_t>(tile->getMapPositionX());
  const size_t y = static_cast<size_t>(tile->getMapPositionY());
  if (x >= columns_ || y >= rows_) reach(x, y);
  Mark& slot = marks_[x * rows_ + y];
  if (slot.generation == generation_ && slot.tile == tile) return false;
  slot.generation = generation_;
  slot.tile = tile;
  return true;
}

bool TileMarks::isMarked(const HexTile* tile) const {
  if (!tile || tile->getMapPositionX() < 0 || tile->getMapPositionY() < 0) return false;
  const size_t x = static_cast<size_t>(tile->getMapPositionX());
  const size_t y = static_cast<size_t>(tile->getMapPositionY());
  if (x >= columns_ || y >= rows_) return false;
  const Mark& slot = marks_[x * rows_ + y];
  return slot.generation == generation_ && slot.tile == tile;
}

void TileMarks::reach(size_t x, size_t y) {
  const size_t columns = std::max(columns_, x + 1);
  const size_t rows = std::max(rows_, y + 1);
  // The index depends on the row count, so columns are copied one by one: with 4 rows (2, 1) is
  // slot 9, with 6 rows it is slot 13.
  std::vector<Mark> grown(columns * rows);
  for (size_t c = 0; c < columns_; ++c) {
    std::copy_n(marks_.begin() + static_cast<std::ptrdiff_t>(c * rows_), rows_,
                grown.begin() + static_cast<std::ptrdiff_t>(c * rows));
  }
  marks_.swap(grown);
  columns_ = columns;
  rows_ = rows;
}

void TileMarks::clear() {
  if (++generation_ != 0) return;
  // After four billion clears the stamps start over.
  marks_.assign(marks_.size(), Mark());
  // Blank slots carry generation 0, so the current one must not be 0.
  generation_ = 1;
}
