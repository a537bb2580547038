/*
 * Searches the current hex map in two ways: findPath looks for one route to a target, and flood
 * collects the tiles a unit can reach and stop on. Both close the current tile, open or improve
 * its neighbours in a Grid, and let selectOpen choose the open tile with the lowest G + H as the
 * next one to expand. findPath uses the hex distance as H and ends at the target, while flood
 * keeps H at 0 and ends when no open tile is left. The two public range functions differ just in
 * the switches they hand to flood. HexMap::currentMap must be set before a search that reaches the
 * map.
 */
#include "ReferenceSearch.h"

#include <algorithm>
#include <climits>
#include <set>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/TileCategoryData.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace reference {

namespace {

// STATE is 0 for untouched, 2 for open and 1 for closed. G includes danger, and DANGER_SUM carries
// the danger part along the route so that it can be taken out of the final cost. STEPS is slot 9,
// which is why Grid reserves ten ints per tile.
enum Slot { STATE = 0, G, H, PX, PY, DANGER_SUM, DANGER, UNUSED, OVER, STEPS };

struct Grid {
  int w = 0;
  int h = 0;
  std::vector<int> v;
  // The box starts inverted, so selectOpen loops zero times and returns false until a tile has
  // been touched.
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  Grid(int width, int height) : w(width), h(height), v(static_cast<size_t>(width * height * 10), 0) {}
  // On a map 5 wide, slot G of (2, 1) is at (1 * 5 + 2) * 10 + 1 = 71. There is no range check
  // here, so neighbours must pass on() first.
  int& at(int x, int y, int slot) { return v[static_cast<size_t>((y * w + x) * 10 + slot)]; }
  bool on(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  void touch(int x, int y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // Column by column, then row by row; only a strictly lower value replaces.
  bool selectOpen(int& sx, int& sy) {
    bool found = false;
    int best = 0;
    for (int x = minX; x <= maxX; ++x) {
      for (int y = minY; y <= maxY; ++y) {
        if (at(x, y, STATE) != 2) continue;
        const int f = at(x, y, G) + at(x, y, H);
        if (!found || f < best) {
          found = true;
          best = f;
          sx = x;
          sy = y;
        }
      }
    }
    return found;
  }
};

// The surcharge depends on direction: it adds the enter cost of the new tile to the exit cost of
// the old one, so going back may cost a different amount.
int surcharge(Unit* unit, HexTile* from, HexTile* to) {
  if (from->getTileData()->terrain == to->getTileData()->terrain || unit->getCategoryString() == "UNIT_CAT_AIR")
    return 0;
  return to->getTileData()->enterCost + from->getTileData()->exitCost;
}

// Tells whether the unit may stop here, not whether it may pass. Hidden units do not count, so
// their tiles are still reported as free.
bool tileFree(Unit* unit, HexTile* tile) {
  for (Unit* u : tile->getUnits()) {
    if (!u->getIsHidden()) return false;
  }
  return !(unit->getLayer() == 7 && tile->getMine() != nullptr && tile->getMine()->getPlayer() == unit->getPlayer());
}

// For a fuel consumer the smaller value wins: 6 action points with 4 fuel give a budget of 4.
int budgetOf(Unit* unit) {
  if (unit->consumesFuel() && unit->getCurrentFuel() < unit->getCurrentActionPoints()) return unit->getCurrentFuel();
  return unit->getCurrentActionPoints();
}

}  // namespace

// On success result is 1 and path holds x, y pairs from the first tile after the start up to the
// target. Otherwise result stays 2 and path stays empty.
PathResult findPath(Unit* unit, int startX, int startY, int targetX, int targetY, bool ignoreCostLimit, int maxCost,
                    bool playerView, bool ignoreUnits, AiData* aiData, bool allowImpassable, bool avoidEnemies,
                    bool checkTarget, bool disarmMine) {
  PathResult out;
  if (startX == targetX && startY == targetY) {
    out.result = 1;
    return out;
  }
  HexMap* map = HexMap::currentMap;
  HexTile* target = map->getTile(targetX, targetY);
  // Rejecting a closed target here saves expanding every reachable tile before giving up.
  if (checkTarget && target &&
      !target->isAccessibleByUnit(unit, playerView, ignoreUnits, target, allowImpassable, false)) {
    return out;
  }
  Grid grid(static_cast<int>(map->getMapTileSize().width), static_cast<int>(map->getMapTileSize().height));
  if (aiData && avoidEnemies) {
    for (int i = 0; i < aiData->getWidth(); ++i) {
      for (int j = 0; j < aiData->getHeight(); ++j) {
        Unit* u = aiData->getUnit(i, j);
        if (!u) continue;
        const int s = u->getSightRange();
        if (s < -1) continue;
        // Danger falls off with distance: a sight range of 2 adds 80, 60, 40 and 20 at distances 1
        // to 4. Several units add up, and a unit's own tile gets nothing from itself.
        for (int k = 1; k <= s + 2; ++k) {
          for (int x = 0; x < grid.w; ++x) {
            for (int y = 0; y < grid.h; ++y) {
              if (PathFinder::getDistance(i, j, x, y) == k) grid.at(x, y, DANGER) += 20 * (s + 3 - k);
            }
          }
        }
      }
    }
  }
  grid.at(startX, startY, STATE) = 1;
  grid.at(startX, startY, H) = PathFinder::getDistance(startX, startY, targetX, targetY);
  grid.at(startX, startY, PX) = -1;
  grid.at(startX, startY, PY) = -1;
  int cx = startX, cy = startY;
  while (true) {
    HexTile* current = map->getTile(cx, cy);
    const std::vector<int> around = PathFinder::getTilesInRange(cx, cy, 1, 0);
    // The first entry is skipped; the rest is read as x, y pairs.
    for (size_t n = 1; n + 1 < around.size(); n += 2) {
      const int x = around[n], y = around[n + 1];
      if (!grid.on(x, y)) continue;
      HexTile* tile = map->getTile(x, y);
      if (!tile->isAccessibleByUnit(unit, playerView, ignoreUnits, target, allowImpassable, disarmMine)) continue;
      // A closed tile is never reopened, so the order in which tiles are closed affects the
      // answer.
      if (grid.at(x, y, STATE) == 1) continue;
      int danger = grid.at(x, y, DANGER);
      Unit* mine = tile->getMine();
      if (mine && mine->getMineComp() && mine->getMineComp()->isDetected() && !mine->getIsMyTurn()) danger += 20;
      int step = tile->getCost(unit) + surcharge(unit, current, tile);
      // The penalty goes into danger, so it steers the route without showing in the reported cost.
      // The test comes before the sandstorm point, which would otherwise lift a step of -1 to 0
      // and hide it.
      if (step < 0) danger += 100;
      // The extra point is paid for leaving a sandstorm tile, not for entering one.
      if (current->getHasSandstorm()) step += 1;
      const int g = grid.at(cx, cy, G) + step + danger;
      const int steps = grid.at(cx, cy, STEPS) + 1;
      // At equal G the route with fewer steps wins. Parent, sums and steps are rewritten together
      // so that they describe the same route.
      if (grid.at(x, y, STATE) != 2 || g < grid.at(x, y, G) ||
          (g == grid.at(x, y, G) && steps < grid.at(x, y, STEPS))) {
        grid.at(x, y, STATE) = 2;
        grid.at(x, y, G) = g;
        grid.at(x, y, H) = PathFinder::getDistance(x, y, targetX, targetY);
        grid.at(x, y, PX) = cx;
        grid.at(x, y, PY) = cy;
        grid.at(x, y, DANGER_SUM) = grid.at(cx, cy, DANGER_SUM) + danger;
        grid.at(x, y, STEPS) = steps;
        grid.touch(x, y);
      }
    }
    int sx = 0, sy = 0;
    if (!grid.selectOpen(sx, sy)) return out;
    grid.at(sx, sy, STATE) = 1;
    cx = sx;
    cy = sy;
    if (sx == targetX && sy == targetY) break;
  }
  ChargeComponent* charge = unit->getChargeComp();
  // Without overcharge the danger is taken out again: a G of 45 with 40 danger costs 5.
  out.cost = charge && charge->getHasOverchargeTile(targetX, targetY)
                 ? unit->getCurrentActionPoints()
                 : grid.at(targetX, targetY, G) - grid.at(targetX, targetY, DANGER_SUM);
  // The cost stays in the result here, so a caller can still see how far over the limit the route
  // was.
  if (!ignoreCostLimit && out.cost > maxCost) return out;
  std::vector<int> reversed;
  for (int x = targetX, y = targetY; !(x == startX && y == startY);) {
    // y is pushed before x because the list is reversed afterwards: 0, 2, 0, 1 becomes 1, 0, 2, 0.
    reversed.push_back(y);
    reversed.push_back(x);
    const int px = grid.at(x, y, PX), py = grid.at(x, y, PY);
    x = px;
    y = py;
  }
  out.path.assign(reversed.rbegin(), reversed.rend());
  out.result = 1;
  return out;
}

namespace {

FloodResult flood(Unit* unit, bool useCharge, bool playerView, bool ownMinesBlock, bool rewriteOnEqual,
                  const std::vector<int>* excluded, int radius) {
  HexMap* map = HexMap::currentMap;
  std::set<HexTile*, TileOrder> result;
  std::vector<HexTile*> overcharge;
  auto add = [&](HexTile* tile) {
    result.insert(tile);
    if (radius >= 0) {
      for (HexTile* t : map->getTilesInRadius(tile, radius, false)) result.insert(t);
    }
  };
  HexTile* own = map->getTile(unit->getMapPositionX(), unit->getMapPositionY());
  add(own);
  Grid grid(map->getMapWidth(), map->getMapHeight());
  const int budget = budgetOf(unit);
  ChargeComponent* charge = useCharge ? unit->getChargeComp() : nullptr;
  int cx = unit->getMapPositionX(), cy = unit->getMapPositionY();
  grid.at(cx, cy, STATE) = 1;
  while (true) {
    HexTile* current = map->getTile(cx, cy);
    for (const Coordinate& c : PathFinder::getTilesInRangeEx(cx, cy, 1)) {
      if (!grid.on(c.x, c.y)) continue;
      HexTile* tile = map->getTile(c.x, c.y);
      // Excluded tiles are skipped before they are opened, so the flood cannot pass through them
      // either.
      if (excluded && std::count(excluded->begin(), excluded->end(), tile->getTileIndex()) > 0) continue;
      if (!tile->isAccessibleByUnit(unit, playerView, false, nullptr, false, ownMinesBlock)) continue;
      if (grid.at(c.x, c.y, STATE) == 1) continue;
      const int f = grid.at(cx, cy, G) + tile->getCost(unit) + surcharge(unit, current, tile) +
                    (current->getHasSandstorm() ? 1 : 0);
      const int steps = grid.at(cx, cy, STEPS) + 1;
      const bool open = grid.at(c.x, c.y, STATE) == 2;
      // With rewriteOnEqual a later route of equal cost and at least as many steps takes over, the
      // reverse of the tie rule in findPath. This can change the OVER count handed on to the
      // neighbours.
      const bool write = !open || f < grid.at(c.x, c.y, G) ||
                         (rewriteOnEqual && f == grid.at(c.x, c.y, G) && steps >= grid.at(c.x, c.y, STEPS));
      if (!write) continue;
      grid.at(c.x, c.y, STATE) = 2;
      grid.at(c.x, c.y, G) = f;
      grid.at(c.x, c.y, H) = 0;
      grid.at(c.x, c.y, PX) = cx;
      grid.at(c.x, c.y, PY) = cy;
      grid.at(c.x, c.y, STEPS) = steps;
      grid.at(c.x, c.y, OVER) = grid.at(cx, cy, OVER) + 1;
      grid.touch(c.x, c.y);
      const bool free = tileFree(unit, tile);
      if (f <= budget) {
        if (free) add(tile);
        // OVER counts steps beyond the budget, so it returns to 0 within it. With a budget of 4,
        // costs of 4, 5 and 6 along a route give 0, 1 and 2.
        grid.at(c.x, c.y, OVER) = 0;
      } else if (charge) {
        const int l = grid.at(cx, cy, OVER);
        // l is the number of overcharge steps already taken. With a multiplier of 1.5, 3 fuel and
        // 2 additional range, l = 0 needs 1.5 and l = 1 needs 3, so both pass, while l = 2 fails.
        if (charge->getCostMultiplier() * static_cast<float>(l + 1) <= static_cast<float>(unit->getCurrentFuel()) &&
            l < charge->getAdditionalRange()) {
          if (free) add(tile);
          // Overcharge tiles are noted even where the unit cannot stop, in order of discovery. The
          // lookup prevents repeats when a tile is rewritten.
          if (std::find(overcharge.begin(), overcharge.end(), tile) == overcharge.end()) overcharge.push_back(tile);
        }
      }
    }
    int sx = 0, sy = 0;
    if (!grid.selectOpen(sx, sy)) break;
    grid.at(sx, sy, STATE) = 1;
    cx = sx;
    cy = sy;
  }
  FloodResult out;
  out.tiles.assign(result.begin(), result.end());
  out.overcharge = overcharge;
  return out;
}

}  // namespace

FloodResult movementRange(Unit* unit, bool useCharge) {
  // A unit without a player is searched with the player's view, like one whose player is not an
  // AI.
  const bool playerView = !(unit->getPlayer() && unit->getPlayer()->getIsAI());
  return flood(unit, useCharge, playerView, false, true, nullptr, -1);
}

// Unlike movementRange, this keeps the first of two equal routes and adds the tiles within radius
// of each stopping tile; a negative radius adds none.
FloodResult movementRangePlusOne(Unit* unit, int radius, const std::vector<int>& excludedCategories, bool useCharge,
                                 bool disarmMine) {
  return flood(unit, useCharge, true, disarmMine, false, &excludedCategories, radius);
}

}  // namespace reference
