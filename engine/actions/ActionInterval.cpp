/*
 * Turns frame times into a progress t for update(). A start resets the clock, the first step
 * reports the beginning whatever its dt, and later steps add theirs.
 */
#include "actions/ActionInterval.h"

#include <algorithm>

#include "base/Log.h"

namespace cocos2d {

bool ActionInterval::initWithDuration(float duration) {
  _duration = std::max(0.0f, duration);
  _elapsed = 0.0f;
  _firstTick = true;
  return true;
}

// _firstTick keeps an action of duration 0 from counting as done before its one update(1).
bool ActionInterval::isDone() const { return !_firstTick && _elapsed >= _duration; }

void ActionInterval::step(float dt) {
  if (_firstTick) {
    _firstTick = false;
    _elapsed = 0.0f;
  } else {
    _elapsed += dt;
  }
  float t = 1.0f;
  // Skips the division for a duration of 0, leaving t at 1. With duration 1 and steps of 0.4, t
  // runs 0, 0.4, 0.8, then 1, clamped from 1.2.
  if (_duration > 0.0f) {
    t = std::min(1.0f, std::max(0.0f, _elapsed / _duration));
  }
  update(t);
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  _elapsed = 0.0f;
  _firstTick = true;
}

ActionInterval* ActionInterval::clone() const {
  log("ActionInterval: this action cannot be cloned");
  return nullptr;
}

ActionInterval* ActionInterval::reverse() const {
  log("ActionInterval: this action has no reverse");
  return nullptr;
}

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

void DelayTime::update(float) {}

}  // namespace cocos2d
