/*
 * Puts a real scroll bar on a small stage and drives it with touches, wheel steps and frames.
 * Position 1 is the top and 0 the bottom, while the handle's y is its upper edge, so a 50-point
 * handle on a 100-point track moves between y 50 and y 100. Each bar made by the fixture reports
 * its moves through a callback into a list, which lets the tests check what a listener hears as
 * well as where the handle stands. Everything runs at two frame sizes, because margins depend on
 * the content scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2d/Scene.h"
#include "ScrollBar.h"
#include "UiStage.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerMouse.h"
#include "base/EventMouse.h"

namespace {

using dftest::FrameSize;

// Track 100 points; offsets in art pixels, so the travel margins are offset / content scale.
class ScrollBarTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  // The frames must exist before a bar is made, since create returns null when one is missing.
  void SetUp() override {
    stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height);
    stage->addFixtureFrame("Top", {12, 4});
    stage->addFixtureFrame("Bottom", {12, 4});
    stage->addFixtureFrame("Body", {12, 10});
    stage->addFixtureFrame("Handle", {10, 10});
    stage->addFixtureFrame("HandleBottom", {10, 3});
  }

  // Returns null when create fails, so callers assert first. Touch points in the tests are
  // relative to the bar, not to the scene position set here.
  ScrollBar* bar(float content, float top = 0, float bottom = 0) {
    ScrollBar* made = ScrollBar::create(100, content, top, bottom, "Top", "Bottom", "Body", "Handle", "HandleBottom");
    if (made == nullptr) return nullptr;
    made->moveCallback = [this](float position) { reports.push_back(position); };
    made->setPosition(200, 100);
    stage->scene()->addChild(made);
    return made;
  }
  float handleY(ScrollBar* b) const { return b->getHandleNode()->getPositionY(); }

  std::unique_ptr<dftest::UiStage> stage;
  std::vector<float> reports;
};

// The length is track * track / content: 100 * 100 / 400 gives 25. It is capped at the room
// between the margins, so content of 50, which would give 200, stops at 100. A handle that fills
// its room cannot travel, and its position then reads 1 whatever is set.
TEST_P(ScrollBarTest, HandleLengthFollowsTheContentAndNeverOutgrowsItsTravel) {
  const float scale = stage->contentScale();
  struct Case {
    float content, top, bottom, length;
  };
  const Case cases[] = {
      {100, 0, 0, 100},
      {200, 0, 0, 50},
      {400, 0, 0, 25},
      // Content shorter than the track, and margins eating the room, once divided by zero.
      {50, 0, 0, 100},
      {100, 20, 20, 100 - 40 / scale},
  };
  for (const Case& c : cases) {
    ScrollBar* b = bar(c.content, c.top, c.bottom);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getHandleLength(), c.length) << c.content;
    EXPECT_FLOAT_EQ(b->getHandlePosition(), 1.0f) << "a new bar starts at the top";
    b->setHandlePositon(0.5f);
    if (c.length >= 100 - (c.top + c.bottom) / scale) {
      EXPECT_FLOAT_EQ(b->getHandlePosition(), 1.0f) << "a handle without room stays at the top";
    }
    EXPECT_FLOAT_EQ(b->getContentSize().height, 100);
    // Takes the bar off the stage so that the next case's bar stands alone.
    b->removeFromParent();
  }
}

// With content 200 the handle is 50 long, so its top runs from 50 plus the margin to 100 less the
// margin. Values outside 0 to 1 end at these limits.
TEST_P(ScrollBarTest, PositionsAreClampedAndSurviveResizeAndNewOffsets) {
  ScrollBar* b = bar(200, 10, 10);
  ASSERT_NE(b, nullptr);
  const float margin = 10 / stage->contentScale();
  b->setHandlePositon(-3);
  EXPECT_FLOAT_EQ(handleY(b), 50 + margin);
  b->setHandlePositon(7);
  EXPECT_FLOAT_EQ(handleY(b), 100 - margin);
  b->setHandlePositon(0.25f);
  EXPECT_NEAR(b->getHandlePosition(), 0.25f, 1e-5f);

  // The new length is 200 * 200 / 800, again 50; it comes from the full height, not from the
  // height less the margins. The relative position is kept, so the handle itself moves.
  b->resize(200, 800);
  EXPECT_FLOAT_EQ(b->getHandleLength(), 50);
  EXPECT_FLOAT_EQ(b->getContentSize().height, 200);
  EXPECT_NEAR(b->getHandlePosition(), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(b->getScrollBarRect().size.height, 200 - 2 * margin);
  // At a content scale of 1 the travel changes from 60..190 to 50..170, so position 0.25 moves the
  // handle's top from 92.5 to 80.
  b->setOffset(30, 0);
  EXPECT_NEAR(b->getHandlePosition(), 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(b->getScrollBarRect().origin.y, 0);
  EXPECT_FLOAT_EQ(b->getScrollBarRect().size.height, 200 - 30 / stage->contentScale());
}

TEST_P(ScrollBarTest, ADragPastEitherEndStopsAtTheTravelLimit) {
  ScrollBar* b = bar(200);
  ASSERT_NE(b, nullptr);
  b->setHandlePositon(0.5f);  // the handle spans 25..75
  stage->touchBegan(b, {6, 50});
  EXPECT_TRUE(b->isDragging());
  // The handle moves by the finger's change, not to the finger: from 50 to 60 is ten points,
  // taking the top from 75 to 85.
  stage->touchMoved(b, {6, 60});
  EXPECT_FLOAT_EQ(handleY(b), 85);
  // The finger goes far beyond the track, yet both the handle and the reported position stop at
  // the limit.
  stage->touchMoved(b, {6, 300});
  EXPECT_FLOAT_EQ(handleY(b), 100);
  EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  stage->touchMoved(b, {6, -300});
  EXPECT_FLOAT_EQ(handleY(b), 50);
  EXPECT_FLOAT_EQ(reports.back(), 0.0f);
  stage->touchEnded(b, {6, -300});
  EXPECT_FALSE(b->isDragging());
  EXPECT_FLOAT_EQ(handleY(b), 50);
}

TEST_P(ScrollBarTest, ATapOnTheTrackTravelsThereAtAHundredPointsPerSecond) {
  struct Case {
    const char* where;
    float tapY;
    float endY;  // the handle's top when the travel ends
  };
  // The handle spans 25..75: above it its top goes to the tap, below it its lower end does.
  const Case cases[] = {{"above", 90, 90}, {"below", 10, 60}};
  for (const Case& c : cases) {
    ScrollBar* b = bar(200);
    ASSERT_NE(b, nullptr);
    b->setHandlePositon(0.5f);
    reports.clear();
    stage->touchBegan(b, {6, c.tapY});
    EXPECT_TRUE(b->isPaging()) << c.where;
    stage->step(6);  // a tenth of a second: ten points on the way
    // Either way has 15 points to go, so after ten of them two thirds are done: a top of 85 on the
    // way up, 65 on the way down. The tolerance of 2 allows for a frame more or less.
    EXPECT_NEAR(handleY(b), 75 + (c.endY - 75) * 2.0f / 3.0f, 2.0f) << c.where;
    EXPECT_GE(reports.size(), 5u) << c.where;
    stage->step(30);
    EXPECT_FLOAT_EQ(handleY(b), c.endY) << c.where;
    // The travel ends by itself while the finger is still down, and the action that sends the
    // reports must end with it.
    EXPECT_EQ(b->getHandleNode()->getNumberOfRunningActionsByTag(ScrollBar::kReportTag), 0) << c.where;
    stage->touchEnded(b, {6, c.tapY});
    b->removeFromParent();
  }
}

// The tap at 5 would take the handle's lower end there and so its top to 30. Letting go after
// three frames must leave it between the start at 100 and that goal.
TEST_P(ScrollBarTest, ReleasingTheTouchStopsATravelWhereItIs) {
  ScrollBar* b = bar(400);  // handle 25 long, at the top: 75..100
  ASSERT_NE(b, nullptr);
  stage->touchBegan(b, {6, 5});
  stage->step(3);
  stage->touchEnded(b, {6, 5});
  EXPECT_FALSE(b->isPaging());
  const float stopped = handleY(b);
  EXPECT_LT(stopped, 100);
  EXPECT_GT(stopped, 30);
  // A travel that had not stopped would cover another 50 points in these 30 frames.
  stage->step(30);
  EXPECT_FLOAT_EQ(handleY(b), stopped);
  const size_t count = reports.size();
  stage->step(5);
  EXPECT_EQ(reports.size(), count) << "the reports stop with the travel";
}

TEST_P(ScrollBarTest, TheWheelStepsInsideItsRectangleAndLeavesTheRestToOthers) {
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  std::vector<float> elsewhere;
  auto* other = cocos2d::EventListenerMouse::create();
  other->onMouseScroll = [&elsewhere](cocos2d::EventMouse* event) { elsewhere.push_back(event->getScrollY()); };
  // Lower priority numbers are served first, so this listener at 10 hears only the steps that the
  // bar lets pass.
  dispatcher->addEventListenerWithFixedPriority(other, 10);

  ScrollBar* b = bar(200);
  ASSERT_NE(b, nullptr);
  struct Step {
    float x, y;
    float position;
  };
  // (x - y) / 10 per step, clamped at both ends.
  const Step steps[] = {{0, 3, 0.7f}, {1, 0, 0.8f}, {0, -5, 1.0f}, {0, 20, 0.0f}};
  // A wheel step acts where the pointer is, so the pointer has to be on the bar first.
  stage->mouseMove(b, {6, 50});
  for (const Step& s : steps) {
    stage->driver().scroll(s.x, s.y);
    stage->step();
    EXPECT_NEAR(b->getHandlePosition(), s.position, 1e-5f) << s.x << "," << s.y;
    EXPECT_NEAR(reports.back(), s.position, 1e-5f);
  }
  EXPECT_TRUE(elsewhere.empty()) << "a step on the bar goes no further";
  stage->mouseMove(b, {60, 50});
  stage->driver().scroll(0, 1);
  stage->step();
  EXPECT_EQ(elsewhere, (std::vector<float>{1}));
  // Four steps on the bar gave four reports; the one beside it added none.
  EXPECT_EQ(reports.size(), 4u);
  // A listener with a fixed priority belongs to no node and would outlive the test, while its
  // callback refers to a local vector.
  dispatcher->removeEventListener(other);
}

TEST_P(ScrollBarTest, ListenersTakeThePrioritySetBeforeEntering) {
  cocos2d::EventDispatcher* dispatcher = cocos2d::Director::getInstance()->getEventDispatcher();
  auto* swallower = cocos2d::EventListenerMouse::create();
  swallower->onMouseScroll = [](cocos2d::EventMouse* event) { event->stopPropagation(); };
  dispatcher->addEventListenerWithFixedPriority(swallower, 10);
  // Made without the helper, because the priority must be set before the bar is added to the scene
  // and the helper adds it at once. At 20 the bar comes after the swallower at 10 and hears
  // nothing until that one is removed.
  ScrollBar* b = ScrollBar::create(100, 200, 0, 0, "Top", "Bottom", "Body", "Handle", "HandleBottom");
  ASSERT_NE(b, nullptr);
  b->setTouchPriority(20);
  b->setPosition(200, 100);
  stage->scene()->addChild(b);
  stage->mouseMove(b, {6, 50});
  stage->driver().scroll(0, 3);
  stage->step();
  EXPECT_FLOAT_EQ(b->getHandlePosition(), 1.0f);
  dispatcher->removeEventListener(swallower);
  stage->driver().scroll(0, 3);
  stage->step();
  EXPECT_NEAR(b->getHandlePosition(), 0.7f, 1e-5f);
}

TEST_P(ScrollBarTest, AMissingFrameGivesNoBar) {
  EXPECT_EQ(ScrollBar::create(100, 200, 0, 0, "Top", "Bottom", "Body", "Nope", "HandleBottom"), nullptr);
  EXPECT_TRUE(stage->driver().logContains("ScrollBar: frame 'Nope' is missing"));
}

INSTANTIATE_TEST_SUITE_P(Frames, ScrollBarTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
