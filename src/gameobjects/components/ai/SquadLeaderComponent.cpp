/*
 * Drives a squad from tasks and events that reach the leader's unit. A turn start only raises a
 * flag; the next squad step resets the counters, hands the front main order to the members that
 * take part and schedules itself again while an order stays open. The time used travels in the
 * task parameter from step to step, so the steps of a turn share one budget. The leader's own
 * order runs apart from this, on the calculate task, with its own limit per turn.
 */
#include "gameobjects/components/ai/SquadLeaderComponent.h"

#include <ctime>

#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ai/OrderMessageData.h"
#include "gameobjects/components/ai/Orders/Order.h"
#include "gameobjects/components/ai/SquadMemberComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"

namespace {

// Both sides become floats before the division, so fractions of a second survive: 1500000 ticks at
// 1000000 per second give 1.5.
float processorSeconds() { return static_cast<float>(std::clock()) / static_cast<float>(CLOCKS_PER_SEC); }

// Built at first use and shared by every leader, so an injected clock affects them all.
std::function<float()>& clockSource() {
  static std::function<float()> source = processorSeconds;
  return source;
}

}  // namespace

// An empty function restores the processor clock, so clockSource() stays callable.
void SquadLeaderComponent::setClockSource(const std::function<float()>& source) {
  clockSource() = source ? source : std::function<float()>(processorSeconds);
}

SquadLeaderComponent* SquadLeaderComponent::createSquadLeaderComponent(Unit* unit, int priority, const char* name) {
  return ObjectComponent::createComponentForObject<SquadLeaderComponent>(unit, priority, name, 0);
}

SquadLeaderComponent::~SquadLeaderComponent() {
  removeThisComponent();
  setLastMainOrderData(nullptr);
}

bool SquadLeaderComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  const bool result = ObjectComponent::initForObject(owner, priority, name, unitDataIndex);
  unit_ = dynamic_cast<Unit*>(owner);
  if (owner) {
    for (TaskIdentifier task : {TASK_SQUAD_AI_STEP, TASK_SQUAD_AI_CALCULATE, OBJECT_TASK_SKIP}) {
      owner->addTaskHandler(task, this);
    }
  }
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : {EVENT_TURN_STARTED, EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED}) {
    dispatcher->registerEventReceiver(this, event, 0);
  }
  removed_ = false;
  return result;
}

// Runs once: the flag is set first, so the destructor's call after an explicit removal returns at
// once and later tasks are ignored. The last order summary stays until the destructor drops it.
void SquadLeaderComponent::removeThisComponent() {
  if (removed_) return;
  removed_ = true;
  // Only what a unit owns names the leader.
  if (auto* owner = dynamic_cast<Unit*>(getOwner()); owner && owner->getSquadLeaderComp() == this) {
    owner->setSquadLeaderComp(nullptr);
  }
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  setOrder(nullptr);
  squad_.clearMainOrders();
}

void SquadLeaderComponent::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_TURN_STARTED:
      newTurn_ = true;
      return;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED:
      // The members are not held: one that leaves the match must leave the list before it is freed.
      if (const auto* gone = dynamic_cast<const UnitMessage*>(&message)) squad_.removeSquadMember(gone->getUnit());
      return;
    default:
      return;
  }
}

void SquadLeaderComponent::handleTask(const TaskData& task) {
  if (removed_) return;
  switch (task.getTaskIdentifier()) {
    case TASK_SQUAD_AI_STEP:
      squadStep(TaskData::paramToFloat(task.getParam1()));
      return;
    case TASK_SQUAD_AI_CALCULATE:
      runOwnOrder();
      return;
    default:
      return;
  }
}

// The new order is retained before the old one is released, and setting the same order again
// changes no count.
void SquadLeaderComponent::setOrder(Order* order) {
  if (order == order_) return;
  if (order) order->retain();
  if (order_) order_->release();
  order_ = order;
}

void SquadLeaderComponent::setLastMainOrderData(OrderMessageData* data) {
  if (data == lastMainOrderData_) return;
  if (data) data->retain();
  if (lastMainOrderData_) lastMainOrderData_->release();
  lastMainOrderData_ = data;
}

// Drops completed orders from the front until an open one leads. A completed order behind an open
// one stays until it reaches the front.
Order* SquadLeaderComponent::currentMainOrder() {
  while (!squad_.getMainOrders().empty() && squad_.getMainOrders().front()->IsCompleted()) {
    squad_.removeMainOrder(squad_.getMainOrders().front());
  }
  return squad_.getMainOrders().empty() ? nullptr : squad_.getMainOrders().front();
}

void SquadLeaderComponent::squadStep(float spentSeconds) {
  // newTurn_ starts out true, so the first step resets as well. The counter of runOwnOrder() is
  // reset here too, not at the turn event itself.
  if (newTurn_) {
    newTurn_ = false;
    stepsThisTurn_ = 0;
    orderRunsThisTurn_ = 0;
    for (Unit* member : squad_.getSquadMembers()) {
      if (SquadMemberComponent* component = member->getSquadMemberComp()) component->resetOrderExecutions();
    }
  }
  // With 3 s spent in the first step and 4 s in the second, the third starts at 7 s and may use 3
  // more; a step that arrives with 10 s or more does nothing.
  if (stepsThisTurn_ >= kMaxStepsPerTurn || spentSeconds >= kStepBudgetSeconds) return;
  ++stepsThisTurn_;
  const float start = clockSource()();
  Order* main = currentMainOrder();
  if (main) {
    OrderMessageData* data = OrderMessageData::create();
    data->setOrderId(main->getID());
    data->setOrderType(main->getType());
    data->setIsCompleted(main->IsCompleted());
    data->setErrors(main->getErrorCodes());
    setLastMainOrderData(data);
    main->retain();  // a member's run may complete it and let the list drop it
    // A copy, because a unit destroyed during a run makes handleEvent() change the live list under
    // the loop.
    const std::vector<Unit*> members = squad_.getSquadMembers();
    for (Unit* member : members) {
      if (spentSeconds + (clockSource()() - start) >= kStepBudgetSeconds) break;
      if (!SquadMemberComponent::takesPart(member)) continue;
      member->getSquadMemberComp()->setMainOrder(main);
      member->scheduleTask(TaskData(TASK_SQUAD_AI_CALCULATE));
    }
    main->release();
  }
  if (auto* ai = unit_ ? dynamic_cast<AiPlayer*>(unit_->getPlayer()) : nullptr) ai->applyCamouflageAndFortify(squad_);
  // Another step while the squad still has an open order, the time spent so far carried along.
  if (currentMainOrder() && unit_ && stepsThisTurn_ < kMaxStepsPerTurn) {
    const float spent = spentSeconds + (clockSource()() - start);
    unit_->scheduleTask(TaskData(TASK_SQUAD_AI_STEP, TaskData::floatToParam(spent), 0));
  }
}

void SquadLeaderComponent::runOwnOrder() {
  if (!unit_ || unit_->getTransportingUnit() || orderRunsThisTurn_ >= kMaxOrderRunsPerTurn) return;
  if (!order_ || order_->IsCompleted() || unit_->isDead()) return;
  ++orderRunsThisTurn_;
  Order* order = order_;
  // Keeps the order alive to the end of the run, even if the run replaces it through setOrder().
  order->retain();
  order->preOrderExecutionCalculation(nullptr);
  order->execute(unit_);
  if (order->IsCompleted()) {
    order->postOrderExecutionCalculation();
    setOrder(nullptr);
  }
  order->release();
}
