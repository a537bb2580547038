/*
 * Checks three small helpers frame by frame: CCPhysicSprite, which flies a ballistic path and
 * turns along it, CCEmptyTransition, which waits and then hands over to the next scene, and
 * CCEnableTouches, an action that carries a flag and leaves its node as it was. They share nothing
 * but the stage, which is fixed at 480 by 320. Frame counts follow from 60 steps per second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "StageProbe.h"
#include "UiStage.h"
#include "actions/CCEnableTouches.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "cocos2dextensions/CCEmptyTransition.h"
#include "cocos2dextensions/CCPhysicSprite.h"

namespace {

class SmallNodesTest : public ::testing::Test {
 protected:
  void SetUp() override { stage = std::make_unique<dftest::UiStage>(480, 320); }
  void TearDown() override { stage.reset(); }
  std::unique_ptr<dftest::UiStage> stage;
};

struct HeadingCase {
  float dvx;
  float dvy;
  float degrees;
};

// The angle is atan(dvx / dvy) times the factor, plus an offset by direction: 180 while rising, 0
// falling to the left, 360 falling to the right. So (100, 100) gives about 225 and (100, -100)
// about 315. Level flight, where dvy would be a zero divisor, gives 0.
TEST_F(SmallNodesTest, PhysicSpriteTurnsAlongItsPathWithTheTunedFactor) {
  constexpr float k = 57.30294f;
  const HeadingCase cases[] = {
      {0, 100, 180},                      // rising straight up
      {0, -100, 0},                       // falling straight down
      {0, 0, 0},                          // at rest
      {100, 0, 0},                        // level flight
      {100, 100, 0.785398f * k + 180},    // rising to the right
      {-100, 100, -0.785398f * k + 180},  // rising to the left
      {-100, -100, 0.785398f * k},        // falling to the left
      {100, -100, -0.785398f * k + 360},  // falling to the right
  };
  for (const HeadingCase& c : cases) {
    EXPECT_NEAR(CCPhysicSprite::rotationAlongPath(c.dvx, c.dvy), c.degrees, 1e-3f) << c.dvx << ", " << c.dvy;
  }
  // The factor is not 180 / pi: 45 degrees of path give 45.0056.
  EXPECT_NEAR(CCPhysicSprite::rotationAlongPath(-100, -100), 45.0056f, 1e-3f);
}

TEST_F(SmallNodesTest, PhysicSpriteRisesHalfASecondThenFalls) {
  // The frame must be registered before the sprite asks for it by name; an unknown name gives
  // nullptr, as the last check shows.
  stage->addFixtureFrame("artworkSmoke1", cocos2d::Size(20, 10));
  CCPhysicSprite* sprite = CCPhysicSprite::spriteWithSpriteFrameName("artworkSmoke1");
  ASSERT_NE(sprite, nullptr);
  sprite->setAnchorPoint(cocos2d::Vec2::ZERO);
  sprite->setPosition(100, 100);
  stage->scene()->addChild(sprite);
  const cocos2d::Vec2 corner = sprite->convertToWorldSpace(cocos2d::Vec2::ZERO);
  sprite->setStartMovment(0, 100, 200, true);
  sprite->startJump();
  // Re-centred without a jump.
  EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
  // Half of the 20 by 10 frame is added to (100, 100) as the anchor goes from the corner to the
  // centre, so the picture stays where it was.
  EXPECT_EQ(sprite->getPosition(), cocos2d::Vec2(110, 105));
  EXPECT_EQ(sprite->convertToWorldSpace(cocos2d::Vec2::ZERO), corner);

  float top = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    stage->step();
    top = std::max(top, sprite->getPositionY());
    // The upward speed of 100 is used up by 200 per second squared after 0.5 s, at frame 30. That
    // frame itself is left out, since rounding decides whether the sprite still counts as rising
    // there.
    if (frame < 30) {
      EXPECT_FLOAT_EQ(sprite->getRotation(), 180) << frame;
    } else if (frame > 30) {
      EXPECT_FLOAT_EQ(sprite->getRotation(), 0) << frame;
    }
  }
  // 100 × 0.5 − 200 × 0.5² / 2 = 25 points up, give or take the stepping.
  EXPECT_NEAR(top - 105, 25, 1.0f);
  EXPECT_EQ(sprite->getPositionX(), 110);
  EXPECT_EQ(CCPhysicSprite::spriteWithSpriteFrameName("noSuchFrame"), nullptr);
}

TEST_F(SmallNodesTest, EmptyTransitionEndsAfterItsDuration) {
  cocos2d::Scene* next = cocos2d::Scene::create();
  cocos2d::Director* director = cocos2d::Director::getInstance();
  director->replaceScene(CCEmptyTransition::transitionWithDuration(0.5f, next));
  stage->step(2);
  EXPECT_NE(director->getRunningScene(), next);
  // 2 + 26 = 28 frames, just under the 30 that make 0.5 s; the 6 after that pass the end with some
  // to spare.
  stage->step(26);
  EXPECT_NE(director->getRunningScene(), next) << "still waiting before 0.5 s";
  stage->step(6);
  EXPECT_EQ(director->getRunningScene(), next);
  EXPECT_EQ(CCEmptyTransition::transitionWithDuration(0.5f, nullptr), nullptr);
}

TEST_F(SmallNodesTest, EnableActionReversesToDisableAndChangesNothing) {
  CCEnableTouches* enable = CCEnableTouches::action(true);
  CCEnableTouches* disable = enable->reverse();
  ASSERT_NE(disable, nullptr);
  EXPECT_TRUE(enable->getEnable());
  EXPECT_FALSE(disable->getEnable());
  EXPECT_TRUE(disable->reverse()->getEnable());

  // A clone keeps its flag, so item actions holding one clone whole.
  CCEnableTouches* copy = disable->clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->getEnable());
  // Sequence::clone() clones its parts in turn, so it depends on CCEnableTouches::clone()
  // returning a real action.
  auto* sequence =
      cocos2d::Sequence::create(CCEnableTouches::action(false), cocos2d::MoveBy::create(0.1f, {10, 0}), nullptr);
  cocos2d::Sequence* cloned = sequence->clone();
  ASSERT_NE(cloned, nullptr);
  // Held across the frames below, which drain the autorelease pool.
  cloned->retain();

  auto* node = exttest::ProbeItem::create(10, 10);
  node->setPosition(50, 50);
  stage->scene()->addChild(node);
  node->runAction(enable);
  node->runAction(disable);
  stage->step(3);
  EXPECT_EQ(node->getPosition(), cocos2d::Vec2(50, 50));
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  node->runAction(cloned);
  // The running action is held by the action manager from here on, so the test gives up its own
  // hold.
  cloned->release();
  stage->step(10);
  // The sequence's move ran in full after the flag action: 50 + 10 = 60, with 0.1 s being 6 of the
  // 10 frames.
  EXPECT_EQ(node->getPosition(), cocos2d::Vec2(60, 50));
}

}  // namespace
