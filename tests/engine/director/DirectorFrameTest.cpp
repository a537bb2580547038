/*
 * Checks what the Director does in a frame and in which order, by having a view, nodes, a scene,
 * hooks and event listeners append to one shared list of steps. Tests set up the scene, clear the
 * list, step the headless driver and compare the list with the expected order. Others cover
 * pausing, stopping and restarting, the notification node, frame-end hooks, the matrix stacks, the
 * projection and refused settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "actions/Repeat.h"
#include "actions/TransformActions.h"
#include "base/EventCustom.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Scheduler.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;
using Steps = std::vector<std::string>;

// Writes into the shared list when the frame reaches it.
class RecordingView : public HeadlessGLView {
 public:
  explicit RecordingView(Steps* steps) : _steps(steps) { setFrameSize(480, 320); }
  void pollEvents() override {
    // Noted before the base call, so this entry comes ahead of steps caused by the events that
    // call delivers.
    _steps->push_back("poll events");
    HeadlessGLView::pollEvents();
  }
  void swapBuffers() override {
    _steps->push_back("swap");
    HeadlessGLView::swapBuffers();
  }

 private:
  Steps* _steps;
};

// Notes its name whenever it is drawn, which shows both that a frame drew it and where in the
// frame. The list is borrowed and must outlive the node.
class DrawSpy : public Node {
 public:
  static DrawSpy* create(const std::string& name, Steps* steps) {
    auto* node = new DrawSpy(name, steps);
    node->init();
    node->autorelease();
    return node;
  }
  void draw(Renderer*, const Mat4&, uint32_t) override { _steps->push_back("draw " + _name); }

 private:
  DrawSpy(const std::string& name, Steps* steps) : _name(name), _steps(steps) {}
  std::string _name;
  Steps* _steps;
};

class EnteringScene : public Scene {
 public:
  static EnteringScene* create(Steps* steps) {
    auto* scene = new EnteringScene(steps);
    scene->init();
    scene->autorelease();
    return scene;
  }
  void onEnter() override {
    // The base call comes first, so the entry is written once the scene has done its own entering.
    Scene::onEnter();
    _steps->push_back("scene switch");
  }

 private:
  explicit EnteringScene(Steps* steps) : _steps(steps) {}
  Steps* _steps;
};

// Not a node: any object with update(float) can be an update target.
struct UpdateTarget {
  void update(float dt) {
    steps->push_back("scheduler");
    lastDt = dt;
    ++calls;
  }
  Steps* steps = nullptr;
  // No frame passes a negative dt, so -1 tells a target never called from one called with a dt of
  // 0.
  float lastDt = -1.0f;
  int calls = 0;
};

class DirectorFrameTest : public dirtest::DirectorTest {
 protected:
  // Each listener notes the name of its event, so the expected lists can use the Director's
  // constants directly. The lambda captures this, so the listeners must not fire after the fixture
  // is gone.
  void listenToDirectorEvents() {
    for (const char* name : {Director::EVENT_BEFORE_UPDATE, Director::EVENT_AFTER_UPDATE, Director::EVENT_BEFORE_DRAW,
                             Director::EVENT_AFTER_VISIT, Director::EVENT_AFTER_DRAW}) {
      director()->getEventDispatcher()->addCustomEventListener(name,
                                                               [this, name](EventCustom*) { steps.push_back(name); });
    }
  }

  Steps steps;
  UpdateTarget target;
};

TEST_F(DirectorFrameTest, DrawSceneRunsTheFrameStepsInOrder) {
  auto* view = new RecordingView(&steps);
  director()->setOpenGLView(view);
  // Drops the reference from new; the director's own keeps the view alive from here on.
  view->release();
  target.steps = &steps;
  director()->getScheduler()->scheduleUpdate(&target, 0, false);
  director()->setFrameworkUpdateHook([this] { steps.push_back("framework"); });
  listenToDirectorEvents();
  EnteringScene* scene = EnteringScene::create(&steps);
  scene->addChild(DrawSpy::create("running scene", &steps));
  director()->setNotificationNode(DrawSpy::create("notification node", &steps));
  director()->runWithScene(scene);
  // runWithScene only queues the scene, so it has not been entered yet. Clearing here drops setup
  // noise, and the entry into the scene falls into the step below, between the before-draw event
  // and the first draw.
  steps.clear();

  driver.step();
  const Steps expected = {"poll events",
                          "framework",
                          Director::EVENT_BEFORE_UPDATE,
                          "scheduler",
                          Director::EVENT_AFTER_UPDATE,
                          Director::EVENT_BEFORE_DRAW,
                          "scene switch",
                          "draw running scene",
                          Director::EVENT_AFTER_VISIT,
                          "draw notification node",
                          Director::EVENT_AFTER_DRAW,
                          "swap"};
  EXPECT_EQ(steps, expected);
  // The target is a plain member of the fixture and not reference counted, so it has to be taken
  // off the scheduler before the fixture goes away.
  director()->getScheduler()->unscheduleUpdate(&target);
}

TEST_F(DirectorFrameTest, PausedFramesDrawButSkipTheFrameworkAndTheScheduler) {
  target.steps = &steps;
  director()->getScheduler()->scheduleUpdate(&target, 0, false);
  director()->setFrameworkUpdateHook([this] { steps.push_back("framework"); });
  Scene* scene = runPlainScene();
  scene->addChild(DrawSpy::create("scene", &steps));
  steps.clear();

  director()->pause();
  driver.step(2);
  // Two paused frames give two draws and nothing from the framework hook or the scheduler.
  EXPECT_EQ(steps, (Steps{"draw scene", "draw scene"}));
  EXPECT_TRUE(director()->isPaused());

  steps.clear();
  director()->resume();
  driver.step();
  EXPECT_EQ(steps, (Steps{"framework", "scheduler", "draw scene"}));
  // The first frame after resuming passes 0, so the paused time does not reach the targets as one
  // large jump.
  EXPECT_EQ(target.lastDt, 0.0f);
  director()->getScheduler()->unscheduleUpdate(&target);
}

TEST_F(DirectorFrameTest, StoppedAnimationRunsNoFrameAndRestartsWithZeroDt) {
  Scene* scene = runPlainScene();
  target.steps = &steps;
  director()->getScheduler()->scheduleUpdate(&target, 0, false);
  int timer = 0;
  // Scheduled without an interval, so it fires once in each frame the scheduler runs.
  scene->schedule([&](float) { ++timer; }, "timer");
  Node* spinner = Node::create();
  scene->addChild(spinner);
  spinner->runAction(RepeatForever::create(RotateBy::create(1.0f, 360.0f)));
  driver.step(2);
  const int timerBefore = timer;
  const float rotationBefore = spinner->getRotation();
  const uint64_t framesBefore = director()->getTotalFrames();

  director()->stopAnimation();
  // Ten steps while stopped must leave the timer, the rotation and the frame count as they were. A
  // paused director, by contrast, would still draw.
  driver.step(10);
  EXPECT_EQ(timer, timerBefore);
  EXPECT_EQ(spinner->getRotation(), rotationBefore);
  EXPECT_EQ(director()->getTotalFrames(), framesBefore);
  EXPECT_FALSE(director()->isAnimating());

  director()->startAnimation();
  driver.step();
  // The first frame after a restart has a dt of 0, and the normal step returns with the second.
  EXPECT_EQ(target.lastDt, 0.0f);
  driver.step();
  EXPECT_FLOAT_EQ(target.lastDt, HeadlessDriver::DEFAULT_DT);
  // Two frames ran since the restart, and the timer fires in the zero-dt one too.
  EXPECT_EQ(timer, timerBefore + 2);
  director()->getScheduler()->unscheduleUpdate(&target);
}

TEST_F(DirectorFrameTest, InputStillArrivesWhileStopped) {
  runPlainScene();
  int keys = 0;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) {
    ++keys;
    // The handler itself restarts the director, which works only if the view is still polled while
    // no frames run.
    director()->startAnimation();
  };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  director()->stopAnimation();
  driver.keyDown(EventKeyboard::KeyCode::KEY_ENTER);
  driver.step();
  EXPECT_EQ(keys, 1);
  EXPECT_TRUE(director()->isAnimating());
}

TEST_F(DirectorFrameTest, NotificationNodeLivesAboveEveryScene) {
  runPlainScene();
  Node* notification = DrawSpy::create("notification", &steps);
  // Taken as a baseline, since the node still has the autorelease pool's reference at this point.
  const unsigned int before = notification->getReferenceCount();
  director()->setNotificationNode(notification);
  EXPECT_TRUE(notification->isRunning());
  EXPECT_EQ(notification->getReferenceCount(), before + 1);

  Node* popup = Node::create();
  notification->addChild(popup, 2, 102);
  popup->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
  steps.clear();

  director()->pause();
  driver.step();
  director()->resume();
  director()->replaceScene(Scene::create());
  driver.step(5);
  // One draw from the paused frame and five from the frames around the scene change: neither
  // interrupts the notification node.
  EXPECT_EQ(steps.size(), 6u);
  EXPECT_TRUE(popup->isRunning());
  EXPECT_GT(popup->getRotation(), 0.0f);

  // Keeps the node alive after the director lets go, so it can still be inspected.
  notification->retain();
  director()->setNotificationNode(nullptr);
  EXPECT_FALSE(notification->isRunning());
  EXPECT_FALSE(popup->isRunning());
  // Removing the notification node also ends the actions of its children, not just its own running
  // state.
  EXPECT_EQ(popup->getNumberOfRunningActions(), 0);
  // The pool's reference went during the frames and the retain above took its place, so without
  // the director's reference the count is back at the baseline.
  EXPECT_EQ(notification->getReferenceCount(), before);
  notification->release();
}

TEST_F(DirectorFrameTest, DrawSceneCalledInsideAFrameOnlyDraws) {
  Scene* scene = runPlainScene();
  scene->addChild(DrawSpy::create("scene", &steps));
  target.steps = &steps;
  director()->getScheduler()->scheduleUpdate(&target, 0, false);
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { director()->drawScene(); };
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
  // Brings the scene in and runs one ordinary frame, so that the list below holds the nested
  // call's steps and one settled frame.
  driver.step();
  steps.clear();

  driver.keyDown(EventKeyboard::KeyCode::KEY_SPACE);
  driver.step();
  // The first draw comes from the nested call while input is delivered, with no scheduler entry
  // before it. The outer frame then goes on as usual, so the target is updated once and not twice.
  EXPECT_EQ(steps, (Steps{"draw scene", "scheduler", "draw scene"}));
  director()->getScheduler()->unscheduleUpdate(&target);
}

TEST_F(DirectorFrameTest, FrameEndHooksRunInOrderAndCanRemoveThemselves) {
  int second = 0;
  const int first = director()->addFrameEndHook([this] { steps.push_back("first"); });
  // Declared ahead of the hook because the lambda needs the id, which is known only once
  // addFrameEndHook returns. Capturing it by reference lets the hook read the final value.
  int secondId = 0;
  secondId = director()->addFrameEndHook([&] {
    steps.push_back("second");
    if (++second == 2) director()->removeFrameEndHook(secondId);
  });
  // A null hook is refused, and 0 is the id that says so.
  EXPECT_EQ(director()->addFrameEndHook(nullptr), 0);
  driver.step(3);
  director()->removeFrameEndHook(first);
  driver.step();
  // Frames 1 and 2 run both hooks, the second removing itself during frame 2. Frame 3 runs only
  // the first, and frame 4 runs none, which makes five entries.
  EXPECT_EQ(steps, (Steps{"first", "second", "first", "second", "first"}));
}

TEST_F(DirectorFrameTest, MatrixStacksPushPopAndRefuseUnderflow) {
  const MATRIX_STACK_TYPE mv = MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW;
  Mat4 translation;
  Mat4::createTranslation(5, 6, 0, &translation);
  director()->loadIdentityMatrix(mv);
  director()->pushMatrix(mv);
  director()->multiplyMatrix(mv, translation);
  EXPECT_EQ(director()->getMatrix(mv), translation);
  director()->popMatrix(mv);
  EXPECT_EQ(director()->getMatrix(mv), Mat4::IDENTITY);
  // Only the bottom matrix is left, so this pop is refused with a log line and the identity stays
  // in place.
  director()->popMatrix(mv);
  EXPECT_TRUE(driver.logContains("empty matrix stack"));
  EXPECT_EQ(director()->getMatrix(mv), Mat4::IDENTITY);
}

TEST_F(DirectorFrameTest, ProjectionFollowsTheWindowSize) {
  struct Case {
    int frameWidth, frameHeight;
    float winWidth;
  };
  // 4:3 is narrower than the design: the whole 480-point width is fitted, not cut to 427.
  const Case cases[] = {{480, 320, 480}, {1280, 720, 569}, {1024, 768, 480}};
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winWidth);
    driver.resize(c.frameWidth, c.frameHeight);
    driver.step();
    // The top right corner of the window must land on (1, 1), the corner of the normalized view.
    // transformPoint overwrites the vector, so a new one is made for each case.
    Vec3 corner(c.winWidth, 320, 0);
    director()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION).transformPoint(&corner);
    EXPECT_FLOAT_EQ(corner.x, 1.0f);
    EXPECT_FLOAT_EQ(corner.y, 1.0f);
  }
}

TEST_F(DirectorFrameTest, RefusesNonsenseSettings) {
  // Sets a valid factor first, so the checks can tell that the refused 0 left the old value
  // standing.
  director()->setContentScaleFactor(2.0f);
  director()->setContentScaleFactor(0.0f);
  director()->setAnimationInterval(-1.0);
  EXPECT_EQ(director()->getContentScaleFactor(), 2.0f);
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
  EXPECT_TRUE(driver.logContains("refused content scale factor"));
  // The window size of 480 by 320 points times the factor of 2 that was kept.
  EXPECT_EQ(director()->getWinSizeInPixels(), Size(960, 640));
}

}  // namespace
