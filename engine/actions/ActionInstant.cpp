/*
 * Actions that finish within a single step: step() ignores the frame time and calls update(1),
 * where each subclass does its work on the target. Clones and reverses are new autoreleased
 * instances built from the stored settings.
 */
#include "actions/ActionInstant.h"

#include "2d/Node.h"
#include "base/Log.h"

namespace cocos2d {

namespace {

template <class T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

}  // namespace

// True even before the first step, so a runner must step the action before asking, as the manager
// does.
bool ActionInstant::isDone() const { return true; }

void ActionInstant::step(float) { update(1.0f); }

ActionInstant* ActionInstant::clone() const {
  log("ActionInstant: this action cannot be cloned");
  return nullptr;
}

ActionInstant* ActionInstant::reverse() const {
  log("ActionInstant: this action has no reverse");
  return nullptr;
}

Show* Show::create() { return autoreleased(new Show()); }

// Without a target, as after stop(), this and the other updates here do nothing.
void Show::update(float) {
  if (_target != nullptr) {
    _target->setVisible(true);
  }
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
  if (_target != nullptr) {
    _target->setVisible(false);
  }
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

Place* Place::create(const Vec2& position) {
  auto* action = new Place();
  action->_position = position;
  return autoreleased(action);
}

void Place::update(float) {
  if (_target != nullptr) {
    _target->setPosition(_position);
  }
}

Place* Place::clone() const { return create(_position); }

// The earlier position is not recorded, so the reverse places the target at the same spot again.
Place* Place::reverse() const { return create(_position); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* action = new RemoveSelf();
  action->_cleanup = cleanup;
  return autoreleased(action);
}

void RemoveSelf::update(float) {
  if (_target != nullptr) {
    // No use of _target may follow: with cleanup, the removal can stop this very action and clear
    // it.
    _target->removeFromParentAndCleanup(_cleanup);
  }
}

RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }

RemoveSelf* RemoveSelf::reverse() const { return create(_cleanup); }

}  // namespace cocos2d
