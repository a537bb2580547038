/*
 * Decides what a unit does once a move order has brought it to a stop: capture its target, attack
 * from where it stands, or let the order be judged for completion. A capture that can't happen
 * falls through to the attack step, and an attack that can't start falls through to
 * checkOrderCompletion, so each refusal still leads on. A single attack comes back through
 * subOrderFinished, which either closes the move or moves the unit again. The field
 * attackAfterMovement_ is shared by both ends of that loop and stops it from going round forever.
 * A squad attack is instead queued ahead of the squad's other orders and takes over this order's
 * completion callback.
 */
#include <algorithm>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/SwitchComponent.h"
#include "gameobjects/components/ai/Orders/AttackOrder.h"
#include "gameobjects/components/ai/Orders/MoveOrder.h"
#include "gameobjects/components/ai/Orders/OrderRules.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/SquadData.h"
#include "gameobjects/units/Unit.h"

namespace {

using order_rules::aiSkipping;

// Flag 14 travels with its suppression share, since the flag alone would leave the new order with
// the default share of 0.
void passOnFlags(const MoveOrder& from, Order* to) {
  if (from.isFlagEnabled(6)) to->enableFlag(6);
  if (from.isFlagEnabled(14)) {
    to->enableFlag(14);
    to->setUseSuppressionPerc(from.getUseSuppressionPerc());
  }
}

int attacksLeft(const Unit* unit) {
  const AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  return handler ? handler->getCurrentNumAttacks() : 0;
}

// A negative maximum means ammunition isn't counted. Otherwise one full attack must be covered:
// with a consumption of 2, a unit holding 1 is refused.
bool hasAmmunitionForOneAttack(const Unit* unit) {
  const AttackHandlerComponent* handler = unit->getAttackHandlerComp();
  if (!handler) return false;
  return handler->getMaxAmmunition() < 0 || handler->getCurrentAmmunition() >= handler->getAmmoConsumption();
}

// A squad member runs the order through its component; a unit without one executes it directly.
void runFor(Unit* unit, Order* order) {
  if (SquadMemberComponent* member = unit->getSquadMemberComp()) {
    member->executeOrder(order, false);
  } else {
    order->execute(unit);
  }
}

}  // namespace

// Takes the largest of sight range, the firing ranges of the current weapons and those of each
// form the unit could switch to. Sight 4, a weapon of 6 and a form of 8 give 8. Whether the switch
// is allowed this turn isn't asked, so this is an upper bound. A null unit gives 0.
int MoveOrder::getReach(Unit* unit) {
  if (!unit) return 0;
  int reach = unit->getSightRange();
  if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) {
    for (AttackComponent* weapon : handler->getAttackComps()) reach = std::max(reach, weapon->getFiringRange());
  }
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) {
    SwitchComponent* form = unit->getSwitchComp(i);
    const dunefront::UnitData* data = form ? dunefront::UnitData::get(form->getTargetTemplateId()) : nullptr;
    if (!data) continue;
    for (const auto& record : data->combatData) reach = std::max(reach, record.firingRange);
  }
  return reach;
}

void MoveOrder::capture(Unit* unit) {
  Unit* target = getTargetUnit();
  if (!unit || !isFlagEnabled(6) || !target) {
    startAttack(unit);
    return;
  }
  // The target already belongs to the unit's own player, so the capture has nothing left to do.
  // The order is marked completed before the unit is given its chance to attack.
  if (target->getPlayer() == unit->getPlayer()) {
    setOrderCompleted();
    startAttack(unit);
    return;
  }
  const bool capturable = unit->nextTo(target) && target->getCanBeCaptured() && target->getIsCapturable() &&
                          unit->getCanCapture() && !target->getIsHiddenByMechanic(false, nullptr) &&
                          !target->getIsSurrounded(true, true, true);
  if (!capturable) {
    startAttack(unit);
    return;
  }
  // This path doesn't call checkOrderCompletion; the scheduled task carries the turn on from here.
  unit->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_START, unit, target));
  if (aiSkipping(unit)) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
}

void MoveOrder::startAttack(Unit* unit) {
  if (!unit) return;
  // Both attack starters work from the current tile, and the squad one dereferences it unchecked,
  // so a unit without a tile must be turned away here.
  if (!unit->getCurrentTile() || unit->isDead() || getHoldFire() || !attackAfterMovement_) {
    checkOrderCompletion(unit);
    return;
  }
  // The condition reads as (single or not stacking) ? single : squad. False from either starter
  // means that nothing was begun, so the completion check has to run here or the order would
  // stall.
  const bool started = isSingleOrder() || !getStackTogether() ? startSingleAttack(unit) : startSquadAttack(unit);
  if (!started) checkOrderCompletion(unit);
}

bool MoveOrder::startSingleAttack(Unit* unit) {
  AttackComponent* weapon = unit->getCombatComp(nullptr);
  if (!weapon) return false;
  HexTile* tile = unit->getCurrentTile();
  const int range = weapon->getFiringRange();
  if (!AttackOrder::isVisibleTargetToAttackInArea(unit, tile, range, true, false) || !getExecuteMoveOrder() ||
      attacksLeft(unit) < 1 || !hasAmmunitionForOneAttack(unit)) {
    return false;
  }
  Order* attack = Order::createOrder(tile, -1, range, true, ORDER_TYPE_ATTACK);
  if (!attack) return false;
  passOnFlags(*this, attack);
  // The attack is stored and its callback set before runFor, because an attack that finishes
  // inside that call would otherwise go unnoticed.
  setAttackOrder(attack);
  attack->setCompletionCallback(
      [this](bool flag, Unit* executor, Order* order) { subOrderFinished(flag, executor, order); });
  attack->preOrderExecutionCalculation(unit);
  runFor(unit, attack);
  return true;
}

bool MoveOrder::startSquadAttack(Unit* unit) {
  // The box every member can act into, grown from where the executing unit stands.
  float minX = static_cast<float>(unit->getMapPositionX());
  float maxX = minX;
  float minY = static_cast<float>(unit->getMapPositionY());
  float maxY = minY;
  const std::vector<Unit*> squad = SquadData::getMembersOf(unit);
  for (Unit* member : squad) {
    // A carried member has no place of its own on the map to widen the box from.
    if (!member->getCurrentTile()) continue;
    const float reach = static_cast<float>(getReach(member));
    minX = std::min(minX, static_cast<float>(member->getMapPositionX()) - reach);
    maxX = std::max(maxX, static_cast<float>(member->getMapPositionX()) + reach);
    minY = std::min(minY, static_cast<float>(member->getMapPositionY()) - reach);
    maxY = std::max(maxY, static_cast<float>(member->getMapPositionY()) + reach);
  }
  HexMap* map = unit->getCurrentTile()->getMap() ? unit->getCurrentTile()->getMap() : HexMap::currentMap;
  // The box becomes a centre and a radius, with fractions dropped. With x from 2 to 12 and y from
  // 3 to 9 the centre is (7, 6), and the larger half, 5, is the radius.
  const int centreX = static_cast<int>(minX + (maxX - minX) * 0.5f);
  const int centreY = static_cast<int>(minY + (maxY - minY) * 0.5f);
  const int radius = static_cast<int>(std::max((maxX - minX) * 0.5f, (maxY - minY) * 0.5f));
  HexTile* centre = map ? map->getTile(centreX, centreY) : nullptr;
  if (!centre || !AttackOrder::isVisibleTargetToAttackInArea(unit, centre, radius, false, true)) return false;

  Order* attack = Order::createOrder(centre, -1, radius, false, ORDER_TYPE_ATTACK);
  if (!attack) return false;
  // As a child, the attack is held by this order and is marked completed along with it.
  addToChildOrders(attack);
  attack->enableFlag(16);
  passOnFlags(*this, attack);
  auto* ai = dynamic_cast<AiPlayer*>(unit->getPlayer());
  AiData* aiData = ai ? ai->getAiData() : nullptr;
  SquadData* squadData = aiData ? aiData->getSquadData(unit->getSquadId()) : nullptr;
  if (squadData && squadData->addMainOrderAtFront(attack)) {
    // Once queued at the front, the attack reports to whoever waited for this move, and the squad
    // is calculated afresh so that the attack is taken up.
    attack->setCompletionCallback(getCompletionCallback());
    ai->calculateAiForSquad(unit->getSquadId(), false, true);
  }
  return true;
}

// Continues the move after its single attack. A completed attack leads to the completion check, an
// uncompleted one to another movement.
void MoveOrder::subOrderFinished(bool /*flag*/, Unit* unit, Order* attackOrder) {
  if (!attackOrder) return;
  // The continuation below may run the squad on and drop either order from its holders.
  retain();
  attackOrder->retain();
  const bool completed = attackOrder->IsCompleted();
  // Attacking again after a movement stays allowed only if the attack completed and the unit has
  // attacks left. Once cleared, startAttack goes straight to the completion check, which ends the
  // cycle of moving and attacking.
  if (!(unit && attacksLeft(unit) >= 1 && completed)) attackAfterMovement_ = false;
  if (completed) {
    checkOrderCompletion(unit);
  } else {
    executeMovement(unit);
  }
  attackOrder->postOrderExecutionCalculation();
  // The continuation may already have stored a newer attack, so the field is cleared only if it
  // still holds this one.
  if (attackOrder == attackOrder_) setAttackOrder(nullptr);
  attackOrder->release();
  release();
}
