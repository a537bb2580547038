/*
 * Combines finite actions into one interval, one after another in Sequence and side by side in
 * Spawn. Both refuse an empty list and take their duration from the children. Update converts the
 * parent's progress into each child's own range from 0 to 1. A child's callback may stop the
 * parent in the middle of an update, so both loops check the target again before going on.
 */
#include "actions/Sequence.h"

#include <algorithm>
#include <cstdarg>

#include "base/Log.h"

namespace cocos2d {

namespace {

// The list ends at the first null, so callers must close their arguments with a null pointer;
// without it va_arg reads past what was passed.
Vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list rest) {
  Vector<FiniteTimeAction*> actions;
  for (FiniteTimeAction* action = first; action != nullptr; action = va_arg(rest, FiniteTimeAction*)) {
    actions.pushBack(action);
  }
  return actions;
}

// Nulls are skipped: one real action still makes a valid list, and two nulls make an empty one
// that init refuses.
Vector<FiniteTimeAction*> pair(FiniteTimeAction* first, FiniteTimeAction* second) {
  Vector<FiniteTimeAction*> actions;
  if (first != nullptr) {
    actions.pushBack(first);
  }
  if (second != nullptr) {
    actions.pushBack(second);
  }
  return actions;
}

Vector<FiniteTimeAction*> cloneAll(const Vector<FiniteTimeAction*>& actions) {
  Vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* action : actions) {
    copies.pushBack(action->clone());
  }
  return copies;
}

// Empty when some child has no reverse.
Vector<FiniteTimeAction*> reverseAll(const Vector<FiniteTimeAction*>& actions, bool backwards) {
  Vector<FiniteTimeAction*> reversed;
  for (ssize_t i = 0; i < actions.size(); ++i) {
    // Backwards, the first of three rounds takes index 2. Sequence needs that order; Spawn's
    // children run together and keep theirs.
    FiniteTimeAction* action = actions.at(backwards ? actions.size() - 1 - i : i)->reverse();
    if (action == nullptr) {
      return Vector<FiniteTimeAction*>();
    }
    reversed.pushBack(action);
  }
  return reversed;
}

// Shared by both classes. A refused object has not been autoreleased yet, so it is deleted
// directly.
template <class T>
T* make(const Vector<FiniteTimeAction*>& actions) {
  auto* action = new T();
  if (!action->init(actions)) {
    delete action;
    return nullptr;
  }
  action->autorelease();
  return action;
}

}  // namespace

Sequence* Sequence::create(FiniteTimeAction* action1, ...) {
  va_list rest;
  va_start(rest, action1);
  Vector<FiniteTimeAction*> actions = collect(action1, rest);
  va_end(rest);
  return create(actions);
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) { return make<Sequence>(actions); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(pair(first, second));
}

bool Sequence::init(const Vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    log("Sequence: refused an empty list of actions");
    return false;
  }
  float total = 0.0f;
  for (FiniteTimeAction* action : actions) {
    total += action->getDuration();
  }
  ActionInterval::initWithDuration(total);
  _actions = actions;
  _starts.clear();
  _ends.clear();
  float sum = 0.0f;
  for (FiniteTimeAction* action : actions) {
    // Durations 1 and 3 give the bounds 0 to 0.25 and 0.25 to 1. If the total is zero, every bound
    // is 0 and the first update runs all children.
    _starts.push_back(total > 0.0f ? sum / total : 0.0f);
    sum += action->getDuration();
    // The sum is built in the same order as the total, so the last bound comes out as 1 and t = 1
    // finishes the last child.
    _ends.push_back(total > 0.0f ? sum / total : 0.0f);
  }
  return true;
}

// Children are started by update when their turn comes, so each one sees the target as the one
// before left it.
void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _next = 0;
  _childRunning = false;
}

void Sequence::stop() {
  // Only the child in progress needs stopping; earlier ones were stopped on finishing and later
  // ones never started.
  if (_childRunning && _next < static_cast<size_t>(_actions.size())) {
    _actions.at(static_cast<ssize_t>(_next))->stop();
  }
  _childRunning = false;
  ActionInterval::stop();
}

void Sequence::update(float t) {
  // Re-read the bounds every round: a child's callback may stop or restart this sequence.
  while (_next < static_cast<size_t>(_actions.size()) && _target != nullptr) {
    FiniteTimeAction* child = _actions.at(static_cast<ssize_t>(_next));
    if (!_childRunning) {
      child->startWithTarget(_target);
      _childRunning = true;
    }
    const float start = _starts[_next];
    const float end = _ends[_next];
    // A long step can pass several children. Each still gets its final update and stop before the
    // next one starts.
    if (t >= end) {
      child->update(1.0f);
      // A cleared flag means the child's callback stopped this sequence, and the child with it.
      // Advancing would stop the child twice and skip an entry.
      if (!_childRunning) {
        return;
      }
      child->stop();
      _childRunning = false;
      ++_next;
      continue;
    }
    // For bounds 0.25 and 0.75, t = 0.5 gives the child 0.5. The fallback avoids dividing by an
    // empty span.
    child->update(end > start ? (t - start) / (end - start) : 1.0f);
    return;
  }
}

Sequence* Sequence::clone() const { return create(cloneAll(_actions)); }

Sequence* Sequence::reverse() const {
  Vector<FiniteTimeAction*> reversed = reverseAll(_actions, true);
  return reversed.empty() ? nullptr : create(reversed);
}

Spawn* Spawn::create(FiniteTimeAction* action1, ...) {
  va_list rest;
  va_start(rest, action1);
  Vector<FiniteTimeAction*> actions = collect(action1, rest);
  va_end(rest);
  return create(actions);
}

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) { return make<Spawn>(actions); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create(pair(first, second));
}

bool Spawn::init(const Vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    log("Spawn: refused an empty list of actions");
    return false;
  }
  float longest = 0.0f;
  for (FiniteTimeAction* action : actions) {
    longest = std::max(longest, action->getDuration());
  }
  ActionInterval::initWithDuration(longest);
  _actions = actions;
  _finished.assign(static_cast<size_t>(actions.size()), false);
  return true;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _finished.assign(static_cast<size_t>(_actions.size()), false);
  // All children start at once, so they all begin before any of them is updated.
  for (FiniteTimeAction* action : _actions) {
    action->startWithTarget(target);
  }
}

void Spawn::stop() {
  // Finished children are stopped here too, because update never stops them.
  for (FiniteTimeAction* action : _actions) {
    action->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  for (size_t i = 0; i < _finished.size() && _target != nullptr; ++i) {
    if (_finished[i]) {
      continue;
    }
    FiniteTimeAction* child = _actions.at(static_cast<ssize_t>(i));
    const float span = child->getDuration();
    float local = 1.0f;
    if (span > 0.0f && t < 1.0f) {
      // In a spawn of 4 seconds, a child of 1 second is at 0.5 when t = 0.125 and stays at 1 from
      // t = 0.25. Children without length, and all children at t = 1, get exactly 1.
      local = std::min(1.0f, t * _duration / span);
    }
    // A finished child is not fed again, so calls inside it fire once.
    _finished[i] = local >= 1.0f;
    // Called after the flag is set: if a callback restarts the spawn, the flags are cleared, and a
    // later write would mark the child finished in the new run.
    child->update(local);
  }
}

Spawn* Spawn::clone() const { return create(cloneAll(_actions)); }

// Reversed children still start together, so a short one plays at the beginning, not at the end.
Spawn* Spawn::reverse() const {
  Vector<FiniteTimeAction*> reversed = reverseAll(_actions, false);
  return reversed.empty() ? nullptr : create(reversed);
}

}  // namespace cocos2d
