/*
 * Scans a path's tiles for units, judging each occupied tile by its first unit and stopping at the
 * first one that settles the answer.
 */
#include "BackgroundMap/HexTile.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"

namespace dunefront {

bool Utility::pathBlockedByPlanes(Path* path) {
  const int size = path ? path->getPathSize() : 0;
  for (int i = 0; i < size; ++i) {
    const HexTile* tile = path->getTileAt(i);
    if (tile == nullptr || !tile->hasUnits()) continue;
    if (tile->getFirstUnit()->getAirplaneComp() == nullptr) return false;
  }
  // Reached when no first unit lacked an airplane component, which includes a null or empty path
  // and one with no units on it.
  return true;
}

bool Utility::pathBlockedHiddenUnits(Path* path, Unit* unit) {
  if (path == nullptr || unit == nullptr) return false;
  for (int i = 0; i < path->getPathSize(); ++i) {
    const HexTile* tile = path->getTileAt(i);
    Unit* first = tile && tile->hasUnits() ? tile->getFirstUnit() : nullptr;
    if (first && first->getPlayer() != unit->getPlayer() && first->getIsHiddenByMechanic(false, unit->getPlayer())) {
      return true;
    }
  }
  return false;
}

}  // namespace dunefront
