/*
 * Drives CCScrollLayer through layout, gliding, dragging, the wheel, an attached ScrollBar, item
 * removal, item actions and clipping, on a UiStage at two frame sizes. list() builds a layer from
 * probe items and adds it to the scene; a test then sends touches or wheel steps, advances frames
 * and reads the content node's position. That position runs from 0 down to the view's length minus
 * the content's, and the relative position is the share of that range covered. Expected values are
 * in points, so they hold for both frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "StageProbe.h"
#include "ScrollBar.h"
#include "UiStage.h"
#include "actions/MoveActions.h"
#include "base/Director.h"
#include "cocos2dextensions/CCScrollLayer.h"
#include "cocos2dextensions/ScissorData.h"
#include "platform/GLView.h"
#include "ui/ClipNode.h"
#include "ui/buttons/MenuButton.h"

namespace {

using dftest::FrameSize;
using exttest::ProbeItem;

// Keeps the stage and the probe items of the lists built so far. The stage must exist before a
// node is created and is dropped in TearDown, after which the pointers in `items` are no longer
// valid.
class ScrollLayerTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override { stage = std::make_unique<dftest::UiStage>(GetParam().width, GetParam().height); }
  void TearDown() override { stage.reset(); }

  // Items of the given lengths along the direction (and 40 across), anchored at their centres.
  CCScrollLayer* list(CCScrollDirection direction, cocos2d::Size visible, const std::vector<float>& lengths,
                      int spacing = 10, bool clipping = false) {
    std::vector<cocos2d::Node*> nodes;
    for (float length : lengths) {
      auto* item = direction == kCCScrollDirectionHorizontal ? ProbeItem::create(length, 40, {0.5f, 0.5f})
                                                             : ProbeItem::create(40, length, {0.5f, 0.5f});
      // `items` grows with each call, while `nodes` holds just this call's items. A test that
      // builds a second list clears `items` first, or its indexes would still point at the earlier
      // list.
      items.push_back(item);
      nodes.push_back(item);
    }
    CCScrollLayer* layer =
        CCScrollLayer::createWithItems(visible, direction, clipping, spacing, static_cast<int>(nodes.size()),
                                       nodes.data(), cocos2d::Vec2::ZERO, cocos2d::Size::ZERO);
    layer->setAnchorPoint(cocos2d::Vec2::ZERO);
    layer->setPosition(90, 60);
    stage->scene()->addChild(layer);
    return layer;
  }

  std::unique_ptr<dftest::UiStage> stage;
  std::vector<ProbeItem*> items;
};

TEST_P(ScrollLayerTest, HorizontalLayoutStartsAtTheLeftWithSpacingBetweenItems) {
  CCScrollLayer* layer = list(kCCScrollDirectionHorizontal, {300, 50}, {100, 100, 100});
  ASSERT_EQ(items.size(), 3u);
  // Centres, not edges: 100 / 2 = 50, then 100 + 10 further for each item. The content is 3 * 100
  // + 2 * 10 = 320 long, which leaves 300 - 320 = -20 as the far limit.
  EXPECT_FLOAT_EQ(items[0]->getPositionX(), 50);
  EXPECT_FLOAT_EQ(items[1]->getPositionX(), 160);
  EXPECT_FLOAT_EQ(items[2]->getPositionX(), 270);
  EXPECT_FLOAT_EQ(items[0]->getPositionY(), 20);
  EXPECT_FLOAT_EQ(layer->getContentWidth(), 320);
  EXPECT_FLOAT_EQ(layer->getContentHeight(), 40);
  EXPECT_EQ(layer->getContentSize(), cocos2d::Size(300, 50));
  EXPECT_EQ(layer->getNumberOfItems(), 3);

  // The limits are [-20, 0], whatever the speed.
  layer->setVelocity({-1000, 0});
  stage->step(10);
  EXPECT_FLOAT_EQ(layer->getContentNode()->getPositionX(), -20);
  EXPECT_FLOAT_EQ(layer->getRelativeContentPosition(), 1);
  layer->setVelocity({1000, 0});
  stage->step(10);
  EXPECT_FLOAT_EQ(layer->getContentNode()->getPositionX(), 0);
  EXPECT_FLOAT_EQ(layer->getRelativeContentPosition(), 0);
}

TEST_P(ScrollLayerTest, VerticalListShowsItsFirstItemAtTheTop) {
  CCScrollLayer* layer = list(kCCScrollDirectionVertical, {60, 100}, {50, 50, 50});
  EXPECT_FLOAT_EQ(layer->getContentHeight(), 170);
  // The first item's top touches the layer's top edge.
  const cocos2d::Vec2 top = items[0]->convertToWorldSpace(cocos2d::Vec2(0, 50));
  const cocos2d::Vec2 layerTop = layer->convertToWorldSpace(cocos2d::Vec2(0, 100));
  EXPECT_FLOAT_EQ(top.y, layerTop.y);
  EXPECT_GT(items[0]->getPositionY(), items[1]->getPositionY());
  // The relative position counts from the bottom in a vertical list, so a fresh one reads 1 with
  // its content at 100 - 170 = -70, and 0 means the last item is in view. This is the reverse of
  // the horizontal list, which starts at 0.
  EXPECT_FLOAT_EQ(layer->getRelativeContentPosition(), 1);
  layer->setContentNodePositionYPerc(0);
  EXPECT_FLOAT_EQ(layer->getContentNode()->getPositionY(), 0);
  EXPECT_FLOAT_EQ(layer->getRelativeContentPosition(), 0);
  layer->setContentNodePositionYPerc(1);
  EXPECT_FLOAT_EQ(layer->getContentNode()->getPositionY(), -70);
}

TEST_P(ScrollLayerTest, ContentAsLongAsTheViewHasRelativePositionZero) {
  CCScrollLayer* layer = list(kCCScrollDirectionHorizontal, {210, 50}, {100, 100});
  EXPECT_FLOAT_EQ(layer->getContentWidth(), 210);
  // View and content are both 210 long, so the scroll range is zero and a plain division would be
  // 0 / 0. An exact 0 is expected here, not NaN.
  EXPECT_EQ(layer->getRelativeContentPosition(), 0.0f);
}

TEST_P(ScrollLayerTest, AReleasedListGlidesAndComesToRest) {
  CCScrollLayer* layer = list(kCCScrollDirectionHorizontal, {100, 50}, {500, 500});
  layer->setVelocity({-40, 0});
  // Half the velocity is travelled per frame and the velocity is then divided by 1 + 3 / 60 =
  // 1.05: 40 / 2 = 20, 20 / 1.05 = 19.05, 19.05 / 1.05 = 18.14. The whole glide adds up to less
  // than 20 * 21 = 420 points, well short of the limit at 100 - 1010 = -910, so friction and not
  // the edge stops it.
  const float expected[] = {20.0f, 19.05f, 18.14f, 17.28f};
  float before = layer->getContentNode()->getPositionX();
  for (float step : expected) {
    stage->step();
    const float now = layer->getContentNode()->getPositionX();
    EXPECT_NEAR(before - now, step, 0.01f);
    before = now;
  }
  int frames = 0;
  while (layer->getVelocity().x != 0.0f && frames < 600) {
    const float speed = std::fabs(layer->getVelocity().x);
    stage->step();
    ++frames;
    if (layer->getVelocity().x == 0.0f) {
      // The stop comes in the frame where the slowed velocity is 2 or less. `speed` was read
      // before that frame, so it is divided by the friction once here.
      EXPECT_LE(speed / (1.0f + 3.0f / 60.0f), 2.0f);
    }
  }
  EXPECT_LT(frames, 600);
  const float rest = layer->getContentNode()->getPositionX();
  stage->step(5);
  EXPECT_EQ(layer->getContentNode()->getPositionX(), rest);
}

// One leftward drag from x = 80. `movedAfterOneFrame` is a positive distance, whereas the content
// moves to negative x; the check turns the sign round.
struct DragCase {
  const char* what;
  float distance;
  float movedAfterOneFrame;
};

TEST_P(ScrollLayerTest, ADragStartsAtFifteenPointsAndCountsThatWholeMove) {
  const DragCase cases[] = {{"14 points: no drag", 14, 0}, {"15 points: the whole move", 15, 7.5f}};
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    items.clear();
    CCScrollLayer* layer = list(kCCScrollDirectionHorizontal, {100, 50}, {500, 500});
    stage->touchBegan(layer, {80, 25});
    EXPECT_TRUE(layer->isTouched());
    stage->touchMoved(layer, {80 - c.distance, 25});
    EXPECT_EQ(layer->isDragging(), c.distance >= 15);
    // While touched the move is given out by halves: half of it in the frame of the move.
    EXPECT_FLOAT_EQ(-layer->getContentNode()->getPositionX(), c.movedAfterOneFrame);
    stage->touchEnded(layer, {80 - c.distance, 25});
    EXPECT_FALSE(layer->isTouched());
    // Without this the layer of the first case would still lie at the same place when the second
    // one is touched.
    layer->removeFromParent();
  }
}

// The layer has to notice a drag although the touch began on a button inside it, and must then
// take the press away from that button. The callbacks write a journal, so both a missing release
// and a stray click would show, as would a wrong order.
TEST_P(ScrollLayerTest, ADragEndsThePressOfAButtonAmongTheItemsWithoutAClick) {
  auto* button = new MenuButton();
  button->autorelease();
  button->removeSoundButtonComponents();
  button->setContentSize(cocos2d::Size(100, 40));
  std::vector<std::string> journal;
  button->setOnClickedCallback([&journal](MenuButton*) { journal.push_back("click"); });
  button->registerOnPressReleasCallbacks([&journal](MenuButton*) { journal.push_back("press"); },
                                         [&journal](MenuButton*) { journal.push_back("release"); });
  cocos2d::Node* nodes[] = {button, ProbeItem::create(400, 40)};
  CCScrollLayer* layer = CCScrollLayer::createWithItems({150, 40}, kCCScrollDirectionHorizontal, false, 0, 2, nodes,
                                                        cocos2d::Vec2::ZERO, cocos2d::Size::ZERO);
  layer->setAnchorPoint(cocos2d::Vec2::ZERO);
  layer->setPosition(50, 100);
  stage->scene()->addChild(layer);

  stage->touchBegan(button, {60, 20});
  EXPECT_TRUE(button->getHasFocus());
  stage->touchMoved(button, {50, 20});
  EXPECT_TRUE(button->getHasFocus()) << "10 points is no drag yet";
  // 20 points from the start at 60, past the threshold of 15. Losing focus here is what makes the
  // later release over the button count as no click.
  stage->touchMoved(button, {40, 20});
  EXPECT_FALSE(button->getHasFocus());
  // The content follows the finger: the release lands on the button again.
  stage->touchEnded(button, {40, 20});
  EXPECT_EQ(journal, (std::vector<std::string>{"press", "release"}));

  // A tap without a drag still clicks.
  journal.clear();
  // Two seconds for the glide left by the drag to run out, so that the tap meets a list at rest.
  stage->step(120);
  stage->tap(button, {50, 20});
  EXPECT_EQ(journal, (std::vector<std::string>{"press", "click", "release"}));
}

// Two items of 50 and a gap of 10 make 110 points in a view of 200, so there is nothing to scroll.
// The touch is still taken, and a move of 60 points, four times the drag threshold, leaves
// velocity and position alone.
TEST_P(ScrollLayerTest, AListShorterThanItsLayerClaimsTouchesButIgnoresDrags) {
  CCScrollLayer* layer = list(kCCScrollDirectionVertical, {60, 200}, {50, 50});
  const float y = layer->getContentNode()->getPositionY();
  stage->touchBegan(layer, {30, 100});
  EXPECT_TRUE(layer->isTouched());
  stage->touchMoved(layer, {30, 160});
  EXPECT_EQ(layer->getVelocity(), cocos2d::Vec2::ZERO);
  EXPECT_EQ(layer->getContentNode()->getPositionY(), y);
  stage->touchEnded(layer, {30, 160});
}

TEST_P(ScrollLayerTest, TouchesOutsideTheLayerAndItsExtraAreaAreRefused) {
  CCScrollLayer* layer = list(kCCScrollDirectionHorizontal, {100, 50}, {500});
  stage->touchBegan(layer, {105, 25});
  EXPECT_FALSE(layer->isTouched());
  stage->touchEnded(layer, {105, 25});
  // The second value widens the right side: the layer now takes touches up to x = 110, so the same
  // point at 105 is accepted.
  layer->setAdditionalClickArea(0, 10, 0, 0);
  stage->touchBegan(layer, {105, 25});
  EXPECT_TRUE(layer->isTouched());
  stage->touchEnded(layer, {105, 25});
  // The point at 50 lies well inside the layer, so visibility alone decides this refusal.
  layer->setVisible(false);
  stage->touchBegan(layer, {50, 25});
  EXPECT_FALSE(layer->isTouched());
  stage->touchEnded(layer, {50, 25});
}

// With a bar attached the layer stops reacting by itself: it refuses touches, a velocity set on it
// moves nothing, and wheel steps go to the bar. removeScrollBar() has to give the touches back.
TEST_P(ScrollLayerTest, AnAttachedScrollBarTakesOverTouchesUpdateAndTheWheel) {
  CCScrollLayer* layer = list(kCCScrollDirectionVertical, {60, 100}, {50, 50, 50});
  const char* frames[] = {"BarTop", "BarBottom", "BarBody", "HandleBody", "HandleBottom"};
  for (const char* frame : frames) stage->addFixtureFrame(frame, {10, 4});
  ScrollBar* bar = ScrollBar::create(100, 200, 0, 0, "BarTop", "BarBottom", "BarBody", "HandleBody", "HandleBottom");
  ASSERT_NE(bar, nullptr);
  std::vector<float> reports;
  bar->moveCallback = [&reports](float position) { reports.push_back(position); };
  bar->setPosition(300, 60);
  stage->scene()->addChild(bar);
  layer->setScrollBar(bar);
  const float y = layer->getContentNode()->getPositionY();

  stage->touchBegan(layer, {30, 50});
  EXPECT_FALSE(layer->isTouched());
  stage->touchEnded(layer, {30, 50});
  layer->setVelocity({0, 30});
  stage->step(3);
  EXPECT_EQ(layer->getContentNode()->getPositionY(), y);

  // The layer hands the wheel to the bar; over the bar, the bar takes it alone, once.
  stage->mouseMove(layer, {30, 50});
  stage->driver().scroll(0, 1);
  stage->step();
  // The callback was set before setScrollBar(), so a count of one also proves that attaching the
  // bar reports nothing. The bar starts at 1, the top of the list, and a wheel step takes off 0.1.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0], 0.9f, 1e-5f);
  stage->mouseMove(bar, {5, 50});
  stage->driver().scroll(0, 1);
  stage->step();
  // One report more, not two: a step over the bar must not reach it a second time by way of the
  // layer.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NEAR(reports[1], 0.8f, 1e-5f);

  layer->removeScrollBar();
  stage->touchBegan(layer, {30, 50});
  EXPECT_TRUE(layer->isTouched());
  stage->touchEnded(layer, {30, 50});
}

TEST_P(ScrollLayerTest, OneWheelStepGivesAVerticalImpulseForATenthOfASecond) {
  CCScrollLayer* layer = list(kCCScrollDirectionVertical, {60, 100}, {100, 100, 100});
  // A new vertical list stands at its top, where a move towards the top would be stopped by the
  // limit. Starting from the bottom leaves 320 - 100 = 220 points of room.
  layer->setContentNodePositionYPerc(0);
  stage->mouseMove(layer, {30, 50});
  stage->driver().scroll(0, -1);
  stage->step();
  EXPECT_FLOAT_EQ(layer->getWheelSpeed(), -200);
  // Rolling away moves a vertical list towards its top.
  EXPECT_LT(layer->getContentNode()->getPositionY(), 0);
  // Starts at 1 because the step that delivered the wheel event has already used up a frame of the
  // impulse.
  int frames = 1;
  while (layer->getWheelSpeed() != 0.0f && frames < 20) {
    stage->step();
    ++frames;
  }
  // 0.1 s at 60 frames per second, give or take the float rounding of the last frame.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 7);
  EXPECT_EQ(layer->getVelocity().x, 0.0f);

  // A horizontal list (no taller than its layer) ignores the wheel.
  items.clear();
  CCScrollLayer* row = list(kCCScrollDirectionHorizontal, {100, 50}, {500, 500});
  stage->mouseMove(row, {50, 25});
  stage->driver().scroll(0, -1);
  stage->step();
  EXPECT_EQ(row->getWheelSpeed(), 0.0f);
  EXPECT_EQ(row->getContentNode()->getPositionX(), 0.0f);
}

// Items are stacked upwards from the content's lower end, so the one above the gap slides down and
// those below stay. The gap is 50 + 10 = 60 points and closes at a point per frame: about 30 after
// 30 frames, 60 after 61.
TEST_P(ScrollLayerTest, RemovingAnItemClosesTheGapInAboutOneSecond) {
  CCScrollLayer* layer = list(kCCScrollDirectionVertical, {60, 100}, {50, 50, 50, 50});
  const float firstY = items[0]->getPositionY();
  const float thirdY = items[2]->getPositionY();
  // `items` keeps its pointer to the removed node, so the checks below read just the indexes of
  // items that remain.
  layer->removeItem(1);
  EXPECT_FLOAT_EQ(layer->getContentHeight(), 170);
  EXPECT_EQ(layer->getNumberOfItems(), 3);
  stage->step(30);
  EXPECT_NEAR(items[0]->getPositionY(), firstY - 30, 1.5f);
  stage->step(31);
  // The first item now sits right above the third, as if laid out without the removed one.
  EXPECT_NEAR(items[0]->getPositionY(), firstY - 60, 1.5f);
  EXPECT_NEAR(items[2]->getPositionY(), thirdY, 0.01f);
  // A missing index changes nothing.
  layer->removeItem(7);
  EXPECT_EQ(layer->getNumberOfItems(), 3);
}

// One action object can run on one node at a time, hence a clone per item. In reverse order the
// last item starts at once and the first after 2 * 0.5 = 1 s.
TEST_P(ScrollLayerTest, ItemActionsRunAsClonesWithStaggeredDelays) {
  CCScrollLayer* layer = list(kCCScrollDirectionHorizontal, {100, 50}, {50, 50, 50});
  auto* move = cocos2d::MoveBy::create(0.1f, cocos2d::Vec2(0, 10));
  layer->makeItemsPerformActionWithDelay(0.5f, true, move);
  // 12 frames are 0.2 s: enough for the 0.1 s move of the last item, too early for the others.
  stage->step(12);
  // Reversed: the last item starts first.
  EXPECT_GT(items[2]->getPositionY(), 20 + 9.0f);
  EXPECT_FLOAT_EQ(items[0]->getPositionY(), 20);
  // Must also cancel starts that are still waiting. The first item's move would have run from 1 s
  // to 1.1 s, inside the two seconds stepped next.
  layer->makeItemsStopAllActions();
  stage->step(120);
  EXPECT_FLOAT_EQ(items[0]->getPositionY(), 20);
}

// The scroll layer and the clip node share one rectangle rule.
struct ClipCase {
  const char* what;
  cocos2d::Vec2 position;
  float parentScale;
  bool drawn;
  ScissorData rect;
};

TEST_P(ScrollLayerTest, ClipRectangleFollowsOriginScaleAndScreenEdges) {
  // Read from the director so that the right and top cases lie one point outside whatever the
  // window measures. The left and bottom cases end exactly at 0, which shows that an area merely
  // touching the edge is not drawn.
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const ClipCase cases[] = {
      {"inside", {10, 20}, 1, true, {10, 20, 100, 50}},
      {"partly left of the screen", {-30, 20}, 1, true, {0, 20, 70, 50}},
      {"partly below the screen", {10, -10}, 1, true, {10, 0, 100, 40}},
      {"scaled parent", {10, 20}, 2, true, {20, 40, 200, 100}},
      {"wholly left", {-100, 20}, 1, false, {}},
      {"wholly below", {10, -50}, 1, false, {}},
      {"beyond the right edge", {window.width + 1, 20}, 1, false, {}},
      {"beyond the top", {10, window.height + 1}, 1, false, {}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    cocos2d::Node* parent = cocos2d::Node::create();
    parent->setScale(c.parentScale);
    stage->scene()->addChild(parent);
    ClipNode* clip = ClipNode::createWithSize({100, 50});
    // Makes `position` the lower left corner, as the zero anchor does for the scroll layer;
    // otherwise the two nodes would cover different rectangles.
    clip->setIgnoreAnchorPointForPosition(true);
    clip->setPosition(c.position);
    parent->addChild(clip);
    ProbeItem* child = ProbeItem::create(10, 10);
    clip->addChild(child);
    cocos2d::Node* row[] = {ProbeItem::create(100, 50)};
    CCScrollLayer* layer = CCScrollLayer::createWithItems({100, 50}, kCCScrollDirectionHorizontal, true, 0, 1, row,
                                                          cocos2d::Vec2::ZERO, cocos2d::Size::ZERO);
    layer->setAnchorPoint(cocos2d::Vec2::ZERO);
    layer->setPosition(c.position);
    parent->addChild(layer);

    for (cocos2d::Node* node : {static_cast<cocos2d::Node*>(clip), static_cast<cocos2d::Node*>(layer)}) {
      ScissorData rect;
      ASSERT_EQ(clipRectangleOf(node, &rect), c.drawn);
      if (!c.drawn) continue;
      EXPECT_FLOAT_EQ(rect.x, c.rect.x);
      EXPECT_FLOAT_EQ(rect.y, c.rect.y);
      EXPECT_FLOAT_EQ(rect.width, c.rect.width);
      EXPECT_FLOAT_EQ(rect.height, c.rect.height);
    }
    // The probes count their visits, so one frame shows whether an empty rectangle really keeps
    // the children from being visited, beyond what clipRectangleOf() returned.
    stage->step();
    EXPECT_EQ(child->visits > 0, c.drawn) << "clip node's child";
    EXPECT_EQ(static_cast<ProbeItem*>(row[0])->visits > 0, c.drawn) << "scroll layer's item";
    parent->removeFromParent();
  }
}

TEST_P(ScrollLayerTest, EndClippingKeepsTheOuterBandWhenAsked) {
  cocos2d::Node* row[] = {ProbeItem::create(100, 50)};
  auto* layer = new CCScrollLayer();
  // Comes before the assertion, which leaves the test on failure; the pool then still frees the
  // layer.
  layer->autorelease();
  ASSERT_TRUE(layer->initWithItems({100, 50}, kCCScrollDirectionHorizontal, true, 0, 1, row, cocos2d::Vec2::ZERO,
                                   cocos2d::Size::ZERO, true));
  EXPECT_EQ(layer->getNumberOfItems(), 1);
  const ScissorData band = layer->outerScissorBand();
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  // The band keeps its width whatever the window's and is centred on it, so its x can be negative:
  // 240 - 426.25 = -186.25 for a window 480 points wide.
  EXPECT_FLOAT_EQ(band.width, 852.5f);
  EXPECT_FLOAT_EQ(band.x + band.width / 2, window.width / 2);
  EXPECT_FLOAT_EQ(band.height, window.height);
}

INSTANTIATE_TEST_SUITE_P(Frames, ScrollLayerTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

}  // namespace
