#pragma once

#include <cstdint>
#include <vector>

#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/TileSearchFacts.h"

class HexMap;

// Answers HexTile::isAccessibleByUnit for one search's unit and options from the map's dense
// search copy wherever the tile holds nothing: the answer then depends on the tile category
// alone, so it is worked out once per category. Tiles with something on them, and units whose
// rules read more of the tile, ask the tile itself.
class SearchAccess {
 public:
  SearchAccess(const HexTile::AccessQuery& query, const HexMap* map);

  // The cell's facts; (x, y) must lie on the map's grid and index be its x + y * W.
  const TileSearchFacts::Cell& cell(int index) const { return cells_[index]; }
  // Whether the unit may enter the tile at (x, y); false where no tile stands.
  bool allows(int x, int y, int index, const HexTile* target) const {
    const TileSearchFacts::Cell& c = cells_[index];
    if ((c.flags & TileSearchFacts::PRESENT) == 0) return false;
    if (byCategory_ && (c.flags & kAskTheTile) == 0 && c.category < enterable_.size()) {
      return index == currentIndex_ ? mayStandOn_[c.category] : enterable_[c.category];
    }
    return allowsByTile(x, y, target);
  }
  // The tile's category, read from the copy unless it does not fit there.
  int category(int x, int y, int index) const {
    const TileSearchFacts::Cell& c = cells_[index];
    return (c.flags & TileSearchFacts::WIDE_CATEGORY) == 0 ? c.category : categoryByTile(x, y);
  }
  HexTile* tile(int x, int y) const;
  HexTile* tileAt(int index) const;

 private:
  static constexpr unsigned kAskTheTile = TileSearchFacts::OCCUPIED | TileSearchFacts::WIDE_CATEGORY;

  bool allowsByTile(int x, int y, const HexTile* target) const;
  int categoryByTile(int x, int y) const;

  const HexTile::AccessQuery& query_;
  const HexMap* map_;
  const TileSearchFacts::Cell* cells_;
  bool byCategory_ = false;
  // The unit's own tile is open to it whatever its terrain costs.
  int currentIndex_ = -1;
  std::vector<uint8_t> enterable_;
  std::vector<uint8_t> mayStandOn_;
};
