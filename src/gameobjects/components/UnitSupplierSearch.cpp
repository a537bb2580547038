// Where a supplier finds the units it may serve, and how it marks and unmarks them.
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEvent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"

namespace {

// Looks at the same two lists that candidateOn walks. Testing just one would skip a tile whose
// sole unit is in the other.
bool holdsUnits(const HexTile* tile) { return !tile->getUnits().empty() || !tile->getUnitsOccupyingTile().empty(); }

}  // namespace

// Returns the last unit on the tile that belongs to the same player, is of a type the store can
// supply and passes the availability check, or null. The supplier itself can be the answer, so
// callers compare the result with unit_. The store is dereferenced unchecked;
// calculateSupplyTargets tests it first.
Unit* UnitSupplier::candidateOn(HexTile* tile) const {
  SupplyComponent* store = unit_->getSupplyComp();
  Unit* candidate = nullptr;
  auto consider = [&](Unit* unit) {
    if (unit && unit->getPlayer() == unit_->getPlayer() && store->canSupplyUnit(unit->getTemplateID()) &&
        store->checkForSupplyAvailability(unit)) {
      // No early exit: a later match replaces an earlier one. With one fitting unit in each list,
      // the one from getUnitsOccupyingTile wins.
      candidate = unit;
    }
  };
  for (Unit* unit : tile->getUnits()) consider(unit);
  for (Unit* unit : tile->getUnitsOccupyingTile()) consider(unit);
  return candidate;
}

// A unit met on two tiles ends up with two entries under targetTiles_ but one in targets_, one
// retain and one mark. That keeps the single release in clearSupplyTargets balanced.
void UnitSupplier::markTarget(Unit* target, HexTile* tile, bool recordTile) {
  // Recorded before the duplicate test, or the second tile of a known target would be lost.
  if (recordTile) targetTiles_[target].push_back(tile);
  if (std::find(targets_.begin(), targets_.end(), target) != targets_.end()) return;
  target->retain();
  targets_.push_back(target);
  sendToTarget(target, TASK_HUD_MARK_SUPPLY_TARGET, 0);
}

// Tells whether anything can be supplied. With checkOnly it stops at the first hit and marks
// nothing, but the old marks are gone by then all the same.
bool UnitSupplier::calculateSupplyTargets(bool checkOnly, bool ignoreLayer) {
  // Comes before the early returns, so a call that ends in false leaves no stale targets behind
  // either.
  clearSupplyTargets(false);
  SupplyComponent* store = unit_->getSupplyComp();
  if (!store || store->getCurrentSupplyLoad() < 1 || !map_) return false;
  const int record = getUnitDataIndex();
  // Bases don't move, so they take their own searches, which apply no layer rule; ignoreLayer is
  // not passed on.
  if (unit_->isBase()) {
    return store->getCanSupplyAirplanes(record) ? calculateSupplyTargetsAirport(checkOnly, false)
                                                : calculateSupplyTargetsHQ(checkOnly, false);
  }
  const bool mobile = isMobile();
  const int range = store->getSupplyRange(record);
  const int actionPoints = mobile ? unit_->getCurrentActionPoints() : 0;
  std::vector<HexTile*> tiles;
  if (range == 1) {
    const TileSet reach = PathFinder::findTilesForMovementRangePlusOne(unit_, 1, {}, unit_->getChargeComp() != nullptr);
    tiles.assign(reach.begin(), reach.end());
  } else {
    // The radius is an upper bound: range 2 with 4 action points looks 6 tiles out, and the path
    // test below drops what can't be reached.
    const std::vector<int> pairs =
        PathFinder::getTilesInRange(unit_->getMapPositionX(), unit_->getMapPositionY(), range + actionPoints, 0);
    // Coordinates start at index 1. A list of 5 values yields the pairs (1,2) and (3,4); an empty
    // or one-element list yields none.
    for (size_t i = 1; i + 1 < pairs.size(); i += 2) tiles.push_back(map_->getTile(pairs[i], pairs[i + 1]));
  }
  bool found = false;
  for (HexTile* tile : tiles) {
    if (!tile || !holdsUnits(tile)) continue;
    Unit* candidate = candidateOn(tile);
    if (!candidate || candidate == unit_) continue;
    bool counts = true;
    // With a range of exactly 1 neither branch applies, since the tiles already come from the
    // movement search. Above 1 the path must fit the action points and, for fuel users, the tank:
    // cost 5 with 4 fuel is refused. A mobile unit with a range below 1 finds nothing.
    if (mobile && range > 1) {
      Path* path = pathTo(tile->getMapPositionX(), tile->getMapPositionY());
      counts = pathAffordable(path) && (!unit_->consumesFuel() || path->getPathCost() <= unit_->getCurrentFuel());
    } else if (mobile && range < 1) {
      counts = false;
    }
    if (!counts) continue;
    if (checkOnly) return true;
    if (ignoreLayer || dunefront::Utility::isLayerEqual(candidate->getLayer(), unit_->getLayer())) {
      markTarget(candidate, tile, true);
    } else {
      // A candidate on another layer is left unmarked but still makes the result true, so true
      // does not imply that targets_ has entries.
      store->setHasUnmarkedTargets(true);
    }
    found = true;
  }
  return found;
}

// No path or layer test here: whatever lies in supply range counts, except other bases. Relies on
// calculateSupplyTargets having checked the store and map_.
bool UnitSupplier::calculateSupplyTargetsHQ(bool checkOnly, bool) {
  SupplyComponent* store = unit_->getSupplyComp();
  const std::vector<int> pairs = PathFinder::getTilesInRange(unit_->getMapPositionX(), unit_->getMapPositionY(),
                                                             store->getSupplyRange(getUnitDataIndex()), 0);
  bool found = false;
  for (size_t i = 1; i + 1 < pairs.size(); i += 2) {
    HexTile* tile = map_->getTile(pairs[i], pairs[i + 1]);
    if (!tile || !holdsUnits(tile)) continue;
    Unit* candidate = candidateOn(tile);
    if (!candidate || candidate == unit_ || candidate->isBase()) continue;
    if (checkOnly) return true;
    markTarget(candidate, tile, true);
    found = true;
  }
  return found;
}

// Considers the first unit of each landing tile and accepts living airplanes of the same player.
// Unlike markTarget it records no tile in targetTiles_.
bool UnitSupplier::calculateSupplyTargetsAirport(bool checkOnly, bool) {
  SupplyComponent* store = unit_->getSupplyComp();
  bool found = false;
  for (HexTile* tile : store->getLandingTiles()) {
    if (!store->getCanSupplyAirplanes(getUnitDataIndex())) break;
    Unit* candidate = tile ? tile->getFirstUnit() : nullptr;
    if (!candidate || candidate == unit_ || candidate->getCurrentHealth() <= 0) continue;
    if (!store->canSupplyUnit(candidate->getTemplateID()) || candidate->getPlayer() != unit_->getPlayer()) continue;
    if (!candidate->getAirplaneComp() || candidate->isBase()) continue;
    if (!store->checkForSupplyAvailability(candidate)) continue;
    if (checkOnly) return true;
    candidate->retain();
    targets_.push_back(candidate);
    sendToTarget(candidate, TASK_HUD_MARK_SUPPLY_TARGET, 0);
    found = true;
  }
  return found;
}

// keepFlag reaches just the unmark task of lastTarget_; the units in targets_ are sent 0 whatever
// it is.
void UnitSupplier::clearSupplyTargets(bool keepFlag) {
  if (lastTarget_) {
    sendToTarget(lastTarget_, TASK_HUD_UNMARK_SUPPLY_TARGET, keepFlag ? 1 : 0);
    sendUnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, lastTarget_);
    releaseLastTarget();
  }
  releasePath();
  std::vector<Unit*> targets;
  // The member list is emptied before any task goes out, so code reacting to an unmark sees no
  // targets and can't disturb this loop.
  targets.swap(targets_);
  for (Unit* target : targets) {
    sendToTarget(target, TASK_HUD_UNMARK_SUPPLY_TARGET, 0);
    // Gives back the reference taken when the unit was marked, after the last use of the pointer.
    target->release();
  }
  if (unit_ && unit_->getSupplyComp()) unit_->getSupplyComp()->setHasUnmarkedTargets(false);
  targetTiles_.clear();
}
