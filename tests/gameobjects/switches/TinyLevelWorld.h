#pragma once

#include <vector>

#include "SwitchWorld.h"

namespace switchtest {

// Terrain categories of the shipped tile table.
enum Terrain { kSand = 0, kWater = 5, kCliff = 9 };

// The switch world moved onto a small level compiled in the test, for terrain that level 90001
// does not hold where a test needs it.
class TinyLevelWorld : public SwitchWorld {
 protected:
  // Sand everywhere but at the given tiles; rows[y][x] as the level compiler takes them. The
  // tables are reloaded, so template changes come after this call.
  void useLevel(int width, int height, const std::vector<std::pair<Spot, int>>& terrain);
};

}  // namespace switchtest
