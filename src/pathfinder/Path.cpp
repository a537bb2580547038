/*
 * Finds a unit's route through PathFinder, stores it as map tiles and keeps its map markers in
 * step with later edits. The static creators hand a new path to an init call, which aims either at
 * the exact target or at the cheapest reachable tile near it. Both ways end in storeTiles, which
 * turns column and row pairs into tiles. Walking only advances frontIndex_, so walked tiles stay
 * stored but no longer count as remaining. Marking and unmarking both depend on the tile list and
 * endOccupied_, so markers come down before either changes and go up again afterwards.
 */
#include "pathfinder/CountedTileList.h"
#include "pathfinder/Path.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/UnitMine.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

namespace {

// A new cocos2d object starts with one reference, which autorelease hands to the pool; a caller
// that keeps the path beyond the current frame must retain it.
Path* autoreleased(Path* path) {
  path->autorelease();
  return path;
}

}  // namespace

Path* Path::createPathToTargetUnit(Unit* unit, Unit* target) { return createPathToTargetUnit(unit, target, 1); }

Path* Path::createPathToTargetUnit(Unit* unit, Unit* target, int targetRadius) {
  auto* path = new Path();
  if (unit == nullptr || target == nullptr) {
    path->initEmptyPath(unit);
    return autoreleased(path);
  }
  // Near-target mode tries the target's own tile first and widens towards targetRadius only while
  // no route is found.
  path->initPathToTargetTile(unit, unit->getMapPositionX(), unit->getMapPositionY(), target->getMapPositionX(),
                             target->getMapPositionY(), false, true, false, nullptr, targetRadius, false, false, true);
  return autoreleased(path);
}

Path* Path::createPathToTargetTile(Unit* unit, int x, int y, bool exactTarget, bool playerView, bool ignoreUnits,
                                   int targetRadius, bool allowImpassable) {
  return createPathToTargetTile(unit, x, y, exactTarget, playerView, ignoreUnits, nullptr, false, targetRadius,
                                allowImpassable, true);
}

Path* Path::createPathToTargetTile(Unit* unit, int x, int y, bool exactTarget, bool playerView, bool ignoreUnits,
                                   AiData* aiData, bool avoidEnemies, int targetRadius, bool allowImpassable,
                                   bool checkTarget) {
  auto* path = new Path();
  if (unit == nullptr) {
    path->initEmptyPath(unit);
    return autoreleased(path);
  }
  // The argument order differs from this method's own: avoidEnemies moves behind allowImpassable.
  // Both are bools, so a mix-up would compile silently.
  path->initPathToTargetTile(unit, unit->getMapPositionX(), unit->getMapPositionY(), x, y, exactTarget, playerView,
                             ignoreUnits, aiData, targetRadius, allowImpassable, avoidEnemies, checkTarget);
  return autoreleased(path);
}

Path* Path::createPathWithStartTileToTargetTile(Unit* unit, int startX, int startY, int targetX, int targetY,
                                                bool exactTarget, AiData* aiData, bool playerView) {
  auto* path = new Path();
  path->initPathToTargetTile(unit, startX, startY, targetX, targetY, exactTarget, playerView, false, aiData, 1, false,
                             false, true);
  return autoreleased(path);
}

Path* Path::createEmptyPath(Unit* unit) {
  auto* path = new Path();
  path->initEmptyPath(unit);
  return autoreleased(path);
}

Path::~Path() {
  // Tiles die with their map; a path outliving its map has no markers left to take down.
  if (map_ != nullptr && map_ == HexMap::currentMap) unmarkPath();
  tiles_.clear();
  map_ = nullptr;
}

// With map_ null the destructor skips unmarking; addTile picks up the current map later.
bool Path::initEmptyPath(Unit* unit) {
  map_ = nullptr;
  pathCost_ = 0;
  tiles_.clear();
  hasPath_ = false;
  unit_ = unit;
  return true;
}

// Returns true even when no route was found; getHasPath() tells the two apart.
bool Path::initPathToTargetTile(Unit* unit, int startX, int startY, int targetX, int targetY, bool exactTarget,
                                bool playerView, bool ignoreUnits, AiData* aiData, int targetRadius,
                                bool allowImpassable, bool avoidEnemies, bool checkTarget) {
  map_ = HexMap::currentMap;
  // The search reads the unit's rules, so the unit is known before it runs.
  unit_ = unit;
  if (exactTarget) {
    initExact(startX, startY, targetX, targetY, playerView, ignoreUnits, aiData, allowImpassable, avoidEnemies,
              checkTarget);
    // Must follow initExact, which clears earlier warnings along the route. Without a route there
    // are no tiles and nothing is warned.
    warnAirplane();
  } else {
    initNearTarget(startX, startY, targetX, targetY, playerView, ignoreUnits, aiData, targetRadius, allowImpassable,
                   avoidEnemies, checkTarget);
  }
  return true;
}

void Path::initExact(int startX, int startY, int targetX, int targetY, bool playerView, bool ignoreUnits,
                     AiData* aiData, bool allowImpassable, bool avoidEnemies, bool checkTarget) {
  std::vector<int> pairs;
  int length = 0;
  int result = PathFinder::RESULT_NOT_FOUND;
  int cost = 0;
  PathFinder::findPath(unit_, startX, startY, targetX, targetY, true, 0, playerView, ignoreUnits, pairs, length, result,
                       cost, aiData, allowImpassable, avoidEnemies, checkTarget);
  if (result != PathFinder::RESULT_FOUND) return;
  // Set before storeTiles, because a failed lookup there resets the cost and hasPath_; set
  // afterwards, they would claim a route that has no tiles.
  pathCost_ = cost;
  endOccupied_ = false;
  hasPath_ = true;
  if (storeTiles(pairs)) {
    for (HexTile* tile : tiles_) tile->setWarnPlane(false);
  }
}

void Path::initNearTarget(int startX, int startY, int targetX, int targetY, bool playerView, bool ignoreUnits,
                          AiData* aiData, int targetRadius, bool allowImpassable, bool avoidEnemies, bool checkTarget) {
  if (targetRadius < 0) return;
  int bestCost = kNoCandidate;
  int bestSize = kNoCandidate;
  bool anyBest = false;
  std::vector<int> best;
  bool found = false;
  // Each pass searches the whole disc of radius k and finishes it even after a hit, so the
  // cheapest tile of that disc wins. If the target fails at k = 0 and two neighbours cost 7 and 5,
  // pass k = 1 takes the 5 and no wider disc is tried.
  for (int k = 0; k <= targetRadius && !found; ++k) {
    CountedTileList::forEach(PathFinder::getTilesInRange(targetX, targetY, k, 0), [&](int cx, int cy) {
      std::vector<int> pairs;
      int length = 0;
      int result = PathFinder::RESULT_NOT_FOUND;
      int cost = 0;
      PathFinder::findPath(unit_, startX, startY, cx, cy, true, 0, playerView, ignoreUnits, pairs, length, result, cost,
                           aiData, allowImpassable, avoidEnemies, checkTarget);
      if (result != PathFinder::RESULT_FOUND) return;
      found = true;
      // The pairs hold a column and a row per tile, so half the length is the number of tiles. At
      // equal cost, 4 tiles beat 5.
      const int size = length / 2;
      // A full tie keeps the earlier candidate; nothing at the sentinel cost ever wins.
      if (cost < bestCost || (anyBest && cost == bestCost && size < bestSize)) {
        bestCost = cost;
        bestSize = size;
        best.swap(pairs);
        anyBest = true;
      }
    });
  }
  if (!anyBest) return;
  pathCost_ = bestCost;
  // Set without looking at the tile: in this mode the last tile is marked as a plain step and
  // shows no cost.
  endOccupied_ = true;
  hasPath_ = true;
  storeTiles(best);
}

// All or nothing: one missing tile drops those already stored. An empty list succeeds and leaves
// hasPath_ as the caller set it.
bool Path::storeTiles(const std::vector<int>& pairs) {
  tiles_.clear();
  for (size_t n = 0; n + 1 < pairs.size(); n += 2) {
    HexTile* tile = map_ != nullptr ? map_->getTile(pairs[n], pairs[n + 1]) : nullptr;
    if (tile == nullptr) {
      clearTiles();
      return false;
    }
    tiles_.push_back(tile);
  }
  return true;
}

void Path::clearTiles() {
  tiles_.clear();
  pathCost_ = 0;
  hasPath_ = false;
}

// Marks at most one tile, the first from which the nearest airfield is out of reach. Computer
// players' aircraft and those with negative turns left are skipped; a unit without an owner is
// treated like a human player's.
void Path::warnAirplane() {
  if (unit_ == nullptr) return;
  AirplaneComponent* airplane = unit_->getAirplaneComp();
  if (airplane == nullptr || airplane->getTurnsLeft() < 0) return;
  Player* owner = unit_->getPlayer();
  if (owner != nullptr && owner->getIsAI()) return;
  const int count = static_cast<int>(tiles_.size());
  for (int j = frontIndex_; j < count; ++j) {
    HexTile* field = airplane->calculateNearestFriendlyAirfield(nullptr, true);
    if (field == nullptr) continue;
    const int d = PathFinder::getDistance(field->getMapPositionX(), field->getMapPositionY(),
                                          tiles_[static_cast<size_t>(j)]->getMapPositionX(),
                                          tiles_[static_cast<size_t>(j)]->getMapPositionY());
    // Points left after stepping onto tile j, counting one point per tile. With 3 points now, 5
    // per turn, 1 turn left and j = 2, that is 3 + 5 - 1 - 2 = 5; a field at distance 4 passes,
    // one at distance 5 brings the warning.
    const int reach = unit_->getCurrentActionPoints() + unit_->getMaxActionPoints() * airplane->getTurnsLeft() - 1 - j;
    if (d < reach) continue;
    // The warning goes where the aircraft may still stop: the tile itself when free, else the
    // nearest free tile before it.
    HexTile* warned = tiles_.front();
    // Index 0 is not tested: it is the fallback and is taken even when units stand on it.
    for (int i = j; i > 0; --i) {
      if (!tiles_[static_cast<size_t>(i)]->hasUnits()) {
        warned = tiles_[static_cast<size_t>(i)];
        break;
      }
    }
    warned->setWarnPlane(true);
    return;
  }
}

// The clamp matters after popBack on a walked path: with 3 tiles all walked, removing one leaves 2
// - 3 = -1, which must read as 0.
int Path::getPathSize() const { return std::max(static_cast<int>(tiles_.size()) - frontIndex_, 0); }

// The pointer leads into tiles_, so addTile may invalidate it; popFront does not, but the pointer
// then still starts at the walked tile.
HexTile* const* Path::getPathData() const { return getPathSize() > 0 ? tiles_.data() + frontIndex_ : nullptr; }

HexTile* Path::getTileAt(int i) const {
  if (i < 0 || i >= getPathSize()) return nullptr;
  return tiles_[static_cast<size_t>(frontIndex_ + i)];
}

HexTile* Path::getTargetTile() const { return tiles_.empty() ? nullptr : tiles_.back(); }

bool Path::getHasUnitAtTarget() const {
  return !tiles_.empty() && tiles_.back() != nullptr && tiles_.back()->hasUnits();
}

// The danger marker needs a detected mine that is not on its own turn and whose weapon is strong
// against this unit's category. An undetected mine gets the ordinary marker, so the display does
// not reveal it.
int Path::goalStyle(HexTile* last) const {
  Unit* mine = last->getMine();
  if (mine == nullptr || mine->getIsMyTurn() || mine->getMineComp() == nullptr || !mine->getMineComp()->isDetected()) {
    return kGoalMarker;
  }
  AttackComponent* weapon = mine->getCombatComp(unit_);
  if (weapon != nullptr && unit_ != nullptr && weapon->getStrongAgainst(unit_->getCategory()) > 0) {
    return kDangerGoalMarker;
  }
  return kGoalMarker;
}

void Path::markPath() {
  if (marked_) return;
  const int count = static_cast<int>(tiles_.size());
  for (int i = frontIndex_; i < count; ++i) {
    HexTile* tile = tiles_[static_cast<size_t>(i)];
    // Only a free destination shows the cost and a goal marker; with endOccupied_ set, the last
    // tile looks like any other step.
    if (i == count - 1 && !endOccupied_) {
      tile->setPathCost(pathCost_);
      tile->select(goalStyle(tile), false);
    } else {
      tile->select(kStepMarker, false);
    }
  }
  marked_ = true;
}

// Mirrors the choice made in markPath, so endOccupied_ must still hold the value it had when the
// tile was marked.
void Path::unmarkTile(HexTile* tile, bool isLast) {
  if (tile == nullptr) return;
  if (!isLast || endOccupied_) {
    tile->deselect(kStepMarker);
    return;
  }
  tile->deselect(kGoalMarker);
  // goalStyle is not asked again, since a mine's detection may have changed since marking; where a
  // mine lies, both goal markers are removed.
  if (tile->getMine() != nullptr) tile->deselect(kDangerGoalMarker);
}

void Path::unmarkPath() {
  if (!marked_) return;
  const int count = static_cast<int>(tiles_.size());
  for (int i = frontIndex_; i < count; ++i) unmarkTile(tiles_[static_cast<size_t>(i)], i == count - 1);
  marked_ = false;
}

// The tile is unmarked while frontIndex_ still points at it, because unmarkPath starts at
// frontIndex_ and would miss it later. pathCost_ and hasPath_ stay as they are.
void Path::popFront() {
  const int count = static_cast<int>(tiles_.size());
  if (frontIndex_ >= count) return;
  if (marked_) unmarkTile(tiles_[static_cast<size_t>(frontIndex_)], frontIndex_ == count - 1);
  ++frontIndex_;
}

void Path::popBack() {
  if (!hasPath_ || tiles_.empty() || tiles_.back() == nullptr) return;
  // The new last tile turns from a step into the destination, so a shown path is shown afresh;
  // else the removed tile's marker would stay and the new end would keep its step marker.
  const bool wasMarked = marked_;
  unmarkPath();
  // The cost is read from the last tile, so this has to come before the removal.
  pathCost_ -= tiles_.back()->getCost(unit_);
  tiles_.pop_back();
  endOccupied_ = std::any_of(tiles_.begin(), tiles_.end(), [](HexTile* tile) { return tile->hasUnits(); });
  hasPath_ = !tiles_.empty();
  if (wasMarked) markPath();
}

void Path::addTile(int x, int y) {
  // An empty path has no map yet; the tiles it is given are those of the running match.
  if (map_ == nullptr) map_ = HexMap::currentMap;
  HexTile* tile = map_ != nullptr ? map_->getTile(x, y) : nullptr;
  if (tile == nullptr) {
    cocos2d::log("Path: no tile at (%d, %d) to add", x, y);
    return;
  }
  const bool wasMarked = marked_;
  // The old last tile may carry the goal marker and has to become a step, so the markers come down
  // while it is still last. A failed lookup has returned by now, leaving tiles, cost and markers
  // untouched.
  unmarkPath();
  tiles_.push_back(tile);
  endOccupied_ = tile->hasUnits();
  pathCost_ += tile->getCost(unit_);
  hasPath_ = true;
  if (wasMarked) markPath();
}
