#pragma once

#include <set>
#include <vector>

#include "pathfinder/Coordinate.h"
#include "pathfinder/TileSet.h"

class AiData;
class Unit;

// Searches over the hex map. The distance and the band of tiles around a tile are pure grid
// geometry and do not look at the map.
class PathFinder {
 public:
  // Search outcomes.
  static constexpr int RESULT_FOUND = 1;
  static constexpr int RESULT_NOT_FOUND = 2;

  // Set only while the mine-clearing component plans its moves: the unit's own mines then block
  // every tile, not only the target.
  static bool FLAG_DISARM_MINE;

  // Hex distance of two tiles of the offset grid (odd rows shifted right).
  static int getDistance(int x1, int y1, int x2, int y2);

  // Element 0 is the list's length, 1 + 2n, followed by the n (column, row) pairs whose distance d
  // from (x, y) satisfies minRange < d <= range: the centre first (range > 0, minRange < 1), then
  // row y left to right, then for k = 1..range each column of the row pair y + k, y - k. The
  // positions are not clipped to the map.
  static std::vector<int> getTilesInRange(int x, int y, int range, int minRange);
  // The same list without the positions outside a map of width x height, in the same order.
  static std::vector<int> getTilesInRangeOnMap(int x, int y, int range, int minRange, int width, int height);

  // The disc of radius range around (x, y), centre included for range >= 1, in row order.
  static std::set<Coordinate> getTilesInRangeEx(int x, int y, int range);

  // Cheapest path of the unit on HexMap::currentMap. result is RESULT_FOUND or RESULT_NOT_FOUND.
  // On success path holds the (column, row) pairs from the first step to the target (the start
  // excluded) and pathLength their int count; on failure path is empty and pathLength 0. cost is
  // the movement cost without danger; a path refused by maxCost keeps its cost.
  static void findPath(Unit* unit, int startX, int startY, int targetX, int targetY, bool ignoreCostLimit, int maxCost,
                       bool playerView, bool ignoreUnits, std::vector<int>& path, int& pathLength, int& result,
                       int& cost, AiData* aiData, bool allowImpassable, bool avoidEnemies, bool checkTarget);

  // Cheapest path to the target unit's tile or one of its six neighbours (strictly lower cost wins).
  static void getPathToTarget(Unit* unit, Unit* target, bool ignoreCostLimit, int maxCost, std::vector<int>& path,
                              int& pathLength, int& result, int& cost, AiData* aiData);

  // Tiles the unit can reach this turn, its own tile included. With useCharge the tiles reached
  // only by overcharging are handed to the unit's ChargeComponent.
  static TileSet findTilesForMovementRange(Unit* unit, bool useCharge);

  // The movement range widened by radius around every reachable tile; neighbours whose tile
  // category index is listed in excludedCategories are never entered.
  static TileSet findTilesForMovementRangePlusOne(Unit* unit, int radius, std::vector<int> excludedCategories,
                                                  bool useCharge);
};
