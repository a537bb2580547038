/*
 * Checks a progress bar that has no colour state apart from the sprite it draws: colour and
 * opacity set on the bar must show up in the sprite and in the vertices. The same bar then serves
 * as the target of a repeating tint, which is stepped by hand and sampled at chosen times. A path
 * that cannot be loaded must give a null bar and a log line.
 */
#include <gtest/gtest.h>

#include "2d/Node.h"
#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "HudWorld.h"
#include "LogCapture.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "cocos2dextensions/CCColoredProgressTimer.h"
#include "ui/SharedAnimations.h"

namespace hudtest {
namespace {

// Resource paths and a running scene come from the battlefield; the bar needs nothing else.
class ColoredProgressTimerTest : public HudWorld {};

TEST_F(ColoredProgressTimerTest, ColourAndOpacityAreThoseOfTheDrawnSprite) {
  CCColoredProgressTimer* bar = CCColoredProgressTimer::progressWithFile("gfx/greenBar.PNG");
  ASSERT_NE(bar, nullptr);
  bar->setType(cocos2d::ProgressTimer::Type::BAR);
  bar->setMidpoint(cocos2d::Vec2(0.0f, 0.5f));
  bar->setBarChangeRate(cocos2d::Vec2(1.0f, 0.0f));
  bar->setPercentage(50.0f);

  bar->setColor(cocos2d::Color3B(125, 197, 1));
  bar->setOpacity(128);
  EXPECT_EQ(bar->getSprite()->getColor(), cocos2d::Color3B(125, 197, 1));
  EXPECT_EQ(bar->getColor(), cocos2d::Color3B(125, 197, 1));
  EXPECT_EQ(bar->getOpacity(), 128);
  // An empty vertex list would let the loop below pass without checking anything.
  ASSERT_FALSE(bar->getVertices().empty());
  for (const cocos2d::V3F_C4B_T2F& v : bar->getVertices()) {
    EXPECT_EQ(v.colors.a, 128) << "the drawn vertices take the new opacity at once";
  }

  // A fading parent reaches the bar through the sprite.
  cocos2d::Node* parent = cocos2d::Node::create();
  // Cocos2d passes opacity on to children only when the parent has cascading enabled; without this
  // the bar would keep its displayed 128.
  parent->setCascadeOpacityEnabled(true);
  parent->addChild(bar);
  parent->setOpacity(0);
  EXPECT_EQ(bar->getDisplayedOpacity(), 0);
  EXPECT_EQ(bar->getSprite()->getDisplayedOpacity(), 0);
  for (const cocos2d::V3F_C4B_T2F& v : bar->getVertices()) EXPECT_EQ(v.colors.a, 0);
}

TEST_F(ColoredProgressTimerTest, AMissingImageGivesNoBar) {
  dftest::LogCapture log;
  EXPECT_EQ(CCColoredProgressTimer::progressWithFile("gfx/noSuchBar.PNG"), nullptr);
  EXPECT_EQ(CCColoredProgressTimer::progressWithFile(nullptr), nullptr);
  EXPECT_TRUE(log.contains("gfx/noSuchBar.PNG"));
}

TEST_F(ColoredProgressTimerTest, APulseToRedTintsToBlackAndBackThenWaits) {
  cocos2d::Sequence* pulse = SharedAnimations::PulsatingRed(1.0f, 0.1f);
  ASSERT_NE(pulse, nullptr);
  // Two tints of 1.0 s and a pause of 0.1 s: 1.0 + 1.0 + 0.1 = 2.1.
  EXPECT_FLOAT_EQ(pulse->getDuration(), 2.1f);

  CCColoredProgressTimer* bar = CCColoredProgressTimer::progressWithFile("gfx/greenBar.PNG");
  ASSERT_NE(bar, nullptr);
  bar->setColor(cocos2d::Color3B(255, 0, 0));
  map()->addChild(bar);
  bar->runAction(cocos2d::RepeatForever::create(SharedAnimations::PulsatingRed(1.0f, 0.1f)));
  // Frames of 0.05 s: the first frame starts the action, so the colours are read a frame late.
  stepSeconds(0.55f);
  const cocos2d::Color3B halfway = bar->getColor();
  EXPECT_NEAR(halfway.r, 128, 3) << "half way to black, eased";
  EXPECT_EQ(halfway.g, 0);
  stepSeconds(0.5f);
  EXPECT_EQ(bar->getColor(), cocos2d::Color3B(0, 0, 0));
  stepSeconds(0.5f);
  EXPECT_NEAR(bar->getColor().r, 128, 3) << "half way back to red";
  stepSeconds(0.55f);
  EXPECT_EQ(bar->getColor(), cocos2d::Color3B(255, 0, 0)) << "red through the pause";
  stepSeconds(0.55f);
  EXPECT_NEAR(bar->getColor().r, 128, 3) << "the next pass";
  bar->removeFromParent();
}

}  // namespace
}  // namespace hudtest
