/*
 * Runs per-frame callbacks and interval timers, both looked up by target pointer, from one
 * update(dt) per frame. Per-frame entries go first, in ascending priority, then timers in the
 * order their targets were added. The vectors own the records; the two maps only point into them.
 * During a step nothing is erased: removals set a dead flag, new per-frame entries wait in
 * _pendingUpdates, and sweep() settles both afterwards. Targets are not retained, so each must be
 * unscheduled before it is destroyed.
 */
#include "base/Scheduler.h"

#include <algorithm>

#include "base/Log.h"

namespace cocos2d {

const int Scheduler::PRIORITY_SYSTEM = INT_MIN;
const int Scheduler::PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;

// One timer, identified within its target by selector or, when selector is null, by key.
struct Scheduler::Timer {
  ccSchedulerFunc callback;
  SEL_SCHEDULE selector = nullptr;
  std::string key;
  float interval = 0.0f;
  float delay = 0.0f;
  // Time since the last call, or since arming while the delay still runs.
  float elapsed = 0.0f;
  // Calls after the first: 2 means three calls in total.
  unsigned int repeat = 0;
  unsigned int timesExecuted = 0;
  // Created during the step with this number (1-based); 0 = created between steps.
  uint64_t bornInStep = 0;
  // The first step a timer sees only sets this and its dt is not counted.
  bool armed = false;
  bool waitingDelay = false;
  bool dead = false;
};

// All timers of one target. They share a single paused flag and run in the order they were added.
struct Scheduler::TimerTarget {
  void* target = nullptr;
  bool paused = false;
  bool dead = false;
  std::vector<std::unique_ptr<Timer>> timers;
};

// A target's per-frame callback. A target has at most one live entry.
struct Scheduler::UpdateEntry {
  void* target = nullptr;
  int priority = 0;
  uint64_t order = 0;
  ccSchedulerFunc callback;
  bool paused = false;
  bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
  if (!callback || target == nullptr || key.empty()) {
    log("Scheduler: refused a timer without callback, target or key");
    return;
  }
  addTimer(callback, nullptr, key, target, interval, repeat, delay, paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
  schedule(callback, target, interval, CC_REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
  if (selector == nullptr || target == nullptr) {
    log("Scheduler: refused a timer without selector or target");
    return;
  }
  // The selector is kept beside the wrapping lambda because a std::function cannot be compared
  // when the timer is looked up later.
  addTimer([target, selector](float dt) { (target->*selector)(dt); }, selector, std::string(), target, interval, repeat,
           delay, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
  schedule(selector, target, interval, CC_REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::addTimer(const ccSchedulerFunc& callback, SEL_SCHEDULE selector, const std::string& key, void* target,
                         float interval, unsigned int repeat, float delay, bool paused) {
  TimerTarget* owner = nullptr;
  auto found = _timersByTarget.find(target);
  if (found != _timersByTarget.end()) {
    owner = found->second;
  } else {
    auto fresh = std::make_unique<TimerTarget>();
    fresh->target = target;
    // Only a target's first timer sets the paused state; for a known target the argument is
    // ignored.
    fresh->paused = paused;
    owner = fresh.get();
    _timerTargets.push_back(std::move(fresh));
    _timersByTarget[target] = owner;
  }

  // Zero means a call on every step, and negative intervals are treated the same.
  interval = std::max(0.0f, interval);
  if (Timer* existing = findTimer(owner, selector, key)) {
    // Scheduling a live timer again changes its interval only. Callback, repeat, delay and elapsed
    // time stay as they were.
    existing->interval = interval;
    return;
  }

  auto timer = std::make_unique<Timer>();
  timer->callback = callback;
  timer->selector = selector;
  timer->key = key;
  timer->interval = interval;
  timer->delay = std::max(0.0f, delay);
  timer->waitingDelay = timer->delay > 0.0f;
  timer->repeat = repeat;
  // _steps counts finished steps. During the fifth it is 4, so the timer is marked 5 and update()
  // passes over it; the sixth step then counts its full dt.
  if (_inStep) {
    // This step cannot run it, so this step counts as its arming step.
    timer->bornInStep = _steps + 1;
    timer->armed = true;
  }
  owner->timers.push_back(std::move(timer));
}

// Key timers and selector timers never match each other. Dead ones are skipped, so a key can be
// reused before the sweep.
Scheduler::Timer* Scheduler::findTimer(const TimerTarget* owner, SEL_SCHEDULE selector, const std::string& key) const {
  for (const auto& timer : owner->timers) {
    if (timer->dead) {
      continue;
    }
    if (selector != nullptr ? timer->selector == selector : (timer->selector == nullptr && timer->key == key)) {
      return timer.get();
    }
  }
  return nullptr;
}

void Scheduler::unschedule(const std::string& key, void* target) {
  auto found = _timersByTarget.find(target);
  if (found == _timersByTarget.end() || key.empty()) {
    return;
  }
  if (Timer* timer = findTimer(found->second, nullptr, key)) {
    removeTimer(found->second, timer);
  }
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
  auto found = _timersByTarget.find(target);
  if (found == _timersByTarget.end() || selector == nullptr) {
    return;
  }
  if (Timer* timer = findTimer(found->second, selector, std::string())) {
    removeTimer(found->second, timer);
  }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  auto found = _timersByTarget.find(target);
  return found != _timersByTarget.end() && findTimer(found->second, nullptr, key) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
  auto found = _timersByTarget.find(target);
  return found != _timersByTarget.end() && selector != nullptr &&
         findTimer(found->second, selector, std::string()) != nullptr;
}

// During a step the timer is only marked, because its own callback may be the one running. Losing
// the last live timer removes the whole target record, and its paused flag with it.
void Scheduler::removeTimer(TimerTarget* owner, Timer* timer) {
  timer->dead = true;
  bool anyLeft =
      std::any_of(owner->timers.begin(), owner->timers.end(), [](const std::unique_ptr<Timer>& t) { return !t->dead; });
  if (!anyLeft) {
    removeTimerTarget(owner);
    return;
  }
  if (_inStep) {
    _needsSweep = true;
  } else {
    owner->timers.erase(std::find_if(owner->timers.begin(), owner->timers.end(),
                                     [timer](const std::unique_ptr<Timer>& t) { return t.get() == timer; }));
  }
}

void Scheduler::removeTimerTarget(TimerTarget* owner) {
  if (owner->dead) {
    return;
  }
  owner->dead = true;
  for (auto& timer : owner->timers) {
    timer->dead = true;
  }
  // Unmapped at once, even during a step, so scheduling the target again builds a fresh record
  // instead of reviving this one.
  _timersByTarget.erase(owner->target);
  if (_inStep) {
    _needsSweep = true;
    return;
  }
  _timerTargets.erase(std::find_if(_timerTargets.begin(), _timerTargets.end(),
                                   [owner](const std::unique_ptr<TimerTarget>& t) { return t.get() == owner; }));
}

void Scheduler::schedulePerFrame(const ccSchedulerFunc& callback, void* target, int priority, bool paused) {
  if (!callback || target == nullptr) {
    log("Scheduler: refused an update target without callback or target");
    return;
  }
  auto found = _updateByTarget.find(target);
  if (found != _updateByTarget.end()) {
    if (found->second->priority == priority) {
      // Same priority: the existing entry stays, with its old callback and paused state.
      return;
    }
    // A new priority re-queues the target; its paused state carries over.
    paused = found->second->paused;
    removeUpdateEntry(found->second);
  }
  auto entry = std::make_unique<UpdateEntry>();
  entry->target = target;
  entry->priority = priority;
  entry->order = _nextOrder++;
  entry->callback = callback;
  entry->paused = paused;
  _updateByTarget[target] = entry.get();
  if (_inStep) {
    // Inserting into _updates now would shift the entries update() is walking. The new entry first
    // runs in the next step.
    _pendingUpdates.push_back(std::move(entry));
    _needsSweep = true;
    return;
  }
  // upper_bound places the entry after those of equal priority, so they run in the order they were
  // added: a new 0 among 0, 0, 5 lands at index 2.
  auto at = std::upper_bound(_updates.begin(), _updates.end(), entry,
                             [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                               return a->priority < b->priority;
                             });
  _updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
  auto found = _updateByTarget.find(target);
  if (found != _updateByTarget.end()) {
    removeUpdateEntry(found->second);
  }
}

bool Scheduler::isUpdateScheduled(const void* target) const { return _updateByTarget.count(target) != 0; }

void Scheduler::removeUpdateEntry(UpdateEntry* entry) {
  // The object outlives this call during a step, which matters when a callback unschedules itself.
  entry->dead = true;
  _updateByTarget.erase(entry->target);
  if (_inStep) {
    _needsSweep = true;
    return;
  }
  _updates.erase(std::find_if(_updates.begin(), _updates.end(),
                              [entry](const std::unique_ptr<UpdateEntry>& e) { return e.get() == entry; }));
}

void Scheduler::unscheduleAllForTarget(void* target) {
  auto found = _timersByTarget.find(target);
  if (found != _timersByTarget.end()) {
    removeTimerTarget(found->second);
  }
  unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
  // Collected first, because outside a step each removal erases from the list being walked.
  std::vector<TimerTarget*> owners;
  for (auto& owner : _timerTargets) {
    if (!owner->dead) {
      owners.push_back(owner.get());
    }
  }
  for (TimerTarget* owner : owners) {
    removeTimerTarget(owner);
  }
  std::vector<UpdateEntry*> entries;
  for (auto& item : _updateByTarget) {
    // Spares only entries at PRIORITY_SYSTEM. Timers have no priority, so all of them go.
    if (item.second->priority >= PRIORITY_NON_SYSTEM_MIN) {
      entries.push_back(item.second);
    }
  }
  for (UpdateEntry* entry : entries) {
    removeUpdateEntry(entry);
  }
}

// Affects only what is scheduled now. Paused timers keep their elapsed time and continue from it
// on resume.
void Scheduler::pauseTarget(void* target) {
  auto timers = _timersByTarget.find(target);
  if (timers != _timersByTarget.end()) {
    timers->second->paused = true;
  }
  auto update = _updateByTarget.find(target);
  if (update != _updateByTarget.end()) {
    update->second->paused = true;
  }
}

void Scheduler::resumeTarget(void* target) {
  auto timers = _timersByTarget.find(target);
  if (timers != _timersByTarget.end()) {
    timers->second->paused = false;
  }
  auto update = _updateByTarget.find(target);
  if (update != _updateByTarget.end()) {
    update->second->paused = false;
  }
}

bool Scheduler::isTargetPaused(const void* target) const {
  auto timers = _timersByTarget.find(target);
  if (timers != _timersByTarget.end()) {
    // When a target has both timers and a per-frame entry, the timers' flag decides. The two can
    // differ if they were scheduled with different paused values.
    return timers->second->paused;
  }
  auto update = _updateByTarget.find(target);
  return update != _updateByTarget.end() && update->second->paused;
}

void Scheduler::update(float dt) {
  // A callback that calls update() would otherwise step the same lists again and sweep records
  // still in use.
  if (_inStep) {
    log("Scheduler: nested update refused");
    return;
  }
  _inStep = true;

  // Entries added during this step sit in _pendingUpdates, so the size is fixed here.
  for (size_t i = 0; i < _updates.size(); ++i) {
    UpdateEntry* entry = _updates[i].get();
    if (!entry->dead && !entry->paused) {
      entry->callback(dt);
    }
  }

  // Targets added by callbacks lie beyond this count and wait for the next step. Access is by
  // index because adding one may reallocate the vector.
  const size_t targetCount = _timerTargets.size();
  for (size_t i = 0; i < targetCount; ++i) {
    TimerTarget* owner = _timerTargets[i].get();
    for (size_t j = 0; j < owner->timers.size(); ++j) {
      // Checked before each timer, as the previous callback may have paused or removed the target.
      if (owner->dead || owner->paused) {
        break;
      }
      Timer* timer = owner->timers[j].get();
      if (!timer->dead && timer->bornInStep != _steps + 1) {
        stepTimer(*owner, *timer, dt);
      }
    }
  }

  _inStep = false;
  // Raised only after the loops, since timers born in this step are recognised by _steps + 1.
  ++_steps;
  sweep();
}

void Scheduler::stepTimer(TimerTarget& owner, Timer& timer, float dt) {
  if (!timer.armed) {
    timer.armed = true;
    return;
  }
  timer.elapsed += dt;
  if (timer.waitingDelay) {
    if (timer.elapsed < timer.delay) {
      return;
    }
    timer.elapsed -= timer.delay;
    timer.waitingDelay = false;
    // The time left over from the delay counts towards the first interval. It is dropped if the
    // timer was stopped or paused by the call, or runs every step.
    if (!fire(owner, timer, timer.delay) || timer.interval <= 0.0f) {
      timer.elapsed = 0.0f;
      return;
    }
  }
  if (timer.interval <= 0.0f) {
    // Reset before the call; the callback gets the time actually passed, not a fixed interval.
    float ran = timer.elapsed;
    timer.elapsed = 0.0f;
    fire(owner, timer, ran);
    return;
  }
  // Catches up after a long frame: interval 0.5 with 1.25 elapsed makes two calls and keeps 0.25
  // for the next step.
  while (timer.elapsed >= timer.interval) {
    timer.elapsed -= timer.interval;
    if (!fire(owner, timer, timer.interval)) {
      return;
    }
  }
}

// Makes one call and tells stepTimer() whether it may go on. The result is false once the timer or
// its target was removed or paused, whether by the repeat limit or by the callback itself.
bool Scheduler::fire(TimerTarget& owner, Timer& timer, float value) {
  ++timer.timesExecuted;
  // The count already includes this call: with repeat 2, the third call makes 3 > 2 and is the
  // last.
  if (timer.repeat != CC_REPEAT_FOREVER && timer.timesExecuted > timer.repeat) {
    // Retired before the call, so the callback may schedule the same key afresh.
    removeTimer(&owner, &timer);
  }
  timer.callback(value);
  return !timer.dead && !owner.dead && !owner.paused;
}

// Runs with _inStep already false, when no callback is on the stack, so dead records can be freed.
void Scheduler::sweep() {
  if (!_needsSweep) {
    return;
  }
  _needsSweep = false;
  _updates.erase(
      std::remove_if(_updates.begin(), _updates.end(), [](const std::unique_ptr<UpdateEntry>& e) { return e->dead; }),
      _updates.end());
  for (auto& entry : _pendingUpdates) {
    // Added and removed again within the same step; it never ran.
    if (entry->dead) {
      continue;
    }
    auto at = std::upper_bound(_updates.begin(), _updates.end(), entry,
                               [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                                 return a->priority < b->priority;
                               });
    _updates.insert(at, std::move(entry));
  }
  _pendingUpdates.clear();

  _timerTargets.erase(std::remove_if(_timerTargets.begin(), _timerTargets.end(),
                                     [](const std::unique_ptr<TimerTarget>& t) { return t->dead; }),
                      _timerTargets.end());
  for (auto& owner : _timerTargets) {
    owner->timers.erase(std::remove_if(owner->timers.begin(), owner->timers.end(),
                                       [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                        owner->timers.end());
  }
}

// Returns copies for inspection, leaving out dead timers but including paused ones and those born
// in the current step.
std::vector<Scheduler::TimerInfo> Scheduler::timers() const {
  std::vector<TimerInfo> out;
  for (const auto& owner : _timerTargets) {
    if (owner->dead) {
      continue;
    }
    for (const auto& timer : owner->timers) {
      if (timer->dead) {
        continue;
      }
      TimerInfo info;
      info.target = owner->target;
      info.key = timer->key;
      info.bySelector = timer->selector != nullptr;
      info.interval = timer->interval;
      info.delay = timer->delay;
      info.elapsed = timer->elapsed;
      info.repeat = timer->repeat;
      info.timesExecuted = timer->timesExecuted;
      info.paused = owner->paused;
      out.push_back(info);
    }
  }
  return out;
}

// Counts per-frame targets only, including paused ones and those still waiting in _pendingUpdates.
size_t Scheduler::updateTargetCount() const { return _updateByTarget.size(); }

}  // namespace cocos2d
