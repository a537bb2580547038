#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamedata/AbilityData.h"
#include "gamedata/AnimationRecord.h"
#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

namespace dunefront {

// Sheet name -> index -> sprite frame name. Lives for one file: the level layers of that file
// name their frames by index.
using SpriteSheetTable = std::map<std::string, std::map<int, std::string>>;

// The body of the "UNIT" chunk.
struct UnitChunk {
  std::vector<std::string> categories;
  std::vector<std::vector<bool>> blockMovement;
  int minRandomDmg = 0;
  int maxRandomDmg = 0;
  std::string destroyedSpriteSheet;
  int maxRangeDmg = 0;
  std::vector<UnitData> templates;

  template <class V>
  void fields(V& v) {
    v.strList("categories", categories);
    if constexpr (V::kReading) v.addUnitCategories(static_cast<int>(categories.size()));
    v.boolMatrix("blockMovement", blockMovement);
    v.i32("minRandomDmg", minRandomDmg);
    v.i32("maxRandomDmg", maxRandomDmg);
    v.str("destroyedSpriteSheet", destroyedSpriteSheet);
    v.i32("maxRangeDmg", maxRangeDmg);
    v.templates("templates", templates);
  }
};

// Everything one level data file holds, chunk by chunk. The reader fills it completely before
// any table changes, so a damaged file leaves the tables as they were; the compiler builds one
// from the text sources and writes it.
struct LevelFileContents {
  bool hasSprites = false;
  SpriteSheetTable sheets;
  bool hasAnimations = false;
  std::vector<AnimationRecord> animations;
  bool hasTiles = false;
  std::vector<TileCategoryData> tiles;
  bool hasUnits = false;
  UnitChunk units;
  bool hasFactions = false;
  std::vector<FactionData> factions;
  bool hasCampaigns = false;
  std::vector<CampaignData> campaigns;
  bool hasAbilities = false;
  std::vector<AbilityData> abilities;
};

}  // namespace dunefront
