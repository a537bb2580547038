/*
 * Picks a level's first faction whose suffix is not "N", scanning the players in stored order, so
 * their order in the level file decides.
 */
#include "gamedata/LevelSides.h"

#include <string>

#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"

namespace dunefront {

int firstPlayableFaction(int levelId) {
  static const std::string kNeutralSuffix = "N";
  const LevelData* level = LevelData::getLevelDataById(levelId);
  if (level == nullptr) return -1;
  for (const LevelDataPlayer& entry : level->getPlayerData()) {
    if (Utility::getFactionSuffix(entry.factionId) != kNeutralSuffix) return entry.factionId;
  }
  return -1;
}

}  // namespace dunefront
