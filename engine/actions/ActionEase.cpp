/*
 * Runs an interval action along a bent time curve. The wrapper keeps its own clock and hands
 * ease(t) straight to the inner update(), so the inner action's step() and clock play no part.
 * Clones and reverses first build a new inner action and then wrap it, giving null if the inner
 * one gives null. Reversing swaps the In and Out curves, while the symmetric InOut curves stay as
 * they are.
 */
#include "actions/ActionEase.h"

#include <cmath>

#include "base/Log.h"

namespace cocos2d {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;

// A refused init leaves the new object with no inner action, so it is deleted directly and the
// caller gets null.
template <class T>
T* wrap(ActionInterval* inner) {
  auto* action = new T();
  if (!action->initWithAction(inner)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

template <class T>
T* wrapRate(ActionInterval* inner, float rate) {
  auto* action = new T();
  if (!action->initWithAction(inner, rate)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

ActionInterval* cloneOf(const ActionInterval* inner) { return inner != nullptr ? inner->clone() : nullptr; }

ActionInterval* reverseOf(const ActionInterval* inner) { return inner != nullptr ? inner->reverse() : nullptr; }

}  // namespace

ActionEase::~ActionEase() {
  if (_inner != nullptr) {
    _inner->release();
  }
}

bool ActionEase::initWithAction(ActionInterval* action) {
  if (action == nullptr) {
    log("ActionEase: refused a missing inner action");
    return false;
  }
  // The duration is copied once; changing the inner action's duration afterwards does not reach
  // the wrapper.
  ActionInterval::initWithDuration(action->getDuration());
  // Retained before the old one is released, so passing the same action again cannot drop its last
  // reference in between.
  action->retain();
  if (_inner != nullptr) {
    _inner->release();
  }
  _inner = action;
  return true;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The inner action needs its own start to receive the target, because the manager knows only the
  // wrapper. _inner is not tested here: create() gives null rather than a wrapper without one.
  _inner->startWithTarget(target);
}

void ActionEase::stop() {
  _inner->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) { _inner->update(ease(t)); }

bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
  _rate = rate;
  return ActionEase::initWithAction(action);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) { return wrapRate<EaseInOut>(action, rate); }

// With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.5 * 0.5^2 = 0.875; both
// branches meet at 0.5.
float EaseInOut::ease(float t) const {
  const float doubled = t * 2.0f;
  if (doubled < 1.0f) {
    return 0.5f * std::pow(doubled, _rate);
  }
  return 1.0f - 0.5f * std::pow(2.0f - doubled, _rate);
}

EaseInOut* EaseInOut::clone() const {
  ActionInterval* inner = cloneOf(_inner);
  return inner != nullptr ? create(inner, _rate) : nullptr;
}

// The curve satisfies 1 - ease(1 - t) = ease(t), so the reversed action keeps the same ease and
// rate.
EaseInOut* EaseInOut::reverse() const {
  ActionInterval* inner = reverseOf(_inner);
  return inner != nullptr ? create(inner, _rate) : nullptr;
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return wrap<EaseSineIn>(action); }

// Starts slowly: t = 0.5 gives about 0.293.
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kHalfPi); }

EaseSineIn* EaseSineIn::clone() const {
  ActionInterval* inner = cloneOf(_inner);
  return inner != nullptr ? create(inner) : nullptr;
}

// Played backwards, a slow start becomes a slow end: 1 - ease(1 - t) works out as sin(t pi/2), the
// Out curve.
ActionEase* EaseSineIn::reverse() const {
  ActionInterval* inner = reverseOf(_inner);
  return inner != nullptr ? EaseSineOut::create(inner) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return wrap<EaseSineOut>(action); }

// Ends slowly: t = 0.5 gives about 0.707.
float EaseSineOut::ease(float t) const { return std::sin(t * kHalfPi); }

EaseSineOut* EaseSineOut::clone() const {
  ActionInterval* inner = cloneOf(_inner);
  return inner != nullptr ? create(inner) : nullptr;
}

ActionEase* EaseSineOut::reverse() const {
  ActionInterval* inner = reverseOf(_inner);
  return inner != nullptr ? EaseSineIn::create(inner) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return wrap<EaseSineInOut>(action); }

// Slow at both ends: t = 0.25 gives about 0.146 and t = 0.75 about 0.854.
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

EaseSineInOut* EaseSineInOut::clone() const {
  ActionInterval* inner = cloneOf(_inner);
  return inner != nullptr ? create(inner) : nullptr;
}

EaseSineInOut* EaseSineInOut::reverse() const {
  ActionInterval* inner = reverseOf(_inner);
  return inner != nullptr ? create(inner) : nullptr;
}

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) { return wrap<EaseExponentialIn>(action); }

// The bare formula gives 2^-10, about 0.001, at t = 0, which would make the inner action jump
// slightly on its first step. At t = 0.5 the result is 2^-5 = 0.03125.
float EaseExponentialIn::ease(float t) const { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }

EaseExponentialIn* EaseExponentialIn::clone() const {
  ActionInterval* inner = cloneOf(_inner);
  return inner != nullptr ? create(inner) : nullptr;
}

ActionEase* EaseExponentialIn::reverse() const {
  ActionInterval* inner = reverseOf(_inner);
  return inner != nullptr ? EaseExponentialOut::create(inner) : nullptr;
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) { return wrap<EaseExponentialOut>(action); }

// The bare formula reaches only about 0.999 at t = 1 and would leave the inner action just short
// of its end value. At t = 0.5 the result is 0.96875.
float EaseExponentialOut::ease(float t) const { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

EaseExponentialOut* EaseExponentialOut::clone() const {
  ActionInterval* inner = cloneOf(_inner);
  return inner != nullptr ? create(inner) : nullptr;
}

ActionEase* EaseExponentialOut::reverse() const {
  ActionInterval* inner = reverseOf(_inner);
  return inner != nullptr ? EaseExponentialIn::create(inner) : nullptr;
}

}  // namespace cocos2d
