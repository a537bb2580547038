/*
 * Fills a square table with the cost of each step between two tile categories, so that a search
 * looks steps up instead of working them out; pairs outside the table are priced from the two
 * tiles themselves.
 */
#include "pathfinder/StepTable.h"

#include "gamedata/TileCategoryData.h"
#include "pathfinder/SearchAccess.h"

StepTable::StepTable(Unit* unit, const HexTile::AccessQuery& access) : access_(access), surcharges_(unit) {
  count_ = static_cast<int>(dunefront::sTileCategoryData.size());
  table_.resize(static_cast<size_t>(count_) * static_cast<size_t>(count_));
  for (int from = 0; from < count_; ++from) {
    for (int to = 0; to < count_; ++to) {
      // Row from, column to: with 10 categories, the step from 2 to 3 lies in slot 23.
      table_[static_cast<size_t>(from * count_ + to)] =
          access.movementCost(to) + surcharges_.between(from, to, nullptr, nullptr);
    }
  }
}

int StepTable::costByTile(int, int to, const SearchAccess& cells, int fromIndex, int toIndex) const {
  const HexTile* fromTile = cells.tileAt(fromIndex);
  const HexTile* toTile = cells.tileAt(toIndex);
  // Without both tiles no surcharge can be worked out, so the terrain cost stands alone.
  if (fromTile == nullptr || toTile == nullptr) return access_.movementCost(to);
  return access_.movementCost(to) + surcharges_.between(fromTile, toTile);
}
