#pragma once

#include <string>

#include "SkeletonDemand.h"

namespace contentlint {

// The skeletons the compiled level data names, read from the process-wide tables as the game fills
// them, with what each reader of a record asks of its file: unit sockets, deaths and their spawn
// reversal, propellers, weapon fire, impacts and area impacts, and the fly-overs of the abilities.
class DataSkeletons {
 public:
  // Loads level_tiles.dat, level_units.dat and level.dat of dataDir into the tables; false with the
  // file that was missing or refused.
  static bool loadCompiled(const std::string& dataDir, std::string& error);
  // Walks sUnitData and sAbilityData.
  static SkeletonDemands collect();
  // "gfx/Fire.json" and "Fire.json" play the animation "Fire".
  static std::string animationName(const std::string& file);
};

}  // namespace contentlint
