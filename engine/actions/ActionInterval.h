#pragma once

#include "actions/Action.h"

namespace cocos2d {

// An action spread over a duration. Each step feeds update() with
// t = elapsed / duration clamped to 0..1: the first step after start has t = 0,
// the last has t = 1. A duration of 0 (also one set while running) makes the
// next step t = 1 and ends the action there.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);

  float getElapsed() const { return _elapsed; }

  bool isDone() const override;
  void step(float dt) override;
  void startWithTarget(Node* target) override;

  // Subclasses without a copy or reverse may keep these: they log and give null.
  ActionInterval* clone() const override;
  ActionInterval* reverse() const override;

 protected:
  ActionInterval() = default;

  float _elapsed = 0.0f;
  bool _firstTick = true;
};

// Waits; used to space the parts of a Sequence.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);

  DelayTime* clone() const override;
  DelayTime* reverse() const override;
  void update(float t) override;
};

}  // namespace cocos2d
