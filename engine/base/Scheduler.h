#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace cocos2d {

using ccSchedulerFunc = std::function<void(float)>;

#ifndef CC_REPEAT_FOREVER
#define CC_REPEAT_FOREVER (UINT_MAX - 1)
#endif

// Drives per-frame update targets and interval timers from the director's dt.
//
// One step runs, in this order: update targets by ascending priority (equal
// priorities in registration order; the action manager sits at PRIORITY_SYSTEM
// so it always goes first), then every timer, target by target in the order
// the targets were first scheduled.
//
// Nothing registered during a step runs in that step. A timer first "arms" in
// the step that first sees it and fires from the following one, so a timer
// created at any point of frame N fires at the earliest in frame N+1.
//
// Unscheduling anything (also the running callback, or a whole target) during
// a step is safe: entries are only marked and swept once the step is over.
//
// Scheduling on a target that already has entries keeps that target's paused
// state; the paused argument applies only to a target seen for the first time.
class Scheduler : public Ref {
 public:
  static const int PRIORITY_SYSTEM;
  static const int PRIORITY_NON_SYSTEM_MIN;

  // A timer as the determinism trace and tests see it.
  struct TimerInfo {
    const void* target = nullptr;
    std::string key;
    bool bySelector = false;
    float interval = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    unsigned int repeat = 0;
    unsigned int timesExecuted = 0;
    bool paused = false;
  };

  Scheduler();
  ~Scheduler() override;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void update(float dt);

  // repeat = extra runs after the first (0 = once, CC_REPEAT_FOREVER = until unscheduled);
  // interval 0 = every frame. The callback receives the time the run stands for: the
  // interval, the delay for the delayed first run, or the frame's dt for every-frame timers.
  // Scheduling an existing key again only changes its interval.
  void schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                bool paused, const std::string& key);
  void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused, const std::string& key);
  void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
  void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

  void unschedule(const std::string& key, void* target);
  void unschedule(SEL_SCHEDULE selector, Ref* target);
  bool isScheduled(const std::string& key, const void* target) const;
  bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

  // Any object with update(float), not only nodes.
  template <class T>
  void scheduleUpdate(T* target, int priority, bool paused) {
    schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
  }
  void schedulePerFrame(const ccSchedulerFunc& callback, void* target, int priority, bool paused);
  void unscheduleUpdate(void* target);
  bool isUpdateScheduled(const void* target) const;

  // Timers and the update entry of one target.
  void unscheduleAllForTarget(void* target);
  // Everything except system-priority update targets (the action manager survives).
  void unscheduleAll();

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(const void* target) const;

  // Live timers in step order.
  std::vector<TimerInfo> timers() const;
  size_t updateTargetCount() const;
  // Number of completed steps.
  uint64_t getStepCount() const { return _steps; }

 private:
  struct Timer;
  struct TimerTarget;
  struct UpdateEntry;

  void addTimer(const ccSchedulerFunc& callback, SEL_SCHEDULE selector, const std::string& key, void* target,
                float interval, unsigned int repeat, float delay, bool paused);
  Timer* findTimer(const TimerTarget* owner, SEL_SCHEDULE selector, const std::string& key) const;
  void removeTimer(TimerTarget* owner, Timer* timer);
  void removeTimerTarget(TimerTarget* owner);
  void removeUpdateEntry(UpdateEntry* entry);
  void stepTimer(TimerTarget& owner, Timer& timer, float dt);
  bool fire(TimerTarget& owner, Timer& timer, float value);
  void sweep();

  std::vector<std::unique_ptr<UpdateEntry>> _updates;
  std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;
  std::unordered_map<const void*, UpdateEntry*> _updateByTarget;
  std::vector<std::unique_ptr<TimerTarget>> _timerTargets;
  std::unordered_map<const void*, TimerTarget*> _timersByTarget;
  uint64_t _nextOrder = 0;
  uint64_t _steps = 0;
  bool _inStep = false;
  bool _needsSweep = false;
};

}  // namespace cocos2d
