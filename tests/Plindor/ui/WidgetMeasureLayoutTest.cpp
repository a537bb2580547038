/*
 * Checks how a widget turns constraints, borders and rectangles into sizes and positions, which
 * changes mark its layout dirty, and how alignment and visibility are worked out. The tests call
 * measure() and layout() by hand and read the result from the getters or from RectProbe, which
 * keeps what the layout hooks were given. Dirty flags are only meaningful after a layout() call,
 * so those tests lay their widgets out first. The alignment test needs no widget, because
 * applyAlignment() is a static calculation on rectangles.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "plindor/ui/Widget.h"

using namespace plindor::ui;
using cocos2d::Rect;
using cocos2d::Size;
using plindortest::UiTest;

namespace {

// Records the rectangles the two layout hooks receive.
class RectProbe : public Widget {
 public:
  Rect own;
  Rect children;

 protected:
  void onLayout(const Rect& rect) override { own = rect; }
  void onLayoutChildren(const Rect& rect) override { children = rect; }
};

void expectRect(const Rect& actual, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(actual.origin.x, x);
  EXPECT_FLOAT_EQ(actual.origin.y, y);
  EXPECT_FLOAT_EQ(actual.size.width, w);
  EXPECT_FLOAT_EQ(actual.size.height, h);
}

class PlindorWidgetLayout : public UiTest {};

}  // namespace

// The first two BorderSpec values count towards the width and the last two towards the height.
// With no content, the outer size is therefore 2+2+1+1 = 6 wide and 3+3+1+1 = 8 high.
TEST_F(PlindorWidgetLayout, BordersAddUpExactlyUnderAnyConstraints) {
  CCPtr<RectProbe> w = Create<RectProbe>();
  w->setInnerBorder(BorderSpec(2, 2, 3, 3));
  w->setOuterBorder(BorderSpec(1, 1, 1, 1));
  // Neither too little room nor a negative width may shrink the borders, so each constraint must
  // give the same size.
  for (const LayoutConstraints& c : {LayoutConstraints(0, 0), LayoutConstraints(1000, 5), LayoutConstraints(-50, 7)}) {
    const Size s = w->measure(c);
    EXPECT_FLOAT_EQ(s.width, 6);
    EXPECT_FLOAT_EQ(s.height, 8);
  }
  // The three sizes nest: inner is the bare content (0), measured adds the inner border (0+2+2 =
  // 4), and outer adds the outer border as well (height 0+6+2 = 8).
  EXPECT_FLOAT_EQ(w->getMeasuredSize().width, 4);
  EXPECT_FLOAT_EQ(w->getMeasuredOuterSize().height, 8);
  EXPECT_FLOAT_EQ(w->getMeasuredInnerSize().width, 0);

  // The outer border comes off the given rectangle first: the position becomes 10+1 and 20+1, the
  // size 100-2 and 48 from 50-2.
  w->layout(Rect(10, 20, 100, 50));
  EXPECT_FLOAT_EQ(w->getPositionX(), 11);
  EXPECT_FLOAT_EQ(w->getPositionY(), 21);
  EXPECT_FLOAT_EQ(w->getContentSize().width, 98);
  EXPECT_FLOAT_EQ(w->getContentSize().height, 48);
  // Both hooks work in the widget's own space, so the position 11, 21 is gone. The children's
  // rectangle also loses the inner border: origin 2, 3 and size 98-4 by 48-6.
  expectRect(w->own, 0, 0, 98, 48);
  expectRect(w->children, 2, 3, 94, 42);
  EXPECT_FALSE(w->isLayoutDirty());
}

TEST_F(PlindorWidgetLayout, BordersWiderThanTheSpaceGoNegative) {
  CCPtr<RectProbe> w = Create<RectProbe>();
  w->setInnerBorder(BorderSpec(10, 10, 10, 10));
  w->layout(Rect(0, 0, 8, 8));
  // The size is 8-10-10 = -12 and is not clamped to zero, so a layout hook has to cope with
  // negative sizes.
  expectRect(w->children, 10, 10, -12, -12);
}

TEST_F(PlindorWidgetLayout, CollapsedMeasuresNothingAndKeepsItsStoredSize) {
  CCPtr<Widget> w = Create<Widget>();
  w->setInnerBorder(BorderSpec(5, 5, 5, 5));
  w->measure(LayoutConstraints(100, 100));
  w->setVisibility(Visibility::Collapsed);
  // Measuring while collapsed answers zero but leaves the stored size alone, which is why 5+5 = 10
  // can reappear further down without another measure().
  const Size collapsed = w->measure(LayoutConstraints(100, 100));
  EXPECT_FLOAT_EQ(collapsed.width, 0);
  EXPECT_FLOAT_EQ(collapsed.height, 0);
  EXPECT_FLOAT_EQ(w->getMeasuredSize().width, 0);
  EXPECT_FLOAT_EQ(w->getMeasuredOuterSize().width, 0);
  EXPECT_FALSE(w->isVisible());
  // Back to visible, the stored size of the last real measure is there again.
  w->setVisibility(Visibility::Visible);
  EXPECT_FLOAT_EQ(w->getMeasuredSize().width, 10);

  w->setVisibility(Visibility::Hidden);
  EXPECT_FALSE(w->isVisible());
  // Unlike a collapsed widget, a hidden one still takes up its space.
  EXPECT_FLOAT_EQ(w->measure(LayoutConstraints(0, 0)).height, 10);
  w->setVisibility(Visibility::Visible);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(PlindorWidgetLayout, WhichSettersDirtyTheLayout) {
  CCPtr<Widget> parent = Create<Widget>();
  CCPtr<Widget> child = Create<Widget>();
  parent->attachChildWidget(child);
  // Both widgets are laid out before each case. Without this, the visibility case would pass on
  // the flag that the alignment case had left behind.
  const auto clean = [&] {
    parent->layout(Rect(0, 0, 10, 10));
    child->layout(Rect(0, 0, 10, 10));
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool dirties;
  };
  // A border setter leaves the flags alone even though it changes what measure() returns. The two
  // "same" rows set the values a new widget already has. The visibility row comes last and leaves
  // the child hidden.
  const Case cases[] = {
      {"inner border", [&] { child->setInnerBorder(BorderSpec(1, 2, 3, 4)); }, false},
      {"outer border", [&] { child->setOuterBorder(BorderSpec(1, 2, 3, 4)); }, false},
      {"same alignment", [&] { child->setHorizontalAlignment(HorizontalAlignment::Default); }, false},
      {"same visibility", [&] { child->setVisibility(Visibility::Visible); }, false},
      {"alignment", [&] { child->setVerticalAlignment(VerticalAlignment::Bottom); }, true},
      {"visibility", [&] { child->setVisibility(Visibility::Hidden); }, true},
  };
  for (const Case& c : cases) {
    clean();
    c.change();
    EXPECT_EQ(child->isLayoutDirty(), c.dirties) << c.what;
    EXPECT_EQ(parent->isLayoutDirty(), c.dirties) << c.what;
  }
  // A value above 2 changes nothing but the flag.
  child->setVisibility(Visibility::Visible);
  // Going from Hidden back to Visible is a change in itself, so the flags are cleared before the
  // odd value is tried.
  clean();
  child->setVisibility(static_cast<Visibility>(3));
  EXPECT_TRUE(child->isVisible());
  EXPECT_TRUE(parent->isLayoutDirty());
}

TEST_F(PlindorWidgetLayout, InvalidateClimbsPastDirtyAncestors) {
  CCPtr<Widget> root = Create<Widget>();
  CCPtr<Widget> middle = Create<Widget>();
  CCPtr<Widget> leaf = Create<Widget>();
  root->attachChildWidget(middle);
  middle->attachChildWidget(leaf);
  root->layout(Rect(0, 0, 1, 1));
  leaf->layout(Rect(0, 0, 1, 1));
  // The middle widget was never laid out, so it is dirty already; the root must still hear.
  leaf->invalidateLayout();
  EXPECT_TRUE(middle->isLayoutDirty());
  EXPECT_TRUE(root->isLayoutDirty());
  // The depth counts the widgets above: middle and root make 2.
  EXPECT_EQ(leaf->getLayoutDepth(), 2);
  EXPECT_TRUE(leaf->isDescendantOf(root));
  // The relation is strict, so a widget is not its own descendant, and a null ancestor is answered
  // with false.
  EXPECT_FALSE(leaf->isDescendantOf(leaf));
  EXPECT_FALSE(leaf->isDescendantOf(nullptr));
  EXPECT_TRUE(root->isAncestorOf(leaf));
}

TEST(PlindorAlignment, PlacesRectanglesInTheArea) {
  const Rect area(10, 20, 100, 50);
  const Rect r(0, 0, 20, 10);
  struct HCase {
    HorizontalAlignment alignment;
    HorizontalAlignment fallback;
    float x;
    float width;
  };
  // Center gives 10+(100-20)/2 = 50 and Right gives 10+100-20 = 90, while Fill takes over the
  // area's origin and width. Default uses the fallback; if that is Default too, the rectangle
  // stays where it was, at 0.
  const HCase hcases[] = {
      {HorizontalAlignment::Default, HorizontalAlignment::Center, 50, 20},
      {HorizontalAlignment::Left, HorizontalAlignment::Center, 10, 20},
      {HorizontalAlignment::Right, HorizontalAlignment::Center, 90, 20},
      {HorizontalAlignment::Fill, HorizontalAlignment::Left, 10, 100},
      {HorizontalAlignment::Default, HorizontalAlignment::Default, 0, 20},
  };
  for (const HCase& c : hcases) {
    const Rect placed = Widget::applyAlignment(r, area, c.alignment, c.fallback);
    EXPECT_FLOAT_EQ(placed.origin.x, c.x) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(placed.size.width, c.width) << static_cast<int>(c.alignment);
    // The horizontal overload leaves the other axis alone: y stays 0 and does not move to the
    // area's 20.
    EXPECT_FLOAT_EQ(placed.origin.y, 0);
  }
  struct VCase {
    VerticalAlignment alignment;
    VerticalAlignment fallback;
    float y;
    float height;
  };
  // The y axis points up, so Bottom is the area's origin 20 and Top is 20+50-10 = 60. The value 9
  // leaves the rectangle as it was despite the fallback Top, which shows that the fallback stands
  // in for Default and not for unknown values.
  const VCase vcases[] = {
      {VerticalAlignment::Default, VerticalAlignment::Center, 40, 10},
      {VerticalAlignment::Top, VerticalAlignment::Center, 60, 10},
      {VerticalAlignment::Bottom, VerticalAlignment::Center, 20, 10},
      {VerticalAlignment::Fill, VerticalAlignment::Top, 20, 50},
      {static_cast<VerticalAlignment>(9), VerticalAlignment::Top, 0, 10},
  };
  for (const VCase& c : vcases) {
    const Rect placed = Widget::applyAlignment(r, area, c.alignment, c.fallback);
    EXPECT_FLOAT_EQ(placed.origin.y, c.y) << static_cast<int>(c.alignment);
    EXPECT_FLOAT_EQ(placed.size.height, c.height) << static_cast<int>(c.alignment);
  }
}

TEST_F(PlindorWidgetLayout, VisibilityInTheAncestorsMapsThroughNodes) {
  CCPtr<Widget> root = Create<Widget>();
  // With no parent there is nothing to be visible in, so the answer is false, although the widget
  // itself accepts even a rectangle far outside.
  EXPECT_FALSE(root->isVisibleInParents());
  EXPECT_TRUE(root->isVisibleRect(Rect(-1000, -1000, 1, 1)));

  // A parent that only sees its own area: the child's rectangle must arrive in its space.
  class Window : public Widget {
   public:
    // Mutable, so that the const override can record its argument.
    mutable Rect asked;
    bool isVisibleRect(const Rect& rect) const override {
      asked = rect;
      return rect.origin.x >= 200 && rect.getMaxX() <= 300;
    }
  };
  CCPtr<Window> window = Create<Window>();
  // A plain node between the two widgets, whose offset must be part of the mapping. addChild()
  // retains it, so the autoreleased pointer stays valid.
  cocos2d::Node* inner = cocos2d::Node::create();
  inner->setPosition(30, 5);
  window->addChild(inner);
  CCPtr<Widget> child = Create<Widget>();
  window->attachChildWidgetOn(child, inner);
  window->layout(Rect(200, 200, 100, 100));
  child->layout(Rect(10, 10, 20, 20));
  EXPECT_TRUE(child->isVisibleInParents());
  // The child's 10, 10 plus the node's 30, 5 plus the window's 200, 200 gives 240, 215.
  expectRect(window->asked, 240, 215, 20, 20);
  // Now the left edge is 60+30+200 = 290 and the right edge 310, beyond the window's limit of 300.
  child->layout(Rect(60, 10, 20, 20));
  EXPECT_FALSE(child->isVisibleInParents());
}
