/*
 * Keeps the player's units and works out what they see. Each unit's context holds its sight tiles;
 * their union forms visibleTiles_, and the units on those tiles are offered as visible enemies.
 * Tiles and enemies are each held twice, as an ordered list and as a quick membership test, and
 * both halves must change together. Units in units_ and visibleEnemyUnits_ are retained while
 * listed. Rebuilding is silent, while detection by a single unit can also announce what it finds.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

// A missing unit, context or tile array gives null, which callers treat as seeing nothing.
cocos2d::__Array* sightTilesOf(Unit* unit) {
  Context* context = unit ? unit->getContext() : nullptr;
  return context ? dynamic_cast<cocos2d::__Array*>(context->get(Context::CONTEXT_KEY_UNIT_SIGHTRANGE)) : nullptr;
}

}  // namespace

void Player::addUnit(Unit* unit) {
  if (!unit) {
    return;
  }
  unit->retain();
  units_.push_back(unit);
  if (unit->getLeaderUnitComp()) {
    // This second list takes no retain of its own and relies on the one made for units_.
    leaderUnits_.push_back(unit);
  }
}

void Player::removeUnit(Unit* unit, bool removeFromScene) {
  const auto leader = std::find(leaderUnits_.begin(), leaderUnits_.end(), unit);
  // Taken off first, since the release below may free the unit and leave a dangling pointer here.
  if (leader != leaderUnits_.end()) {
    leaderUnits_.erase(leader);
  }
  const auto it = std::find(units_.begin(), units_.end(), unit);
  // Returning for an unlisted unit keeps the release matched to the retain in addUnit().
  if (it == units_.end()) {
    return;
  }
  units_.erase(it);
  // Done while the list's retain is still held, so the unit survives losing its parent.
  if (removeFromScene && unit->getParent()) {
    unit->removeFromParentAndCleanup(true);
  }
  unit->release();
}

void Player::attach(Unit* unit) {
  if (!unit) return;
  if (unit->getContext()) unit->getContext()->setParentContext(getContext());
  addUnit(unit);
}

void Player::addVisibleTile(HexTile* tile) {
  if (tile && visibleTileMarks_.mark(tile)) visibleTiles_.push_back(tile);
}

// Counts only tiles no other unit had made visible: five sight tiles with three already marked
// give 2.
int Player::addVisibleTilesOfUnit(Unit* unit) {
  cocos2d::__Array* tiles = sightTilesOf(unit);
  if (!tiles) return 0;
  int added = 0;
  for (cocos2d::Ref* entry : *tiles) {
    // The sight component keeps only tiles in the set.
    auto* tile = static_cast<HexTile*>(entry);
    if (!visibleTileMarks_.mark(tile)) continue;
    visibleTiles_.push_back(tile);
    ++added;
  }
  return added;
}

void Player::offerUnitsOf(HexTile* tile) {
  for (Unit* unit : tile->getUnits()) addEnemyUnitIfVisible(unit);
  for (Unit* unit : tile->getUnitsOccupyingTile()) addEnemyUnitIfVisible(unit);
}

// Starts from nothing because a tile may be seen by several units, so one unit's tiles cannot
// simply be subtracted when it moves or leaves.
void Player::updateVisibleTilesAndEnemyUnits() {
  visibleTiles_.clear();
  visibleTileMarks_.clear();
  clearVisibleEnemyUnits();
  for (Unit* unit : units_) {
    // A listed unit may have changed owner since it was added; it then gives no sight to this
    // player.
    if (!unit->getPlayer() || unit->getPlayer()->getPlayerIndex() != playerIndex_ || unit->getSightRange() <= 0) {
      continue;
    }
    cocos2d::__Array* tiles = sightTilesOf(unit);
    if (!tiles) continue;
    for (cocos2d::Ref* entry : *tiles) {
      // The sight component keeps only tiles in the set.
      auto* tile = static_cast<HexTile*>(entry);
      // A tile shared by two units is listed once and its occupants are offered once.
      if (!visibleTileMarks_.mark(tile)) continue;
      visibleTiles_.push_back(tile);
      offerUnitsOf(tile);
    }
  }
}

// For when units may have changed but the visible tiles have not; the tile list is reused as it
// stands.
void Player::updateVisibleEnemyUnits() {
  clearVisibleEnemyUnits();
  for (HexTile* tile : visibleTiles_) offerUnitsOf(tile);
}

bool Player::canSeeTile(HexTile* tile) const { return visibleTileMarks_.isMarked(tile); }

bool Player::canSeeTileAt(int column, int row) const {
  return currentMap_ && canSeeTile(currentMap_->getTile(column, row));
}

bool Player::canSeeEnemyUnit(Unit* unit) const { return unit && visibleEnemySet_.count(unit) != 0; }

// True means newly added, not merely visible: a known enemy gives false, which is how callers
// avoid announcing it twice. The tile is not checked here, so callers choose units that are in
// sight.
bool Player::addEnemyUnitIfVisible(Unit* unit) {
  // A destroyed unit may still be offered from a list that names it until its cleanup; it is
  // nobody's enemy any more.
  if (!unit || unit->isDestroied() || !unit->getPlayer() || unit->getPlayer() == this) return false;
  if (unit->getIsHiddenByMechanic(false, nullptr) || unit->isCamouflaged()) return false;
  if (!visibleEnemySet_.insert(unit).second) return false;
  unit->retain();
  visibleEnemyUnits_.push_back(unit);
  return true;
}

void Player::addEnemyUnitsIfVisible(const std::vector<Unit*>& units) {
  for (Unit* unit : units) addEnemyUnitIfVisible(unit);
}

void Player::removeFromVisibleEnemyUnits(Unit* unit) {
  // The set decides membership, so a unit that was never listed is not released.
  if (!unit || visibleEnemySet_.erase(unit) == 0) return;
  const auto it = std::find(visibleEnemyUnits_.begin(), visibleEnemyUnits_.end(), unit);
  if (it != visibleEnemyUnits_.end()) visibleEnemyUnits_.erase(it);
  unit->release();
}

void Player::clearVisibleEnemyUnits() {
  std::vector<Unit*> listed;
  // Both containers are emptied before the first release, so anything a release sets off finds no
  // stale entries.
  listed.swap(visibleEnemyUnits_);
  visibleEnemySet_.clear();
  for (Unit* unit : listed) unit->release();
}

void Player::sendSighting(Unit* viewer, Unit* enemy, int meta, bool queued) {
  // The viewer gets its task before the event goes out, in either way of sending.
  viewer->scheduleTask(UnitInteractionTaskData(TASK_ENEMY_MET, viewer, enemy));
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  if (queued) {
    dispatcher->sendAsyncMessage(new UnitInteractionMessage(EVENT_UNIT_SIGHTED, viewer, enemy, meta));
  } else {
    dispatcher->sendMessage(UnitInteractionMessage(EVENT_UNIT_SIGHTED, viewer, enemy, meta));
  }
}

// Each enemy found becomes known at once, so a second call with the same surroundings returns an
// empty list.
std::vector<Unit*> Player::detectNewEnemyUnitsByUnit(Unit* unit, bool notify) {
  std::vector<Unit*> found;
  if (!unit) return found;
  for (Unit* enemy : unit->calculateEnemyUnitsInSightRange()) {
    if (!addEnemyUnitIfVisible(enemy)) continue;
    // Counts for the achievement even when the caller asked for no notification.
    dunefront::Achievements::onDiscoverEnemy(unit);
    found.push_back(enemy);
    if (notify) sendSighting(unit, enemy, 0, false);
  }
  return found;
}

bool Player::fireSightedEventByOwnUnitSeeingUnit(Unit* enemy) {
  HexTile* tile = enemy ? enemy->getCurrentTile() : nullptr;
  if (!tile) return false;
  // A copy: the sighting may change who sees the tile.
  const std::vector<Unit*> seeing = tile->getUnitsSeeingTile();
  for (Unit* viewer : seeing) {
    if (viewer && viewer->getPlayer() == this) {
      sendSighting(viewer, enemy, 0, false);
      // One report per enemy is enough, so the first own unit in the list speaks for the others.
      return true;
    }
  }
  return false;
}
