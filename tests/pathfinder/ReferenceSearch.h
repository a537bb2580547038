#pragma once

#include <vector>

class AiData;
class HexTile;
class Unit;

// A plain, slow transcription of the searches as first designed: a zeroed grid of ten ints per
// tile for every call, the open node found by scanning the bounding box of touched nodes, and
// floods over the whole reachable map. The fast searches must give the same answers.
namespace reference {

struct PathResult {
  std::vector<int> path;
  int result = 2;
  int cost = 0;
};

PathResult findPath(Unit* unit, int startX, int startY, int targetX, int targetY, bool ignoreCostLimit, int maxCost,
                    bool playerView, bool ignoreUnits, AiData* aiData, bool allowImpassable, bool avoidEnemies,
                    bool checkTarget, bool disarmMine);

struct FloodResult {
  // Sorted by (row, column).
  std::vector<HexTile*> tiles;
  std::vector<HexTile*> overcharge;
};

FloodResult movementRange(Unit* unit, bool useCharge);
FloodResult movementRangePlusOne(Unit* unit, int radius, const std::vector<int>& excludedCategories, bool useCharge,
                                 bool disarmMine);

}  // namespace reference
