/*
 * Presses, releases and hovers over TouchNodes on a stage and checks what their callbacks did. Tap
 * callbacks write to a journal in the fixture, so the choice of node and the number of calls can
 * be compared as one list. Points passed to the stage are in the coordinates of the node named
 * with them, so a point outside its 80 x 40 area stands for a touch that misses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "2d/Scene.h"
#include "UiStage.h"
#include "base/Touch.h"
#include "ui/TouchNode.h"
#include "util/ButtonLayerHandler.h"

namespace {

using dftest::FrameSize;

class TouchNodeTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override { stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height); }
  void TearDown() override { stage.reset(); }

  TouchNode* node(const std::string& name, bool withTap = true, cocos2d::Vec2 at = {100, 100}) {
    // The tap lambda copies the name because it runs after this call has returned. With withTap
    // false the node gets an empty callback, which leaves the touch to the touch callback.
    TouchNode* n = TouchNode::create(
        80, 40,
        withTap ? TouchNode::TapCallback([this, name](TouchNode*) { journal.push_back(name + " tap"); })
                : TouchNode::TapCallback());
    n->setPosition(at);
    stage->scene()->addChild(n);
    return n;
  }

  std::unique_ptr<dftest::UiStage> stage;
  std::vector<std::string> journal;
};

struct PressCase {
  const char* what;
  bool callAtTouchEnd;
  cocos2d::Vec2 press;
  cocos2d::Vec2 release;
  std::vector<std::string> calls;
};

TEST_P(TouchNodeTest, CallsAtPressOrAtAReleaseInsideAndPassesOutsideTouchesOn) {
  const PressCase cases[] = {
      {"press inside", false, {40, 20}, {40, 20}, {"top tap"}},
      {"press inside, release outside", false, {40, 20}, {120, 20}, {"top tap"}},
      {"at touch end: release inside", true, {40, 20}, {70, 30}, {"top tap"}},
      {"at touch end: release outside", true, {40, 20}, {90, 20}, {}},
      {"press outside reaches the node below", false, {-10, 20}, {-10, 20}, {"below tap"}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // A wide node below, served after the top one.
    TouchNode* below = TouchNode::create(300, 200, [this](TouchNode*) { journal.push_back("below tap"); });
    below->setTouchPriority(5);
    below->setPosition(0, 0);
    stage->scene()->addChild(below);
    TouchNode* top = node("top");
    top->setCallAtTouchEnd(c.callAtTouchEnd);
    stage->touchBegan(top, c.press);
    stage->touchEnded(top, c.release);
    EXPECT_EQ(journal, c.calls);
    // Without the removal both nodes would still stand in the scene in the next case and could add
    // their own lines to the journal.
    top->removeFromParent();
    below->removeFromParent();
  }
}

TEST_P(TouchNodeTest, WithoutATapCallbackTheTouchCallbackGetsTheTouch) {
  TouchNode* n = node("n", false);
  cocos2d::Vec2 where;
  n->setTouchCallback([&](TouchNode* sender, cocos2d::Touch* touch) {
    EXPECT_EQ(sender, n);
    where = sender->convertToNodeSpace(touch->getLocation());
  });
  stage->tap(n, {30, 10});
  EXPECT_NEAR(where.x, 30, 0.5f);
  EXPECT_NEAR(where.y, 10, 0.5f);
  n->setVisible(false);
  where = {};
  // The point is reset before this tap, so staying at zero shows the callback did not run; a call
  // would have written about (30, 10).
  stage->tap(n, {30, 10});
  EXPECT_EQ(where, cocos2d::Vec2::ZERO) << "an invisible node takes no touch";
}

TEST_P(TouchNodeTest, HoverAddsTheHighlightOnceAndNotUnderAPushedLayer) {
  TouchNode* n = node("n");
  n->setMouseOverEnabled(true);
  stage->mouseMove(n, {10, 10});
  // The second move stays inside the node: entering adds the highlight, moving on must not add
  // another, which the child count of 1 shows.
  stage->mouseMove(n, {20, 10});
  ASSERT_EQ(n->getHighlightLayer()->getParent(), n);
  EXPECT_EQ(n->getChildrenCount(), 1);
  EXPECT_EQ(n->getHighlightLayer()->getLocalZOrder(), -1);
  EXPECT_EQ(n->getHighlightLayer()->getContentSize(), cocos2d::Size(80, 40));
  stage->mouseMove(n, {90, 10});
  EXPECT_EQ(n->getHighlightLayer()->getParent(), nullptr);

  // A popup pushed a layer since the node entered: no highlight.
  ButtonLayerHandler::sharedInstance()->pushLayer();
  stage->mouseMove(n, {10, 10});
  EXPECT_EQ(n->getHighlightLayer()->getParent(), nullptr);
  // The pointer leaves before the layer is popped. The pop is needed because the handler is a
  // shared instance: a layer left pushed would carry over into later tests.
  stage->mouseMove(n, {90, 10});
  ButtonLayerHandler::sharedInstance()->popLayer();

  n->setMouseOverEnabled(false);
  stage->mouseMove(n, {10, 10});
  EXPECT_EQ(n->getHighlightLayer()->getParent(), nullptr);
}

TEST_P(TouchNodeTest, ACallbackMayRemoveItsNode) {
  // Removing the node drops the scene's reference from inside the node's own touch handling. The
  // test then asks the scene and does not use n again.
  TouchNode* n = TouchNode::create(80, 40, [](TouchNode* self) { self->removeFromParent(); });
  n->setPosition(100, 100);
  stage->scene()->addChild(n);
  stage->tap(n, {10, 10});
  EXPECT_EQ(stage->scene()->getChildrenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, TouchNodeTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
