/*
 * Answers which target a unit can take and whether an area holds anything worth attacking. Two
 * searches walk the scored list of possible targets, one for what can be hit from the current tile
 * and one for the wider area, while a third scans the tiles in firing range without using that
 * list. A result carries a switch index, where -1 stands for the unit's current form. The area
 * checks at the end answer yes or no and leave the current target alone.
 */
#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/AiUtility.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/OrderRules.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/CountedTileList.h"
#include "pathfinder/PathFinder.h"

using dunefront::AiUtility;
using dunefront::Utility;

namespace {

using order_rules::switchAllowedNow;

constexpr uint8_t kHiddenUndiscovered = 2;

bool capturableNow(const Unit* unit) { return unit->getCanBeCaptured(); }

bool alive(const Unit* unit) { return unit->getCurrentHealth() >= 1; }

cocos2d::Vec2 positionOf(const Unit* unit) {
  return cocos2d::Vec2(static_cast<float>(unit->getMapPositionX()), static_cast<float>(unit->getMapPositionY()));
}

bool tileIn(const std::vector<HexTile*>& tiles, const HexTile* tile) {
  return tile && std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// The weapon's fire tiles, as its fire-range component leaves them in the unit's context.
cocos2d::__Array* fireRangeOf(Unit* unit, const AttackComponent* weapon) {
  unit->scheduleTask(TaskData(TASK_FIRE_RANGE, 2, weapon->getUnitDataIndex()));
  Context* context = unit->getContext();
  // Null when there is no context or no tile array, which callers treat as nothing in range. The
  // key is the same for all weapons, so a result should be used up before the next weapon is
  // asked.
  return context ? dynamic_cast<cocos2d::__Array*>(context->get(CalculateFireRange::kFireRangeKey)) : nullptr;
}

int switchTemplateOf(Unit* unit, int switchIndex) {
  SwitchComponent* form = unit->getSwitchComp(switchIndex);
  return form ? form->getTemplateID() : -1;
}

// A template without data has no records, so loops over its weapons simply do not run.
int weaponRecordCount(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  return data ? static_cast<int>(data->combatData.size()) : 0;
}

}  // namespace

bool AttackOrder::checkTargetInRange(Unit* attacker, Unit* target) {
  if (!attacker || !target) return false;
  AttackComponent* weapon = attacker->getCombatComp(target);
  // Having no weapon for the target counts as in range here. getTargetInRangeArea is not misled,
  // because passesCurrentForm has already asked for a weapon, and startAttack still asks canAttack
  // before firing.
  if (!weapon) return true;
  cocos2d::__Array* tiles = fireRangeOf(attacker, weapon);
  return tiles && tiles->containsObject(target->getCurrentTile());
}

// Tests a target against the weapons the unit has now. Signal units pass without being visible,
// and a unit that is not attackable passes just when it can be captured and flag 6 is on. The fog
// rule has no effect when hidden targets are ignored as a concern, since it sits inside that test.
bool AttackOrder::passesCurrentForm(Unit* unit, Unit* t, bool visible, bool ignoreHidden, bool fogRule) {
  if (!visible && !t->isSignalUnit()) return false;
  if (!Utility::canTechnicallyAttack(unit, t, nullptr) || !alive(t)) return false;
  if (!t->getIsAttackable() && !(capturableNow(t) && isFlagEnabled(6))) return false;
  if (!ignoreHidden) {
    if (t->getIsHiddenBy(kHiddenUndiscovered)) return false;
    if (fogRule && t->isSignalUnitUnderFoW(unit->getPlayer())) return false;
  }
  return unit->getCombatComp(t) != nullptr;
}

// The counterpart for a candidate rated for another form: it uses the indexes stored by the sort,
// asks for no current weapon and applies no fog rule.
bool AttackOrder::passesSwitchForm(Unit* unit, const AttackTarget& candidate, bool ignoreHidden, bool visible) {
  Unit* t = candidate.target;
  if (!visible && !t->isSignalUnit()) return false;
  if (!AiUtility::canTechnicallyAttackWithSwitch(unit, t, candidate.switchIndex, candidate.weaponIndex)) return false;
  if (!alive(t)) return false;
  if (!t->getIsAttackable() && !(capturableNow(t) && isFlagEnabled(6))) return false;
  return ignoreHidden || !t->getIsHiddenBy(kHiddenUndiscovered);
}

// Returns the first listed target that can be hit without moving, which is the best rated one
// after a sort. With useSwitch off, candidates rated for another form are tested against the
// current one instead.
AttackTarget AttackOrder::getTargetInRangeArea(Unit* unit, bool ignoreHidden, bool skipCapturable, bool useSwitch) {
  if (!unit) return {};
  for (const AttackTarget& candidate : possibleTargets_) {
    Unit* t = candidate.target;
    if (skipCapturable && capturableNow(t)) continue;
    const bool visible = AiUtility::isVisibleForAiUnit(unit, t, true);
    if (candidate.switchIndex >= 0 && useSwitch) {
      if (!passesSwitchForm(unit, candidate, ignoreHidden, visible)) continue;
      const std::vector<HexTile*> reach = AiUtility::getAttackRangeFor(
          positionOf(unit), switchTemplateOf(unit, candidate.switchIndex), candidate.weaponIndex);
      if (tileIn(reach, t->getCurrentTile())) return candidate;
      // A candidate rated for a switch is not tried again in the current form.
      continue;
    }
    if (passesCurrentForm(unit, t, visible, ignoreHidden, true) && checkTargetInRange(unit, t)) {
      // The indexes are reset to -1, so the caller attacks without switching.
      return AttackTarget{0, -1, -1, t};
    }
  }
  return {};
}

// When the order may move, the whole list is searched first and distance does not matter, since
// the unit can approach. When it may not, targets in range come first and the rest of the list is
// the fallback.
AttackTarget AttackOrder::getTargetInArea(Unit* unit, bool ignoreHidden, bool skipCapturable) {
  if (!unit) return {};
  const bool mayMove = getExecuteMoveOrder();
  AttackTarget inRange;
  if (!mayMove) {
    inRange = getTargetInRangeArea(unit, ignoreHidden, skipCapturable, true);
    if (inRange.target || possibleTargets_.empty()) return inRange;
  }
  for (const AttackTarget& candidate : possibleTargets_) {
    Unit* t = candidate.target;
    if (skipCapturable && capturableNow(t)) continue;
    const bool visible = AiUtility::isVisibleForAiUnit(unit, t, false);
    if (candidate.switchIndex >= 0) {
      // Besides the form's own tests, the switch must be allowed now and the current form must
      // have a weapon for the target.
      if (switchAllowedNow(unit, candidate.switchIndex) && unit->getCombatComp(t) &&
          passesSwitchForm(unit, candidate, ignoreHidden, visible)) {
        return candidate;
      }
      continue;
    }
    // Standing still, only what can be fought counts; capturable units wait for a moving order.
    if (!mayMove && !t->getIsAttackable()) continue;
    if (passesCurrentForm(unit, t, visible, ignoreHidden, false)) return candidate;
  }
  // For a moving order this second search can still return a candidate skipped above, because it
  // does not ask whether the switch is allowed now. For a standing order the range search has
  // already come back empty.
  return mayMove ? getTargetInRangeArea(unit, ignoreHidden, skipCapturable, true) : inRange;
}

// Takes any enemy in range, listed or not. Current weapons are tried before switch forms, and
// within them the first unit met on the fire tiles wins, so scores play no part beyond the
// priority limit.
AttackTarget AttackOrder::getTargetInRange(Unit* unit, bool ignoreHidden, bool skipCapturable) {
  if (!unit) return {};
  auto takes = [&](Unit* u, auto&& canHit) {
    if (!u || (skipCapturable && capturableNow(u))) return false;
    // Units without a player are left out along with the unit's own side.
    if (!u->getPlayer() || u->getPlayer() == unit->getPlayer()) return false;
    if (!AiUtility::isVisibleForAiUnit(unit, u, true) && !u->isSignalUnit()) return false;
    if (!canHit(u) || !alive(u)) return false;
    if (!ignoreHidden && u->getIsHiddenBy(kHiddenUndiscovered)) return false;
    return u->getIsAttackable() && getLowestPrioritieForUnit(u) >= -99;
  };
  if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) {
    for (AttackComponent* weapon : handler->getAttackComps()) {
      cocos2d::__Array* tiles = fireRangeOf(unit, weapon);
      if (!tiles) continue;
      for (cocos2d::Ref* entry : *tiles) {
        auto* tile = dynamic_cast<HexTile*>(entry);
        if (!tile) continue;
        for (Unit* u : tile->getUnits()) {
          if (takes(u, [&](Unit* v) { return Utility::canTechnicallyAttack(unit, v, weapon); })) {
            return AttackTarget{0, -1, -1, u};
          }
        }
      }
    }
  }
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) {
    if (!switchAllowedNow(unit, i)) continue;
    const int form = switchTemplateOf(unit, i);
    for (int j = 0; j < weaponRecordCount(form); ++j) {
      for (HexTile* tile : AiUtility::getAttackRangeFor(positionOf(unit), form, j)) {
        for (Unit* u : tile->getUnits()) {
          if (takes(u, [&](Unit* v) { return AiUtility::canTechnicallyAttackWithSwitch(unit, v, i, j); })) {
            // Just the form is returned; which of its weapons reached the target is not kept.
            return AttackTarget{0, i, -1, u};
          }
        }
      }
    }
  }
  return {};
}

bool AttackOrder::isVisibleTargetToAttackInArea(Unit* unit, HexTile* centre, int radius, bool onlyThisUnit,
                                                bool checkVisibility) {
  if (radius < 0 || !centre || !HexMap::currentMap) return false;
  return isVisibleTargetToAttackInArea(unit, HexMap::currentMap->getTilesInRadius(centre, radius, true), onlyThisUnit,
                                       checkVisibility);
}

// Narrows the area to the tiles the unit can see from its position before looking for targets, so
// an enemy inside the radius but out of sight does not count. Positions without a map tile are
// dropped.
bool AttackOrder::isVisibleTargetToAttackInAreaWithSightCheck(Unit* unit, HexTile* centre, int radius,
                                                              bool onlyThisUnit, bool checkVisibility) {
  if (radius < 0 || !unit || !centre || !HexMap::currentMap) return false;
  const std::vector<int> area =
      PathFinder::getTilesInRange(centre->getMapPositionX(), centre->getMapPositionY(), radius, 0);
  const std::vector<int> seen =
      Utility::calculateSightTiles(unit, unit->getSightRange(), positionOf(unit), area, true, 0);
  std::vector<HexTile*> tiles;
  CountedTileList::forEach(seen, [&tiles](int column, int row) {
    if (HexTile* tile = HexMap::currentMap->getTile(column, row)) tiles.push_back(tile);
  });
  return isVisibleTargetToAttackInArea(unit, tiles, onlyThisUnit, checkVisibility);
}

// True as soon as one shooter can technically attack one enemy found on the tiles, in its current
// form or any switch form. Whether a switch is allowed at the moment is not asked, nor whether the
// enemy is within firing range.
bool AttackOrder::isVisibleTargetToAttackInArea(Unit* unit, const std::vector<HexTile*>& tiles, bool onlyThisUnit,
                                                bool checkVisibility) {
  if (!unit) return false;
  std::vector<Unit*> shooters;
  if (onlyThisUnit) {
    shooters.push_back(unit);
  } else {
    shooters = SquadData::getMembersOf(unit);
  }
  bool testShooterSight = checkVisibility;
  for (HexTile* tile : tiles) {
    // Copied because the occupying units are appended. A unit in both lists is merely tested
    // twice, which cannot change a yes or no answer.
    std::vector<Unit*> units = tile->getUnits();
    const std::vector<Unit*>& occupying = tile->getUnitsOccupyingTile();
    units.insert(units.end(), occupying.begin(), occupying.end());
    for (Unit* u : units) {
      if (!u || u->getPlayer() == unit->getPlayer()) continue;
      if (!testShooterSight || tile->hasSmoke()) {
        // Once a unit is judged without the shooters' sight, the rest of the scan is as well.
        testShooterSight = false;
        if (u->getIsHiddenByMechanic(false, nullptr) || u->isSignalUnitUnderFoW(unit->getPlayer())) continue;
      }
      if (!alive(u) || !u->getIsAttackable()) continue;
      for (Unit* shooter : shooters) {
        if (!shooter) continue;
        if (testShooterSight && !AiUtility::isVisibleForAiUnit(shooter, u, false)) continue;
        if (shooter->getAttackHandlerComp() && Utility::canTechnicallyAttack(shooter, u, nullptr)) return true;
        for (int i = 0; i < shooter->getSwitchCompCount(); ++i) {
          for (int j = 0; j < weaponRecordCount(switchTemplateOf(shooter, i)); ++j) {
            if (AiUtility::canTechnicallyAttackWithSwitch(shooter, u, i, j)) return true;
          }
        }
      }
    }
  }
  return false;
}
