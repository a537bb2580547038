#pragma once

#include <vector>

#include "BackgroundMap/HexTile.h"
#include "pathfinder/StepRules.h"

class SearchAccess;
class Unit;

// What one step costs the search's unit between two tile categories, before the sandstorm of
// the tile left: the entered tile's terrain cost plus the terrain-group surcharges. Worked out
// for every pair of categories once per search.
class StepTable {
 public:
  StepTable(Unit* unit, const HexTile::AccessQuery& access);

  int cost(int from, int to, const SearchAccess& cells, int fromIndex, int toIndex) const {
    if (from >= 0 && to >= 0 && from < count_ && to < count_) return table_[static_cast<size_t>(from * count_ + to)];
    return costByTile(from, to, cells, fromIndex, toIndex);
  }

  // The costs of the steps out of category from, indexed by the category entered, and how many
  // categories the row holds; null for a category outside the table, whose steps ask cost.
  const int* row(int from) const {
    return from >= 0 && from < count_ ? table_.data() + static_cast<size_t>(from * count_) : nullptr;
  }
  int count() const { return count_; }

 private:
  // Categories outside the table read the tiles, as the surcharge rule does.
  int costByTile(int from, int to, const SearchAccess& cells, int fromIndex, int toIndex) const;

  const HexTile::AccessQuery& access_;
  StepRules::Surcharges surcharges_;
  int count_ = 0;
  std::vector<int> table_;
};
