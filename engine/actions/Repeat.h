#pragma once

#include "actions/ActionInterval.h"

namespace cocos2d {

// Runs an action a number of times; the inner action restarts from the target's state at
// the end of each run, so relative moves add up.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  bool initWithAction(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override;
  Repeat* reverse() const override;

  FiniteTimeAction* getInnerAction() const { return _inner; }

 private:
  Repeat() = default;

  FiniteTimeAction* _inner = nullptr;
  unsigned int _times = 0;
  unsigned int _completed = 0;
  bool _innerRunning = false;
};

// Runs an action again and again, carrying the overshoot of each run into the next.
// Never done; only stopping ends it.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool initWithAction(ActionInterval* action);
  ~RepeatForever() override;

  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;

  ActionInterval* getInnerAction() const { return _inner; }

 private:
  RepeatForever() = default;

  ActionInterval* _inner = nullptr;
};

}  // namespace cocos2d
