#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/ChargeAccess.h"
#include "pathfinder/HexNeighbours.h"
#include "pathfinder/PathFinder.h"
#include "pathfinder/SearchGrid.h"
#include "pathfinder/StepRules.h"

namespace {

// The two floods differ in who may be entered, when a node is rewritten and what a reachable
// tile adds to the result.
struct FloodRules {
  bool playerView = false;
  bool ownMinesBlock = false;
  // Rewrite on an equal cost when the new way is not shorter (the plain range); else only on a
  // strictly lower cost.
  bool rewriteOnEqual = false;
  const std::vector<int>* excludedCategories = nullptr;
  // Around each reachable tile the tiles within this distance join too; none when negative.
  int radius = -1;
};

// Collects result tiles once each, in any order; the set is built from them sorted.
class Collector {
 public:
  Collector(SearchGrid& grid, HexMap* map, int radius) : grid_(grid), map_(map) {
    if (radius < 1) return;
    // Offsets of the disc for even and odd rows: the band narrows by row parity only.
    for (int parity = 0; parity < 2; ++parity) {
      CountedTileList::forEach(PathFinder::getTilesInRange(0, parity, radius, 0), [this, parity](int x, int y) {
        if (x == 0 && y == parity) return;
        disc_[parity].push_back(x);
        disc_[parity].push_back(y - parity);
      });
    }
  }

  void add(HexTile* tile) {
    const int x = tile->getMapPositionX();
    const int y = tile->getMapPositionY();
    take(x, y, tile);
    const std::vector<int>& disc = disc_[y % 2 == 0 ? 0 : 1];
    for (size_t n = 0; n + 1 < disc.size(); n += 2) {
      const int ax = x + disc[n];
      const int ay = y + disc[n + 1];
      if (grid_.onGrid(ax, ay)) take(ax, ay, nullptr);
    }
  }

  TileSet result() {
    std::sort(tiles_.begin(), tiles_.end(), TileOrder());
    return TileSet(tiles_.begin(), tiles_.end());
  }

 private:
  void take(int x, int y, HexTile* tile) {
    SearchNode& node = grid_.at(x, y);
    if (node.inResult) return;
    if (tile == nullptr) tile = map_->getTile(x, y);
    if (tile == nullptr) return;
    node.inResult = true;
    tiles_.push_back(tile);
  }

  SearchGrid& grid_;
  HexMap* map_;
  std::vector<int> disc_[2];
  std::vector<HexTile*> tiles_;
};

bool excluded(const FloodRules& rules, const HexTile* tile) {
  return rules.excludedCategories != nullptr &&
         std::find(rules.excludedCategories->begin(), rules.excludedCategories->end(), tile->getTileIndex()) !=
             rules.excludedCategories->end();
}

// Floods the map from the unit's tile in order of cost; the unit's own tile (with its radius)
// is in the result from the start. overcharge collects the tiles reached only by charging.
TileSet flood(Unit* unit, bool useCharge, const FloodRules& rules, std::vector<HexTile*>& overcharge) {
  HexMap* map = HexMap::currentMap;
  SearchGrid* grid = SearchGrid::begin(map);
  const int startX = unit->getMapPositionX();
  const int startY = unit->getMapPositionY();
  if (grid == nullptr || !grid->onGrid(startX, startY)) return TileSet();
  HexTile* own = map->getTile(startX, startY);
  if (own == nullptr) return TileSet();
  Collector collector(*grid, map, rules.radius);
  collector.add(own);

  const StepRules::Surcharges surcharges(unit);
  const int budget = StepRules::budget(unit);
  const int fuel = unit->getCurrentFuel();
  ChargeAccess::Limits charge;
  if (useCharge) charge = ChargeAccess::limitsOf(unit);
  // Once every open node costs more than the budget, no later step brings a tile back within it
  // unless a step can be negative; then only the charge could still add tiles.
  const bool mayStopEarly = !charge.active && StepRules::lowestTerrainCost(unit) + surcharges.lowest() >= 0;

  grid->at(startX, startY).state = SearchNode::CLOSED;
  int x = startX;
  int y = startY;
  while (true) {
    HexTile* current = map->getTile(x, y);
    const SearchNode here = grid->at(x, y);
    int around[12];
    HexNeighbours::rowOrder(x, y, around);
    for (int n = 0; current != nullptr && n < 12; n += 2) {
      const int nx = around[n];
      const int ny = around[n + 1];
      if (!grid->onGrid(nx, ny)) continue;
      SearchNode& node = grid->at(nx, ny);
      if (node.state == SearchNode::CLOSED || node.accessible == SearchNode::NO) continue;
      HexTile* tile = map->getTile(nx, ny);
      if (node.accessible == SearchNode::UNKNOWN) {
        const bool ok = tile != nullptr && !excluded(rules, tile) &&
                        tile->isAccessibleByUnit(unit, rules.playerView, false, nullptr, false, rules.ownMinesBlock);
        node.accessible = ok ? SearchNode::YES : SearchNode::NO;
        if (!ok) continue;
        node.terrainCost = tile->getCost(unit);
      }
      const int f =
          here.g + node.terrainCost + surcharges.between(current, tile) + (current->getHasSandstorm() ? 1 : 0);
      const int steps = here.steps + 1;
      if (node.state == SearchNode::OPEN) {
        if (f > node.g) continue;
        if (f == node.g && !(rules.rewriteOnEqual && steps >= node.steps)) continue;
      }
      node.state = SearchNode::OPEN;
      node.g = f;
      node.parentX = x;
      node.parentY = y;
      node.steps = steps;
      node.overBudgetSteps = here.overBudgetSteps + 1;
      grid->push(nx, ny);

      const bool withinBudget = f <= budget;
      const bool charged = !withinBudget && ChargeAccess::allowsStep(charge, here.overBudgetSteps, fuel);
      if (!withinBudget && !charged) continue;
      if (withinBudget) node.overBudgetSteps = 0;
      if (node.free == SearchNode::UNKNOWN)
        node.free = StepRules::isFree(unit, tile) ? SearchNode::YES : SearchNode::NO;
      if (node.free == SearchNode::YES) collector.add(tile);
      if (charged && std::find(overcharge.begin(), overcharge.end(), tile) == overcharge.end()) {
        overcharge.push_back(tile);
      }
    }
    int nextCost = 0;
    if (!grid->peekOpen(nextCost)) break;
    if (mayStopEarly && nextCost > budget) break;
    grid->popOpen(x, y);
    grid->at(x, y).state = SearchNode::CLOSED;
  }
  return collector.result();
}

}  // namespace

TileSet PathFinder::findTilesForMovementRange(Unit* unit, bool useCharge) {
  if (unit == nullptr || HexMap::currentMap == nullptr) {
    cocos2d::log("Movement range: %s", unit == nullptr ? "no unit" : "no map");
    return TileSet();
  }
  FloodRules rules;
  Player* owner = unit->getPlayer();
  rules.playerView = !(owner != nullptr && owner->getIsAI());
  rules.rewriteOnEqual = true;
  std::vector<HexTile*> overcharge;
  TileSet result = flood(unit, useCharge, rules, overcharge);
  if (useCharge) ChargeAccess::setOverchargeTiles(unit, overcharge);
  return result;
}

TileSet PathFinder::findTilesForMovementRangePlusOne(Unit* unit, int radius, std::vector<int> excludedCategories,
                                                     bool useCharge) {
  if (unit == nullptr || HexMap::currentMap == nullptr) {
    cocos2d::log("Movement range plus radius: %s", unit == nullptr ? "no unit" : "no map");
    return TileSet();
  }
  FloodRules rules;
  rules.playerView = true;
  rules.ownMinesBlock = FLAG_DISARM_MINE;
  rules.excludedCategories = &excludedCategories;
  rules.radius = radius;
  std::vector<HexTile*> overcharge;
  return flood(unit, useCharge, rules, overcharge);
}
