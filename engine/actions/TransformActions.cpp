/*
 * Interpolates a node's scale or rotation over time. The create functions fix the goal,
 * startWithTarget reads the node's current values, and update(t) writes start plus change times t.
 * Because update works from the stored start and not from the last step, rounding doesn't build
 * up, but startWithTarget has to run first. The two actions with a fixed end return null from
 * reverse, while the relative turn reverses by negating its angle.
 */
#include "actions/TransformActions.h"

#include <cmath>

#include "2d/Node.h"
#include "base/Log.h"

namespace cocos2d {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo();
  action->initWithDuration(duration, scaleX, scaleY);
  action->autorelease();
  return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  ActionInterval::initWithDuration(duration);
  _endX = scaleX;
  _endY = scaleY;
  return true;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _startX = target->getScaleX();
  _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (_target == nullptr) {
    return;
  }
  // From 1 to 3, t = 0.25 gives 1.5. t isn't clamped, so a value above 1 overshoots the end.
  _target->setScaleX(_startX + (_endX - _startX) * t);
  _target->setScaleY(_startY + (_endY - _startY) * t);
}

// Passes on only the duration and the ends; the copy reads its own start scale when it is started.
ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

// The starting scale isn't known until the action runs, so there is no end to reverse to. Callers
// must handle the null.
ScaleTo* ScaleTo::reverse() const {
  log("ScaleTo: has no reverse");
  return nullptr;
}

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* action = new RotateTo();
  action->initWithDuration(duration, degrees);
  action->autorelease();
  return action;
}

bool RotateTo::initWithDuration(float duration, float degrees) {
  ActionInterval::initWithDuration(duration);
  _destination = degrees;
  return true;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Both ends are brought into (-360, 360) so the turn never exceeds half a circle.
  _start = std::fmod(target->getRotation(), 360.0f);
  _difference = std::fmod(_destination, 360.0f) - _start;
  if (_difference > 180.0f) {
    _difference -= 360.0f;
  } else if (_difference < -180.0f) {
    _difference += 360.0f;
  }
}

// The last value is _start + _difference, which can be a whole turn away from _destination: from
// 350 to 10 the difference becomes 20 and the node ends at 370.
void RotateTo::update(float t) {
  if (_target != nullptr) {
    _target->setRotation(_start + _difference * t);
  }
}

RotateTo* RotateTo::clone() const { return create(_duration, _destination); }

RotateTo* RotateTo::reverse() const {
  log("RotateTo: has no reverse");
  return nullptr;
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* action = new RotateBy();
  action->initWithDuration(duration, degrees);
  action->autorelease();
  return action;
}

bool RotateBy::initWithDuration(float duration, float degrees) {
  ActionInterval::initWithDuration(duration);
  _angle = degrees;
  return true;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _startX = target->getRotationSkewX();
  _startY = target->getRotationSkewY();
}

void RotateBy::update(float t) {
  if (_target == nullptr) {
    return;
  }
  // Equal skews are a plain rotation and go through setRotation; unequal ones are advanced
  // separately by the same angle, which keeps the gap between them.
  if (_startX == _startY) {
    _target->setRotation(_startX + _angle * t);
  } else {
    _target->setRotationSkewX(_startX + _angle * t);
    _target->setRotationSkewY(_startY + _angle * t);
  }
}

RotateBy* RotateBy::clone() const { return create(_duration, _angle); }

RotateBy* RotateBy::reverse() const { return create(_duration, -_angle); }

}  // namespace cocos2d
