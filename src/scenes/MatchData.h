#pragma once

#include <vector>

namespace dunefront {

// The data a match reads before its scene is built, until the game loading scene loads it step
// by step: the level file (once per run), the sprite sheets the units draw from, the tile, unit
// and animation tables, a check that the level names only templates those tables hold, and the
// global and in-game sounds.
class MatchData {
 public:
  // False with a log line when any of the data is missing or refused.
  static bool loadLevel(int levelId);
  // The same without the sounds, drawing from the given sheets only.
  static bool loadLevelTables(int levelId, const std::vector<const char*>& sheets);
  // The sheets a match draws from: tiles and markers, ground decals, both armies, flags and their
  // wave frames, barriers, explosions and wrecks.
  static const std::vector<const char*>& matchSheets();
};

}  // namespace dunefront
