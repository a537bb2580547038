/*
 * Places a 150-point wide AutoScrollNode on a UiStage and reads where its item and content node
 * stand after a counted number of frames. marquee() builds the node, adds it to the stage's scene
 * and keeps the item in the fixture, where itemLeft() finds it. The frame counts rest on 60 steps
 * to the second, so a change to the wait or the speed shifts the numbers below. Both frame sizes
 * must give the same results in points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "2d/Scene.h"
#include "2d/Sprite.h"
#include "StageProbe.h"
#include "UiStage.h"
#include "cocos2dextensions/AutoScrollNode.h"

namespace {

using dftest::FrameSize;
using exttest::ProbeItem;

class MarqueeTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override { stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height); }
  void TearDown() override { stage.reset(); }

  // Overwrites `item`, so itemLeft() measures the marquee built last. The pointer owns nothing:
  // the node tree keeps the item alive, and the tree goes with the stage in TearDown.
  AutoScrollNode* marquee(float itemWidth, cocos2d::Size endMargin = cocos2d::Size::ZERO) {
    item = ProbeItem::create(itemWidth, 20);
    AutoScrollNode* node = AutoScrollNode::createWithItem({150, 20}, true, item, cocos2d::Vec2::ZERO, endMargin, false);
    node->setAnchorPoint(cocos2d::Vec2::ZERO);
    node->setPosition(100, 100);
    stage->scene()->addChild(node);
    return node;
  }
  // The item's left edge in the marquee's space.
  float itemLeft(AutoScrollNode* node) const {
    return node->convertToNodeSpace(item->convertToWorldSpace(cocos2d::Vec2::ZERO)).x;
  }

  std::unique_ptr<dftest::UiStage> stage;
  ProbeItem* item = nullptr;
};

TEST_P(MarqueeTest, ANarrowLabelStandsCentredForEver) {
  AutoScrollNode* node = marquee(100);
  // (150 - 100) / 2 = 25 points free on either side.
  EXPECT_FLOAT_EQ(itemLeft(node), 25);
  stage->step(400);
  EXPECT_FLOAT_EQ(itemLeft(node), 25);
  EXPECT_EQ(node->getCopySprite(), nullptr);
}

TEST_P(MarqueeTest, AWideLabelWaitsThenRunsAndWrapsOntoItsCopy) {
  AutoScrollNode* node = marquee(200);
  cocos2d::Node* content = node->getContentNode();
  EXPECT_FLOAT_EQ(content->getContentSize().width, 200);
  EXPECT_FLOAT_EQ(itemLeft(node), 0);
  // 2.5 s at 60 frames per second, the last of them give or take the float sum.
  stage->step(148);
  EXPECT_FLOAT_EQ(content->getPositionX(), 100);
  int waited = 148;
  // Adding 1/60 s as floats can reach 2.5 s on frame 150 or on 151, so the test looks for the
  // first move instead of fixing the frame; the bound of 160 ends the loop if nothing moves.
  while (content->getPositionX() == 100.0f && waited < 160) {
    stage->step();
    ++waited;
  }
  EXPECT_GE(waited, 150);
  EXPECT_LE(waited, 151);
  EXPECT_FLOAT_EQ(content->getPositionX(), 99.5f);
  // Half a point per frame until the centre passes -105, then one width and the gap forward.
  stage->step(409);
  EXPECT_FLOAT_EQ(content->getPositionX(), -105);
  // The next half point would give -105.5; 200 of width and a gap of 5 are added, which lands on
  // 99.5 again. A full round therefore takes 205 / 0.5 = 410 frames.
  stage->step();
  EXPECT_FLOAT_EQ(content->getPositionX(), 99.5f);
}

TEST_P(MarqueeTest, AnInvisibleMarqueeKeepsItsTimerAndPlace) {
  AutoScrollNode* node = marquee(200);
  stage->step(200);
  const float timer = node->getMarqueeTimer();
  const float x = node->getContentNode()->getPositionX();
  node->setVisible(false);
  stage->step(100);
  EXPECT_EQ(node->getMarqueeTimer(), timer);
  EXPECT_EQ(node->getContentNode()->getPositionX(), x);
  node->setVisible(true);
  // One frame moves the content by just half a point: the hidden time is not made up and the wait
  // does not start over.
  stage->step();
  EXPECT_EQ(node->getContentNode()->getPositionX(), x - 0.5f);
}

TEST_P(MarqueeTest, UpdateContentKeepsTheTrailingSpacingAndDropsTheEndMargin) {
  AutoScrollNode* node = marquee(200, {20, 0});
  EXPECT_FLOAT_EQ(node->getContentNode()->getContentSize().width, 220);
  stage->step(200);
  node->getContentNode()->addChild(ProbeItem::create(50.5f, 30));
  node->updateContent();
  // 200 + 8 + 50.5 + 8, the second item at the truncated 208.
  EXPECT_FLOAT_EQ(node->getContentNode()->getContentSize().width, 266.5f);
  EXPECT_FLOAT_EQ(node->getContentNode()->getContentSize().height, 30);
  EXPECT_FLOAT_EQ(node->getContentNode()->getChildren().at(1)->getPositionX(), 208);
  // Half of 266.5: the content is anchored at its centre, so its left edge is back at 0.
  EXPECT_FLOAT_EQ(node->getContentNode()->getPositionX(), 133.25f);
  EXPECT_EQ(node->getMarqueeTimer(), 0.0f);
}

TEST_P(MarqueeTest, WithoutGLThereIsNoCopyAndTheMarqueeStillRuns) {
  AutoScrollNode* node = marquee(200);
  EXPECT_EQ(node->getCopySprite(), nullptr);
  stage->step(200);
  EXPECT_LT(node->getContentNode()->getPositionX(), 100);
  EXPECT_EQ(AutoScrollNode::createWithItem({150, 20}, true, nullptr, cocos2d::Vec2::ZERO, cocos2d::Size::ZERO, false),
            nullptr);
}

INSTANTIATE_TEST_SUITE_P(Frames, MarqueeTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
