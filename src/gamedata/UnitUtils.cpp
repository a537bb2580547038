/*
 * Sorts a faction's reinforcement templates by price and turns hexagon facings around.
 */
#include "gamedata/UnitUtils.h"

#include <algorithm>
#include <climits>

#include "gamedata/FactionData.h"
#include "gamedata/UnitData.h"

namespace dunefront {

namespace {
int priceOf(int templateId) {
  const UnitData* unit = UnitData::get(templateId);
  return unit ? unit->price : INT_MAX;
}
}  // namespace

std::vector<int> UnitUtils::getMultiplayerReinforcements(int factionId) {
  const FactionData* faction = FactionData::get(factionId);
  if (!faction) return {};
  // The list is copied so that sorting leaves the faction table in its own order.
  std::vector<int> list = faction->reinforcements;
  std::sort(list.begin(), list.end(), compareMultiplayerReinforcements);
  return list;
}

bool UnitUtils::compareMultiplayerReinforcements(int templateA, int templateB) {
  return priceOf(templateA) < priceOf(templateB);
}

int UnitUtils::getOppositeDirection(int direction) {
  if (direction < 0 || direction > 5) return FACE_DIRECTION_NONE;
  // Opposite sides lie three steps apart: 1 gives 4, and 4 gives 7 % 6 = 1.
  return (direction + 3) % 6;
}

}  // namespace dunefront
