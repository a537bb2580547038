/*
 * Keeps the state of an order that defends a unit or place: who is defended, who attacked last and
 * which units take part. Game events drive most changes, so the order registers for them once it
 * has been set up. An attacker is noted when its attack starts and becomes the last attacker when
 * the combat ends. Dead or vanished defenders are cleared out before and after each execution.
 */
#include "gameobjects/components/ai/Orders/DefendOrder.h"

#include <algorithm>

#include "gamedata/AiUtility.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/SerializableOrder.h"
#include "gameobjects/units/Unit.h"

namespace {

// Retains the new unit before releasing the old one and accepts null to empty the slot. The early
// return avoids a needless retain and release when nothing changes.
void hold(Unit*& slot, Unit* unit) {
  if (unit == slot) return;
  if (unit) unit->retain();
  if (slot) slot->release();
  slot = unit;
}

}  // namespace

DefendOrder* DefendOrder::create() {
  auto* order = new DefendOrder();
  order->setPositioningType(dunefront::AiUtility::POSITIONING_DEFEND);
  order->autorelease();
  return order;
}

DefendOrder* DefendOrder::createDefendOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  DefendOrder* order = create();
  // Events are registered after this succeeds, so an order that fails here is simply left to the
  // autorelease pool.
  if (!order->initOrder(tile, targetUnitId, targetRadius, singleOrder)) return nullptr;
  OrderEventHandler* handler = OrderEventHandler::sharedInstance();
  for (GameEvent event : {EVENT_ATTACK_STARTED, EVENT_COMBAT_FINISHED, EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED,
                          EVENT_TURN_STARTED, EVENT_CAPTURE_SUCCEEDED}) {
    handler->registerOrder(event, order);
  }
  return order;
}

DefendOrder::~DefendOrder() {
  // The best-position move stays in its squad and must not report to this order once it is gone.
  if (moveBestPosOrder_) moveBestPosOrder_->setCompletionCallback(nullptr);
  hold(unitToDefend_, nullptr);
  hold(lastAttacker_, nullptr);
  setMoveBestPosOrder(nullptr);
}

void DefendOrder::setUnitToDefend(Unit* unit) { hold(unitToDefend_, unit); }

void DefendOrder::setLastAttacker(Unit* unit) { hold(lastAttacker_, unit); }

void DefendOrder::setMoveBestPosOrder(Order* order) {
  if (order == moveBestPosOrder_) return;
  if (order) order->retain();
  if (moveBestPosOrder_) moveBestPosOrder_->release();
  moveBestPosOrder_ = order;
}

void DefendOrder::gotSetCompleted() { setMoveBestPosOrder(nullptr); }

// Must stay in step with childLoad, which reads the same two values back. The defended unit and
// the attackers are not part of this record.
void DefendOrder::childSave(SerializableOrder& record) const {
  record.extraOrderValue = countUnitsToMoveOn_;
  record.childData = defendUnitSequence_;
}

void DefendOrder::childLoad(const SerializableOrder& record) {
  countUnitsToMoveOn_ = record.extraOrderValue;
  defendUnitSequence_ = record.childData;
}

// Defenders are kept by id, so one that has gone is found by a failed lookup instead of a stale
// pointer. A completed best-position move is let go here as well.
void DefendOrder::dropLostDefenders() {
  if (moveBestPosOrder_ && moveBestPosOrder_->IsCompleted()) setMoveBestPosOrder(nullptr);
  auto lost = [](int id) {
    const Unit* unit = Unit::getUnitByID(id);
    return !unit || unit->isDead();
  };
  defendUnitSequence_.erase(std::remove_if(defendUnitSequence_.begin(), defendUnitSequence_.end(), lost),
                            defendUnitSequence_.end());
}

void DefendOrder::preOrderExecutionCalculation(Unit* unit) {
  Order::preOrderExecutionCalculation(unit);
  dropLostDefenders();
}

bool DefendOrder::postOrderExecutionCalculation() {
  Order::postOrderExecutionCalculation();
  dropLostDefenders();
  attackOrderAllowed_ = true;
  return false;
}

void DefendOrder::handleEvent(const Message& message) {
  Order::handleEvent(message);
  switch (message.getEventID()) {
    case EVENT_TURN_STARTED:
      moveBlocked_ = false;
      return;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED: {
      const auto* m = dynamic_cast<const UnitMessage*>(&message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (!unit) return;
      const int id = unit->getID();
      defendUnitSequence_.erase(std::remove(defendUnitSequence_.begin(), defendUnitSequence_.end(), id),
                                defendUnitSequence_.end());
      if (unit == unitToDefend_) hold(unitToDefend_, nullptr);
      if (unit == lastAttacker_) hold(lastAttacker_, nullptr);
      // Not held, so it must not be looked at once it has left.
      if (unit == pendingAttacker_) pendingAttacker_ = nullptr;
      return;
    }
    case EVENT_ATTACK_STARTED: {
      const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
      if (!m || !unitToDefend_ || m->getPassiveUnit() != unitToDefend_ || !m->getActiveUnit()) return;
      // Another attack on the defended unit before the combat ends replaces the one noted here.
      pendingAttacker_ = m->getActiveUnit();
      attackPending_ = true;
      return;
    }
    case EVENT_COMBAT_FINISHED:
      // An attacker that died in the combat is not remembered. Clearing the mark afterwards keeps
      // a later combat between other units from promoting the same attacker again.
      if (attackPending_ && pendingAttacker_ && !pendingAttacker_->isDead()) setLastAttacker(pendingAttacker_);
      attackPending_ = false;
      return;
    case EVENT_CAPTURE_SUCCEEDED: {
      const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
      // Once captured, the unit is no longer held as the one to defend.
      if (m && unitToDefend_ && m->getPassiveUnit() == unitToDefend_) hold(unitToDefend_, nullptr);
      return;
    }
    default:
      return;
  }
}
