#include <algorithm>
#include <utility>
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
#include "pathfinder/SearchAccess.h"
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

// Marks result tiles once each on the grid and builds the set from the marks in grid order,
// which is the set's (row, column) order, so nothing needs sorting.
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

  void add(int x, int y, HexTile* tile) {
    take(x, y, tile);
    const std::vector<int>& disc = disc_[y % 2 == 0 ? 0 : 1];
    for (size_t n = 0; n + 1 < disc.size(); n += 2) {
      const int ax = x + disc[n];
      const int ay = y + disc[n + 1];
      if (grid_.onGrid(ax, ay)) take(ax, ay, nullptr);
    }
  }

  TileSet result() const {
    std::vector<HexTile*> tiles;
    if (count_ == 0) return TileSet();
    tiles.reserve(static_cast<size_t>(count_));
    const SearchGrid& grid = grid_;
    for (int y = minY_; y <= maxY_; ++y) {
      for (int x = minX_; x <= maxX_; ++x) {
        const int index = grid.indexOf(x, y);
        if (!grid.touched(index)) continue;
        const SearchNode& node = grid.node(index);
        if (node.inResult) tiles.push_back(node.tile);
      }
    }
    return TileSet::fromOrdered(std::move(tiles));
  }

 private:
  void take(int x, int y, HexTile* tile) {
    SearchNode& node = grid_.at(x, y);
    if (node.inResult) return;
    if (tile == nullptr) tile = map_->getTile(x, y);
    if (tile == nullptr) return;
    node.inResult = true;
    node.tile = tile;
    if (count_ == 0) {
      minX_ = maxX_ = x;
      minY_ = maxY_ = y;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
    ++count_;
  }

  SearchGrid& grid_;
  HexMap* map_;
  std::vector<int> disc_[2];
  int count_ = 0;
  int minX_ = 0;
  int maxX_ = 0;
  int minY_ = 0;
  int maxY_ = 0;
};

bool excluded(const FloodRules& rules, int category) {
  return rules.excludedCategories != nullptr &&
         std::find(rules.excludedCategories->begin(), rules.excludedCategories->end(), category) !=
             rules.excludedCategories->end();
}

// Budgets up to this take one bucket per cost; larger ones (never seen in play) use the open list.
constexpr int kMaxBucketBudget = 1024;

// What one flood reads on every step, set up once.
struct FloodState {
  Unit* unit;
  SearchGrid& grid;
  const FloodRules& rules;
  const HexTile::AccessQuery& access;
  const SearchAccess& cells;
  const StepRules::Surcharges& surcharges;
  Collector& collector;

  // The node at (nx, ny) when the flood may still enter it, with its tile's facts filled in on
  // the first look; null when it is off the grid, closed or not accessible.
  SearchNode* enterable(int nx, int ny) {
    if (!grid.onGrid(nx, ny)) return nullptr;
    const int index = grid.indexOf(nx, ny);
    if (grid.isSettled(index)) return nullptr;
    SearchNode& node = grid.node(index);
    if (node.accessible == SearchNode::UNKNOWN && !firstLook(node, nx, ny, index)) return nullptr;
    return &node;
  }

  // Out of line: a tile is looked at this way once per flood, and the check above stays small
  // enough to be inlined into every step.
  __attribute__((noinline)) bool firstLook(SearchNode& node, int nx, int ny, int index) {
    const TileSearchFacts::Cell& facts = cells.cell(index);
    const int category = cells.category(nx, ny, index);
    if ((facts.flags & TileSearchFacts::PRESENT) == 0 || excluded(rules, category) ||
        !cells.allows(nx, ny, index, nullptr)) {
      grid.refuse(index);
      return false;
    }
    node.accessible = SearchNode::YES;
    node.tile = cells.tile(nx, ny);
    node.tileIndex = category;
    node.sandstorm = (facts.flags & TileSearchFacts::SANDSTORM) != 0;
    node.terrainCost = access.movementCost(node.tileIndex);
    return true;
  }

  int stepCost(const SearchNode& from, const SearchNode& to) const {
    return to.terrainCost + surcharges.between(from.tileIndex, to.tileIndex, from.tile, to.tile) +
           (from.sandstorm ? 1 : 0);
  }

  void addIfFree(SearchNode& node, int x, int y) {
    if (node.free == SearchNode::UNKNOWN) {
      // Nothing stands or lies on most tiles; only the others need their units looked at.
      const bool holdsNothing = (cells.cell(grid.indexOf(x, y)).flags & TileSearchFacts::OCCUPIED) == 0;
      node.free = holdsNothing || StepRules::isFree(unit, node.tile) ? SearchNode::YES : SearchNode::NO;
    }
    if (node.free == SearchNode::YES) collector.add(x, y, node.tile);
  }
};

// The flood without charge when no step is negative. A tile is then in the range exactly when
// its cheapest way costs at most the budget, whatever order ties are expanded in, so the nodes
// are taken from one bucket per cost in arrival order instead of from the ordered open list,
// and nodes beyond the budget are never queued.
void floodWithinBudget(FloodState& state, int startX, int startY, int budget) {
  // Kept between floods for their capacity.
  static std::vector<std::vector<int>> buckets;
  SearchGrid& grid = state.grid;
  if (buckets.size() < static_cast<size_t>(budget) + 1) buckets.resize(static_cast<size_t>(budget) + 1);
  for (int b = 0; b <= budget; ++b) buckets[static_cast<size_t>(b)].clear();

  auto expand = [&](int index) {
    const SearchNode& here = grid.node(index);
    if (here.tile == nullptr) return;
    const int x = grid.xOf(index);
    const int y = grid.yOf(index);
    int around[12];
    HexNeighbours::rowOrder(x, y, around);
    for (int n = 0; n < 12; n += 2) {
      SearchNode* node = state.enterable(around[n], around[n + 1]);
      if (node == nullptr) continue;
      const int f = here.g + state.stepCost(here, *node);
      if (f > budget) continue;
      if (node->state == SearchNode::OPEN && f >= node->g) continue;
      node->state = SearchNode::OPEN;
      node->g = f;
      buckets[static_cast<size_t>(f)].push_back(grid.indexOf(around[n], around[n + 1]));
      state.addIfFree(*node, around[n], around[n + 1]);
    }
  };

  expand(grid.indexOf(startX, startY));
  for (int b = 0; b <= budget; ++b) {
    std::vector<int>& bucket = buckets[static_cast<size_t>(b)];
    // A step of cost 0 appends to the bucket being walked.
    for (size_t i = 0; i < bucket.size(); ++i) {
      const int index = bucket[i];
      SearchNode& node = grid.node(index);
      if (node.state != SearchNode::OPEN || node.g != b) continue;
      grid.close(index);
      expand(index);
    }
  }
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
  collector.add(startX, startY, own);

  const StepRules::Surcharges surcharges(unit);
  const int budget = StepRules::budget(unit);
  const int fuel = unit->getCurrentFuel();
  ChargeAccess::Limits charge;
  if (useCharge) charge = ChargeAccess::limitsOf(unit);
  // Once every open node costs more than the budget, no later step brings a tile back within it
  // unless a step can be negative; then only the charge could still add tiles.
  const bool mayStopEarly = !charge.active && StepRules::lowestTerrainCost(unit) + surcharges.lowest() >= 0;

  const HexTile::AccessQuery access(unit, rules.playerView, false, false, rules.ownMinesBlock);
  const SearchAccess cells(access, map);
  FloodState state{unit, *grid, rules, access, cells, surcharges, collector};
  SearchNode& start = grid->at(startX, startY);
  grid->close(grid->indexOf(startX, startY));
  start.tile = own;
  start.tileIndex = own->getTileIndex();
  start.sandstorm = own->getHasSandstorm();
  if (mayStopEarly && budget >= 0 && budget <= kMaxBucketBudget) {
    floodWithinBudget(state, startX, startY, budget);
    return collector.result();
  }

  int x = startX;
  int y = startY;
  while (true) {
    // The grid never reallocates during a flood, so the reference stays valid while the
    // neighbours are written.
    const SearchNode& here = grid->at(x, y);
    int around[12];
    HexNeighbours::rowOrder(x, y, around);
    for (int n = 0; here.tile != nullptr && n < 12; n += 2) {
      const int nx = around[n];
      const int ny = around[n + 1];
      SearchNode* entered = state.enterable(nx, ny);
      if (entered == nullptr) continue;
      SearchNode& node = *entered;
      const int f = here.g + state.stepCost(here, node);
      const int steps = here.steps + 1;
      if (node.state == SearchNode::OPEN) {
        if (f > node.g) continue;
        if (f == node.g && !(rules.rewriteOnEqual && steps >= node.steps)) continue;
      }
      node.state = SearchNode::OPEN;
      node.g = f;
      node.steps = steps;
      node.overBudgetSteps = here.overBudgetSteps + 1;
      grid->push(nx, ny, f);

      const bool withinBudget = f <= budget;
      const bool charged = !withinBudget && ChargeAccess::allowsStep(charge, here.overBudgetSteps, fuel);
      if (!withinBudget && !charged) continue;
      if (withinBudget) node.overBudgetSteps = 0;
      state.addIfFree(node, nx, ny);
      if (charged && std::find(overcharge.begin(), overcharge.end(), node.tile) == overcharge.end()) {
        overcharge.push_back(node.tile);
      }
    }
    int nextCost = 0;
    if (!grid->peekOpen(nextCost)) break;
    if (mayStopEarly && nextCost > budget) break;
    grid->popOpen(x, y);
    grid->close(grid->indexOf(x, y));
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
