/*
 * Collects the units a weapon may fire at and takes their marks away again. requestFireRange has
 * the range computed into the owner's context, addTargetsInRange filters the units on those tiles
 * and marks each one it adds, and the unmark functions send the opposite tasks. No state is kept
 * here: the target list is passed in and returned, and notes about units that could be taken go on
 * the owner.
 */
#include "gameobjects/components/attack/WeaponTargets.h"

#include <algorithm>

#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/CombatSteps.h"
#include "gameobjects/components/logic/CalculateFireRange.h"
#include "gameobjects/units/Unit.h"

using dunefront::Utility;

namespace weapon_targets {

namespace {

// The three lists are joined as they are, so a unit found in two of them appears twice;
// addTargetsInRange drops the repeat.
std::vector<Unit*> unitsOn(const HexTile& tile) {
  std::vector<Unit*> units = tile.getObjectUnits();
  const std::vector<Unit*>& occupying = tile.getUnitsOccupyingTile();
  units.insert(units.end(), occupying.begin(), occupying.end());
  const std::vector<Unit*> standing = tile.getUnits();
  units.insert(units.end(), standing.begin(), standing.end());
  return units;
}

// Capturing needs a unit of a different player that is not surrounded, while occupying needs one
// that belongs to no player.
bool takeableBy(Unit* owner, Unit* candidate) {
  return (candidate->getIsCapturable() && candidate->getCanBeCaptured() && owner->getCanCapture() &&
          !candidate->getIsSurrounded(true, true, true) && candidate->getPlayer() != owner->getPlayer()) ||
         (candidate->getIsOccupiable() && owner->getCanOccupy() && !candidate->getPlayer());
}

}  // namespace

cocos2d::__Array* requestFireRange(Unit* owner, int unitDataIndex) {
  // The context is read right after this call, so the range must be stored by the time it returns.
  // The 2 matters because CalculateFireRange computes only for a first parameter above 0.
  owner->scheduleTask(TaskData(TASK_FIRE_RANGE, 2, unitDataIndex));
  Context* context = owner->getContext();
  return context ? dynamic_cast<cocos2d::__Array*>(context->get(CalculateFireRange::kFireRangeKey)) : nullptr;
}

std::vector<Unit*> addTargetsInRange(const cocos2d::__Array& range, Unit* owner, AttackComponent* weapon,
                                     bool includeCapturable, WeaponKind kind, std::vector<Unit*> targets) {
  const bool area = kind == WeaponKind::kArea;
  const AttackHandlerComponent* handler = owner->getAttackHandlerComp();
  const bool attackMode = handler && handler->IsInAttackMode();
  for (cocos2d::Ref* entry : range) {
    auto* tile = dynamic_cast<HexTile*>(entry);
    if (!tile) continue;
    for (Unit* candidate : unitsOn(*tile)) {
      if (!Utility::canAttack(owner, candidate, false, false, weapon, false)) continue;
      if (area && (!candidate->getIsAttackable() || attackMode)) continue;
      if (!attackMode && takeableBy(owner, candidate)) {
        // This flag is set for any unit that could be taken, the second one only when such a unit
        // is really left out of the targets.
        owner->setCouldHasUnmarkedTargets(true);
        if (!includeCapturable) {
          owner->setHasUnmarkedTargets(true);
          continue;
        }
      }
      // Units already in the list passed in count too, so repeated calls over several ranges add
      // and mark a unit once.
      if (std::find(targets.begin(), targets.end(), candidate) != targets.end()) continue;
      // No reference is taken here. A list must have its units retained before it may go to
      // unmarkAndRelease, which gives back one for each entry.
      targets.push_back(candidate);
      candidate->scheduleTask(TaskData(TASK_HUD_MARK_ATTACK_TARGET, 0));
    }
  }
  return targets;
}

void unmarkTarget(Unit* unit) {
  unit->scheduleTask(TaskData(TASK_HUD_UNMARK_ATTACK_TARGET, 0));
  unit->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
}

void announceUnmarked(Unit* marked) {
  unmarkTarget(marked);
  combat_steps::send(UnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, 0, 0, marked));
}

void unmarkAndRelease(const std::vector<Unit*>& targets) {
  for (Unit* target : targets) {
    // The tasks go out first, as the release may drop the last reference to the unit.
    unmarkTarget(target);
    target->release();
  }
}

void unmarkLastTarget(Unit* owner, Unit* marked) {
  marked->scheduleTask(TaskData(TASK_HUD_UNMARK_ATTACK_TARGET, 1));
  owner->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
  marked->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
}

void clearSuppressionTargets(GameObject* owner) {
  if (auto* unit = dynamic_cast<Unit*>(owner)) {
    if (SuppressionComponent* suppression = unit->getSuppressComp()) suppression->setAvailableTargets({}, true);
  }
}

}  // namespace weapon_targets
