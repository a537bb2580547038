#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class HexTile;

// Orders tiles by (row, column), as Coordinate does, so that walking a set of tiles never depends
// on where the tiles happen to lie in memory.
struct TileOrder {
  bool operator()(const HexTile* a, const HexTile* b) const;
};

// A set of tiles kept as one sorted array in TileOrder: the floods hand over hundreds of tiles
// that callers only walk, which an array gives them without a node per tile.
class TileSet {
 public:
  using value_type = HexTile*;
  using const_iterator = std::vector<HexTile*>::const_iterator;
  using iterator = const_iterator;

  TileSet() = default;
  // Tiles already in TileOrder without repeats, as the floods collect them.
  static TileSet fromOrdered(std::vector<HexTile*> tiles);

  // Adds the tile at its place; false when it is already in.
  std::pair<const_iterator, bool> insert(HexTile* tile);
  const_iterator find(const HexTile* tile) const;
  size_t count(const HexTile* tile) const { return find(tile) != end() ? 1 : 0; }

  const_iterator begin() const { return tiles_.begin(); }
  const_iterator end() const { return tiles_.end(); }
  size_t size() const { return tiles_.size(); }
  bool empty() const { return tiles_.empty(); }
  void clear() { tiles_.clear(); }

  friend bool operator==(const TileSet& a, const TileSet& b) { return a.tiles_ == b.tiles_; }
  friend bool operator!=(const TileSet& a, const TileSet& b) { return !(a == b); }

 private:
  std::vector<HexTile*> tiles_;
};
