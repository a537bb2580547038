/*
 * Runs an inner action repeatedly. Repeat splits its own progress over a fixed number of runs and
 * drives the inner action through start, update and stop. RepeatForever passes frame time to the
 * inner action's step and restarts it when it is done. Both retain and drive the very object they
 * are given, so it must not be running elsewhere meanwhile.
 */
#include "actions/Repeat.h"

#include <cmath>

#include "base/Log.h"

namespace cocos2d {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  auto* repeat = new Repeat();
  if (!repeat->initWithAction(action, times)) {
    delete repeat;
    return nullptr;
  }
  repeat->autorelease();
  return repeat;
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
  if (action == nullptr || times == 0) {
    log("Repeat: refused a missing action or zero times");
    return false;
  }
  ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
  // Retain comes first so that passing the action already held can't destroy it.
  action->retain();
  if (_inner != nullptr) {
    _inner->release();
  }
  _inner = action;
  _times = times;
  return true;
}

Repeat::~Repeat() {
  if (_inner != nullptr) {
    _inner->release();
  }
}

// The inner action is not started here; update starts it when a run is due.
void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _completed = 0;
  _innerRunning = false;
}

void Repeat::stop() {
  if (_innerRunning) {
    _inner->stop();
    _innerRunning = false;
  }
  ActionInterval::stop();
}

void Repeat::update(float t) {
  // With 3 runs, t = 0.5 gives progress 1.5: the first run is finished, then the second starts and
  // is updated to 0.5. A long step finishes each run it covers in turn.
  const float progress = t * static_cast<float>(_times);
  while (_completed < _times && _target != nullptr) {
    if (!_innerRunning) {
      _inner->startWithTarget(_target);
      _innerRunning = true;
    }
    if (progress >= static_cast<float>(_completed + 1)) {
      _inner->update(1.0f);
      // A callback in the inner action may have stopped this Repeat, which already stopped the
      // inner action. Going on would stop it twice and count the run.
      if (!_innerRunning) {
        return;
      }
      _inner->stop();
      _innerRunning = false;
      ++_completed;
      continue;
    }
    _inner->update(progress - static_cast<float>(_completed));
    return;
  }
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

// Null when the inner action has no reverse.
Repeat* Repeat::reverse() const {
  FiniteTimeAction* reversed = _inner->reverse();
  return reversed != nullptr ? create(reversed, _times) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
  auto* repeat = new RepeatForever();
  if (!repeat->initWithAction(action)) {
    delete repeat;
    return nullptr;
  }
  repeat->autorelease();
  return repeat;
}

bool RepeatForever::initWithAction(ActionInterval* action) {
  if (action == nullptr) {
    log("RepeatForever: refused a missing action");
    return false;
  }
  action->retain();
  if (_inner != nullptr) {
    _inner->release();
  }
  _inner = action;
  return true;
}

RepeatForever::~RepeatForever() {
  if (_inner != nullptr) {
    _inner->release();
  }
}

bool RepeatForever::isDone() const { return false; }

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  _inner->startWithTarget(target);
}

void RepeatForever::stop() {
  _inner->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  _inner->step(dt);
  // A callback during the step may stop this action, and without a target there is nothing to
  // restart on.
  if (!_inner->isDone() || _target == nullptr) {
    return;
  }
  const float length = _inner->getDuration();
  if (length <= 0.0f) {
    // A zero-length run completes once per frame: the restarted one runs at the next step.
    _inner->startWithTarget(_target);
    return;
  }
  // An inner length of 1 with 1.25 elapsed carries 0.25 into the next run. An overshoot of 2.5 is
  // cut to 0.5: the whole runs in between are not played, so a long frame costs one restart.
  float overshoot = _inner->getElapsed() - length;
  if (overshoot > length) {
    overshoot = std::fmod(overshoot, length);
  }
  _inner->startWithTarget(_target);
  // Gives the new run a step at its very beginning before the overshoot moves it on.
  _inner->step(0.0f);
  if (overshoot > 0.0f) {
    _inner->step(overshoot);
  }
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* reversed = _inner->reverse();
  return reversed != nullptr ? create(reversed) : nullptr;
}

}  // namespace cocos2d
