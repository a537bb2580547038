/*
 * Turns the units recorded in an AiData into danger on the search grid, walking its slots and
 * adding falling rings that sum where they overlap.
 */
#include "pathfinder/CountedTileList.h"
#include "pathfinder/DangerRings.h"

#include <vector>

#include "gameobjects/player/AiData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "pathfinder/SearchGrid.h"

namespace DangerRings {

void add(SearchGrid& grid, AiData* aiData) {
  // Returning before the clearing leaves the grid's earlier danger in place.
  if (aiData == nullptr) return;
  grid.clearDanger();
  for (int i = 0; i < aiData->getWidth(); ++i) {
    for (int j = 0; j < aiData->getHeight(); ++j) {
      Unit* unit = aiData->getUnit(i, j);
      if (unit == nullptr) continue;
      const int sight = unit->getSightRange();
      // Sight -1 still gives one ring of 20; below that none remains.
      if (sight < -1) continue;
      for (int k = 1; k <= sight + 2; ++k) {
        // The band of the first ring also lists the centre, which lies at distance 0.
        CountedTileList::forEach(PathFinder::getTilesInRange(i, j, k, k - 1), [&](int x, int y) {
          if ((x != i || y != j) && grid.onGrid(x, y)) grid.danger(grid.indexOf(x, y)) += 20 * (sight + 3 - k);
        });
      }
    }
  }
}

}  // namespace DangerRings
