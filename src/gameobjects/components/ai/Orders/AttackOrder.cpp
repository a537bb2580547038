/*
 * Gathers the enemies an attack order may fight and drives its steps from game events. A new order
 * registers with OrderEventHandler, and preOrderExecutionCalculation then fills the candidate list
 * from the target area. While an attack, suppression or form switch is under way a waiting flag is
 * set; handleEvent matches the report to it, clears it and queues the next step through
 * OrderScheduler. The priority maps are static, so a value written for one order is read by the
 * others until it is cleared.
 */
#include "gameobjects/components/ai/Orders/AttackOrder.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "gamedata/AiUtility.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderEventHandler.h"
#include "gameobjects/components/ai/OrderScheduler.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

AttackOrder::PriorityMap AttackOrder::priorityMapTemplateId_;
AttackOrder::PriorityMap AttackOrder::priorityMapUnitId_;
AttackOrder::PriorityMap AttackOrder::priorityMapUnitIdOrder_;

namespace {

// Reads with find instead of the index operator, so asking about an unknown key adds no entry to
// the shared maps.
int lookup(const AttackOrder::PriorityMap& map, int key) {
  auto found = map.find(key);
  return found == map.end() ? 0 : found->second;
}

// Each event here must also be in the table of OrderEventHandler::init. For another id
// registerOrder would still make a list, but the dispatcher would not deliver that event to the
// handler.
constexpr GameEvent kEvents[] = {EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED, EVENT_CAPTURE_SUCCEEDED,
                                 EVENT_AI_CALCULATION_START, EVENT_AOE_COMBAT_FINISHED, EVENT_COMBAT_FINISHED,
                                 EVENT_UNIT_TRANSFORMED, EVENT_COUNTER_ATTACKS_STARTED, EVENT_COUNTER_ATTACKS_FINISHED,
                                 EVENT_SUPPRESSION_ATTACK_FINISHED,
                                 // Without it a suppression attack would wait for its end forever.
                                 EVENT_SUPPRESSION_MARK_FINISHED};

// Tries both message classes because the end of a normal combat and of an area combat share one
// branch in handleEvent.
Unit* activeUnitOf(const Message& message) {
  if (const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message)) return m->getActiveUnit();
  if (const auto* m = dynamic_cast<const AoeCombatMessage*>(&message)) return m->getActiveUnit();
  return nullptr;
}

Unit* passiveUnitOf(const Message& message) {
  const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
  return m ? m->getPassiveUnit() : nullptr;
}

}  // namespace

AttackOrder* AttackOrder::createAttackOrder(HexTile* tile, int targetUnitId, int targetRadius, bool singleOrder) {
  auto* order = new AttackOrder();
  order->autorelease();
  // The order is already autoreleased, so a failed initialisation can just return null. Events are
  // registered only after it succeeds.
  if (!order->initOrder(tile, targetUnitId, targetRadius, singleOrder)) return nullptr;
  order->setPositioningType(dunefront::AiUtility::POSITIONING_ATTACK);
  OrderEventHandler* handler = OrderEventHandler::sharedInstance();
  for (GameEvent event : kEvents) handler->registerOrder(event, order);
  return order;
}

// The event handler keeps plain pointers, so the order leaves its lists first. Clearing the
// candidates releases nothing, while the current target and the attack pair each give back
// references taken earlier.
AttackOrder::~AttackOrder() {
  if (OrderEventHandler* handler = OrderEventHandler::existingInstance()) handler->unregisterOrder(this);
  dropReportingMoves();
  possibleTargets_.clear();
  setCurrentTarget(AttackTarget{});
  releaseAttackPair();
}

// The new unit is retained before the old one is released: when both are the same unit and this is
// its last reference, the other order would destroy it. The call also resets currentTargetLost_.
void AttackOrder::setCurrentTarget(const AttackTarget& target) {
  if (target.target) target.target->retain();
  if (currentTarget_.target) currentTarget_.target->release();
  currentTarget_ = target;
  currentTargetLost_ = false;
}

// The members are nulled before the releases, so code that a release sets off finds no pointer to
// a unit that is going away.
void AttackOrder::releaseAttackPair() {
  Unit* attacker = attackingUnit_;
  Unit* attacked = attackedUnit_;
  attackingUnit_ = nullptr;
  attackedUnit_ = nullptr;
  if (attacked) attacked->release();
  if (attacker) attacker->release();
}

// Removes the first match only, which is enough because preOrderExecutionCalculation lists a unit
// once.
void AttackOrder::eraseCandidate(Unit* unit) {
  auto found = std::find_if(possibleTargets_.begin(), possibleTargets_.end(),
                            [unit](const AttackTarget& t) { return t.target == unit; });
  if (found != possibleTargets_.end()) possibleTargets_.erase(found);
}

std::vector<Unit*> AttackOrder::unitsOf(Unit* unit, bool executorOnly) const {
  if (!unit) return {};
  Player* player = unit->getPlayer();
  if (!player || !player->getIsAI()) return {};
  if (executorOnly || isSingleOrder()) return {unit};
  return SquadData::getMembersOf(unit);
}

std::vector<HexTile*> AttackOrder::targetArea() const {
  if (!getTargetTile() || !HexMap::currentMap) return {};
  return HexMap::currentMap->getTilesInRadius(getTargetTile(), getTargetRadius(), true);
}

// Rebuilds the candidates from nothing on each call. If the order names a living unit that stands
// on a tile, the target tile first follows it, so the area searched is the one around its present
// position. A radius below 1 or no target tile leaves the list empty.
void AttackOrder::preOrderExecutionCalculation(Unit* unit) {
  Order::preOrderExecutionCalculation(unit);
  possibleTargets_.clear();
  lookUpTargetUnit();
  Unit* targetUnit = getTargetUnit();
  if (targetUnit && targetUnit->getCurrentHealth() >= 1 && targetUnit->getCurrentTile()) {
    moveTargetTileTo(targetUnit->getCurrentTile());
  }
  if (getTargetRadius() < 1 || !getTargetTile()) return;
  for (HexTile* tile : targetArea()) {
    // A copy, since the occupying and object units are appended to it. A unit met again, in
    // another list or on another tile, is dropped by the known check below.
    std::vector<Unit*> units = tile->getUnits();
    const std::vector<Unit*>& occupying = tile->getUnitsOccupyingTile();
    units.insert(units.end(), occupying.begin(), occupying.end());
    const std::vector<Unit*> objects = tile->getObjectUnits();
    units.insert(units.end(), objects.begin(), objects.end());
    for (Unit* candidate : units) {
      // The filter goes by whose turn it is: units of a player on turn are left out, as are dead
      // units and those without a player.
      if (!candidate || !candidate->getPlayer() || candidate->isDead() || candidate->getPlayer()->isMyTurn()) continue;
      const bool known = std::any_of(possibleTargets_.begin(), possibleTargets_.end(),
                                     [candidate](const AttackTarget& t) { return t.target == candidate; });
      if (known) continue;
      // The value -500 lies below the -99 limit of isExcludedFromAttacks, so with flag 6 a
      // capturable unit is not attacked. A barrier's -50 stays above that limit and only lowers
      // its rank. Both go into the shared map and outlast this order until clearPrioritiesOrder.
      if (isFlagEnabled(6) && candidate->getCanBeCaptured()) setPriorityOrder(candidate->getID(), -500);
      if (candidate->getCategoryString() == "UNIT_CAT_BARRIER") setPriorityOrder(candidate->getID(), -50);
      possibleTargets_.push_back(AttackTarget{0, -1, -1, candidate});
    }
  }
}

void AttackOrder::handleEvent(const Message& message) {
  Order::handleEvent(message);
  Unit* executor = getExecutor();
  // The branches that end a wait clear the flag before they queue the next step, so a repeated
  // report does not queue it twice.
  switch (message.getEventID()) {
    case EVENT_AI_CALCULATION_START:
      borderMoveIds_.clear();
      return;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED: {
      const auto* m = dynamic_cast<const UnitMessage*>(&message);
      Unit* unit = m ? m->getUnit() : nullptr;
      if (!unit) return;
      eraseCandidate(unit);
      // A finished member that leaves would keep counting towards a squad it is no longer in,
      // and the squad could never be all finished.
      finishedUnits_.erase(std::remove(finishedUnits_.begin(), finishedUnits_.end(), unit), finishedUnits_.end());
      if (unit == currentTarget_.target) {
        setCurrentTarget(AttackTarget{});
        // Must come after setCurrentTarget, which resets this flag.
        currentTargetLost_ = true;
      }
      return;
    }
    case EVENT_CAPTURE_SUCCEEDED:
      if (Unit* captured = passiveUnitOf(message)) eraseCandidate(captured);
      return;
    case EVENT_COMBAT_FINISHED:
    case EVENT_AOE_COMBAT_FINISHED:
      // While counter attacks run, the end of the combat does not end the step. With the sequence
      // counter attacks started, combat finished, counter attacks finished, the second event is
      // ignored here and the third queues afterAttack, once.
      if (executor && activeUnitOf(message) == executor && waitingForAttack_ && !counterAttacksRunning_) {
        waitingForAttack_ = false;
        scheduleContinuation(&AttackOrder::afterAttack, executor);
      }
      return;
    case EVENT_COUNTER_ATTACKS_STARTED:
      // The message is not compared with the executor; the waiting flag alone ties the counter
      // attacks to this order's attack.
      if (waitingForAttack_) counterAttacksRunning_ = true;
      return;
    case EVENT_COUNTER_ATTACKS_FINISHED:
      if (counterAttacksRunning_ && executor && waitingForAttack_) {
        counterAttacksRunning_ = false;
        waitingForAttack_ = false;
        scheduleContinuation(&AttackOrder::afterAttack, executor);
      }
      return;
    case EVENT_SUPPRESSION_MARK_FINISHED:
      if (executor && activeUnitOf(message) == executor && waitingForSuppression_) {
        waitingForSuppression_ = false;
        scheduleContinuation(&AttackOrder::afterAttack, executor);
      }
      return;
    case EVENT_SUPPRESSION_ATTACK_FINISHED:
      // Covers an executor killed by suppression fire during its own step. Outside a switch the
      // step completes without afterAttack, so the attack pair stays held until releaseAttackPair
      // runs.
      if (executor && passiveUnitOf(message) == executor &&
          (waitingForAttack_ || waitingForSwitch_ || counterAttacksRunning_) && executor->isDead()) {
        const bool switchPending = waitingForSwitch_;
        waitingForAttack_ = false;
        waitingForSwitch_ = false;
        counterAttacksRunning_ = false;
        // A switch the fire caught never reports back; its step ends here all the same, and what
        // the switch held (this order among it) is let go with it.
        if (switchPending) {
          scheduleContinuation(&AttackOrder::afterSwitch, executor);
        } else {
          scheduleCompletion(executor);
        }
      }
      return;
    case EVENT_UNIT_TRANSFORMED: {
      const auto* m = dynamic_cast<const UnitMessage*>(&message);
      // Compared by id, not by pointer, so the match also holds when the message carries the new
      // form as another object.
      if (waitingForSwitch_ && executor && m && m->getUnit() && m->getUnit()->getID() == executor->getID()) {
        waitingForSwitch_ = false;
        scheduleContinuation(&AttackOrder::afterSwitch, executor);
      }
      return;
    }
    default:
      return;
  }
}

// The step runs from the scheduler with done set to true. The entry is filed under this order, so
// unscheduleOrder can drop it; the lambda itself holds no reference to the order or the unit.
void AttackOrder::scheduleContinuation(void (AttackOrder::*step)(Unit*, bool), Unit* unit) {
  OrderScheduler::sharedInstance()->scheduleOrder([this, step, unit] { (this->*step)(unit, true); }, this);
}

void AttackOrder::scheduleCompletion(Unit* unit) {
  OrderScheduler::sharedInstance()->scheduleOrder([this, unit] { callCompletion(unit); }, this);
}

// With flag 16, replaces the target area by one that spans what the squad can see or fire at. The
// squad is found through the first listed unit with its id and a computer player. Each path
// returns false.
bool AttackOrder::postOrderExecutionCalculation() {
  if (!isFlagEnabled(16)) return false;
  Unit* first = nullptr;
  for (const auto& entry : Unit::getUnitList()) {
    Unit* unit = entry.second;
    if (unit && unit->getSquadId() == getSquadId() && unit->getPlayer() && unit->getPlayer()->getIsAI()) {
      first = unit;
      break;
    }
  }
  AiData* data = first ? AiData::getFromPlayer(first->getPlayer()) : nullptr;
  SquadData* squad = data ? data->getSquadData(getSquadId()) : nullptr;
  if (!squad || squad->getSquadMembers().empty() || !HexMap::currentMap) return false;
  const Unit* lead = squad->getSquadMembers().front();
  int minX = lead->getMapPositionX();
  int maxX = minX;
  int minY = lead->getMapPositionY();
  int maxY = minY;
  for (Unit* member : squad->getSquadMembers()) {
    // A member's reach is the larger of its sight and its longest weapon range.
    int reach = member->getSightRange();
    if (AttackHandlerComponent* handler = member->getAttackHandlerComp()) {
      for (AttackComponent* weapon : handler->getAttackComps()) reach = std::max(reach, weapon->getFiringRange());
    }
    minX = std::min(minX, member->getMapPositionX() - reach);
    maxX = std::max(maxX, member->getMapPositionX() + reach);
    minY = std::min(minY, member->getMapPositionY() - reach);
    maxY = std::max(maxY, member->getMapPositionY() + reach);
  }
  // Halves are cut off. Members at (10,10) and (17,10) with reach 5 give x 5 to 22 and y 5 to 15,
  // so the centre is (13,10) and the radius the larger of 8 and 5, that is 8.
  const int centreX = static_cast<int>(static_cast<float>(minX) + static_cast<float>(maxX - minX) * 0.5f);
  const int centreY = static_cast<int>(static_cast<float>(minY) + static_cast<float>(maxY - minY) * 0.5f);
  // Without a tile at the centre the old target tile stays, but the radius below still changes.
  if (HexTile* centre = HexMap::currentMap->getTile(centreX, centreY)) moveTargetTileTo(centre);
  setTargetRadius(std::max(static_cast<int>(static_cast<float>(maxX - minX) * 0.5f),
                           static_cast<int>(static_cast<float>(maxY - minY) * 0.5f)));
  return false;
}

void AttackOrder::setPriority(int key, int value, bool byTemplate) {
  (byTemplate ? priorityMapTemplateId_ : priorityMapUnitId_)[key] = value;
}

int AttackOrder::getPriorityTemplateId(int templateId) { return lookup(priorityMapTemplateId_, templateId); }
int AttackOrder::getPriorityUnitId(int unitId) { return lookup(priorityMapUnitId_, unitId); }

// Leaves the orders' own map alone; clearPrioritiesOrder empties that one.
void AttackOrder::clearPriorities() {
  priorityMapTemplateId_.clear();
  priorityMapUnitId_.clear();
}

void AttackOrder::setPriorityOrder(int unitId, int value) { priorityMapUnitIdOrder_[unitId] = value; }
int AttackOrder::getPriorityOrder(int unitId) { return lookup(priorityMapUnitIdOrder_, unitId); }
void AttackOrder::clearPrioritiesOrder() { priorityMapUnitIdOrder_.clear(); }

// An absent entry counts as 0 in the minimum. With -20 for the unit id, 50 for its template and no
// order entry the result is -20; without the -20 it is 0, so a positive value shows only when all
// three entries are positive.
int AttackOrder::getLowestPrioritieForUnit(const Unit* unit) {
  if (!unit) return 0;
  return std::min({getPriorityOrder(unit->getID()), getPriorityUnitId(unit->getID()),
                   getPriorityTemplateId(unit->getTemplateID())});
}
