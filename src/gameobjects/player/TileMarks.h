#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class HexTile;

// Membership of tiles in one list in constant time, without hashing or allocating once warm: a
// stamp per map position that a clear invalidates by advancing the generation. A refresh of
// what a side sees runs for every tile its units enter, so it must not pay per tile.
class TileMarks {
 public:
  // Marks the tile; false when it was marked already (or is null or off the grid).
  bool mark(const HexTile* tile);
  bool isMarked(const HexTile* tile) const;
  void clear();

 private:
  struct Mark {
    uint32_t generation = 0;
    // Tiles of another map at the same position are not mistaken for this one.
    const HexTile* tile = nullptr;
  };

  // Grows the grid to hold (x, y), keeping every stamp where it was.
  void reach(size_t x, size_t y);

  // One dense grid, x * rows_ + y: a mark is one load, not a column's vector and then its slot.
  std::vector<Mark> marks_;
  size_t columns_ = 0;
  size_t rows_ = 0;
  uint32_t generation_ = 1;
};
