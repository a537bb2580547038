#pragma once

#include <vector>

namespace battlefield {

// What the map benchmarks start from: the built resource tree (DF_RES_DIR, else "res") on the
// search paths with its HUD sheet, the shipped tables, and a level of the given size for two
// players, of the given terrain rows (rows[y][x]) or else all of category 0.
void loadBenchLevel(int levelId, int width, int height, const std::vector<std::vector<int>>& rows = {});

}  // namespace battlefield
