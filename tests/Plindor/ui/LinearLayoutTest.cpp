/*
 * Pins down how LinearLayoutWidget measures, places and looks up its items and how focus moves
 * among them. Along the axis the item sizes and gaps add up; across it the largest item counts.
 * Positions use cocos2d coordinates with y growing upward, so the first item of a column has the
 * highest y. The tests that check positions measure first and then lay out, and the focus test
 * runs in a hosted scene because it is driven by key presses.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "UiFixture.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"

using namespace plindor::ui;
using cocos2d::EventKeyboard;
using cocos2d::Rect;
using cocos2d::Size;
using plindortest::box;
using plindortest::rectIs;
using plindortest::UiTest;

namespace {

class PlindorLinearLayout : public UiTest {
 protected:
  CCPtr<LinearLayoutWidget> make(Orientation orientation) {
    CCPtr<LinearLayoutWidget> layout = Create<LinearLayoutWidget>();
    layout->setOrientation(orientation);
    return layout;
  }
};

}  // namespace

TEST_F(PlindorLinearLayout, AnEmptyLayoutMeasuresNothing) {
  for (Orientation o : {Orientation::Vertical, Orientation::Horizontal}) {
    const Size s = make(o)->measure(LayoutConstraints(100, 100));
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.height, 0);
  }
}

TEST_F(PlindorLinearLayout, ARowStacksItemsWithGapsFromTheTop) {
  CCPtr<LinearLayoutWidget> row = make(Orientation::Horizontal);
  CCPtr<FrameWidget> a = box(10, 5);
  CCPtr<FrameWidget> b = box(20, 8);
  row->addItem(a);
  row->addItem(b);
  const Size s = row->measure(LayoutConstraints(100, 20));
  // 10 + 20 plus the default gap of 2 make 32; the height is that of the taller item.
  EXPECT_EQ(s.width, 32);
  EXPECT_EQ(s.height, 8);
  row->layout(Rect(0, 0, 100, 20));
  // Items sit at the top of the 20-high row, so y is 20 - 5 = 15 here and 20 - 8 = 12 for the
  // second. The second starts at 10 + 2 = 12.
  EXPECT_TRUE(rectIs(a->getLayoutRect(), 0, 15, 10, 5));
  EXPECT_TRUE(rectIs(b->getLayoutRect(), 12, 12, 20, 8));

  // An item's own alignment wins; Default falls back to the layout's child alignment.
  a->setVerticalAlignment(VerticalAlignment::Fill);
  row->setChildVerticalAlgignment(VerticalAlignment::Bottom);
  row->measure(LayoutConstraints(100, 20));
  row->layout(Rect(0, 0, 100, 20));
  EXPECT_TRUE(rectIs(a->getLayoutRect(), 0, 0, 10, 20));
  EXPECT_TRUE(rectIs(b->getLayoutRect(), 12, 0, 20, 8));
}

TEST_F(PlindorLinearLayout, AColumnRunsTopDown) {
  CCPtr<LinearLayoutWidget> column = make(Orientation::Vertical);
  CCPtr<FrameWidget> a = box(10, 5);
  CCPtr<FrameWidget> b = box(20, 8);
  b->setHorizontalAlignment(HorizontalAlignment::Right);
  column->addItem(a);
  column->addItem(b);
  column->setGap(4);
  const Size s = column->measure(LayoutConstraints(0, 0));
  // The constraints of 0 do not limit the result: the widest item gives 20, and 5 + 4 + 8 = 17.
  EXPECT_EQ(s.width, 20);
  EXPECT_EQ(s.height, 17);
  column->layout(Rect(0, 0, 50, 30));
  // Counted down from the top: 30 - 5 = 25, then 25 - 4 - 8 = 13. Right alignment puts the second
  // item at 50 - 20 = 30, while the first stays at the left edge.
  EXPECT_TRUE(rectIs(a->getLayoutRect(), 0, 25, 10, 5));
  EXPECT_TRUE(rectIs(b->getLayoutRect(), 30, 13, 20, 8));
}

TEST_F(PlindorLinearLayout, ACollapsedItemKeepsItsGapsInTheMeasureOnly) {
  CCPtr<LinearLayoutWidget> row = make(Orientation::Horizontal);
  CCPtr<FrameWidget> a = box(10, 5);
  CCPtr<FrameWidget> b = box(20, 8);
  CCPtr<FrameWidget> c = box(30, 6);
  for (Widget* w : {a.get(), b.get(), c.get()}) row->addItem(w);
  b->setVisibility(Visibility::Collapsed);
  EXPECT_EQ(row->measure(LayoutConstraints(100, 20)).width, 10 + 2 + 0 + 2 + 30);
  row->layout(Rect(0, 0, 100, 20));
  // The layout skips the collapsed item together with its gap, so the third starts at 10 + 2 = 12,
  // not at the 14 that the measure would suggest. Its y is 20 - 6 = 14.
  EXPECT_TRUE(rectIs(c->getLayoutRect(), 12, 14, 30, 6));
}

TEST_F(PlindorLinearLayout, ItemsAreLookedUpSafely) {
  CCPtr<LinearLayoutWidget> column = make(Orientation::Vertical);
  CCPtr<FrameWidget> a = box(1, 1);
  CCPtr<FrameWidget> b = box(1, 1);
  column->addItem(a);
  column->addItem(b);
  // An index below zero or one past the end gives null, and looking up null gives -1, so callers
  // need no range check of their own.
  EXPECT_EQ(column->getItem(-1), nullptr);
  EXPECT_EQ(column->getItem(2), nullptr);
  EXPECT_EQ(column->getItem(1), b.get());
  EXPECT_EQ(column->getItemIndex(nullptr), -1);
  EXPECT_EQ(column->getItemIndex(b), 1);

  // An item added again stays once: its node already has a parent.
  column->addItem(a);
  EXPECT_EQ(column->getItems().size(), 2u);
  EXPECT_EQ(a->getParent(), column.get());

  // Removal clears both the parent node and the parent widget. The item lives on through the
  // test's own pointer.
  column->removeItem(b);
  EXPECT_EQ(column->getItems().size(), 1u);
  EXPECT_EQ(b->getParentWidget(), nullptr);
  EXPECT_EQ(b->getParent(), nullptr);
  CCPtr<FrameWidget> stranger = box(1, 1);
  // Removing a widget that is not an item leaves the list as it is.
  column->removeItem(stranger);
  EXPECT_EQ(column->getItems().size(), 1u);
}

TEST_F(PlindorLinearLayout, GapDirtiesOnlyWhenItChangesAndCycleNever) {
  CCPtr<LinearLayoutWidget> column = make(Orientation::Vertical);
  column->layout(Rect(0, 0, 1, 1));
  // 2 is already the default gap, so this changes nothing. Cycling concerns only focus movement
  // and moves no item, so it needs no new layout either.
  column->setGap(2.0f);
  column->setCycle(true);
  EXPECT_FALSE(column->isLayoutDirty());
  column->setGap(3.0f);
  EXPECT_TRUE(column->isLayoutDirty());
  column->layout(Rect(0, 0, 1, 1));
  column->setOrientation(Orientation::Horizontal);
  EXPECT_TRUE(column->isLayoutDirty());
}

TEST_F(PlindorLinearLayout, FocusMovesAlongTheAxisAndCyclesOnRequest) {
  CCPtr<LinearLayoutWidget> column = make(Orientation::Vertical);
  CCPtr<FrameWidget> items[] = {box(40, 10, true), box(40, 10, true), box(40, 10, true)};
  for (const auto& item : items) column->addItem(item);
  // Hosting the column also gives focus to its first focusable item, from which the key presses
  // below start.
  host(column);
  EXPECT_EQ(column->findFocus(), items[0].get());

  const auto down = EventKeyboard::KeyCode::KEY_DOWN_ARROW;
  press(down);
  press(down);
  EXPECT_EQ(column->findFocus(), items[2].get());
  // Down from the third finds nothing here; with cycle it wraps to the first.
  EXPECT_EQ(column->findNextFocus(items[2], FocusDirection::Down), nullptr);
  // Without cycling, a press at the end leaves the focus where it is and does not clear it.
  press(down);
  EXPECT_EQ(column->findFocus(), items[2].get());
  column->setCycle(true);
  press(down);
  EXPECT_EQ(column->findFocus(), items[0].get());
  press(EventKeyboard::KeyCode::KEY_UP_ARROW);
  EXPECT_EQ(column->findFocus(), items[2].get());

  // Across the axis: nothing from an item, the first that takes focus from outside.
  EXPECT_EQ(column->findNextFocus(items[1], FocusDirection::Right), nullptr);
  // With the first item out of the running, a search from outside has to skip it and settle on the
  // second.
  items[0]->setFocusable(false);
  EXPECT_EQ(column->findNextFocus(nullptr, FocusDirection::Right), items[1].get());
  // Entering upward lands on the last item.
  EXPECT_EQ(column->findNextFocus(nullptr, FocusDirection::Up), items[2].get());
  // Both searches agree with the focus results above: the last item is still focusable, and the
  // first one that can be selected is now the second.
  EXPECT_EQ(column->findLastSelectableItem(), items[2].get());
  EXPECT_EQ(column->findFirstSelectableItem(), items[1].get());
}
