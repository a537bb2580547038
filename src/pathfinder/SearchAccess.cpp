/*
 * Works out once per tile category whether one unit may enter it, so that most looks need no tile.
 * Where the category does not decide, the question goes to the tile itself. The query and the map
 * are held by reference and pointer, so both have to outlive the object.
 */
#include "pathfinder/SearchAccess.h"

#include "BackgroundMap/HexMap.h"
#include "gamedata/TileCategoryData.h"
#include "gameobjects/units/Unit.h"

SearchAccess::SearchAccess(const HexTile::AccessQuery& query, const HexMap* map)
    : query_(query), map_(map), cells_(map->getSearchFacts().cells()) {
  // A silent run limits the unit to some terrain through a rule of its own; the tile answers.
  byCategory_ = query.unit != nullptr && query.unit->getRunSilentComp() == nullptr;
  if (!byCategory_) return;
  const std::vector<dunefront::TileCategoryData>& table = dunefront::sTileCategoryData;
  enterable_.resize(table.size());
  mayStandOn_.resize(table.size());
  for (size_t c = 0; c < table.size(); ++c) {
    const bool open = query.ownerIsAI || !table[c].humanImpassable;
    // Movement cost is left out here: a category with cost -1 can be closed to entering and still
    // be open as the unit's own tile.
    mayStandOn_[c] = open;
    enterable_[c] = open && (query.ignoreTerrain || query.movementCost(static_cast<int>(c)) != -1);
  }
  const HexTile* current = query.currentTile;
  // If this fails, currentIndex_ stays -1, which matches no cell.
  if (current != nullptr && map->getTile(current->getMapPositionX(), current->getMapPositionY()) == current) {
    currentIndex_ = current->getMapPositionX() + current->getMapPositionY() * map->getMapWidth();
  }
}

int SearchAccess::categoryByTile(int x, int y) const {
  const HexTile* t = tile(x, y);
  return t != nullptr ? t->getTileIndex() : 0;
}

HexTile* SearchAccess::tile(int x, int y) const { return map_->getTile(x, y); }

// With a width of 10, index 23 is column 3, row 2.
HexTile* SearchAccess::tileAt(int index) const {
  const int width = map_->getMapWidth();
  return width > 0 ? map_->getTile(index % width, index / width) : nullptr;
}

bool SearchAccess::allowsByTile(int x, int y, const HexTile* target) const {
  HexTile* t = map_->getTile(x, y);
  return t != nullptr && t->isAccessibleByUnit(query_, target);
}
