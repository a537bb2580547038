/*
 * Runs an A* search between two tiles, and repeats it over a target unit's tile and neighbours to
 * find the cheapest approach. Nodes, states and the open heap live in the shared SearchGrid, which
 * begin resets, so one search has to end before the next starts. A tile's facts are copied into
 * its node on the first look and reused on later ones. Danger is added to g to steer the route and
 * also summed apart, so that it can be taken out of the reported cost.
 */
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
#include "pathfinder/SearchAccess.h"
#include "pathfinder/SearchGrid.h"
#include "pathfinder/StepRules.h"
#include "pathfinder/StepTable.h"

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
  // Standing on the target counts as found, with an empty path and cost 0, even without a unit or
  // a map.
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
  // Refusing a closed target here spares a search that would spread over everything reachable
  // before giving up.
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
  // When this is false the danger array may still hold an earlier search's values, so it is not
  // read below.
  const bool withDanger = aiData != nullptr && avoidEnemies;
  if (withDanger) DangerRings::add(*grid, aiData);

  const HexTile::AccessQuery access(unit, playerView, ignoreUnits, allowImpassable, FLAG_DISARM_MINE);
  const SearchAccess cells(access, map);
  const StepTable steps(unit, access);
  const int width = grid->width();
  const int stride = grid->pathStride();
  uint8_t* state = grid->beginPathStates();
  PathNode* nodes = grid->pathNodes();
  const int startIndex = grid->pathIndexOf(startX, startY);
  const int targetIndex = grid->pathIndexOf(targetX, targetY);
  HexTile* startTile = map->getTile(startX, startY);
  // A cell without a tile has no neighbours to walk to.
  if (startTile == nullptr) return;
  // Path nodes keep the values of earlier searches. The start's g, steps and dangerSum are read
  // before any step writes them, so they must be zeroed here.
  PathNode& start = nodes[startIndex];
  start = PathNode();
  start.h = HexNeighbours::distance(startX, startY, targetX, targetY);
  start.parent = -1;
  start.category = startTile->getTileIndex();
  start.sandstorm = startTile->getHasSandstorm();
  state[startIndex] = SearchGrid::PATH_CLOSED;

  // The six neighbours as steps through the padded grid, by row parity. Looked at in any order,
  // they would give the same search: each look touches its own node, and the heap orders what
  // they push.
  using HexNeighbours::kBandDx;
  using HexNeighbours::kBandDy;
  // Index distances in the padded grid: on a map 10 wide the stride is 12, so the cell one row
  // down in the same column lies 12 further on.
  int offsets[2][6];
  for (int parity = 0; parity < 2; ++parity) {
    for (int n = 0; n < 6; ++n) offsets[parity][n] = kBandDy[n] * stride + kBandDx[parity][n];
  }
  const int categories = steps.count();

  int nextX = startX;
  int nextY = startY;
  int nextIndex = startIndex;
  while (true) {
    // Fixed for this expansion; the pop at its end writes the next node's into the next* values.
    const int x = nextX;
    const int y = nextY;
    const int hereIndex = nextIndex;
    const PathNode& here = nodes[hereIndex];
    // Read once: the writes below go through pointers the compiler cannot tell apart from here.
    const int hereG = here.g;
    const int hereSteps = here.steps;
    const int hereDangerSum = here.dangerSum;
    const int hereCategory = here.category;
    const int leaveCost = here.sandstorm ? 1 : 0;
    const int* stepRow = steps.row(hereCategory);
    const int* dx = kBandDx[y & 1];
    const int* step = offsets[y & 1];
    // Unrolled: six looks with their own branches, no loop counter held across them.
#pragma GCC unroll 6
    for (int n = 0; n < 6; ++n) {
      const int index = hereIndex + step[n];
      // The border's cells read as refused, so an edge needs no test of its own.
      const uint8_t seen = state[index];
      // Closed (2) and refused (3) are the two highest states, so one comparison passes over both.
      if (seen >= SearchGrid::PATH_CLOSED) continue;
      const int nx = x + dx[n];
      const int ny = y + kBandDy[n];
      PathNode& node = nodes[index];
      if (seen == SearchGrid::PATH_UNSEEN) {
        const int cellIndex = ny * width + nx;
        if (!cells.allows(nx, ny, cellIndex, target)) {
          state[index] = SearchGrid::PATH_REFUSED;
          continue;
        }
        const uint8_t flags = cells.cell(cellIndex).flags;
        node.category = cells.category(nx, ny, cellIndex);
        node.sandstorm = (flags & TileSearchFacts::SANDSTORM) != 0;
        node.danger = withDanger ? grid->danger(cellIndex) : 0;
        if ((flags & TileSearchFacts::OCCUPIED) != 0) node.danger += StepRules::mineDanger(cells.tile(nx, ny));
        node.h = HexNeighbours::distance(nx, ny, targetX, targetY);
      }
      int danger = node.danger;
      const int to = node.category;
      int stepCost = stepRow != nullptr && static_cast<unsigned>(to) < static_cast<unsigned>(categories)
                         ? stepRow[to]
                         : steps.cost(hereCategory, to, cells, y * width + x, ny * width + nx);
      // The penalty goes into danger, so it ranks the route lower but stays out of the reported
      // cost. The test has to precede leaveCost: -1 plus 1 would be 0 and pass for an ordinary
      // step.
      if (stepCost < 0) danger += kImpassablePenalty;
      stepCost += leaveCost;
      const int g = hereG + stepCost + danger;
      const int count = hereSteps + 1;
      // Fewer steps break a tie in g: against g 9 in 4 steps, g 9 in 3 steps wins and g 9 in 5
      // does not.
      if (seen == SearchGrid::PATH_OPEN && (g > node.g || (g == node.g && count >= node.steps))) continue;
      state[index] = SearchGrid::PATH_OPEN;
      node.g = g;
      node.parent = hereIndex;
      node.dangerSum = hereDangerSum + danger;
      node.steps = count;
      // A rewrite leaves the older entry in the heap. If a node with h 3 falls from g 7 to g 5,
      // its entry with f 8 is popped first and the one with f 10 is skipped later.
      grid->push(nx, ny, g + node.h);
    }
    if (!grid->popOpenPath(nextX, nextY, nextIndex)) return;
    state[nextIndex] = SearchGrid::PATH_CLOSED;
    // Stopping when the target is popped, not when it is first seen, lets a cheaper route still in
    // the heap replace its parent.
    if (nextIndex == targetIndex) break;
  }

  const PathNode& end = nodes[targetIndex];
  // With g 27 and a danger sum of 20 the reported cost is 7; an overcharge tile reports the unit's
  // current action points instead.
  cost =
      ChargeAccess::hasOverchargeTile(unit, targetX, targetY) ? unit->getCurrentActionPoints() : end.g - end.dangerSum;
  if (!ignoreCostLimit && cost > maxCost) return;

  const int stepCount = end.steps;
  path.assign(static_cast<size_t>(2 * stepCount), 0);
  int index = targetIndex;
  // Parents lead backwards, so the path is filled from its end: with 3 steps the target goes to
  // elements 4 and 5, the first step to 0 and 1, and the loop ends before the start.
  for (int i = stepCount - 1; i >= 0; --i) {
    path[static_cast<size_t>(2 * i)] = grid->pathXOf(index);
    path[static_cast<size_t>(2 * i + 1)] = grid->pathYOf(index);
    index = nodes[index].parent;
  }
  pathLength = 2 * stepCount;
  result = RESULT_FOUND;
}

void PathFinder::getPathToTarget(Unit* unit, Unit* target, bool ignoreCostLimit, int maxCost, std::vector<int>& path,
                                 int& pathLength, int& result, int& cost, AiData* aiData) {
  notFound(path, pathLength, result);
  // This is the bound to beat, so a path costing 10000 or more is not taken, and it is what the
  // caller reads on failure.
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
    // At equal cost the earlier candidate stays, and the target's own tile is tried first.
    if (found == RESULT_FOUND && candidateCost < cost) {
      path.swap(candidate);
      pathLength = length;
      result = found;
      cost = candidateCost;
    }
  });
}
