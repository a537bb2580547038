/*
 * Checks when and in what order the director swaps scenes, with and without a transition. A case
 * usually starts scene A, requests a switch and steps frames through the driver, then inspects the
 * running scene or the shared log calls, which receives a scene's name and callback. A request
 * takes effect while a frame runs, so a step has to come between asking and checking. During a
 * transition the transition itself is the running scene and the event dispatcher is off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "2d/Transition.h"
#include "DirectorTestSupport.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerCustom.h"
#include "platform/GLView.h"

namespace {

using namespace cocos2d;
using dirtest::CallLog;
using dirtest::LoggingScene;

// Waits for its duration and then finishes, set up in init before it ever runs; only the
// rule that a non-running node's actions wait for onEnter keeps it from starting early.
class DelayedFinishTransition : public TransitionScene {
 public:
  // Returns null when init refuses, after freeing the object. A successful result is autoreleased,
  // so the caller has to hand it on or retain it before the pool drains.
  static DelayedFinishTransition* create(float duration, Scene* scene) {
    auto* transition = new DelayedFinishTransition();
    if (!transition->initWithDuration(duration, scene)) {
      delete transition;
      return nullptr;
    }
    transition->autorelease();
    return transition;
  }

  // The base runs first, so a refused scene gets no action. The closing nullptr ends the argument
  // list of Sequence::create.
  bool initWithDuration(float duration, Scene* scene) override {
    if (!TransitionScene::initWithDuration(duration, scene)) return false;
    runAction(Sequence::create(DelayTime::create(duration), CallFunc::create([this] { finish(); }), nullptr));
    return true;
  }
};

// The helpers have to be public: the table of cases calls them through a SceneSwitchTest
// reference, which a derived test class may not do with protected ones.
class SceneSwitchTest : public dirtest::DirectorTest {
 public:
  LoggingScene* scene(const char* name) { return LoggingScene::create(name, &calls); }

  // Runs A and forgets its entry, so a case sees only what its own operation caused.
  LoggingScene* startWithA() {
    LoggingScene* a = scene("A");
    director()->runWithScene(a);
    driver.step();
    calls.clear();
    return a;
  }
};

TEST_F(SceneSwitchTest, LifecycleOrderOfEverySceneOperation) {
  struct Case {
    const char* name;
    std::function<void(SceneSwitchTest&)> operate;
    CallLog expected;
  };
  // Without a transition the old scene is completely gone before the new one enters. Through a
  // transition the new scene enters first, the old one exits after that, and on a replace its
  // cleanup comes last. A covered scene gets no cleanup, since a pop brings it back.
  const Case cases[] = {
      {"replace without a transition",
       [](SceneSwitchTest& t) { t.director()->replaceScene(t.scene("B")); },
       {"A.onExitTransitionDidStart", "A.onExit", "A.cleanup", "B.onEnter", "B.onEnterTransitionDidFinish"}},
      {"push keeps the covered scene",
       [](SceneSwitchTest& t) { t.director()->pushScene(t.scene("B")); },
       {"A.onExitTransitionDidStart", "A.onExit", "B.onEnter", "B.onEnterTransitionDidFinish"}},
      {"pop re-enters the covered scene",
       [](SceneSwitchTest& t) {
         t.director()->pushScene(t.scene("B"));
         t.driver.step();
         t.calls.clear();
         t.director()->popScene();
       },
       {"B.onExitTransitionDidStart", "B.onExit", "B.cleanup", "A.onEnter", "A.onEnterTransitionDidFinish"}},
      {"replace through a fade",
       [](SceneSwitchTest& t) { t.director()->replaceScene(TransitionFade::create(0.5f, t.scene("B"))); },
       {"A.onExitTransitionDidStart", "B.onEnter", "A.onExit", "B.onEnterTransitionDidFinish", "A.cleanup"}},
      {"push through a fade, then pop without one",
       [](SceneSwitchTest& t) {
         // The fade lasts 18 frames of 1/60 s, so after 60 the pop takes B itself off the stack.
         // The log isn't cleared in between, so the expected list holds both halves.
         t.director()->pushScene(TransitionFade::create(0.3f, t.scene("B")));
         t.driver.step(60);
         t.director()->popScene();
       },
       {"A.onExitTransitionDidStart", "B.onEnter", "A.onExit", "B.onEnterTransitionDidFinish",
        "B.onExitTransitionDidStart", "B.onExit", "B.cleanup", "A.onEnter", "A.onEnterTransitionDidFinish"}},
      {"a transition that sets up its finish before it runs",
       [](SceneSwitchTest& t) { t.director()->replaceScene(DelayedFinishTransition::create(0.5f, t.scene("B"))); },
       {"A.onExitTransitionDidStart", "B.onEnter", "A.onExit", "B.onEnterTransitionDidFinish", "A.cleanup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dirtest::CallLog().swap(calls);
    startWithA();
    c.operate(*this);
    // 90 frames are 1.5 s, enough for the longest transition in the table, 0.5 s.
    driver.step(90);
    EXPECT_EQ(calls, c.expected);
    // Each case needs a director without scenes, and the view has to be set again on the new
    // instance.
    Director::destroyInstance();
    driver.director()->setOpenGLView(driver.view());
    calls.clear();
  }
}

TEST_F(SceneSwitchTest, SwitchHappensInTheNextFrameAfterTheSchedulerStep) {
  LoggingScene* a = startWithA();
  LoggingScene* b = scene("B");
  // The timer uses b two frames from now, before the director has been handed it, so the test
  // holds its own reference until the release at the end.
  b->retain();
  bool runningDuringUpdate = false;
  a->scheduleOnce(
      [&](float) {
        director()->replaceScene(b);
        // Still the old scene for the rest of this scheduler step.
        runningDuringUpdate = director()->getRunningScene() == a;
      },
      0.0f, "switch");
  driver.step();  // the timer arms in this frame and fires in the next
  EXPECT_EQ(director()->getRunningScene(), a);
  driver.step();
  // The request came in the middle of the scheduler step, and the switch followed before that same
  // frame ended.
  EXPECT_TRUE(runningDuringUpdate);
  EXPECT_EQ(director()->getRunningScene(), b);

  LoggingScene* c = scene("C");
  director()->replaceScene(c);
  EXPECT_EQ(director()->getRunningScene(), b);
  driver.step();
  EXPECT_EQ(director()->getRunningScene(), c);
  b->release();
}

TEST_F(SceneSwitchTest, TransitionIsTheRunningSceneAndSilencesInputUntilItEnds) {
  startWithA();
  LoggingScene* b = scene("B");
  director()->replaceScene(TransitionFade::create(1.0f, b, Color3B::WHITE));
  driver.step();
  auto* transition = dynamic_cast<TransitionFade*>(director()->getRunningScene());
  ASSERT_NE(transition, nullptr);
  EXPECT_EQ(transition->getInScene(), b);
  EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
  ASSERT_NE(transition->getFadeLayer(), nullptr);

  driver.runUntil([&] { return director()->getRunningScene() == b; }, 120);
  EXPECT_EQ(director()->getRunningScene(), b);
  EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
}

// A window resized while a transition holds the dispatcher would leave the new scene laid out
// for the old frame: it hears of the resize once the transition ends, before its own start.
TEST_F(SceneSwitchTest, AResizeDuringATransitionReachesTheNewSceneWhenItEnds) {
  startWithA();
  int heard = 0;
  EventListenerCustom* listener =
      director()->getEventDispatcher()->addCustomEventListener(GLView::EVENT_WINDOW_RESIZED, [&](EventCustom*) {
        calls.push_back("resized");
        ++heard;
      });
  // The second round has no resize and expects no notice, so one left over from the first round
  // would show.
  for (const bool resized : {true, false}) {
    SCOPED_TRACE(resized);
    calls.clear();
    heard = 0;
    LoggingScene* next = scene(resized ? "B" : "C");
    director()->replaceScene(TransitionFade::create(1.0f, next));
    driver.step(10);
    if (resized) driver.resize(960, 600);
    driver.step(2);
    EXPECT_EQ(heard, 0) << "the transition holds every event back";
    driver.runUntil([&] { return director()->getRunningScene() == next; }, 120);
    EXPECT_EQ(heard, resized ? 1 : 0);
    if (resized) {
      const auto finished = std::find(calls.begin(), calls.end(), "B.onEnterTransitionDidFinish");
      ASSERT_NE(finished, calls.end());
      EXPECT_EQ(std::find(calls.begin(), calls.end(), "resized") + 1, finished) << "heard before the scene starts";
    }
  }
  // The callback refers to locals of this test, so it has to go before they do.
  director()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(SceneSwitchTest, FadeCoversTheOldSceneThenRevealsTheNewOne) {
  LoggingScene* a = startWithA();
  LoggingScene* b = scene("B");
  // dt 1/60: a 1 s fade is half done after 30 steps of its action.
  director()->replaceScene(TransitionFade::create(1.0f, b, Color3B::WHITE));
  driver.step(2);
  auto* transition = static_cast<TransitionFade*>(director()->getRunningScene());
  LayerColor* layer = transition->getFadeLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(transition->getFadeColor(), Color3B::WHITE);
  EXPECT_EQ(layer->getColor(), Color3B::WHITE);

  struct Phase {
    int steps;
    bool oldVisible;
    bool newVisible;
    int minOpacity;
    int maxOpacity;
  };
  // Steps add up, so the rows look at 0, 20, 35 and 55. Opacity climbs to 255 in 30 steps and
  // falls in the next 30: 20 steps give 170, 35 give 255 * 25 / 30 = 212 and 55 give about 42. The
  // ranges leave room for a frame of offset.
  const Phase phases[] = {
      {0, true, false, 0, 10},      // just started: clear, old scene shown
      {20, true, false, 150, 200},  // two thirds of the way to the colour
      {15, false, true, 200, 255},  // past the middle: new scene under the colour
      {20, false, true, 0, 60},     // nearly clear again
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.steps);
    driver.step(phase.steps);
    EXPECT_EQ(a->isVisible(), phase.oldVisible);
    EXPECT_EQ(b->isVisible(), phase.newVisible);
    EXPECT_GE(layer->getOpacity(), phase.minOpacity);
    EXPECT_LE(layer->getOpacity(), phase.maxOpacity);
  }
}

TEST_F(SceneSwitchTest, FadeTakesItsDurationInFrames) {
  startWithA();
  LoggingScene* b = scene("B");
  director()->replaceScene(TransitionFade::create(1.0f, b));
  int frames = 0;
  while (director()->getRunningScene() != b && frames < 200) {
    driver.step();
    ++frames;
  }
  // One frame to start, 60 frames of fading (one more if 60 float steps fall short of a
  // second), and the hand-over to the new scene in the frame after the finish.
  EXPECT_GE(frames, 62);
  EXPECT_LE(frames, 64);
}

TEST_F(SceneSwitchTest, CoveredSceneKeepsItsActionsPausedUntilPopped) {
  LoggingScene* a = startWithA();
  Node* spinner = Node::create();
  a->addChild(spinner);
  // The action sits on a child, so pausing has to reach below the scene, and it doesn't end by
  // itself.
  spinner->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
  driver.step(10);
  director()->pushScene(TransitionFade::create(0.3f, scene("shop")));
  driver.step(60);
  // Read after the 18 frames of the fade, because the old scene exits only after the new one has
  // entered and may turn until then.
  const float covered = spinner->getRotation();
  driver.step(30);
  EXPECT_EQ(spinner->getRotation(), covered);
  // The action is still there, only paused; had it been removed, the rotation would stand still as
  // well.
  EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);

  director()->popScene();
  driver.step(10);
  EXPECT_GT(spinner->getRotation(), covered);
}

TEST_F(SceneSwitchTest, RefusesNullScenesAndTransitionsToTheRunningScene) {
  LoggingScene* a = startWithA();
  director()->replaceScene(nullptr);
  director()->pushScene(nullptr);
  EXPECT_EQ(TransitionFade::create(1.0f, a), nullptr);
  EXPECT_EQ(TransitionFade::create(1.0f, nullptr), nullptr);
  driver.step();
  EXPECT_EQ(director()->getRunningScene(), a);
  EXPECT_TRUE(driver.logContains("replaceScene with no scene"));
  EXPECT_TRUE(driver.logContains("the new scene is the running one"));
}

TEST_F(SceneSwitchTest, PoppingTheLastSceneEndsTheDirector) {
  startWithA();
  director()->popScene();
  driver.step(2);
  EXPECT_TRUE(director()->isTerminated());
  EXPECT_TRUE(driver.view()->windowShouldClose());
  EXPECT_EQ(director()->getRunningScene(), nullptr);
  // The last scene leaves through the same callbacks as a replaced one, cleanup included.
  EXPECT_EQ(calls, (CallLog{"A.onExitTransitionDidStart", "A.onExit", "A.cleanup"}));
}

}  // namespace
