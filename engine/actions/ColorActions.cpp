/*
 * Interval actions that blend a node's opacity or colour from the value found at start to a stored
 * end value. Starting captures the current value, and update writes the blend through the node's
 * setter. FadeIn and FadeOut fix the end at 255 and 0 and reverse into each other. FadeTo and
 * TintTo keep no value to go back to when built, so their reverse is null.
 */
#include "actions/ColorActions.h"

#include "2d/Node.h"
#include "base/Log.h"

namespace cocos2d {

namespace {

// Truncates like a plain cast, so 255 -> 0 reads 127 at the half.
uint8_t blend(uint8_t from, uint8_t to, float t) {
  // The float difference may be negative: 200 to 100 at t = 0.25 gives 175.
  return static_cast<uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}

}  // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  auto* action = new FadeTo();
  action->initWithDuration(duration, opacity);
  action->autorelease();
  return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
  ActionInterval::initWithDuration(duration);
  _toOpacity = opacity;
  return true;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at start rather than at creation, so a fade later in a Sequence begins from what the
  // earlier actions left.
  _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
  if (_target != nullptr) {
    _target->setOpacity(blend(_fromOpacity, _toOpacity, t));
  }
}

FadeTo* FadeTo::clone() const { return create(_duration, _toOpacity); }

// Callers must handle the null; a Sequence or Spawn holding this action returns null from its own
// reverse as well.
FadeTo* FadeTo::reverse() const {
  log("FadeTo: has no reverse");
  return nullptr;
}

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn();
  action->initWithDuration(duration, 255);
  action->autorelease();
  return action;
}

FadeIn* FadeIn::clone() const { return create(_duration); }

// The return type is the shared base because a FadeOut is not a FadeIn.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut();
  action->initWithDuration(duration, 0);
  action->autorelease();
  return action;
}

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* action = new TintTo();
  action->initWithDuration(duration, color);
  action->autorelease();
  return action;
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
  ActionInterval::initWithDuration(duration);
  _to = color;
  return true;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _from = target->getColor();
}

void TintTo::update(float t) {
  if (_target != nullptr) {
    // Channels blend separately: (255, 0, 100) to (0, 100, 100) at t = 0.5 gives (127, 50, 100).
    _target->setColor(Color3B(blend(_from.r, _to.r, t), blend(_from.g, _to.g, t), blend(_from.b, _to.b, t)));
  }
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

TintTo* TintTo::reverse() const {
  log("TintTo: has no reverse");
  return nullptr;
}

}  // namespace cocos2d
