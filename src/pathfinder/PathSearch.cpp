#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/ChargeAccess.h"
#include "pathfinder/DangerRings.h"
#include "pathfinder/HexNeighbours.h"
#include "pathfinder/PathFinder.h"
#include "pathfinder/SearchGrid.h"
#include "pathfinder/StepRules.h"

namespace {

// Ranking surcharge of a step that only allowImpassable lets through.
constexpr int kImpassablePenalty = 100;

void notFound(std::vector<int>& path, int& pathLength, int& result) {
  path.clear();
  pathLength = 0;
  result = PathFinder::RESULT_NOT_FOUND;
}

}  // namespace

void PathFinder::findPath(Unit* unit, int startX, int startY, int targetX, int targetY, bool ignoreCostLimit,
                          int maxCost, bool playerView, bool ignoreUnits, std::vector<int>& path, int& pathLength,
                          int& result, int& cost, AiData* aiData, bool allowImpassable, bool avoidEnemies,
                          bool checkTarget) {
  notFound(path, pathLength, result);
  cost = 0;
  if (startX == targetX && startY == targetY) {
    result = RESULT_FOUND;
    return;
  }
  HexMap* map = HexMap::currentMap;
  if (unit == nullptr || map == nullptr) {
    cocos2d::log("Path search: %s", unit == nullptr ? "no unit" : "no map");
    return;
  }
  HexTile* target = map->getTile(targetX, targetY);
  if (checkTarget && target != nullptr &&
      !target->isAccessibleByUnit(unit, playerView, ignoreUnits, target, allowImpassable, false)) {
    return;
  }
  SearchGrid* grid = SearchGrid::begin(map);
  if (grid == nullptr || !grid->onGrid(startX, startY)) {
    cocos2d::log("Path search from (%d, %d): off the map", startX, startY);
    return;
  }
  // Near-target candidates beside the map's edge lie off it; they are never reached.
  if (!grid->onGrid(targetX, targetY)) return;
  if (aiData != nullptr && avoidEnemies) DangerRings::add(*grid, aiData);

  const StepRules::Surcharges surcharges(unit);
  const HexTile::AccessQuery access(unit, playerView, ignoreUnits, allowImpassable, FLAG_DISARM_MINE);
  const int startIndex = grid->indexOf(startX, startY);
  const int targetIndex = grid->indexOf(targetX, targetY);
  SearchNode& start = grid->node(startIndex);
  grid->close(startIndex);
  start.h = HexNeighbours::distance(startX, startY, targetX, targetY);
  start.tile = map->getTile(startX, startY);
  if (start.tile != nullptr) {
    start.tileIndex = start.tile->getTileIndex();
    start.sandstorm = start.tile->getHasSandstorm();
  }

  int x = startX;
  int y = startY;
  while (true) {
    // The grid never reallocates during a search, so the reference stays valid while the
    // neighbours are written.
    const SearchNode& here = grid->at(x, y);
    HexTile* current = here.tile;
    const int hereIndex = grid->indexOf(x, y);
    const int leaveCost = here.sandstorm ? 1 : 0;
    int around[12];
    HexNeighbours::bandOrder(x, y, around);
    for (int n = 0; current != nullptr && n < 12; n += 2) {
      const int nx = around[n];
      const int ny = around[n + 1];
      if (!grid->onGrid(nx, ny)) continue;
      const int index = grid->indexOf(nx, ny);
      if (grid->isSettled(index)) continue;
      SearchNode& node = grid->node(index);
      if (node.accessible == SearchNode::UNKNOWN) {
        HexTile* tile = map->getTile(nx, ny);
        if (tile == nullptr || !tile->isAccessibleByUnit(access, target)) {
          grid->refuse(index);
          continue;
        }
        node.accessible = SearchNode::YES;
        node.tile = tile;
        node.tileIndex = tile->getTileIndex();
        node.sandstorm = tile->getHasSandstorm();
        node.terrainCost = access.movementCost(node.tileIndex);
        node.danger += StepRules::mineDanger(tile);
      }
      int danger = node.danger;
      int step = node.terrainCost + surcharges.between(here.tileIndex, node.tileIndex, current, node.tile);
      if (step < 0) danger += kImpassablePenalty;
      step += leaveCost;
      const int g = here.g + step + danger;
      const int steps = here.steps + 1;
      if (node.state == SearchNode::OPEN && g > node.g) continue;
      if (node.state == SearchNode::OPEN && g == node.g && steps >= node.steps) continue;
      if (node.state == SearchNode::UNSEEN) node.h = HexNeighbours::distance(nx, ny, targetX, targetY);
      node.state = SearchNode::OPEN;
      node.g = g;
      node.parent = hereIndex;
      node.dangerSum = here.dangerSum + danger;
      node.steps = steps;
      grid->push(nx, ny, g + node.h);
    }
    if (!grid->popOpen(x, y)) return;
    grid->close(grid->indexOf(x, y));
    if (x == targetX && y == targetY) break;
  }

  const SearchNode& end = grid->at(targetX, targetY);
  cost =
      ChargeAccess::hasOverchargeTile(unit, targetX, targetY) ? unit->getCurrentActionPoints() : end.g - end.dangerSum;
  if (!ignoreCostLimit && cost > maxCost) return;

  const int stepCount = end.steps;
  path.assign(static_cast<size_t>(2 * stepCount), 0);
  int index = targetIndex;
  for (int i = stepCount - 1; i >= 0; --i) {
    path[static_cast<size_t>(2 * i)] = grid->xOf(index);
    path[static_cast<size_t>(2 * i + 1)] = grid->yOf(index);
    index = grid->node(index).parent;
  }
  pathLength = 2 * stepCount;
  result = RESULT_FOUND;
}

void PathFinder::getPathToTarget(Unit* unit, Unit* target, bool ignoreCostLimit, int maxCost, std::vector<int>& path,
                                 int& pathLength, int& result, int& cost, AiData* aiData) {
  notFound(path, pathLength, result);
  cost = 10000;
  if (unit == nullptr || target == nullptr) return;
  const std::vector<int> around = getTilesInRange(target->getMapPositionX(), target->getMapPositionY(), 1, 0);
  CountedTileList::forEach(around, [&](int cx, int cy) {
    std::vector<int> candidate;
    int length = 0;
    int found = RESULT_NOT_FOUND;
    int candidateCost = 0;
    findPath(unit, unit->getMapPositionX(), unit->getMapPositionY(), cx, cy, ignoreCostLimit, maxCost, true, false,
             candidate, length, found, candidateCost, aiData, false, false, true);
    if (found == RESULT_FOUND && candidateCost < cost) {
      path.swap(candidate);
      pathLength = length;
      result = found;
      cost = candidateCost;
    }
  });
}
