#include "gameobjects/player/SquadData.h"

#include <algorithm>

void SquadData::addSquadMember(Unit* unit) {
  if (!unit || std::find(members_.begin(), members_.end(), unit) != members_.end()) return;
  members_.push_back(unit);
}

void SquadData::removeSquadMember(Unit* unit) {
  members_.erase(std::remove(members_.begin(), members_.end(), unit), members_.end());
}
