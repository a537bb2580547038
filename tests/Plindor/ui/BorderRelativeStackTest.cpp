/*
 * Checks where three layout widgets place their children and which child they offer for focus. A
 * test builds small boxes of known size, measures the layout, lays it out in a rectangle and
 * compares the resulting positions. The y axis points up, so a child at the top has the larger y.
 * Focus is tested by asking the layout for the next widget and, in a hosted tree, by pressing
 * arrow keys. The dirty flag shows whether a change really asked for a new layout.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "UiFixture.h"
#include "plindor/ui/layout/BorderLayoutWidget.h"
#include "plindor/ui/layout/RelativeLayoutWidget.h"
#include "plindor/ui/layout/StackLayoutWidget.h"

using namespace plindor::ui;
using cocos2d::EventKeyboard;
using cocos2d::Rect;
using cocos2d::Size;
using cocos2d::Vec2;
using plindortest::box;
using plindortest::rectIs;
using plindortest::UiTest;

namespace {
// The fixtures add nothing of their own; separate types give each layout its own group of tests.
class PlindorBorderLayout : public UiTest {};
class PlindorRelativeLayout : public UiTest {};
class PlindorStackLayout : public UiTest {};
}  // namespace

TEST_F(PlindorBorderLayout, ACentreAloneFillsTheRectangle) {
  CCPtr<BorderLayoutWidget> border = Create<BorderLayoutWidget>();
  CCPtr<FrameWidget> center = box(40, 30);
  border->setCenterWidget(center);
  // Zero constraints do not squeeze the result: the layout still reports the full 40 by 30 of its
  // child.
  const Size s = border->measure(LayoutConstraints(0, 0));
  EXPECT_EQ(s.width, 40);
  EXPECT_EQ(s.height, 30);
  border->layout(Rect(0, 0, 100, 80));
  EXPECT_TRUE(rectIs(center->getLayoutRect(), 0, 0, 100, 80));
}

TEST_F(PlindorBorderLayout, BordersTakeTheirSizeAndTheCornersStayEmpty) {
  CCPtr<BorderLayoutWidget> border = Create<BorderLayoutWidget>();
  CCPtr<FrameWidget> left = box(10, 50);
  CCPtr<FrameWidget> top = box(30, 5);
  CCPtr<FrameWidget> center = box(20, 20);
  border->setLeftWidget(left);
  border->setTopWidget(top);
  border->setCenterWidget(center);
  const Size s = border->measure(LayoutConstraints(0, 0));
  // The width is the left column plus the wider of top and centre, 10 + 30 = 40. The height is the
  // top band plus the taller of left and centre, 5 + 50 = 55.
  EXPECT_EQ(s.width, 40);
  EXPECT_EQ(s.height, 55);
  border->layout(Rect(0, 0, 100, 80));
  // The column takes 10 from the width and the band 5 from the height, which leaves 90 by 75 for
  // the centre.
  EXPECT_TRUE(rectIs(center->getLayoutRect(), 10, 0, 90, 75));
  // Unless told to fill, a border widget keeps its size and is centred in its free direction: (75
  // - 50) / 2 = 12.5 for the left one and 10 + (90 - 30) / 2 = 40 for the top one.
  EXPECT_TRUE(rectIs(left->getLayoutRect(), 0, 12.5f, 10, 50));
  EXPECT_TRUE(rectIs(top->getLayoutRect(), 40, 75, 30, 5));

  // Fill along the free direction stretches over the band or column.
  top->setHorizontalAlignment(HorizontalAlignment::Fill);
  left->setVerticalAlignment(VerticalAlignment::Fill);
  border->measure(LayoutConstraints(0, 0));
  border->layout(Rect(0, 0, 100, 80));
  // The band starts at x = 10, beside the left column and not above it, so even a filling top
  // widget leaves the corner empty.
  EXPECT_TRUE(rectIs(top->getLayoutRect(), 10, 75, 90, 5));
  EXPECT_TRUE(rectIs(left->getLayoutRect(), 0, 0, 10, 75));

  // Replacing a place detaches the old widget; the same widget again changes nothing.
  border->layout(Rect(0, 0, 100, 80));
  // The layout just before has cleared the dirty flag, so the flag now tells whether setting the
  // same widget counted as a change.
  border->setTopWidget(top);
  EXPECT_FALSE(border->isLayoutDirty());
  border->setTopWidget(nullptr);
  EXPECT_EQ(top->getParent(), nullptr);
  EXPECT_EQ(top->getParentWidget(), nullptr);
  EXPECT_TRUE(border->isLayoutDirty());
}

TEST_F(PlindorBorderLayout, FocusMovesBetweenPlaces) {
  CCPtr<BorderLayoutWidget> border = Create<BorderLayoutWidget>();
  CCPtr<FrameWidget> center = box(20, 20, true);
  CCPtr<FrameWidget> right = box(10, 10, true);
  border->setCenterWidget(center);
  border->setRightWidget(right);
  host(border);
  right->requestFocus();
  ASSERT_EQ(border->findFocus(), right.get());
  press(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
  EXPECT_EQ(border->findFocus(), center.get());
  // There is no left place, so a second press finds nothing and the focus stays where it is.
  press(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
  EXPECT_EQ(border->findFocus(), center.get());
  EXPECT_EQ(border->findNextFocus(center, FocusDirection::Left), nullptr);
  press(EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
  EXPECT_EQ(border->findFocus(), right.get());
}

// Coming from outside, with no current widget, travel upwards enters at the bottom and travel
// downwards at the top. Travel to the left would enter at the right, but that place is empty and
// the centre stands in for it.
TEST_F(PlindorBorderLayout, EnteringPicksByTheDirectionOfTravel) {
  CCPtr<BorderLayoutWidget> border = Create<BorderLayoutWidget>();
  // These boxes are not made focusable, yet they are offered all the same. Whether a place can
  // take the focus is left to the caller.
  CCPtr<FrameWidget> center = box(1, 1);
  CCPtr<FrameWidget> bottom = box(1, 1);
  CCPtr<FrameWidget> top = box(1, 1);
  border->setCenterWidget(center);
  border->setBottomWidget(bottom);
  border->setTopWidget(top);
  EXPECT_EQ(border->findNextFocus(nullptr, FocusDirection::Up), bottom.get());
  EXPECT_EQ(border->findNextFocus(nullptr, FocusDirection::Down), top.get());
  EXPECT_EQ(border->findNextFocus(nullptr, FocusDirection::Left), center.get());
  EXPECT_EQ(border->findNextFocus(nullptr, FocusDirection::None), center.get());
  EXPECT_EQ(border->findNextFocus(bottom, FocusDirection::Up), center.get());
  EXPECT_EQ(border->findNextFocus(center, FocusDirection::Up), top.get());
  EXPECT_EQ(border->findNextFocus(top, FocusDirection::Up), nullptr);
  // Without a direction there is no neighbour to go to, unlike the entry case above, where the
  // centre is the answer.
  EXPECT_EQ(border->findNextFocus(center, FocusDirection::None), nullptr);
}

TEST_F(PlindorRelativeLayout, AttachmentsPlaceChildrenInTheRectangle) {
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    Size child;
    Rect expected;
  };
  // A 10 by 10 child centred in 100 by 50 lands at ((100 - 10) / 2, (50 - 10) / 2) = (45, 20). At
  // the top right it lands at (90, 40).
  const Case cases[] = {
      {HorizontalAlignment::Center, VerticalAlignment::Center, Size(10, 10), Rect(45, 20, 10, 10)},
      {HorizontalAlignment::Right, VerticalAlignment::Top, Size(10, 10), Rect(90, 40, 10, 10)},
      {HorizontalAlignment::Left, VerticalAlignment::Bottom, Size(10, 10), Rect(0, 0, 10, 10)},
      {HorizontalAlignment::Fill, VerticalAlignment::Fill, Size(10, 10), Rect(0, 0, 100, 50)},
      // Filling never shrinks a larger child.
      {HorizontalAlignment::Fill, VerticalAlignment::Bottom, Size(200, 10), Rect(0, 0, 200, 10)},
  };
  for (const Case& c : cases) {
    CCPtr<RelativeLayoutWidget> relative = Create<RelativeLayoutWidget>();
    CCPtr<FrameWidget> child = box(c.child.width, c.child.height);
    relative->add(child, c.horizontal, c.vertical);
    const Size s = relative->measure(LayoutConstraints(100, 50));
    // The measured width is the child's own, even when its 200 exceed the constraint of 100.
    EXPECT_EQ(s.width, c.child.width);
    relative->layout(Rect(0, 0, 100, 50));
    EXPECT_TRUE(rectIs(child->getLayoutRect(), c.expected.origin.x, c.expected.origin.y, c.expected.size.width,
                       c.expected.size.height))
        << static_cast<int>(c.horizontal) << "/" << static_cast<int>(c.vertical);
  }
}

TEST_F(PlindorRelativeLayout, PointsAndRemoval) {
  CCPtr<RelativeLayoutWidget> relative = Create<RelativeLayoutWidget>();
  CCPtr<FrameWidget> pinned = box(10, 10);
  CCPtr<FrameWidget> offset = box(20, 10);
  relative->add(pinned, Vec2(0.5f, 0.5f));
  // The first point is a fraction of the child and the second a fraction of the layout. The
  // child's lower right corner meets the layout's centre (50, 25), so a 20 by 10 box starts at (50
  // - 20, 25) = (30, 25).
  relative->add(offset, Vec2(1, 0), Vec2(0.5f, 0.5f));
  const Size s = relative->measure(LayoutConstraints(0, 0));
  // Children may overlap, so the size is the largest width and height among them and not a sum.
  EXPECT_EQ(s.width, 20);
  EXPECT_EQ(s.height, 10);
  relative->layout(Rect(0, 0, 100, 50));
  EXPECT_TRUE(rectIs(pinned->getLayoutRect(), 45, 20, 10, 10));
  EXPECT_TRUE(rectIs(offset->getLayoutRect(), 30, 25, 20, 10));

  relative->remove(pinned);
  EXPECT_EQ(pinned->getParent(), nullptr);
  EXPECT_EQ(relative->getAttachments().size(), 1u);
  relative->layout(Rect(0, 0, 100, 50));
  // The child is already gone, so removing it again must not mark the fresh layout as dirty.
  relative->remove(pinned);
  EXPECT_FALSE(relative->isLayoutDirty());
}

TEST_F(PlindorStackLayout, ItemsShareOneRectangleAndTheTopmostTakesFocus) {
  CCPtr<StackLayoutWidget> stack = Create<StackLayoutWidget>();
  CCPtr<FrameWidget> low = box(10, 40, true);
  CCPtr<FrameWidget> high = box(30, 20, true);
  CCPtr<FrameWidget> plain = box(5, 5);
  stack->addItem(low);
  stack->addItem(high);
  stack->addItem(plain);
  // The stack is as wide as its widest item, 30, and as high as its tallest, 40. Each item then
  // gets that whole rectangle, whatever its own size.
  const Size s = stack->measure(LayoutConstraints(0, 0));
  EXPECT_EQ(s.width, 30);
  EXPECT_EQ(s.height, 40);
  host(stack);
  EXPECT_TRUE(rectIs(low->getLayoutRect(), 0, 0, 30, 40));
  EXPECT_TRUE(rectIs(high->getLayoutRect(), 0, 0, 30, 40));
  // The last item lies on top but is not focusable, so the focus goes to the next one below it.
  EXPECT_EQ(stack->findFocus(), high.get());
  EXPECT_EQ(stack->findNextFocus(low, FocusDirection::Down), high.get());
}
