/*
 * Checks two small animations without running a scene: the flicker action is stepped by calling
 * update() directly, and the spinner is driven through its action manager after onEnter() has
 * started its rotation. The spinner tests take their frame from the shared sprite frame cache,
 * filled in SetUp().
 */
#include <gtest/gtest.h>

#include "2d/Node.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "LogCapture.h"
#include "SheetFixture.h"
#include "actions/ActionManager.h"
#include "qzutil/CCActionFlicker.h"
#include "qzutil/CCSpinner.h"

namespace {

TEST(FlickerTest, EveryStepFlipsVisibilityStartingVisible) {
  struct StepCase {
    int steps;
    bool visible;
  };
  const StepCase cases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.steps);
    cocos2d::Node* node = cocos2d::Node::create();
    // Hidden at first, so the node is visible after one step only if the action itself made it so.
    node->setVisible(false);
    qzutil::CCActionFlicker* flicker = qzutil::CCActionFlicker::createWithDuration(10.0f);
    ASSERT_NE(flicker, nullptr);
    flicker->startWithTarget(node);
    // The same time is passed at each step, which shows that the flip depends on the number of
    // calls and not on the progress value.
    for (int i = 0; i < c.steps; ++i) flicker->update(0.5f);
    EXPECT_EQ(node->isVisible(), c.visible);
  }
}

class SpinnerTest : public sheettest::SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    // Must follow the base SetUp(), which writes sheet.png and adds its directory to the search
    // path that texture() relies on.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
        cocos2d::SpriteFrame::createWithTexture(texture(), cocos2d::Rect(0, 0, 8, 8)), "busy");
  }
};

TEST_F(SpinnerTest, TurnsAtTheGivenSpeed) {
  qzutil::CCSpinner* spinner = qzutil::CCSpinner::create("busy", 2.0f);
  ASSERT_NE(spinner, nullptr);
  // create() returns an autoreleased object. This reference keeps it alive for the test and is
  // given back by release() at the end.
  spinner->retain();
  spinner->onEnter();
  EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);
  cocos2d::ActionManager* actions = spinner->getActionManager();
  // An interval action uses its first tick to mark its start and does not count that time, so a
  // zero step is spent on it.
  actions->update(0.0f);
  // Two half-second steps make one second and half a turn, so the value 2.0 means two seconds for
  // a full turn.
  actions->update(0.5f);
  actions->update(0.5f);
  EXPECT_NEAR(spinner->getRotation(), 180.0f, 0.01f);
  // Endless: still turning after several full turns.
  for (int i = 0; i < 10; ++i) actions->update(0.5f);
  EXPECT_EQ(spinner->getNumberOfRunningActions(), 1);
  spinner->onExit();
  spinner->release();
}

TEST_F(SpinnerTest, RefusesUnknownFrameAndNonPositiveSpeed) {
  dftest::LogCapture logs;
  EXPECT_EQ(qzutil::CCSpinner::create("no-such-frame", 1.0f), nullptr);
  EXPECT_EQ(qzutil::CCSpinner::create("busy", 0.0f), nullptr);
  EXPECT_EQ(qzutil::CCSpinner::create(nullptr, 1.0f), nullptr);
  EXPECT_TRUE(logs.contains("CCSpinner"));
}

}  // namespace
