/*
 * Drives cocos2d actions one frame at a time and checks when they first step, what progress they
 * report, how they end and what stopping them leaves undone. Tests take nodes from the fixture,
 * start actions on them and then advance frames with step() or steps(). A step() without an
 * argument advances 0.25 seconds, as the recorded times show. The first step of an action with a
 * duration reports progress 0 whatever the frame time, so a one second action needs five such
 * steps. Callbacks write into locals captured by reference or pointer, so those locals must
 * outlive the frames that use them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorders.h"
#include "SceneFixture.h"
#include "actions/Actions.h"

using namespace cocos2d;
using scenetest::TimeRecorder;

namespace {

class ActionTimingTest : public scenetest::SceneFixture {};

// Progress is elapsed time over duration, clamped to 1, and the time of the first frame is not
// counted. With duration 0.5 and frames of 0.375, the steps give 0, then 0.375 / 0.5 = 0.75, then
// 0.75 / 0.5 = 1.5, which becomes 1. A zero duration has no step at 0 and reports 1 at once.
TEST_F(ActionTimingTest, StepsRunFromZeroToOneAndEndTheAction) {
  struct Case {
    const char* name;
    float duration;
    float dt;
    std::vector<float> times;
  };
  const Case cases[] = {
      {"one second in quarters", 1.0f, 0.25f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
      {"overshooting frame clamps to one", 0.5f, 0.375f, {0.0f, 0.75f, 1.0f}},
      {"zero duration ends on its first step", 0.0f, 0.25f, {1.0f}},
      {"longer than the frame ends after two steps", 0.1f, 0.25f, {0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = runningNode();
    std::vector<float> times;
    node->runAction(TimeRecorder::create(c.duration, &times));
    for (size_t i = 0; i < c.times.size(); ++i) {
      // Checked before each step, so the action must still be registered right up to the step that
      // reports 1.
      EXPECT_EQ(node->getNumberOfRunningActions(), 1);
      step(c.dt);
    }
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    // One extra frame shows that a finished action is not stepped again.
    step(c.dt);
    EXPECT_EQ(times.size(), c.times.size());
  }
}

// An action waits for the first action pass that starts after runAction. Between frames that is
// the pass of frame 1. From a callback inside frame 1, the pass is already running or over, so the
// first step falls in frame 2.
TEST_F(ActionTimingTest, FirstStepComesWithTheFirstActionPassThatBeginsAfterTheCall) {
  enum class From { BetweenFrames, UpdateTarget, Timer, CallFuncOnSameTarget, CallFuncOnLaterTarget };
  struct Case {
    const char* name;
    From from;
    int firstStepFrame;
  };
  const Case cases[] = {
      {"between frames (input, framework queue)", From::BetweenFrames, 1},
      {"an update callback, after the action pass", From::UpdateTarget, 2},
      {"a timer", From::Timer, 2},
      {"a call inside the pass, same target", From::CallFuncOnSameTarget, 2},
      {"a call inside the pass, target stepped later", From::CallFuncOnLaterTarget, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = runningNode();
    Node* later = runningNode();
    int frame = 0;
    std::vector<int> stepFrames;
    // The lambda reads frame when the action steps, not when it is started, so stepFrames holds
    // the frame of the first step.
    auto start = [&] { node->runAction(CallFunc::create([&] { stepFrames.push_back(frame); })); };
    switch (c.from) {
      case From::BetweenFrames:
        start();
        EXPECT_TRUE(stepFrames.empty()) << "runAction must not step";
        break;
      case From::UpdateTarget:
        scheduler()->schedulePerFrame(
            [&](float) {
              // The callback runs in every frame, so this check limits it to a single start, made
              // in frame 1.
              if (frame == 1) start();
            },
            this, 0, false);
        break;
      case From::Timer:
        scheduler()->schedule(
            [&](float) {
              if (frame == 1) start();
            },
            this, 0.0f, false, "t");
        frame = 0;
        // A timer's first frame only arms it. Spending that frame here, while frame is 0, lets the
        // timer fire in frame 1 like the other callback cases.
        step();  // arms the timer
        break;
      case From::CallFuncOnSameTarget:
        node->runAction(CallFunc::create(start));
        break;
      // The pass has not reached this target yet when the action is added, and still the new
      // action must wait for frame 2.
      case From::CallFuncOnLaterTarget:
        // `later` gets its action after `node`, so the pass reaches it second.
        node->runAction(
            CallFunc::create([&] { later->runAction(CallFunc::create([&] { stepFrames.push_back(frame); })); }));
        break;
    }
    for (frame = 1; frame <= 3; ++frame) {
      step();
    }
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(stepFrames.size(), 1u);
    EXPECT_EQ(stepFrames[0], c.firstStepFrame);
    // The callbacks capture locals of this iteration and are registered under the fixture, which
    // outlives them. They must go before the next case begins.
    scheduler()->unscheduleAllForTarget(this);
  }
}

TEST_F(ActionTimingTest, ZeroLengthSequenceStartedInACallbackEndsNextFrame) {
  Node* node = runningNode();
  int frame = 0;
  // Stays -1 if the call never fires, which no frame number can match.
  int firedIn = -1;
  node->scheduleOnce(
      [&](float) {
        node->runAction(Sequence::create(DelayTime::create(0.0f), CallFunc::create([&] { firedIn = frame; }), nullptr));
      },
      0.0f, "go");
  for (frame = 1; frame <= 4; ++frame) {
    step();
  }
  // The timer arms in frame 1, fires in frame 2; the sequence steps once in frame 3.
  EXPECT_EQ(firedIn, 3);
}

// Setting the duration to zero makes the next step report progress 1, and the sequence then runs
// each unfinished child in order instead of dropping it. Both moves reach their ends and both
// calls fire within one step.
TEST_F(ActionTimingTest, DurationSetToZeroCompletesTheRestOfASequenceInOrder) {
  Node* node = runningNode();
  std::vector<std::string> calls;
  auto* sequence =
      Sequence::create(MoveBy::create(1.0f, Vec2(10, 0)), CallFunc::create([&] { calls.push_back("a"); }),
                       MoveBy::create(1.0f, Vec2(0, 10)), CallFunc::create([&] { calls.push_back("b"); }), nullptr);
  sequence->setTag(6);
  node->runAction(sequence);
  step();
  step();
  // The first step is at 0 and the second at 0.25 seconds, a quarter of the first move, so x is 10
  // * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(node->getPositionX(), 2.5f);
  sequence->setDuration(0.0f);
  // Clearing the tag hides the sequence from lookups by 6 while it is still registered for its
  // last step.
  sequence->setTag(Action::INVALID_TAG);
  EXPECT_EQ(node->getActionByTag(6), nullptr);
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(node->getPosition(), Vec2(10, 10));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// Two steps report 0 and 0.25. The third sees the zero duration and reports 1, and the fourth adds
// nothing because the action has ended.
TEST_F(ActionTimingTest, DurationSetToZeroWhileRunningEndsAtTheNextStep) {
  Node* node = runningNode();
  std::vector<float> times;
  ActionInterval* action = TimeRecorder::create(1.0f, &times);
  node->runAction(action);
  steps(2);
  action->setDuration(0.0f);
  steps(2);
  EXPECT_EQ(times, (std::vector<float>{0.0f, 0.25f, 1.0f}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// Each way of stopping must freeze the node as it is: the opacity stays partway, Hide and the call
// never run, and the action lets go of its target.
TEST_F(ActionTimingTest, StoppingRunsNothingMore) {
  struct Case {
    const char* name;
    void (*stop)(Node* node, Node* parent, Action* action);
  };
  const Case cases[] = {
      {"stopAction", [](Node* n, Node*, Action* a) { n->stopAction(a); }},
      {"stopActionByTag", [](Node* n, Node*, Action*) { n->stopActionByTag(1); }},
      {"stopAllActions", [](Node* n, Node*, Action*) { n->stopAllActions(); }},
      {"cleanup", [](Node* n, Node*, Action*) { n->cleanup(); }},
      {"removed with cleanup", [](Node* n, Node* parent, Action*) { parent->removeChild(n, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = runningNode();
    Node* node = Node::create();
    parent->addChild(node);
    int called = 0;
    auto* fadeOut =
        Sequence::create(FadeTo::create(1.0f, 0), Hide::create(), CallFunc::create([&] { ++called; }), nullptr);
    fadeOut->setTag(1);
    // Removal from the parent drops the parent's reference, and the checks below still read the
    // node.
    node->retain();
    node->runAction(fadeOut);
    step();
    step();
    const GLubyte midway = node->getOpacity();
    c.stop(node, parent, fadeOut);
    // Eight frames cover two seconds, twice the length of the fade, so a sequence that had
    // survived would have reached Hide and the call by now.
    steps(8);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), midway);
    EXPECT_EQ(fadeOut->getTarget(), nullptr);
    node->release();
  }
}

// The first child stops the action that contains it. The zero-length body could run all its
// children in a single step, so the sequence has to notice the stop between children, and the
// enclosing Spawn and RepeatForever must not go on either.
TEST_F(ActionTimingTest, StoppingFromInsideASequenceSkipsItsRemainingChildren) {
  struct Case {
    const char* name;
    void (*stop)(Node* node);
  };
  const Case cases[] = {
      {"stopAllActions", [](Node* n) { n->stopAllActions(); }},
      {"stopActionByTag", [](Node* n) { n->stopActionByTag(1); }},
      {"cleanup", [](Node* n) { n->cleanup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = runningNode();
    int after = 0;
    auto* body = Sequence::create(CallFuncN::create([&c](Node* n) { c.stop(n); }), Hide::create(),
                                  CallFunc::create([&] { ++after; }), nullptr);
    // The delay gives each round a length of 0.5 seconds. The tag goes on the outermost action,
    // which is the one stopActionByTag finds.
    auto* loop = RepeatForever::create(Spawn::create(body, DelayTime::create(0.5f), nullptr));
    loop->setTag(1);
    node->runAction(loop);
    // These steps stand for 0, 0.25 and 0.5 seconds, a full round of the loop.
    steps(3);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  }
}

// No frame is stepped here, so the counts change only through the stop calls. Five actions start
// with tags 0, 3, INVALID_TAG, 3 and 2. Stopping 3 removes the earlier of the two, stopping all of
// 3 removes the other, and stopping 0 leaves two.
TEST_F(ActionTimingTest, TagsFindTheOuterActionAndStopTheFirstMatch) {
  Node* node = runningNode();
  std::vector<float> ignored;
  auto tagged = [&](int tag) {
    Action* action = TimeRecorder::create(10.0f, &ignored);
    action->setTag(tag);
    return node->runAction(action);
  };
  Action* zero = tagged(0);
  Action* firstThree = tagged(3);
  tagged(Action::INVALID_TAG);
  Action* secondThree = tagged(3);
  auto* eased = EaseSineOut::create(MoveTo::create(0.3f, Vec2(1, 1)));
  // The tag is set on the easing wrapper, the action that is registered with the node, and not on
  // the move inside it.
  eased->setTag(2);
  node->runAction(eased);

  EXPECT_EQ(node->getActionByTag(0), zero);
  EXPECT_EQ(node->getActionByTag(3), firstThree);
  EXPECT_EQ(node->getActionByTag(2), eased);
  // An action carrying INVALID_TAG is running, yet looking up that value finds nothing.
  EXPECT_EQ(node->getActionByTag(Action::INVALID_TAG), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(3), 2);

  node->stopActionByTag(99);
  EXPECT_EQ(node->getNumberOfRunningActions(), 5);
  node->stopActionByTag(3);
  EXPECT_EQ(node->getActionByTag(3), secondThree);
  node->stopAllActionsByTag(3);
  EXPECT_EQ(node->getNumberOfRunningActionsByTag(3), 0);
  node->stopActionByTag(0);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2);
}

// Running an action again takes a new start position and starts its time from zero. After a
// finished run on the same node, x goes from 8 to 16. After an early stop it goes from 0 to 8,
// since the only step taken was at progress 0.
TEST_F(ActionTimingTest, ARetainedActionCanRunAgainAfterItFinishedOrWasStopped) {
  struct Case {
    const char* name;
    bool stopEarly;
    bool otherTarget;
  };
  const Case cases[] = {
      {"again after finishing", false, false},
      {"again after being stopped", true, false},
      {"on another node after finishing", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* first = runningNode();
    Node* second = runningNode();
    auto* move = MoveBy::create(0.5f, Vec2(8, 0));
    // The test's own reference keeps the action alive between its two runs.
    move->retain();
    first->runAction(move);
    step();
    if (c.stopEarly) {
      first->stopAction(move);
    } else {
      steps(2);
    }
    const float startX = first->getPositionX();
    Node* target = c.otherTarget ? second : first;
    const float targetStart = target->getPositionX();
    target->runAction(move);
    EXPECT_EQ(move->getTarget(), target);
    step();
    EXPECT_EQ(target->getPositionX(), targetStart) << "restart begins at t = 0";
    steps(2);
    EXPECT_FLOAT_EQ(target->getPositionX(), targetStart + 8.0f);
    EXPECT_EQ(target->getNumberOfRunningActions(), 0);
    if (c.otherTarget) {
      EXPECT_EQ(first->getPositionX(), startX);
    }
    move->release();
  }
}

// Starting an action that already runs elsewhere has no effect: it keeps its first target and the
// second node gets nothing.
TEST_F(ActionTimingTest, AnActionInstanceRunsOnOneTargetAtATime) {
  Node* first = runningNode();
  Node* second = runningNode();
  auto* move = MoveBy::create(1.0f, Vec2(4, 0));
  first->runAction(move);
  second->runAction(move);
  EXPECT_EQ(move->getTarget(), first);
  EXPECT_EQ(second->getNumberOfRunningActions(), 0);
}

// The first action takes the node out of the tree during the pass, which also destroys it. The
// call queued behind it and the endless rotation must then never run, and the action manager must
// hold no entry for the node.
TEST_F(ActionTimingTest, AnActionMayRemoveItsOwnTarget) {
  struct Case {
    const char* name;
    FiniteTimeAction* (*make)(std::vector<std::string>* calls);
  };
  const Case cases[] = {
      {"RemoveSelf", [](std::vector<std::string>*) -> FiniteTimeAction* { return RemoveSelf::create(); }},
      {"a call that removes the target with cleanup",
       [](std::vector<std::string>* calls) -> FiniteTimeAction* {
         return CallFuncN::create([calls](Node* n) {
           calls->push_back("remove");
           n->removeFromParentAndCleanup(true);
         });
       }},
      {"a call that stops every action of the target",
       [](std::vector<std::string>* calls) -> FiniteTimeAction* {
         return CallFuncN::create([calls](Node* n) {
           calls->push_back("stop");
           n->stopAllActions();
           // Removal without cleanup does not stop actions by itself, so the line above has to do
           // it.
           n->removeFromParentAndCleanup(false);
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* parent = runningNode();
    // Clearing the pool below also drops the pool's reference to the parent, so the test needs one
    // of its own.
    parent->retain();
    std::vector<std::string> calls;
    {
      Node* node = Node::create();
      parent->addChild(node);
      node->runAction(c.make(&calls));
      node->runAction(CallFunc::create([&] { calls.push_back("after"); }));
      node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
    }
    // Only the parent holds the node once the pool drains.
    PoolManager::getInstance()->getCurrentPool()->clear();
    step();
    steps(3);
    EXPECT_EQ(parent->getChildrenCount(), 0);
    EXPECT_EQ(actions()->getNumberOfRunningActions(), 0);
    for (const std::string& call : calls) {
      EXPECT_NE(call, "after");
    }
    parent->release();
  }
}

// The returned list names the targets this call paused and leaves out a node that was paused
// before. Resuming from the list therefore keeps that node still.
TEST_F(ActionTimingTest, PausingEveryRunningTargetAndResumingThem) {
  Node* moving = runningNode();
  Node* held = runningNode();
  moving->runAction(MoveBy::create(1.0f, Vec2(4, 0)));
  held->runAction(MoveBy::create(1.0f, Vec2(4, 0)));
  held->pause();
  Vector<Node*> paused = actions()->pauseAllRunningActions();
  EXPECT_EQ(paused.size(), 1);
  EXPECT_TRUE(paused.contains(moving));
  steps(2);
  EXPECT_EQ(moving->getPositionX(), 0.0f);
  actions()->resumeTargets(paused);
  steps(2);
  // Paused frames use up no action time: the two steps after resuming are at 0 and 0.25, and 4 *
  // 0.25 gives 1.
  EXPECT_FLOAT_EQ(moving->getPositionX(), 1.0f);
  EXPECT_EQ(held->getPositionX(), 0.0f);
}

TEST_F(ActionTimingTest, ActionsAddedDuringThePassWaitEvenOnTheSameTarget) {
  Node* node = runningNode();
  std::vector<float> times;
  node->runAction(CallFunc::create([&] { node->runAction(TimeRecorder::create(0.0f, &times)); }));
  step();
  EXPECT_TRUE(times.empty());
  // The finished call is gone, so the one action counted is the recorder, still waiting for its
  // first step.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  step();
  EXPECT_EQ(times, std::vector<float>{1.0f});
}

// The step that ends the old run must not also end the run started inside it. A run takes two
// frames, one at 0 and one at 0.25 seconds that fires the call, so three runs need six of the
// twelve frames.
TEST_F(ActionTimingTest, RestartingItselfFromItsOwnStepStartsAFreshRun) {
  Node* node = runningNode();
  int runs = 0;
  // Declared before the sequence is built, so that the lambda can capture the variable and read
  // the pointer assigned to it later.
  Sequence* loop = nullptr;
  loop = Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
                            if (++runs < 3) {
                              node->stopAction(loop);
                              node->runAction(loop);
                            }
                          }),
                          nullptr);
  node->runAction(loop);
  steps(12);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
