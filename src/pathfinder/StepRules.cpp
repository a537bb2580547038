/*
 * Prices the step from one tile to another and answers which tiles a unit can stop on and how far
 * its points reach. Surcharges reads the category table once in its constructor, and between then
 * needs only lookups. The free functions keep no state and read the unit or tile on each call.
 */
#include "pathfinder/StepRules.h"

#include <algorithm>

#include "BackgroundMap/HexTile.h"
#include "gamedata/TileCategoryData.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/units/Unit.h"

namespace StepRules {

Surcharges::Surcharges(Unit* unit) : air_(isAirCategory(unit)) {
  if (air_) return;
  const std::vector<dunefront::TileCategoryData>& table = dunefront::sTileCategoryData;
  group_.resize(table.size());
  enter_.resize(table.size());
  exit_.resize(table.size());
  int minEnter = 0;
  int minExit = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    // A group is named by the first category with the same terrain, so terrains A, B, A give
    // groups 0, 1, 0. The scan ends at i at the latest.
    size_t first = 0;
    while (table[first].terrain != table[i].terrain) ++first;
    group_[i] = static_cast<int>(first);
    enter_[i] = table[i].enterCost;
    exit_[i] = table[i].exitCost;
    minEnter = std::min(minEnter, enter_[i]);
    minExit = std::min(minExit, exit_[i]);
  }
  // The two minima may come from categories that no single step joins, so this is a lower bound
  // and not necessarily a sum that occurs.
  lowest_ = minEnter + minExit;
}

int Surcharges::between(const HexTile* from, const HexTile* to) const {
  if (air_) return 0;
  const int a = from->getTileIndex();
  const int b = to->getTileIndex();
  const int count = static_cast<int>(group_.size());
  if (a < 0 || b < 0 || a >= count || b >= count) {
    // A tile outside the table reads category 0's record, as the tile itself does.
    const dunefront::TileCategoryData* fromData = from->getTileData();
    const dunefront::TileCategoryData* toData = to->getTileData();
    if (fromData == nullptr || toData == nullptr || fromData->terrain == toData->terrain) return 0;
    return toData->enterCost + fromData->exitCost;
  }
  return group_[static_cast<size_t>(a)] == group_[static_cast<size_t>(b)]
             ? 0
             : enter_[static_cast<size_t>(b)] + exit_[static_cast<size_t>(a)];
}

bool isAirCategory(Unit* unit) { return unit != nullptr && unit->getCategoryString() == "UNIT_CAT_AIR"; }

int mineDanger(const HexTile* tile) {
  Unit* mine = tile->getMine();
  if (mine == nullptr || mine->getMineComp() == nullptr) return 0;
  return mine->getMineComp()->isDetected() && !mine->getIsMyTurn() ? 20 : 0;
}

bool isFree(Unit* unit, const HexTile* tile) {
  for (Unit* standing : tile->getUnits()) {
    // Hidden units do not make the tile count as taken.
    if (standing != nullptr && !standing->getIsHidden()) return false;
  }
  if (unit->getLayer() == 7) {
    Unit* mine = tile->getMine();
    if (mine != nullptr && mine->getPlayer() == unit->getPlayer()) return false;
  }
  return true;
}

int budget(Unit* unit) {
  const int points = unit->getCurrentActionPoints();
  // With 8 action points and 5 fuel the budget is 5.
  if (unit->consumesFuel() && unit->getCurrentFuel() < points) return unit->getCurrentFuel();
  return points;
}

int lowestTerrainCost(Unit* unit) {
  int lowest = 0;
  bool any = false;
  const int count = static_cast<int>(dunefront::sTileCategoryData.size());
  for (int category = 0; category < count; ++category) {
    const int cost = unit->getMovementCost(category);
    // A cost of -1 marks a category the unit cannot enter and must not become the minimum. Costs
    // -1, 3, 2 give 2; if no category can be entered the result is 0.
    if (cost == -1) continue;
    lowest = any ? std::min(lowest, cost) : cost;
    any = true;
  }
  return lowest;
}

}  // namespace StepRules
