#pragma once

#include <functional>
#include <utility>

#include "actions/ActionInterval.h"

namespace plindor {

// Drives a value from a start to an end over the action's duration through a setter.
template <typename T>
class ChangeValueAction : public cocos2d::ActionInterval {
 public:
  using Setter = std::function<void(T)>;

  static ChangeValueAction* create(float duration, Setter setter, T start, T end) {
    auto* action = new ChangeValueAction(std::move(setter), start, end);
    action->initWithDuration(duration);
    action->autorelease();
    return action;
  }

  void update(float t) override {
    if (setter_) setter_(start_ + (end_ - start_) * t);
  }

  // The setter is bound to one object, so there is nothing meaningful to copy or reverse.
  ChangeValueAction* clone() const override { return nullptr; }
  ChangeValueAction* reverse() const override { return nullptr; }

 private:
  ChangeValueAction(Setter setter, T start, T end) : setter_(std::move(setter)), start_(start), end_(end) {}

  Setter setter_;
  T start_;
  T end_;
};

}  // namespace plindor
