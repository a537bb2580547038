/*
 * Checks how a row of three flags (left side, random, right side) turns taps, arrow steps and
 * drags into a chosen faction. The fixture builds a level popup without showing it, seeds the
 * random generator, creates a selector from that popup and puts it on the stage's scene. Tests
 * then send touches through the stage and read back the selected id, the flags, the rectangle and
 * the arrows. Movements run on stage time, so a test lets time pass before it reads a resting
 * position.
 */
#include <gtest/gtest.h>

#include "2d/Label.h"
#include "2d/Sprite.h"
#include "base/Director.h"
#include "base/EventTouch.h"
#include "base/Touch.h"
#include "2d/Scene.h"
#include "LevelStage.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "ui/buttons/MenuButtonToggleSprite.h"
#include "ui/popups/nodes/FactionSelector.h"

namespace {

using levelstage::LevelStage;

class FactionSelectorTest : public ::testing::TestWithParam<dftest::FrameSize> {
 protected:
  FactionSelectorTest() : stage(GetParam().width, GetParam().height) {
    // The fixture holds its own reference because the popup is not added to the scene, which would
    // otherwise keep it alive. The destructor gives the reference back while stage, a member,
    // still exists.
    popup = LevelPopup::createWithLevelId(levelstage::LEVEL_VERSUS, dunefront::GAME_MODE_ONLINE_TURN_BASED, nullptr,
                                          nullptr);
    popup->retain();
  }
  ~FactionSelectorTest() override { popup->release(); }

  FactionSelector* place(unsigned long seed = 7) {
    // The seed must be set before create, since the random side is already drawn when place
    // returns.
    dunefront::Utility::setRandomSeed(seed);
    FactionSelector* selector = FactionSelector::create(popup, true);
    if (selector == nullptr) return nullptr;
    selector->setPosition(100.0f, 100.0f);
    stage.ui().scene()->addChild(selector);
    stage.ui().step();
    return selector;
  }
  static cocos2d::Vec2 centreOf(const cocos2d::Node* node) {
    return {node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f};
  }
  // A point on the row of flags, in the selector's space.
  static cocos2d::Vec2 atX(const FactionSelector* selector, float x) {
    // The rectangle's own height keeps the point on the row, so a drag test varies x alone.
    return {x, selector->getSelectionRect()->getPositionY()};
  }

  LevelStage stage;
  LevelPopup* popup = nullptr;
};

TEST_P(FactionSelectorTest, TheNeutralSideIsLeftOutAndTheLowerFactionStandsLeft) {
  FactionSelector* selector = place();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->getLeftFlag()->getTag(), 0);
  EXPECT_EQ(selector->getRightFlag()->getTag(), 1);
  // Random at the start, drawn from the two sides.
  EXPECT_TRUE(selector->getRandomFlag()->isActive());
  EXPECT_FALSE(selector->getRandomFlag()->getIsEnabled());
  // Which side is drawn depends on the seed, so either id is accepted. While random is chosen no
  // side counts as left over, hence -1 below and not the other id.
  const int random = selector->getSelectedFractionId();
  EXPECT_TRUE(random == 0 || random == 1);
  EXPECT_EQ(selector->getNoSelectedFractionId(), -1);
  EXPECT_EQ(selector->getSelectionRect()->getPosition(), selector->getRandomFlag()->getPosition());
}

TEST_P(FactionSelectorTest, RandomThenASideThenRandomAgainGivesTheSameFaction) {
  FactionSelector* selector = place();
  ASSERT_NE(selector, nullptr);
  // The drawn side is kept while another flag is chosen. If random gave 1, the left flag gives 0
  // and going back must give 1 again, not a fresh draw.
  const int random = selector->getSelectedFractionId();
  stage.tapCentre(selector->getLeftFlag());
  EXPECT_EQ(selector->getSelectedFractionId(), 0);
  EXPECT_EQ(selector->getNoSelectedFractionId(), 1);
  stage.tapCentre(selector->getRandomFlag());
  EXPECT_EQ(selector->getSelectedFractionId(), random);
}

TEST_P(FactionSelectorTest, TheSeedDecidesTheRandomSide) {
  // Both selectors stand at the same position on the scene, so they are read here without being
  // tapped.
  FactionSelector* first = place(11);
  FactionSelector* again = place(11);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(first->getSelectedFractionId(), again->getSelectedFractionId());
}

TEST_P(FactionSelectorTest, ATapMovesTheRectangleAtOnceAndHidesTheArrowOnTheChosenSide) {
  FactionSelector* selector = place();
  ASSERT_NE(selector, nullptr);
  stage.tapCentre(selector->getLeftFlag());
  EXPECT_EQ(selector->getSelectionRect()->getPosition(), selector->getLeftFlag()->getPosition());
  // An arrow is hidden through its opacity, not its visible flag. With the left side chosen there
  // is no further step to the left, so that arrow is at 0 while the right one stays at 255.
  EXPECT_EQ(selector->getLeftArrow()->getOpacity(), 0);
  EXPECT_EQ(selector->getRightArrow()->getOpacity(), 255);
  EXPECT_EQ(selector->getArmyNameLabel()->getString(), "Lion Corps");
  stage.tapCentre(selector->getRightFlag());
  EXPECT_EQ(selector->getSelectionRect()->getPosition(), selector->getRightFlag()->getPosition());
  EXPECT_EQ(selector->getRightArrow()->getOpacity(), 0);
  EXPECT_EQ(selector->getLeftArrow()->getOpacity(), 255);
  EXPECT_EQ(selector->getArmyNameLabel()->getString(), "Scorpion Legion");
}

TEST_P(FactionSelectorTest, ArrowsStepTowardsTheirSideAndAreIgnoredWhileTheRectangleMoves) {
  FactionSelector* selector = place();
  ASSERT_NE(selector, nullptr);
  cocos2d::Sprite* rect = selector->getSelectionRect();
  // The arrows step through three places. From random the right arrow gives side 1, the left arrow
  // goes back to random, and a second left tap reaches side 0.
  stage.ui().tap(selector->getRightArrow(), centreOf(selector->getRightArrow()));
  EXPECT_EQ(selector->getSelectedFractionId(), 1);
  stage.ui().tap(selector->getLeftArrow(), centreOf(selector->getLeftArrow()));
  EXPECT_TRUE(selector->getRandomFlag()->isActive());
  stage.ui().tap(selector->getLeftArrow(), centreOf(selector->getLeftArrow()));
  EXPECT_EQ(selector->getSelectedFractionId(), 0);

  // A drag released off a flag eases back; the selector does not take an arrow tap meanwhile
  // (the touch goes on to whatever lies below), and takes it again once the rectangle rests.
  stage.ui().touchBegan(selector, rect->getPosition());
  stage.ui().touchMoved(selector, atX(selector, selector->getLeftFlag()->getPositionX() + 5.0f));
  stage.ui().touchEnded(selector, atX(selector, selector->getLeftFlag()->getPositionX() + 5.0f));
  EXPECT_FALSE(selector->isIdle());
  // Calling the handler directly shows whether the selector claims the touch, which is its return
  // value. With a window height of 320, a centre at y 100 is handed over as 220.
  auto claims = [&](cocos2d::Sprite* arrow) {
    // The touch as the dispatcher hands it over: in points, y down.
    const cocos2d::Vec2 at = arrow->convertToWorldSpace(centreOf(arrow));
    cocos2d::Touch touch;
    touch.setTouchInfo(0, at.x, cocos2d::Director::getInstance()->getWinSize().height - at.y);
    cocos2d::EventTouch event;
    return selector->onTouchBegan(&touch, &event);
  };
  EXPECT_FALSE(claims(selector->getRightArrow()));
  EXPECT_EQ(selector->getSelectedFractionId(), 0);
  stage.seconds(0.4f);
  EXPECT_TRUE(selector->isIdle());
  EXPECT_TRUE(claims(selector->getRightArrow()));
  // The claimed tap moves one place to the right of the left flag, which is random and not yet the
  // right side.
  EXPECT_TRUE(selector->getRandomFlag()->isActive());
}

TEST_P(FactionSelectorTest, ADragStopsAtTheOuterFlagsAndTheReleasePicksTheNearestFlag) {
  FactionSelector* selector = place();
  ASSERT_NE(selector, nullptr);
  cocos2d::Sprite* rect = selector->getSelectionRect();
  const float left = selector->getLeftFlag()->getPositionX();
  const float middle = selector->getRandomFlag()->getPositionX();
  const float right = selector->getRightFlag()->getPositionX();

  stage.ui().touchBegan(selector, rect->getPosition());
  EXPECT_TRUE(selector->isDragging());
  // Both targets lie beyond the outer flags, so the rectangle must stop at their x. The selected
  // id follows during the drag, before any release.
  stage.ui().touchMoved(selector, atX(selector, -200.0f));
  EXPECT_FLOAT_EQ(rect->getPositionX(), left);
  EXPECT_EQ(selector->getSelectedFractionId(), 0);
  stage.ui().touchMoved(selector, atX(selector, 900.0f));
  EXPECT_FLOAT_EQ(rect->getPositionX(), right);
  EXPECT_EQ(selector->getSelectedFractionId(), 1);

  struct Release {
    float x;
    MenuButtonToggleSprite* flag;
  };
  // The exact midpoint still belongs to the left flag. With flags at 100 and 200, for example, 150
  // picks the left one and 152 the middle one.
  const Release releases[] = {{(left + middle) / 2.0f, selector->getLeftFlag()},
                              {(left + middle) / 2.0f + 2.0f, selector->getRandomFlag()},
                              {(middle + right) / 2.0f + 2.0f, selector->getRightFlag()}};
  // The drag begun above is still held when the loop starts. A pass releases it, waits for the
  // rectangle to settle and begins the next drag, so one touch is left over and is ended after the
  // loop.
  for (const Release& r : releases) {
    stage.ui().touchMoved(selector, atX(selector, r.x));
    stage.ui().touchEnded(selector, atX(selector, r.x));
    stage.seconds(0.4f);
    EXPECT_TRUE(r.flag->isActive()) << r.x;
    EXPECT_FLOAT_EQ(rect->getPositionX(), r.flag->getPositionX()) << r.x;
    stage.ui().touchBegan(selector, rect->getPosition());
  }
  stage.ui().touchEnded(selector, rect->getPosition());
}

TEST_P(FactionSelectorTest, DisablingTakesTheListenerAwayAndEnablingAddsItOnce) {
  FactionSelector* selector = place();
  ASSERT_NE(selector, nullptr);
  EXPECT_TRUE(selector->hasTouchListener());
  selector->setIsEnabled(false);
  EXPECT_FALSE(selector->hasTouchListener());
  EXPECT_FALSE(selector->getLeftFlag()->getIsEnabled());
  // A tap on the disabled selector must change nothing, so random stays active.
  stage.tapCentre(selector->getLeftFlag());
  EXPECT_TRUE(selector->getRandomFlag()->isActive());
  selector->setIsEnabled(true);
  selector->setIsEnabled(true);
  EXPECT_TRUE(selector->hasTouchListener());
  // The flag toggled on stays off.
  EXPECT_FALSE(selector->getRandomFlag()->getIsEnabled());
  // One listener: a drag still works and a removal leaves none behind.
  stage.ui().touchBegan(selector, selector->getSelectionRect()->getPosition());
  EXPECT_TRUE(selector->isDragging());
  stage.ui().touchEnded(selector, selector->getSelectionRect()->getPosition());
  // Removal drops the scene's reference, so an extra one keeps the selector alive for the check
  // that follows.
  selector->retain();
  selector->removeFromParent();
  EXPECT_FALSE(selector->hasTouchListener());
  selector->release();
}

INSTANTIATE_TEST_SUITE_P(Frames, FactionSelectorTest,
                         ::testing::Values(dftest::FrameSize{480, 320}, dftest::FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
