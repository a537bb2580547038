/*
 * Steps a bare Scheduler by hand with fixed deltas and records which callbacks run, in which step
 * and with what argument. No director or node takes part, and each test makes its own scheduler.
 * One rule shapes the expected counts: a new timer spends its first step being armed and counts
 * time from the next, so n steps give a timer with interval 0 n - 1 runs. Update targets have no
 * such wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Scheduler.h"

using cocos2d::Scheduler;

namespace {

// Drops the reference taken by new when the scope ends, which also covers a test that leaves early
// through an ASSERT.
struct SchedulerHolder {
  Scheduler* scheduler = new Scheduler();
  ~SchedulerHolder() { scheduler->release(); }
};

// A target that is not a node.
struct Probe {
  std::vector<std::string>* calls = nullptr;
  std::string name;
  void update(float) { calls->push_back(name); }
};

// These serve as targets by address; their values are not used.
int keyOwner;
int otherOwner;

TEST(SchedulerTest, TimerFiresFirstInTheStepAfterTheOneItWasCreatedIn) {
  enum class Where { BetweenSteps, InUpdateTarget, InEarlierTimerTarget, InLaterTimerTarget };
  struct Case {
    const char* name;
    Where where;
  };
  const Case cases[] = {
      {"between steps", Where::BetweenSteps},
      {"in an update target", Where::InUpdateTarget},
      {"in a timer of a target stepped before the new one", Where::InEarlierTimerTarget},
      {"in a timer of a target stepped after the new one", Where::InLaterTimerTarget},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchedulerHolder holder;
    Scheduler* s = holder.scheduler;
    int step = 0;
    int createdIn = -1;
    std::vector<int> fired;
    auto create = [&] {
      createdIn = step;
      s->schedule([&](float) { fired.push_back(step); }, &keyOwner, 0.0f, false, "next");
    };
    int laterOwner = 0;
    switch (c.where) {
      case Where::BetweenSteps:
        break;
      case Where::InUpdateTarget:
        s->schedulePerFrame(
            [&](float) {
              if (step == 3) create();
            },
            &otherOwner, 0, false);
        break;
      case Where::InEarlierTimerTarget:
        // keyOwner is registered first, so it is stepped before otherOwner.
        s->schedule([](float) {}, &keyOwner, 100.0f, false, "placeholder");
        s->schedule(
            [&](float) {
              if (step == 3) create();
            },
            &otherOwner, 0.0f, false, "maker");
        break;
      case Where::InLaterTimerTarget:
        // keyOwner has no timer at all before step 3 here, so the target itself is new to the
        // scheduler in the middle of a step.
        s->schedule(
            [&](float) {
              if (step == 3) create();
            },
            &laterOwner, 0.0f, false, "maker");
        break;
    }
    for (step = 1; step <= 6; ++step) {
      if (step == 3 && c.where == Where::BetweenSteps) {
        create();
      }
      s->update(0.25f);
    }
    ASSERT_EQ(createdIn, 3);
    ASSERT_FALSE(fired.empty());
    // Created between steps 2 and 3 counts as frame 3, the same as during step 3.
    EXPECT_EQ(fired.front(), 4);
    EXPECT_EQ(fired.size(), 3u);
  }
}

TEST(SchedulerTest, IntervalsAccumulateExactlyWithAFixedDelta) {
  struct Case {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    float dt;
    int steps;
    std::vector<float> received;
  };
  const float every = 0.25f;
  // Each row loses its first step to arming. Nine steps of 0.25 leave 2 s, so a 0.5 interval fires
  // four times; with a delay of 1 the same 2 s split into 1 + 0.5 + 0.5. Two long frames of 1 s
  // yield eight calls that each receive the interval, 0.25, and not the frame's delta. Floats hold
  // these binary fractions exactly, so the lists can be compared with ==.
  const Case cases[] = {
      {"every frame gets the frame's dt", 0.0f, CC_REPEAT_FOREVER, 0.0f, every, 5, {every, every, every, every}},
      {"half-second interval at quarter frames", 0.5f, CC_REPEAT_FOREVER, 0.0f, 0.25f, 9, {0.5f, 0.5f, 0.5f, 0.5f}},
      {"a long frame fires several times",
       0.25f,
       CC_REPEAT_FOREVER,
       0.0f,
       1.0f,
       3,
       {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
      {"one second at eighth frames", 1.0f, CC_REPEAT_FOREVER, 0.0f, 0.125f, 17, {1.0f, 1.0f}},
      {"repeat 2 is three runs", 0.25f, 2, 0.0f, 0.25f, 10, {0.25f, 0.25f, 0.25f}},
      {"delay first, then the interval", 0.5f, CC_REPEAT_FOREVER, 1.0f, 0.25f, 9, {1.0f, 0.5f, 0.5f}},
      {"once after a delay", 0.0f, 0, 0.5f, 0.25f, 12, {0.5f}},
      {"once with no delay is the next frame", 0.0f, 0, 0.0f, 0.25f, 12, {0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchedulerHolder holder;
    std::vector<float> received;
    holder.scheduler->schedule([&](float dt) { received.push_back(dt); }, &keyOwner, c.interval, c.repeat, c.delay,
                               false, "t");
    for (int i = 0; i < c.steps; ++i) {
      holder.scheduler->update(c.dt);
    }
    EXPECT_EQ(received, c.received);
    // A timer with a finite repeat count removes itself after its last run; an endless one is
    // still there.
    EXPECT_EQ(holder.scheduler->isScheduled("t", &keyOwner), c.repeat == CC_REPEAT_FOREVER);
  }
}

TEST(SchedulerTest, UnschedulingDuringAStepIsSafeAndImmediate) {
  enum class Action { Self, LaterTarget, EarlierTarget, AllForSelf, All };
  struct Case {
    const char* name;
    Action action;
    int selfRuns;
    int earlierRuns;
    int laterRuns;
  };
  // Three targets stepped in order earlier, self, later; self acts in its first run
  // (step 2) and every target runs each step from step 2 on, over 4 steps.
  const Case cases[] = {
      {"own timer", Action::Self, 1, 3, 3},
      {"a target stepped later", Action::LaterTarget, 3, 3, 0},
      {"a target stepped earlier", Action::EarlierTarget, 3, 1, 3},
      {"everything of its own target", Action::AllForSelf, 1, 3, 3},
      {"everything", Action::All, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchedulerHolder holder;
    Scheduler* s = holder.scheduler;
    // The three are targets by address; the order of the schedule calls below sets the order they
    // are stepped in.
    int earlier = 0, self = 0, later = 0;
    int earlierRuns = 0, selfRuns = 0, laterRuns = 0;
    s->schedule([&](float) { ++earlierRuns; }, &earlier, 0.0f, false, "k");
    s->schedule(
        [&](float) {
          ++selfRuns;
          if (selfRuns != 1) {
            return;
          }
          switch (c.action) {
            case Action::Self:
              s->unschedule("k", &self);
              break;
            // The later target has not had its turn in this step, so it must lose even that run
            // and end at 0. The earlier one, in the next case, has already run once and ends at 1.
            case Action::LaterTarget:
              s->unschedule("k", &later);
              break;
            case Action::EarlierTarget:
              s->unscheduleAllForTarget(&earlier);
              break;
            case Action::AllForSelf:
              s->unscheduleAllForTarget(&self);
              break;
            case Action::All:
              s->unscheduleAll();
              break;
          }
        },
        &self, 0.0f, false, "k");
    s->schedule([&](float) { ++laterRuns; }, &later, 0.0f, false, "k");
    for (int i = 0; i < 4; ++i) {
      s->update(0.25f);
    }
    EXPECT_EQ(selfRuns, c.selfRuns);
    EXPECT_EQ(earlierRuns, c.earlierRuns);
    EXPECT_EQ(laterRuns, c.laterRuns);
  }
}

TEST(SchedulerTest, ATimerMayRescheduleItsOwnKeyForTheNextFrame) {
  SchedulerHolder holder;
  Scheduler* s = holder.scheduler;
  std::vector<int> runs;
  int step = 0;
  // A named function object, since the callback has to pass itself to schedule again.
  std::function<void(float)> again = [&](float) {
    runs.push_back(step);
    if (runs.size() < 3) {
      // Repeat 0 means one run, so the old timer ends while the new one takes its key. The new one
      // must outlive that and fire in the very next step: 2, 3, 4, then nothing in 5 and 6.
      s->schedule(again, &keyOwner, 0.0f, 0, 0.0f, false, "again");
    }
  };
  s->schedule(again, &keyOwner, 0.0f, 0, 0.0f, false, "again");
  for (step = 1; step <= 6; ++step) {
    s->update(0.25f);
  }
  EXPECT_EQ(runs, (std::vector<int>{2, 3, 4}));
}

TEST(SchedulerTest, UpdateTargetsRunByPriorityThenRegistrationAndBeforeTimers) {
  SchedulerHolder holder;
  Scheduler* s = holder.scheduler;
  std::vector<std::string> calls;
  Probe five{&calls, "p5"}, zeroA{&calls, "p0a"}, minus{&calls, "p-3"}, zeroB{&calls, "p0b"}, system{&calls, "sys"};
  // Registered first and still expected last, because update targets go before timers within a
  // step. It appears once in two steps, since the first one arms it.
  s->schedule([&](float) { calls.push_back("timer"); }, &keyOwner, 0.0f, false, "t");
  s->scheduleUpdate(&five, 5, false);
  s->scheduleUpdate(&zeroA, 0, false);
  s->scheduleUpdate(&minus, -3, false);
  s->scheduleUpdate(&zeroB, 0, false);
  s->scheduleUpdate(&system, Scheduler::PRIORITY_SYSTEM, false);
  s->update(0.25f);
  s->update(0.25f);
  const std::vector<std::string> frame = {"sys", "p-3", "p0a", "p0b", "p5"};
  std::vector<std::string> expected = frame;
  expected.insert(expected.end(), frame.begin(), frame.end());
  expected.push_back("timer");
  EXPECT_EQ(calls, expected);
}

TEST(SchedulerTest, UpdateTargetsAddedOrRemovedDuringAStep) {
  SchedulerHolder holder;
  Scheduler* s = holder.scheduler;
  std::vector<std::string> calls;
  Probe late{&calls, "late"}, victim{&calls, "victim"};
  s->schedulePerFrame(
      [&](float) {
        calls.push_back("first");
        // Priority -10 lies before the target now running, so late has to wait for the next step.
        // The second step repeats both calls, and late must still run just once in it.
        s->scheduleUpdate(&late, -10, false);
        // victim comes later in this same step and must lose its turn.
        s->unscheduleUpdate(&victim);
      },
      &keyOwner, 0, false);
  s->scheduleUpdate(&victim, 1, false);
  s->update(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  s->update(0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"late", "first"}));
  EXPECT_FALSE(s->isUpdateScheduled(&victim));
}

TEST(SchedulerTest, PausedTargetsNeitherRunNorAccumulate) {
  SchedulerHolder holder;
  Scheduler* s = holder.scheduler;
  std::vector<std::string> calls;
  Probe probe{&calls, "update"};
  int fired = 0;
  // Timer and update share the target, so one pauseTarget has to stop both.
  s->schedule([&](float) { ++fired; }, &probe, 0.5f, false, "half");
  s->scheduleUpdate(&probe, 0, false);
  s->update(0.25f);  // arms the timer
  s->pauseTarget(&probe);
  EXPECT_TRUE(s->isTargetPaused(&probe));
  for (int i = 0; i < 10; ++i) {
    s->update(0.25f);
  }
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(calls.size(), 1u);
  s->resumeTarget(&probe);
  // The ten paused steps count for nothing: this brings the timer to 0.25 of its 0.5, and the next
  // step fires it.
  s->update(0.25f);
  EXPECT_EQ(fired, 0);
  s->update(0.25f);
  EXPECT_EQ(fired, 1);
}

TEST(SchedulerTest, SchedulingAnExistingKeyChangesOnlyItsInterval) {
  SchedulerHolder holder;
  Scheduler* s = holder.scheduler;
  int first = 0, second = 0;
  s->schedule([&](float) { ++first; }, &keyOwner, 1.0f, false, "k");
  // The key exists, so the first callback stays and just the interval becomes 0.25. Five steps
  // less the arming one give 4 runs; at the old 1.0 there would be one.
  s->schedule([&](float) { ++second; }, &keyOwner, 0.25f, false, "k");
  for (int i = 0; i < 5; ++i) {
    s->update(0.25f);
  }
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 0);
  ASSERT_EQ(s->timers().size(), 1u);
  EXPECT_EQ(s->timers()[0].interval, 0.25f);
}

TEST(SchedulerTest, RefusesTimersWithoutCallbackTargetOrKey) {
  SchedulerHolder holder;
  Scheduler* s = holder.scheduler;
  // Each call lacks a different required part, so the list stays empty only if all three are
  // refused.
  s->schedule(cocos2d::ccSchedulerFunc(), &keyOwner, 0.0f, false, "k");
  s->schedule([](float) {}, nullptr, 0.0f, false, "k");
  s->schedule([](float) {}, &keyOwner, 0.0f, false, "");
  EXPECT_TRUE(s->timers().empty());
}

}  // namespace
