#pragma once

#include <cstdint>
#include <vector>

class HexTile;

// What a path search must know of every tile it looks at, two bytes a tile in one dense grid
// beside the map's tiles. A search reads the large tiles only where this copy says the full
// accessibility rules have something to weigh.
class TileSearchFacts {
 public:
  enum Flag : uint8_t {
    // A tile stands at the cell.
    PRESENT = 1,
    SANDSTORM = 2,
    // Units stand on the tile, occupy it or a mine lies on it: the full rules decide.
    OCCUPIED = 4,
    // The tile category does not fit in a byte: read it from the tile.
    WIDE_CATEGORY = 8,
  };
  struct Cell {
    uint8_t category = 0;
    uint8_t flags = 0;
  };

  void resize(int width, int height);
  // Copies the facts of the tile standing at (x, y); null clears the cell.
  void update(int x, int y, const HexTile* tile);

  int width() const { return width_; }
  int height() const { return height_; }
  // W x H cells indexed x + y * W; null for an empty grid.
  const Cell* cells() const { return cells_.empty() ? nullptr : cells_.data(); }

  static Cell of(const HexTile* tile);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
};
