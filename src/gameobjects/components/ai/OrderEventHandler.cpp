#include "gameobjects/components/ai/OrderEventHandler.h"

#include <algorithm>
#include <utility>

#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/ai/Orders/Order.h"

OrderEventHandler* OrderEventHandler::instance_ = nullptr;

OrderEventHandler* OrderEventHandler::sharedInstance() {
  if (!instance_) {
    instance_ = new OrderEventHandler();
    instance_->init();
  }
  return instance_;
}

void OrderEventHandler::purgeInstance() {
  delete instance_;
  instance_ = nullptr;
}

OrderEventHandler::~OrderEventHandler() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

void OrderEventHandler::init() {
  static const std::pair<GameEvent, int> kEvents[] = {
      {EVENT_MOVEMENT_FINISHED, 400},
      {EVENT_CAPTURE_FINISHED, 400},
      {EVENT_ATTACK_STARTED, 0},
      {EVENT_UNIT_DESTROYED, 0},
      {EVENT_UNIT_REMOVED, 0},
      {EVENT_CAPTURE_SUCCEEDED, 0},
      {EVENT_TURN_STARTED, 0},
      {EVENT_AI_CALCULATION_START, 100},
      {EVENT_AOE_COMBAT_FINISHED, 100},
      {EVENT_COMBAT_FINISHED, 100},
      {EVENT_UNIT_TRANSFORMED, 100},
      {EVENT_COUNTER_ATTACKS_STARTED, 100},
      {EVENT_COUNTER_ATTACKS_FINISHED, 100},
      {EVENT_SUPPRESSION_ATTACK_FINISHED, 100},
      {EVENT_SUPPRESSION_MARK_FINISHED, 100},
  };
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const auto& [event, priority] : kEvents) {
    dispatcher->registerEventReceiver(this, event, priority);
    orders_[event];
  }
}

void OrderEventHandler::registerOrder(int eventId, Order* order) {
  std::vector<Order*>& list = orders_[eventId];
  if (std::find(list.begin(), list.end(), order) == list.end()) list.push_back(order);
}

void OrderEventHandler::unregisterOrder(Order* order) {
  for (auto& entry : orders_) {
    auto found = std::find(entry.second.begin(), entry.second.end(), order);
    if (found == entry.second.end()) continue;
    const auto position = static_cast<size_t>(found - entry.second.begin());
    entry.second.erase(found);
    for (Dispatch* dispatch : dispatches_) {
      if (dispatch->eventId == entry.first && dispatch->next > position) --dispatch->next;
    }
  }
}

const std::vector<Order*>* OrderEventHandler::ordersFor(int eventId) const {
  auto found = orders_.find(eventId);
  return found == orders_.end() ? nullptr : &found->second;
}

void OrderEventHandler::handleEvent(const Message& message) {
  auto found = orders_.find(message.getEventID());
  if (found == orders_.end()) return;
  const std::vector<Order*>& list = found->second;
  // Orders may register, unregister or die while they handle the event. Lists only grow at the
  // end and a removal moves the position back, so one removed mid-dispatch is never called,
  // nothing after it is skipped or called twice, and one registered meanwhile is called in this
  // dispatch. A computer's long attack order keeps every approach move it made, so a list can
  // hold thousands of orders by the end of a match: the walk stays linear.
  Dispatch dispatch{found->first, 0};
  dispatches_.push_back(&dispatch);
  while (dispatch.next < list.size()) list[dispatch.next++]->handleEvent(message);
  dispatches_.erase(std::find(dispatches_.begin(), dispatches_.end(), &dispatch));
}
