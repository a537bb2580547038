#pragma once

#include <string>
#include <vector>

#include "MatchRun.h"
#include "WritableDir.h"

class GameScene;

namespace savetest {


// A running match as its savegame holds it, with the stream position after each section.
struct Written {
  std::string bytes;
  std::vector<int> sectionEnds;
  // Where section n (1 to 19) starts.
  size_t start(int section) const { return section == 1 ? 0 : static_cast<size_t>(sectionEnds[section - 2]); }
  size_t end(int section) const { return static_cast<size_t>(sectionEnds[section - 1]); }
  std::string section(int n) const { return bytes.substr(start(n), end(n) - start(n)); }
};
Written write(GameScene* scene, int version = 7);

// Pass-and-play of two computer sides that watch each other.
e2e::MatchOptions computerMatch(int levelId = 90001, int mode = 2);
// The same, resumed from the savegame of the level.
e2e::MatchOptions resumed(e2e::MatchOptions options);

// Replaces the level's savegame in slot 0 with the bytes.
void putSavegame(int levelId, const std::string& bytes);

// Log lines that report a refused savegame.
int refusals(const std::vector<std::string>& lines);

// Big-endian int32 at the offset.
void putInt32(std::string& bytes, size_t offset, int value);

}  // namespace savetest
