#pragma once

#include <functional>
#include <vector>

class Order;

// Runs an order's continuation on the next frame, never in the frame it was scheduled in.
// Lives for the whole run, across matches.
class OrderScheduler {
 public:
  struct OrderScheduleData {
    Order* order;  // not held
    std::function<void()> callback;
  };

  static OrderScheduler* sharedInstance();
  // The scheduler if one exists, without creating it (for orders destroyed after the purge).
  static OrderScheduler* existingInstance() { return instance_; }
  static void purgeInstance();

  ~OrderScheduler();

  void scheduleOrder(const std::function<void()>& callback, Order* order);
  void unscheduleOrder(Order* order);
  void update(float seconds);

  size_t pendingCount() const { return queue_.size(); }

 private:
  OrderScheduler() = default;

  static OrderScheduler* instance_;
  std::vector<OrderScheduleData> queue_;
  // The frame's copy while it runs, so an order destroyed mid-run loses its remaining entries.
  std::vector<OrderScheduleData> running_;
  size_t runningIndex_ = 0;
};
