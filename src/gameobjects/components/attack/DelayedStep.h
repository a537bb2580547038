#pragma once

#include <functional>

namespace cocos2d {
class Action;
class Node;
}  // namespace cocos2d

// One delayed call, run as an action on a node, that its holder can call off while it waits: a
// component may be removed from a unit that lives on, and the call must not reach it then.
class DelayedStep {
 public:
  DelayedStep() = default;
  ~DelayedStep();
  DelayedStep(const DelayedStep&) = delete;
  DelayedStep& operator=(const DelayedStep&) = delete;

  // Calls off a waiting step on the same node first. A delay of 0 runs at the next frame.
  void start(cocos2d::Node* node, float delay, std::function<void()> call, int tag);
  // Stops the waiting step on the node it runs on; with no node (it is going) only forgets it.
  void cancel(cocos2d::Node* node);
  bool isWaiting() const { return action_ != nullptr; }

 private:
  void forget();

  cocos2d::Action* action_ = nullptr;
};
