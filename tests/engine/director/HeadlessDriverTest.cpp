/*
 * Checks the headless driver that other engine tests rely on: fixed frame times, loops that run
 * until a condition holds, log capture, a fresh engine for each driver and the mapping between
 * view and frame coordinates. Each test builds its own driver, since size, dt or view may differ.
 * The director is global and is reset with the driver, so the driver has to exist before the
 * director is used, and one driver must be gone before the next is made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "actions/MoveActions.h"
#include "base/Director.h"
#include "base/Log.h"
#include "headless/HeadlessDriver.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;

// With a fixed dt the number of timer runs is exact, which game tests count on.
TEST(HeadlessDriver, FixedStepsGiveExactTimerCounts) {
  // The first of the frames only arms the timer, so expectedRuns is (frames - 1) * dt / interval:
  // 40 * 0.125 / 0.25 = 20, and 4 * 0.25 / 0.125 = 8. With interval 0 it is simply frames - 1. The
  // nonzero intervals and their dt values are powers of two, so the float sums carry no rounding
  // error.
  struct Case {
    float interval;
    float dt;
    int frames;
    int expectedRuns;
  };
  // The timer is created between frames; the next frame arms it and counting starts there.
  const Case cases[] = {
      {0.25f, 0.125f, 41, 20},  // every second frame
      {1.0f, 0.5f, 9, 4},
      {0.0f, 1.0f / 60.0f, 10, 9},  // every frame from the one after scheduling
      {0.125f, 0.25f, 5, 8},        // a long frame fires twice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interval << "/" << c.dt);
    HeadlessDriver driver(480, 320, c.dt);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    // Gets the scene running before the timer exists, so these frames do not enter the count.
    driver.step(2);
    int runs = 0;
    scene->schedule([&](float) { ++runs; }, c.interval, "count");
    driver.step(c.frames);
    EXPECT_EQ(runs, c.expectedRuns);
  }
}

TEST(HeadlessDriver, EveryFrameUsesTheInjectedDt) {
  HeadlessGLView* view = HeadlessGLView::create(480, 320);
  HeadlessDriver driver(view, 0.5f);
  Scene* scene = Scene::create();
  Node* mover = Node::create();
  scene->addChild(mover);
  Director::getInstance()->runWithScene(scene);
  mover->runAction(MoveBy::create(2.0f, Vec2(100, 0)));
  // Only the third frame moves the node: 0.5 s of a 2 s move is a quarter of 100, which gives 25.
  driver.step(3);
  EXPECT_FLOAT_EQ(Director::getInstance()->getDeltaTime(), 0.5f);
  // First frame enters the scene with dt 0; the action starts at t = 0 in the second.
  EXPECT_FLOAT_EQ(mover->getPositionX(), 25.0f);
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), 3u);
  EXPECT_EQ(driver.view(), view);
  EXPECT_EQ(view->getSwapCount(), 3u);
}

TEST(HeadlessDriver, RunUntilStopsAtThePredicateOrTheLimit) {
  HeadlessDriver driver;
  Director* director = driver.director();
  EXPECT_TRUE(driver.runUntil([&] { return director->getTotalFrames() == 7; }, 100));
  EXPECT_EQ(director->getTotalFrames(), 7u);
  // The limit counts the frames of this call, not the director's total: 7 + 5 = 12. Running into
  // it is reported as false.
  EXPECT_FALSE(driver.runUntil([] { return false; }, 5));
  EXPECT_EQ(director->getTotalFrames(), 12u);
}

TEST(HeadlessDriver, RunUntilClosedStopsAtQuitEndOrTheLimit) {
  struct Case {
    const char* name;
    std::function<void(HeadlessDriver&)> atFrame3;
    int limit;
    int expectedFrames;
  };
  // A limit of -1 sets no cap, so those two loops end only through the quit or the director's end.
  // Neither stops the loop on the spot: the request made when the total reads 3 gives a result of
  // 5.
  const Case cases[] = {
      {"quit event", [](HeadlessDriver& d) { d.quit(); }, -1, 5},
      {"director end", [](HeadlessDriver& d) { d.director()->end(); }, -1, 5},
      {"frame limit", [](HeadlessDriver&) {}, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessDriver driver;
    driver.director()->runWithScene(Scene::create());
    driver.director()->addFrameEndHook([&] {
      if (driver.director()->getTotalFrames() == 3) c.atFrame3(driver);
    });
    EXPECT_EQ(driver.runUntilClosed(c.limit), c.expectedFrames);
  }
}

TEST(HeadlessDriver, CapturesLogLines) {
  HeadlessDriver driver;
  log("hello %d", 42);
  // The captured line is the formatted text, not the format string with its arguments.
  EXPECT_TRUE(driver.logContains("hello 42"));
  driver.clearLog();
  EXPECT_TRUE(driver.logLines().empty());
}

// The inner scope destroys the first driver before the second is built. Its scene, its 5 frames
// and its window size must leave no trace.
TEST(HeadlessDriver, EachDriverStartsAFreshEngine) {
  {
    HeadlessDriver driver;
    Director::getInstance()->runWithScene(Scene::create());
    driver.step(5);
  }
  HeadlessDriver driver(960, 640);
  EXPECT_EQ(driver.director()->getRunningScene(), nullptr);
  EXPECT_EQ(driver.director()->getTotalFrames(), 0u);
  EXPECT_EQ(driver.director()->getWinSize(), Size(960, 640));
  EXPECT_FALSE(driver.director()->isTerminated());
}

TEST(HeadlessDriver, ViewToFrameInvertsTheDesignMapping) {
  HeadlessDriver driver(1280, 720);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  // The scale is 720 / 320 = 2.25, which makes the view about 568.9 wide. The last point thus lies
  // near the right edge, well beyond the nominal 480. Dividing by 2.25 rounds, hence the small
  // tolerance.
  for (const Vec2& point : {Vec2(0, 0), Vec2(100, 50), Vec2(568, 319)}) {
    const Vec2 frame = driver.viewToFrame(point);
    const Vec2 back = driver.view()->frameToView(frame.x, frame.y);
    EXPECT_NEAR(back.x, point.x, 1e-4);
    EXPECT_NEAR(back.y, point.y, 1e-4);
  }
}

}  // namespace
