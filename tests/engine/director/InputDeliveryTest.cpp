/*
 * Follows input from the driver or the device through the view's queue to the place that handles
 * it: a listener, a hook on the view, the application or the window's close flag. Sending only
 * queues an event, and the next driver.step() polls and delivers it, so results are checked after
 * a step. Positions go in as frame pixels with y down and come out in design units with y up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/EventListenerMouse.h"
#include "base/EventMouse.h"
#include "platform/Application.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;
using KeyCode = EventKeyboard::KeyCode;
using Button = EventMouse::MouseButton;

class InputDeliveryTest : public dirtest::DirectorTest {
 protected:
  // The frame is twice the design size, so frame coordinates are halved and y is then flipped:
  // (100, 40) becomes (50, 320 - 20) = (50, 300). The positions expected below depend on these
  // numbers.
  void SetUp() override {
    runPlainScene();
    driver.view()->setFrameSize(960, 640);
    driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  }

  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // Holds copies of the values read from an event, so they can be checked after the frame that
  // delivered it.
  struct MouseSeen {
    EventMouse::MouseEventType type;
    Button button;
    Vec2 location;
    Vec2 inView;
    float scrollX;
    float scrollY;
  };

  // One callback serves all four kinds of mouse event, so mouse keeps their order of arrival
  // across kinds. Call it once per test: a second listener would record each event again.
  void listenToMouse() {
    auto* listener = EventListenerMouse::create();
    auto note = [this](EventMouse* e) {
      mouse.push_back(MouseSeen{e->getMouseEventType(), e->getMouseButton(), e->getLocation(), e->getLocationInView(),
                                e->getScrollX(), e->getScrollY()});
    };
    listener->onMouseDown = note;
    listener->onMouseUp = note;
    listener->onMouseMove = note;
    listener->onMouseScroll = note;
    dispatcher()->addEventListenerWithFixedPriority(listener, -2);
  }

  std::vector<MouseSeen> mouse;
};

TEST_F(InputDeliveryTest, MouseButtonsKeepTheirNumbersAndLocationsAreYUp) {
  listenToMouse();
  struct Case {
    int button;
    Button expected;
  };
  const Case cases[] = {{0, Button::BUTTON_LEFT}, {1, Button::BUTTON_RIGHT}, {2, Button::BUTTON_MIDDLE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The same listener serves every case, so the entries of the previous button must go before
    // the indexes below mean anything.
    mouse.clear();
    driver.mouseDown(c.button, 100, 40);
    driver.mouseUp(c.button, 100, 40);
    driver.step();
    // Stops the test here if an event is missing, before mouse[0] and mouse[1] are read.
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].type, EventMouse::MouseEventType::MOUSE_DOWN);
    EXPECT_EQ(mouse[1].type, EventMouse::MouseEventType::MOUSE_UP);
    EXPECT_EQ(mouse[0].button, c.expected);
    // Unlike a touch, the mouse's location in view is already in GL orientation.
    EXPECT_EQ(mouse[0].inView, Vec2(50, 300));
    EXPECT_EQ(mouse[0].location, Vec2(50, 300));
  }
}

TEST_F(InputDeliveryTest, WheelActsWhereTheCursorLastWas) {
  listenToMouse();
  driver.mouseMove(200, 200);
  // The scroll call has no position of its own and takes the one from the move before it: (200,
  // 200) becomes (100, 320 - 100) = (100, 220). The move is recorded too, so the scroll is entry
  // 1.
  driver.scroll(0, -1);
  driver.step();
  ASSERT_EQ(mouse.size(), 2u);
  EXPECT_EQ(mouse[1].type, EventMouse::MouseEventType::MOUSE_SCROLL);
  EXPECT_EQ(mouse[1].scrollY, -1.0f);
  EXPECT_EQ(mouse[1].scrollX, 0.0f);
  EXPECT_EQ(mouse[1].location, Vec2(100, 220));
}

TEST_F(InputDeliveryTest, BadButtonsAndKeyCodesAreRefusedWithALogLine) {
  listenToMouse();
  int keys = 0;
  auto* key = EventListenerKeyboard::create();
  key->onKeyPressed = [&](KeyCode, Event*) { ++keys; };
  dispatcher()->addEventListenerWithFixedPriority(key, 1);

  driver.mouseDown(7, 10, 10);
  // Raw codes go in through inject(), as keyDown() is called with KeyCode values. A refused event
  // does not hold up the queue: the valid key sent last still arrives and is the only one counted.
  driver.inject(InputEvent::key(InputEvent::Kind::KEY_DOWN, 166));
  driver.inject(InputEvent::key(InputEvent::Kind::KEY_DOWN, -1));
  driver.keyDown(KeyCode::KEY_ENTER);
  driver.step();
  EXPECT_TRUE(mouse.empty());
  EXPECT_EQ(keys, 1);
  EXPECT_TRUE(driver.logContains("mouse button 7 ignored"));
  EXPECT_TRUE(driver.logContains("key code 166 ignored"));
}

TEST_F(InputDeliveryTest, KeysArriveWithTheirCodeAndDirection) {
  std::vector<std::string> keys;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](KeyCode code, Event*) { keys.push_back("down" + std::to_string(int(code))); };
  listener->onKeyReleased = [&](KeyCode code, Event*) { keys.push_back("up" + std::to_string(int(code))); };
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  // keyPress() queues a down and an up, keyDown() only a down. One step delivers these three in
  // the order they were queued.
  driver.keyPress(KeyCode::KEY_ESCAPE);
  driver.keyDown(KeyCode::KEY_ENTER);
  driver.step();
  EXPECT_EQ(keys, (std::vector<std::string>{"down6", "up6", "down164"}));
}

TEST_F(InputDeliveryTest, QueuedInputWaitsForTheNextFramesPollStep) {
  int keys = 0;
  auto* listener = EventListenerKeyboard::create();
  listener->onKeyPressed = [&](KeyCode, Event*) {
    // Only the first call queues another key, so the chain ends by itself. If the queue were read
    // again within the same frame, the first step would already give 2.
    ++keys;
    // Queued while delivering: waits for the following frame.
    if (keys == 1) driver.keyDown(KeyCode::KEY_A);
  };
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  driver.keyDown(KeyCode::KEY_A);
  EXPECT_EQ(keys, 0);
  driver.step();
  EXPECT_EQ(keys, 1);
  driver.step();
  EXPECT_EQ(keys, 2);
}

// Muting acts when a device event is queued, not when it is polled, so the queue length shows the
// result without a step.
TEST_F(InputDeliveryTest, MutedDeviceDropsUserInputButNotLifecycle) {
  GLView* view = driver.view();
  view->setDeviceInputMuted(true);
  view->queueDeviceEvent(InputEvent::key(InputEvent::Kind::KEY_DOWN, 164));
  view->queueDeviceEvent(InputEvent::touch(InputEvent::Kind::TOUCH_BEGAN, 0, 1, 1));
  view->queueDeviceEvent(InputEvent::textInput("a"));
  view->queueDeviceEvent(InputEvent::resize(480, 320));
  view->queueDeviceEvent(InputEvent::lifecycle(InputEvent::Kind::QUIT));
  // The key, touch and text are dropped; the resize and the quit remain. Dropped events do not
  // return after unmuting, so one more key makes 3.
  EXPECT_EQ(view->getQueuedEventCount(), 2u);
  view->setDeviceInputMuted(false);
  view->queueDeviceEvent(InputEvent::key(InputEvent::Kind::KEY_DOWN, 164));
  EXPECT_EQ(view->getQueuedEventCount(), 3u);
}

TEST_F(InputDeliveryTest, TextAndControllerEventsGoToTheirHooks) {
  std::vector<std::string> texts;
  std::vector<int> controllers;
  // Text and controller input go to hooks set on the view rather than to dispatcher listeners. The
  // text arrives as one string, not character by character.
  driver.view()->setTextInputHook([&](const std::string& text) { texts.push_back(text); });
  driver.view()->setControllerHook([&](const InputEvent& event) { controllers.push_back(event.value); });
  driver.text("Hé");
  InputEvent pad;
  pad.kind = InputEvent::Kind::CONTROLLER;
  pad.value = 12;
  driver.inject(pad);
  driver.step();
  EXPECT_EQ(texts, std::vector<std::string>{"Hé"});
  EXPECT_EQ(controllers, std::vector<int>{12});
}

// Records the application callbacks in order. The tests only construct it; being alive is enough
// for it to be called. It stops and restarts the animation along with the change between
// background and foreground.
class RecordingApp : public Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    Director::getInstance()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    Director::getInstance()->startAnimation();
  }
  void applicationScreenSizeChanged(int width, int height) override {
    calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
  }
  std::vector<std::string> calls;
};

TEST_F(InputDeliveryTest, LifecycleAndResizeReachTheApplication) {
  RecordingApp app;
  driver.enterBackground();
  // Three frames in the background still give a single "background" entry. Events are polled
  // although the animation is stopped, or the return to the foreground would not be noticed.
  driver.step(3);
  driver.enterForeground();
  driver.resize(1280, 720);
  driver.step();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "size 1280x720"}));
  // The application is told the size in frame pixels, while the director reports design units: the
  // height stays 320, and 1280 / (720 / 320) = 568.9 becomes 569.
  EXPECT_EQ(director()->getWinSize(), Size(569, 320));
}

TEST_F(InputDeliveryTest, RefusesANonsenseResize) {
  RecordingApp app;
  // A zero width has no usable scale. The resize is refused as a whole: the application is not
  // told, and the frame keeps the size from SetUp().
  driver.resize(0, 720);
  driver.step();
  EXPECT_TRUE(app.calls.empty());
  EXPECT_EQ(driver.view()->getFrameSize(), Size(960, 640));
  EXPECT_TRUE(driver.logContains("refused frame size 0x720"));
}

TEST_F(InputDeliveryTest, QuitAsksTheWindowToClose) {
  EXPECT_FALSE(driver.view()->windowShouldClose());
  // The request waits in the queue like other input, so the close flag is checked after a step.
  driver.quit();
  driver.step();
  EXPECT_TRUE(driver.view()->windowShouldClose());
}

}  // namespace
