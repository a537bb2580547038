/*
 * Answers questions about a unit's surroundings: whether it can hit a given enemy or any enemy,
 * what kind of neighbour it has and whether a free tile lies beside it. The searches take a
 * counted tile list from the path finder and look up each pair on the current map.
 * CountedTileList::forEach cannot stop early, so a found flag turns the remaining calls into
 * no-ops and keeps a later tile from overwriting a hit. Without a current map these searches
 * answer false.
 */
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/Utility.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

namespace {

// Compared with the text from getCategoryString, so it must match the category table's spelling
// exactly.
const char* const kBarrierCategory = "UNIT_CAT_BARRIER";

// The tiles the weapon reaches from (x, y): its band of range, narrowed to its lines or cone
// when it fires directly or in one direction.
std::vector<int> weaponTiles(const Unit* unit, const AttackComponent* weapon, int x, int y) {
  const int range = weapon->getFiringRange();
  const int minRange = weapon->getMinFiringRange();
  std::vector<int> tiles = PathFinder::getTilesInRange(x, y, range, minRange);
  // A cone direction of 0 or less does not narrow the band. Otherwise the band is handed on as the
  // starting set and replaced by the result.
  if (weapon->getHasDirectFiring() || weapon->getConeDir() >= 1) {
    tiles = dunefront::Utility::calculateFireTiles(unit->getTemplateID(), weapon->getConeDir(), range,
                                                   cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)), tiles,
                                                   true, minRange);
  }
  return tiles;
}

bool isOffMap(const Unit* unit) { return unit->getMapPositionX() == -1 || unit->getMapPositionY() == -1; }

}  // namespace

bool Unit::canAttackEnemy(Unit* target) const {
  if (target == nullptr || target->getPlayer() == player_) return false;
  AttackComponent* weapon = getCombatComp(target);
  if (weapon == nullptr || attackHandlerComp_ == nullptr) return false;
  // Less ammunition than one attack uses rules the attack out: with a use of 2, 1 round fails and
  // 2 pass. A negative maximum switches this check off.
  if (attackHandlerComp_->getCurrentAmmunition() < attackHandlerComp_->getAmmoConsumption() &&
      attackHandlerComp_->getMaxAmmunition() >= 0) {
    return false;
  }
  const bool samePosition =
      target->getMapPositionX() == getMapPositionX() && target->getMapPositionY() == getMapPositionY();
  // A target on the unit's own position can be hit only by a weapon with a negative minimum range;
  // a minimum of 0 already refuses it.
  if (samePosition && weapon->getMinFiringRange() >= 0) return false;
  if (weapon->getFiringRange() < 1 || isOffMap(this) || HexMap::currentMap == nullptr) return false;

  const int layer = target->getLayer();
  bool found = false;
  CountedTileList::forEach(weaponTiles(this, weapon, getMapPositionX(), getMapPositionY()), [&](int tx, int ty) {
    const HexTile* tile = found ? nullptr : HexMap::currentMap->getTile(tx, ty);
    if (tile == nullptr) return;
    // Only the first unit on the target's layer can be hit, so a target behind another one on the
    // same layer is refused. A tile with occupying units is asked for the first of those instead.
    const Unit* first = tile->getUnitsOccupyingTile().empty() ? tile->getFirstUnitOnLayer(layer)
                                                              : tile->getFirstUnitOccupingLayer(layer);
    found = first && first->getID() == target->getID() && first->getPlayer() != player_;
  });
  return found;
}

bool Unit::canAttackEnemyInRange() const {
  if (attackHandlerComp_ == nullptr) return false;
  // The weapon is picked without a target here, so it may differ from the one canAttackEnemy uses
  // against a particular unit.
  AttackComponent* weapon = getCombatComp(nullptr);
  if (weapon == nullptr) return false;
  // Unlike canAttackEnemy, a last shot does not count: the unit must keep more than one.
  if (attackHandlerComp_->getCurrentAmmunition() <= attackHandlerComp_->getAmmoConsumption() &&
      attackHandlerComp_->getMaxAmmunition() >= 0) {
    return false;
  }
  if (weapon->getFiringRange() < 1 || isOffMap(this) || HexMap::currentMap == nullptr) return false;

  bool found = false;
  CountedTileList::forEach(weaponTiles(this, weapon, getMapPositionX(), getMapPositionY()), [&](int tx, int ty) {
    const HexTile* tile = found ? nullptr : HexMap::currentMap->getTile(tx, ty);
    if (tile == nullptr) return;
    const Unit* first = tile->getFirstUnit();
    // Only the tile's first unit is looked at, whatever its layer. True therefore does not promise
    // that canAttackEnemy accepts that same unit.
    found = first && first != this && first->getPlayer() != player_;
  });
  return found;
}

// One matching neighbour is enough for true; the unit need not be enclosed on all sides.
bool Unit::getIsSurrounded(bool sameOwner, bool ignoreAirborne, bool ignoreCapturable) const {
  if (HexMap::currentMap == nullptr) return false;
  bool found = false;
  CountedTileList::forEach(PathFinder::getTilesInRange(getMapPositionX(), getMapPositionY(), 1, 0),
                           [&](int tx, int ty) {
                             const HexTile* tile = found ? nullptr : HexMap::currentMap->getTile(tx, ty);
                             Unit* other = tile ? tile->getFirstUnit() : nullptr;
                             if (other == nullptr || other == this) return;
                             const AirplaneComponent* plane = other->getAirplaneComp();
                             // Only planes in the air are skipped; a landed one counts like a
                             // ground unit.
                             if (ignoreAirborne && plane && !plane->isLanded()) return;
                             if (ignoreCapturable && other->getIsCapturable()) return;
                             if (other->getCategoryString() == kBarrierCategory) return;
                             // Comparing the two truth values serves both questions: with
                             // sameOwner false, a neighbour of another player gives false ==
                             // false, which is a match.
                             found = (other->getPlayer() == player_) == sameOwner;
                           });
  return found;
}

bool Unit::hasSpaceAroundIt(int templateId) const {
  if (HexMap::currentMap == nullptr) return false;
  bool found = false;
  CountedTileList::forEach(PathFinder::getTilesInRange(getMapPositionX(), getMapPositionY(), 1, 0),
                           [&](int tx, int ty) {
                             if (found) return;
                             const HexTile* tile = HexMap::currentMap->getTile(tx, ty);
                             // The cost is asked for the given template, not for this unit's own.
                             // A cost of 0 is accepted, a negative one is not.
                             found = tile && !tile->hasUnits() && tile->getCost(templateId) >= 0;
                           });
  return found;
}

bool Unit::nextTo(Unit* other) const {
  if (other == nullptr) return false;
  for (HexTile* tile : dunefront::Utility::getTilesArroundUnit(const_cast<Unit*>(this), HexMap::currentMap)) {
    // The other unit may stand on the tile, occupy it or be its object unit, and each is stored
    // separately, so all three are asked.
    if (tile->hasUnit(other) || tile->isOccupiedByUnit(other) || tile->getFirstObjectUnit() == other) return true;
  }
  return false;
}
