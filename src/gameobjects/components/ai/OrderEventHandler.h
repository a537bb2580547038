#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "gameevents/IGameEventReceiver.h"

class Order;

// Routes the game events orders wait for to the orders that asked, in registration order.
// Lives for the whole run, across matches.
class OrderEventHandler : public IGameEventReceiver {
 public:
  static OrderEventHandler* sharedInstance();
  // The handler if one exists, without creating it (for orders destroyed after the purge).
  static OrderEventHandler* existingInstance() { return instance_; }
  static void purgeInstance();

  ~OrderEventHandler() override;

  void registerOrder(int eventId, Order* order);
  void unregisterOrder(Order* order);
  void handleEvent(const Message& message) override;

  const std::vector<Order*>* ordersFor(int eventId) const;

 private:
  OrderEventHandler() = default;
  void init();

  // Where a running dispatch of one event's list stands; removals before that position move it
  // back, so a dispatch walks its list once however long the list has grown.
  struct Dispatch {
    int eventId;
    std::size_t next;
  };

  static OrderEventHandler* instance_;
  std::map<int, std::vector<Order*>> orders_;
  // The dispatches under way, innermost last (an order may send the event it handles).
  std::vector<Dispatch*> dispatches_;
};
