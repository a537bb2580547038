/*
 * Supplies the defaults for actions: done at once, with empty step and update, and a non-null
 * _target as the sign of running.
 */
#include "actions/Action.h"

namespace cocos2d {

std::string Action::description() const {
  return "<Action | tag = " + std::to_string(_tag) + (_target != nullptr ? ", running>" : ">");
}

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
  _originalTarget = target;
  _target = target;
}

// _originalTarget is kept, so the last target can still be looked up.
void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace cocos2d
