/*
 * Makes one unit attack another for a script and works out when the attack is over.
 * initWithUnitIds finds the units, subscribes to combat and unit events and queues the attack;
 * handleEvent follows the messages and calls end() once the combat is done and awaited deaths have
 * played out. endSteps and report hold the closing work, the latter through a host method chosen
 * at creation.
 */
#include "scripts/tasks/ScriptAttackUnit.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gameobjects/components/attack/AbstractAttack.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scripts/ScriptManager.h"

namespace {

// Tells whether a death of this unit would have to be waited for.
bool diesWithAnimation(Unit* unit) {
  DeathAnimation* death = unit->getDeatAnimationComp();
  return death != nullptr && death->hasAnimation();
}

bool dead(Unit* unit) { return unit->getCurrentHealth() < 1; }

}  // namespace

ScriptAttackUnit* ScriptAttackUnit::createWithUnitIds(int attackerId, int targetId, ScriptManager* host,
                                                      Report report, const std::string& callbackName, int handle) {
  auto* task = new ScriptAttackUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitIds(attackerId, targetId, report));
}

bool ScriptAttackUnit::initWithUnitIds(int attackerId, int targetId, Report report) {
  const std::string action = "attackUnit " + std::to_string(attackerId) + " " + std::to_string(targetId);
  attacker_ = Unit::getUnitByID(attackerId);
  target_ = Unit::getUnitByID(targetId);
  if (attacker_ == nullptr) return refuse(action, "no attacker of that id");
  if (target_ == nullptr) return refuse(action, "no target of that id");
  report_ = report;
  addUnit(attacker_);
  addUnit(target_);
  // Set before the attack: a flag says that a death would be awaited, not that one is under way.
  attackerDeathPending_ = diesWithAnimation(attacker_);
  targetDeathPending_ = diesWithAnimation(target_);
  // The subscription comes before the attack is queued, because a combat that ends inside
  // scheduleTask would otherwise go unheard and combatSeen_ would stay false.
  listen({EVENT_COMBAT_FINISHED, EVENT_UNIT_REMOVED, EVENT_UNIT_DESTROYED});
  attacker_->scheduleTask(CombatTaskData(TASK_ATTACK, attacker_, target_, false));
  // A weapon that refuses the attack (out of range, no attacks left) forgets its pair at once.
  AttackHandlerComponent* handler = attacker_->getAttackHandlerComp();
  auto* weapon = handler != nullptr ? dynamic_cast<AbstractAttack*>(handler->getCurrentAttackComp()) : nullptr;
  checkStarted(combatSeen_ || (weapon != nullptr && weapon->getAttacker() != nullptr), action);
  return true;
}

void ScriptAttackUnit::handleEvent(const Message& message) {
  if (finished) return;
  if (message.getEventID() == EVENT_COMBAT_FINISHED) {
    const auto* combat = dynamic_cast<const UnitInteractionMessage*>(&message);
    if (combat == nullptr || combat->getActiveUnit() != attacker_ || combat->getPassiveUnit() != target_) return;
    combatSeen_ = true;
    // A death with an animation keeps the task open until the unit's own event arrives. The task
    // ends here when neither side has such a death.
    if (dead(attacker_) && attackerDeathPending_) return;
    if (!dead(target_) || !targetDeathPending_) end();
    return;
  }
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  if (unitMessage == nullptr) return;
  Unit* unit = unitMessage->getUnit();
  if (unit != attacker_ && unit != target_) return;
  // Taken before the flags change. If both die, the first unit's event finds both true, clears its
  // flag and waits; the second finds it false and ends the task. A repeated event for the same
  // unit meets a cleared flag and does nothing.
  const bool both = attackerDeathPending_ && dead(attacker_) && targetDeathPending_ && dead(target_);
  bool cleared = false;
  if (unit == attacker_ && attackerDeathPending_ && dead(attacker_)) {
    attackerDeathPending_ = false;
    cleared = true;
  }
  if (unit == target_ && targetDeathPending_ && dead(target_)) {
    targetDeathPending_ = false;
    cleared = true;
  }
  if (cleared && !both) end();
}

void ScriptAttackUnit::endSteps() {
  attacker_->refillForNewTurn();
  // The refill is also handed to the recorder, so the recording includes this change to the
  // attacker.
  ActionRecorder::sharedInstance()->recordScriptRefill(attacker_, RECORDED_SCRIPT_REFILL);
  if (map_ != nullptr) map_->resetMarkers(true, false);
}

void ScriptAttackUnit::report() { (host_->*report_)(attacker_->getID(), target_->getID()); }
