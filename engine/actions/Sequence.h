#pragma once

#include <vector>

#include "actions/ActionInterval.h"
#include "base/Vector.h"

namespace cocos2d {

// Runs actions one after another. Each child owns a slice of the sequence's time in
// proportion to its duration (fixed when the sequence is made); when a step jumps over
// slices, the children in them finish in order, so at t = 1 every remaining child
// completes at once (moves land, calls fire).
class Sequence : public ActionInterval {
 public:
  // The list ends with nullptr.
  static Sequence* create(FiniteTimeAction* action1, ...) __attribute__((sentinel));
  static Sequence* create(const Vector<FiniteTimeAction*>& actions);
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const Vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

  const Vector<FiniteTimeAction*>& getActions() const { return _actions; }

 private:
  Vector<FiniteTimeAction*> _actions;
  std::vector<float> _starts;
  std::vector<float> _ends;
  size_t _next = 0;
  bool _childRunning = false;
};

// Runs actions side by side; its duration is the longest child's.
class Spawn : public ActionInterval {
 public:
  // The list ends with nullptr.
  static Spawn* create(FiniteTimeAction* action1, ...) __attribute__((sentinel));
  static Spawn* create(const Vector<FiniteTimeAction*>& actions);
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  bool init(const Vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 private:
  Vector<FiniteTimeAction*> _actions;
  std::vector<bool> _finished;
};

}  // namespace cocos2d
