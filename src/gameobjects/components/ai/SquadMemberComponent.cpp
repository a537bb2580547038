/*
 * Runs a unit's orders when the calculate task arrives. The unit's own order comes first and the
 * squad's main order second; both slots hold a reference. Each calculation counts against a limit
 * per turn until resetOrderExecutions() starts the count afresh.
 */
#include "gameobjects/components/ai/SquadMemberComponent.h"

#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"

namespace {

// The self-driven loop gives up after this many runs in one turn, so a stuck order cannot spin.
constexpr int kMaxOrderExecutions = 15;

// Swaps a held order, retaining the new one before releasing the old; null empties the slot.
void hold(Order*& slot, Order* order) {
  if (order == slot) return;
  if (order) order->retain();
  if (slot) slot->release();
  slot = order;
}

bool alive(const Unit* unit) { return unit && !unit->isDead(); }

}  // namespace

SquadMemberComponent* SquadMemberComponent::createSquadMemberComponent(Unit* unit, int priority, const char* name) {
  return ObjectComponent::createComponentForObject<SquadMemberComponent>(unit, priority, name, 0);
}

SquadMemberComponent::~SquadMemberComponent() { removeThisComponent(); }

bool SquadMemberComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  const bool result = ObjectComponent::initForObject(owner, priority, name, unitDataIndex);
  unit_ = dynamic_cast<Unit*>(owner);
  if (owner) {
    owner->addTaskHandler(TASK_SQUAD_AI_CALCULATE, this);
    owner->addTaskHandler(OBJECT_TASK_SKIP, this);
  }
  removed_ = false;
  return result;
}

// Can run twice, as it does when the destructor follows a removal: emptying an empty slot does
// nothing.
void SquadMemberComponent::removeThisComponent() {
  hold(mainOrder_, nullptr);
  hold(order_, nullptr);
  removed_ = true;
}

void SquadMemberComponent::handleTask(const TaskData& task) {
  if (task.getTaskIdentifier() == TASK_SQUAD_AI_CALCULATE && !removed_) calculateAI();
}

void SquadMemberComponent::executeOrder(Order* order, bool installCallback) {
  if (!order) return;
  if (completionCallback && installCallback) order->setCompletionCallback(completionCallback);
  order->execute(unit_);
}

// The order takes on the unit's squad id; null only empties the slot.
void SquadMemberComponent::setOrder(Order* order) {
  hold(order_, order);
  if (order && unit_) order->setSquadId(unit_->getSquadId());
}

void SquadMemberComponent::setMainOrder(Order* order) { hold(mainOrder_, order); }

// An own order that completes schedules another calculation, which then finds the slot empty and
// goes on to the main order.
void SquadMemberComponent::calculateAI() {
  if (orderExecutions_ > kMaxOrderExecutions) return;
  ++orderExecutions_;
  if (order_ && order_->IsCompleted()) hold(order_, nullptr);
  if (order_) {
    if (!alive(unit_)) return;
    Order* order = order_;
    order->retain();  // the run below may drop it from the slot
    order->preOrderExecutionCalculation(nullptr);
    order->execute(unit_);
    if (order->IsCompleted()) {
      order->postOrderExecutionCalculation();
      hold(order_, nullptr);
      order->release();
      unit_->scheduleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
      return;
    }
    order->release();
    // The own order is still open and keeps charge of movement, so the main order runs with its
    // move part off. The main order is shared by the squad, hence the switch back to true before
    // the next member runs it.
    if (mainOrder_ && !mainOrder_->IsCompleted() && alive(unit_)) {
      Order* main = mainOrder_;
      main->retain();
      main->setExecuteMoveOrder(false);
      main->preOrderExecutionCalculation(nullptr);
      main->execute(unit_);
      main->postOrderExecutionCalculation();
      main->setExecuteMoveOrder(true);
      main->release();
    }
    return;
  }
  // Without an own order the main order runs with its move setting untouched.
  if (mainOrder_ && !mainOrder_->IsCompleted() && alive(unit_)) mainOrder_->execute(unit_);
}

bool SquadMemberComponent::takesPart(const Unit* unit) {
  return unit && unit->getSquadMemberComp() && !unit->isDead() && !unit->isDestroied() && !unit->getTransportingUnit();
}
