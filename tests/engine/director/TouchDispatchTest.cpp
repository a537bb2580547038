/*
 * Checks which touch listeners hear which touches, and with what ids and coordinates. Most cases
 * register listeners that append their name, the phase and the touch id to heard, feed finger
 * events to the headless driver and compare the list after a step. One-by-one listeners get a
 * touch first and may claim or swallow it; listeners for all touches at once get what is left. A
 * claim made at the begin decides whether a one-by-one listener hears the later phases of that
 * touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorTestSupport.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerTouchAllAtOnce.h"
#include "base/EventListenerTouchOneByOne.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "platform/HeadlessGLView.h"

namespace {

using namespace cocos2d;

class TouchDispatchTest : public dirtest::DirectorTest {
 protected:
  void SetUp() override { runPlainScene(); }

  EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

  // A one-by-one listener that logs "<name>.<phase>" and claims when told to.
  EventListenerTouchOneByOne* oneByOne(const std::string& name, bool claims, bool swallows, int priority) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // name is captured by value, as the callback outlives the call that passed it. The return
    // value is the claim: after false, this listener hears no more of that touch.
    listener->onTouchBegan = [this, name, claims](Touch* touch, Event*) {
      heard.push_back(name + ".began" + std::to_string(touch->getID()));
      return claims;
    };
    listener->onTouchMoved = [this, name](Touch* touch, Event*) {
      heard.push_back(name + ".moved" + std::to_string(touch->getID()));
    };
    listener->onTouchEnded = [this, name](Touch* touch, Event*) {
      heard.push_back(name + ".ended" + std::to_string(touch->getID()));
    };
    listener->onTouchCancelled = [this, name](Touch* touch, Event*) {
      heard.push_back(name + ".cancelled" + std::to_string(touch->getID()));
    };
    // Lower numbers hear a touch first, so -2 comes before -1.
    dispatcher()->addEventListenerWithFixedPriority(listener, priority);
    return listener;
  }

  // The map-style listener: logs every touch it is given.
  void allAtOnce(int priority) {
    auto* listener = EventListenerTouchAllAtOnce::create();
    // Builds the callback for one phase. The ids run together, so touches 0 and 1 in one call give
    // "all.began01".
    auto log = [this](const char* phase) {
      return [this, phase](const std::vector<Touch*>& touches, Event*) {
        std::string ids;
        for (Touch* touch : touches) ids += std::to_string(touch->getID());
        heard.push_back(std::string("all.") + phase + ids);
      };
    };
    listener->onTouchesBegan = log("began");
    listener->onTouchesMoved = log("moved");
    listener->onTouchesEnded = log("ended");
    listener->onTouchesCancelled = log("cancelled");
    dispatcher()->addEventListenerWithFixedPriority(listener, priority);
  }

  std::vector<std::string> heard;
};

TEST_F(TouchDispatchTest, ClaimingAndSwallowingDecideWhoHearsATouch) {
  struct Case {
    const char* name;
    bool frontClaims;
    bool frontSwallows;
    std::vector<std::string> expected;
  };
  // Swallowing only counts together with a claim: in the first case front swallows but returns
  // false, so the others hear everything and front only the begin.
  const Case cases[] = {
      {"front ignores the touch",
       false,
       true,
       {"front.began0", "back.began0", "all.began0", "back.moved0", "all.moved0", "back.ended0", "all.ended0"}},
      {"front claims without swallowing",
       true,
       false,
       {"front.began0", "back.began0", "all.began0", "front.moved0", "back.moved0", "all.moved0", "front.ended0",
        "back.ended0", "all.ended0"}},
      {"front claims and swallows", true, true, {"front.began0", "front.moved0", "front.ended0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dispatcher()->removeAllEventListeners();
    heard.clear();
    oneByOne("front", c.frontClaims, c.frontSwallows, -2);
    oneByOne("back", true, false, -1);
    allAtOnce(10);
    driver.touchBegan(7, 100, 100);
    driver.step();
    driver.touchMoved(7, 110, 100);
    driver.step();
    driver.touchEnded(7, 110, 100);
    driver.step();
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(TouchDispatchTest, OneByOneListenersComeBeforeAllAtOnceWhateverThePriority) {
  allAtOnce(-500);
  oneByOne("button", false, false, 500);
  driver.tap(100, 100);
  driver.step();
  // The tap begins and ends within one frame; button didn't claim it and so has no ended entry.
  EXPECT_EQ(heard, (std::vector<std::string>{"button.began0", "all.began0", "all.ended0"}));
}

TEST_F(TouchDispatchTest, SwallowedTouchIsWithheldFromAllAtOnceButItsNeighbourIsNot) {
  auto* hud = EventListenerTouchOneByOne::create();
  hud->setSwallowTouches(true);
  // The button covers the left half of the window only.
  hud->onTouchBegan = [](Touch* touch, Event*) { return touch->getLocation().x < 240; };
  dispatcher()->addEventListenerWithFixedPriority(hud, 1);
  allAtOnce(10);

  InputEvent twoFingers;
  twoFingers.kind = InputEvent::Kind::TOUCH_BEGAN;
  // Fingers 11 and 12 become ids 0 and 1. The x of 100 is below 240, so the first is claimed and
  // swallowed; 400 isn't, and only id 1 goes on.
  twoFingers.touches = {{11, 100, 100}, {12, 400, 100}};
  driver.inject(twoFingers);
  driver.step();
  EXPECT_EQ(heard, std::vector<std::string>{"all.began1"});
}

TEST_F(TouchDispatchTest, StoppingATouchStopsOnlyThatTouch) {
  auto* stopper = EventListenerTouchOneByOne::create();
  stopper->onTouchBegan = [](Touch* touch, Event* event) {
    // Both touches are left unclaimed, so it is the stop alone that keeps touch 0 from button.
    if (touch->getID() == 0) event->stopPropagation();
    return false;
  };
  dispatcher()->addEventListenerWithFixedPriority(stopper, -1000);
  oneByOne("button", false, false, 1);

  InputEvent twoFingers;
  twoFingers.kind = InputEvent::Kind::TOUCH_BEGAN;
  twoFingers.touches = {{1, 100, 100}, {2, 300, 100}};
  driver.inject(twoFingers);
  driver.step();
  EXPECT_EQ(heard, std::vector<std::string>{"button.began1"});
}

TEST_F(TouchDispatchTest, ListenerRemovedInItsOwnEndedCallbackIsSafe) {
  int ended = 0;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [](Touch*, Event*) { return true; };
  listener->onTouchEnded = [&, listener](Touch*, Event*) {
    // The dispatcher is still inside this callback, so the listener has to stay alive until the
    // callback returns. The second tap then finds no listener, which keeps the count at 1.
    dispatcher()->removeEventListener(listener);
    ++ended;
  };
  dispatcher()->addEventListenerWithFixedPriority(listener, 1);
  driver.step();
  for (int i = 0; i < 2; ++i) {
    driver.tap(50, 50);
    driver.step();
  }
  EXPECT_EQ(ended, 1);
}

// Touch ids are the slots 0 to 4, whatever number the device gave each finger.
TEST_F(TouchDispatchTest, DeviceFingerNumbersBecomeSlotsZeroToFour) {
  oneByOne("l", true, false, 1);
  // Five slots for six fingers: 905 gets none and only leaves a log entry.
  for (int finger : {900, 901, 902, 903, 904, 905}) {
    driver.touchBegan(finger, 10, 10);
  }
  driver.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"l.began0", "l.began1", "l.began2", "l.began3", "l.began4"}));
  EXPECT_TRUE(driver.logContains("more than 5 touches"));

  heard.clear();
  // 902 came third and holds slot 2. Once it lifts, that is the only free slot, so 906 takes it
  // within the same frame.
  driver.touchEnded(902, 10, 10);
  driver.touchBegan(906, 10, 10);
  driver.step();
  EXPECT_EQ(heard, (std::vector<std::string>{"l.ended2", "l.began2"}));
}

TEST_F(TouchDispatchTest, TouchLocationsInViewAndGlOrientation) {
  // Frame 960x640 shows the 480x320 design at scale 2.
  struct Case {
    float frameX, frameY;
    float viewX, viewY;
    float glX, glY;
  };
  // The view halves the frame position and counts y from the top; GL counts y from the bottom. So
  // 481, 319 gives 240.5, 159.5 in the view, and a GL y of 320 - 159.5 = 160.5.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 320},
      {960, 640, 480, 320, 480, 0},
      {100, 40, 50, 20, 50, 300},
      {481, 319, 240.5f, 159.5f, 240.5f, 160.5f},
  };
  driver.view()->setFrameSize(960, 640);
  driver.view()->setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frameX << "," << c.frameY);
    Vec2 inView, gl, start;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
      inView = touch->getLocationInView();
      gl = touch->getLocation();
      return true;
    };
    listener->onTouchMoved = [&](Touch* touch, Event*) { start = touch->getStartLocation(); };
    dispatcher()->addEventListenerWithFixedPriority(listener, 1);
    driver.touchBegan(1, c.frameX, c.frameY);
    // Moves to the corner, so in all but the first case a start location that followed the finger
    // would differ from gl.
    driver.touchMoved(1, 0, 0);
    driver.touchEnded(1, 0, 0);
    driver.step();
    EXPECT_FLOAT_EQ(inView.x, c.viewX);
    EXPECT_FLOAT_EQ(inView.y, c.viewY);
    EXPECT_FLOAT_EQ(gl.x, c.glX);
    EXPECT_FLOAT_EQ(gl.y, c.glY);
    EXPECT_EQ(start, gl);
    EXPECT_EQ(director()->convertToGL(inView), gl);
    // The listener writes to variables of this loop round, so it must not outlive it.
    dispatcher()->removeEventListener(listener);
  }
}

TEST_F(TouchDispatchTest, MovesOfUnknownFingersAndRepeatedBeginsAreIgnored) {
  oneByOne("l", true, false, 1);
  driver.touchMoved(3, 10, 10);
  driver.touchEnded(3, 10, 10);
  driver.touchBegan(4, 10, 10);
  // The second begin for the same finger is dropped: no new id, no second callback, and the active
  // count stays 1.
  driver.touchBegan(4, 20, 20);
  driver.step();
  EXPECT_EQ(heard, std::vector<std::string>{"l.began0"});
  EXPECT_TRUE(driver.logContains("began twice"));
  EXPECT_EQ(driver.view()->getActiveTouchCount(), 1u);
}

}  // namespace
