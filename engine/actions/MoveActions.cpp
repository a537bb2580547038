/*
 * Moves a node by adding a growing share of a vector to a base position. MoveBy's update does the
 * work for both classes; MoveTo only derives the vector when it starts.
 */
#include "actions/MoveActions.h"

#include "2d/Node.h"
#include "base/Log.h"

namespace cocos2d {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* action = new MoveBy();
  action->initWithDuration(duration, delta);
  action->autorelease();
  return action;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
  ActionInterval::initWithDuration(duration);
  _delta = delta;
  return true;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _startPosition = target->getPosition();
  _previousPosition = _startPosition;
}

void MoveBy::update(float t) {
  if (_target == nullptr) {
    return;
  }
  Vec2 current = _target->getPosition();
  // Anything that moved the node since the last write shifts the base. With x from 0 and a delta
  // of 100, t = 0.5 writes 50; if other code then sets 60, the base becomes 10 and the move ends
  // at 110.
  _startPosition += current - _previousPosition;
  Vec2 next = _startPosition + _delta * t;
  _target->setPosition(next);
  _previousPosition = next;
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo();
  action->initWithDuration(duration, position);
  action->autorelease();
  return action;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
  ActionInterval::initWithDuration(duration);
  _endPosition = position;
  return true;
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Derived anew on each start, so a repeated MoveTo has a zero vector once the node is at the end
  // point.
  _delta = _endPosition - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }

MoveTo* MoveTo::reverse() const {
  log("MoveTo: has no reverse");
  return nullptr;
}

}  // namespace cocos2d
