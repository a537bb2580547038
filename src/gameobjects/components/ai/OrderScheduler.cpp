/*
 * Runs queued order callbacks from the cocos2d update tick, one batch per update and in the order
 * they were queued. A callback that schedules more work adds to the emptied queue, so that work
 * waits for the next update.
 */
#include "gameobjects/components/ai/OrderScheduler.h"

#include <algorithm>
#include <utility>

#include "base/Director.h"
#include "base/Scheduler.h"

OrderScheduler* OrderScheduler::instance_ = nullptr;

OrderScheduler* OrderScheduler::sharedInstance() {
  if (!instance_) {
    instance_ = new OrderScheduler();
    cocos2d::Director::getInstance()->getScheduler()->scheduleUpdate(instance_, 0, false);
  }
  return instance_;
}

void OrderScheduler::purgeInstance() {
  delete instance_;
  instance_ = nullptr;
}

OrderScheduler::~OrderScheduler() { cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void OrderScheduler::scheduleOrder(const std::function<void()>& callback, Order* order) {
  if (!order) return;
  queue_.push_back({order, callback});
}

void OrderScheduler::unscheduleOrder(Order* order) {
  if (!order) return;
  queue_.erase(
      std::remove_if(queue_.begin(), queue_.end(), [order](const OrderScheduleData& e) { return e.order == order; }),
      queue_.end());
  // Entries of the running batch are blanked, not erased, because update walks them by index and
  // an erase would shift those still to come.
  for (size_t i = runningIndex_; i < running_.size(); ++i) {
    if (running_[i].order == order) running_[i].callback = nullptr;
  }
}

void OrderScheduler::update(float /*seconds*/) {
  running_ = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied before callbacks push to it.
  queue_.clear();
  for (runningIndex_ = 0; runningIndex_ < running_.size(); ++runningIndex_) {
    // A copy: the callback may destroy its order, which clears the entry it runs from.
    std::function<void()> callback = running_[runningIndex_].callback;
    if (callback) callback();
  }
  running_.clear();
  runningIndex_ = 0;
}
