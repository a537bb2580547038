/*
 * Checks how a scroll layer turns the length of its content into a scroll range, and how the
 * offset, the focus and the cursor keys act on each other. Measuring fixes the range, setting an
 * offset moves a target, and the displayed offset then follows that target frame by frame. The
 * first tests call measure, layout and update by hand on a bare layer. The focus tests host a list
 * in a running scene, where stepping the driver does that work.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "UiFixture.h"
#include "plindor/ui/Command.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/widgets/ScrollLayerWidget.h"

namespace plindortest {
namespace {

using cocos2d::Rect;
using cocos2d::Size;
using plindor::ui::Command;
using plindor::ui::LayoutConstraints;
using plindor::ui::LinearLayoutWidget;
using plindor::ui::Orientation;
using plindor::ui::ScrollLayerWidget;
using Key = cocos2d::EventKeyboard::KeyCode;

CCPtr<ScrollLayerWidget> scrollOver(plindor::ui::Widget* content) {
  CCPtr<ScrollLayerWidget> scroll = Create<ScrollLayerWidget>();
  scroll->setContent(content);
  return scroll;
}

// The content's top and bottom edges in the scroll layer's coordinates.
float contentTop(ScrollLayerWidget& s) {
  // The content sits inside the container, so its own rect must be shifted by the container's
  // position to get layer coordinates.
  return s.getContainer()->getPositionY() + s.getContent()->getLayoutRect().getMaxY();
}
float contentBottom(ScrollLayerWidget& s) {
  return s.getContainer()->getPositionY() + s.getContent()->getLayoutRect().getMinY();
}

class PlindorScrollLayer : public UiTest {};

TEST_F(PlindorScrollLayer, LongContentIsCutToTheConstraintsAndScrollsItsWholeLength) {
  CCPtr<ScrollLayerWidget> scroll = scrollOver(box(100, 500));
  EXPECT_EQ(scroll->measure(LayoutConstraints(100, 200)), Size(100, 200));
  // The range is content length less visible length, 500 - 200 = 300, and is known after
  // measuring, before any layout.
  EXPECT_EQ(scroll->getMaxScrollOffset(), 300.0f);
  scroll->layout(Rect(0, 0, 100, 200));
  EXPECT_EQ(scroll->getScissor()->getContentSize(), Size(100, 200));
  EXPECT_EQ(contentTop(*scroll), 200.0f);

  scroll->setScrollOffset(1000);
  EXPECT_EQ(scroll->getScrollOffset(), 300.0f);
  // Setting the offset moves only the target, so frames must pass before the content is seen at
  // its end.
  for (int frame = 0; frame < 120; ++frame) scroll->update(1.0f / 60);
  EXPECT_EQ(scroll->getDisplayedScrollOffset(), 300.0f);
  EXPECT_EQ(contentBottom(*scroll), 0.0f);
}

TEST_F(PlindorScrollLayer, ContentThatFitsDoesNotScroll) {
  CCPtr<ScrollLayerWidget> scroll = scrollOver(box(100, 150));
  // Shorter content is not stretched: the layer takes its 150 points, not the 200 on offer.
  EXPECT_EQ(scroll->measure(LayoutConstraints(100, 200)), Size(100, 150));
  EXPECT_EQ(scroll->getMaxScrollOffset(), 0.0f);
  scroll->setScrollOffset(50);
  EXPECT_EQ(scroll->getScrollOffset(), 0.0f);
}

TEST_F(PlindorScrollLayer, ScrollByClampsAndSaysWhetherItMoved) {
  CCPtr<ScrollLayerWidget> scroll = scrollOver(box(100, 500));
  scroll->measure(LayoutConstraints(100, 200));
  EXPECT_FALSE(scroll->scrollBy(-10));
  EXPECT_EQ(scroll->getScrollOffset(), 0.0f);
  scroll->setScrollOffset(290);
  // 290 + 30 is clamped to 300, but the offset still moved by 10, so the answer is true. The next
  // call starts at the end and moves nothing.
  EXPECT_TRUE(scroll->scrollBy(30));
  EXPECT_EQ(scroll->getScrollOffset(), 300.0f);
  EXPECT_FALSE(scroll->scrollBy(30));
}

TEST_F(PlindorScrollLayer, TheDisplayedOffsetFollowsATenthAFrameThenJumps) {
  CCPtr<ScrollLayerWidget> scroll = scrollOver(box(100, 500));
  scroll->measure(LayoutConstraints(100, 200));
  scroll->layout(Rect(0, 0, 100, 200));
  scroll->setScrollOffset(100);
  // Each frame closes a tenth of the remaining distance: 0 + 10 = 10, 10 + 9 = 19, 19 + 8.1 =
  // 27.1, 27.1 + 7.29 = 34.39.
  const float expected[] = {10.0f, 19.0f, 27.1f, 34.39f};
  for (float e : expected) {
    scroll->update(1.0f / 60);
    EXPECT_NEAR(scroll->getDisplayedScrollOffset(), e, 1e-3f);
  }
  int frames = 0;
  // A pure tenth of the rest would never land exactly on 100, so the loop waits for the final
  // jump; the cap of 200 frames ends it if none comes.
  while (scroll->getDisplayedScrollOffset() != 100.0f && frames < 200) {
    const float before = scroll->getDisplayedScrollOffset();
    scroll->update(1.0f / 60);
    ++frames;
    if (scroll->getDisplayedScrollOffset() == 100.0f) {
      EXPECT_LT(100.0f - before, 1.0f);
    }
  }
  EXPECT_EQ(scroll->getDisplayedScrollOffset(), 100.0f);
  // Scrolling raises the container: it lies at -300 for offset 0 and reaches 0 at the far end.
  EXPECT_EQ(scroll->getContainer()->getPositionY(), 100.0f - 300.0f);
}

TEST_F(PlindorScrollLayer, ALinearContentGivesItsOrientation) {
  CCPtr<LinearLayoutWidget> row = Create<LinearLayoutWidget>();
  row->setOrientation(Orientation::Horizontal);
  CCPtr<ScrollLayerWidget> scroll = scrollOver(row.get());
  EXPECT_EQ(scroll->getOrientation(), Orientation::Horizontal);
  EXPECT_EQ(row->getParent(), scroll->getContainer());
}

// Eight 50-point items in the 480 x 320 window: 400 points of content, 80 to scroll.
class PlindorScrollFocus : public UiTest {
 protected:
  PlindorScrollFocus() {
    list = Create<LinearLayoutWidget>();
    list->setGap(0);
    for (int i = 0; i < 8; ++i) list->addItem(box(100, 50, true).get());
    scroll = scrollOver(list.get());
    host(scroll.get());
    list->getItem(0)->requestFocus();
    driver.step(1);
  }

  CCPtr<LinearLayoutWidget> list;
  CCPtr<ScrollLayerWidget> scroll;
};

TEST_F(PlindorScrollFocus, CursorDownMovesTheFocusThenScrollsThenGivesUp) {
  ASSERT_EQ(scroll->getMaxScrollOffset(), 80.0f);
  ASSERT_EQ(list->findFocus(), list->getItem(0));
  press(Key::KEY_DOWN_ARROW);
  EXPECT_EQ(list->findFocus(), list->getItem(1));
  // The second item spans 50..100 and is in full view, so the focus can move without scrolling.
  EXPECT_EQ(scroll->getScrollOffset(), 0.0f);
  // An item still below the window cannot take the focus yet: those presses scroll instead.
  for (int i = 0; i < 20 && list->findFocus() != list->getItem(7); ++i) {
    press(Key::KEY_DOWN_ARROW);
    // Thirty frames let the displayed offset catch up, so that the next press finds the newly
    // revealed item in the window.
    driver.step(30);
  }
  ASSERT_EQ(list->findFocus(), list->getItem(7));
  driver.step(120);
  EXPECT_EQ(scroll->getScrollOffset(), 80.0f);
  // With the last item focused and the offset at its end nothing is left to do, and the command is
  // handed back for others to use.
  EXPECT_EQ(scroll->sendCommand(Command::CMD_CURSOR_DOWN), Command::NotHandled);
  scroll->setScrollOffset(40);
  driver.step(120);
  // At offset 40 the window shows 40..360, so the last item at 350..400 is partly visible and
  // keeps the focus.
  ASSERT_EQ(list->findFocus(), list->getItem(7));
  press(Key::KEY_DOWN_ARROW);
  // With no further item to go to, one press scrolls by 20: 40 + 20 = 60.
  EXPECT_EQ(scroll->getScrollOffset(), 60.0f);
}

TEST_F(PlindorScrollFocus, ANewFocusBelowTheBottomMovesTheTargetByItsOverhangAndTheMargin) {
  // The seventh item spans 300..350 from the top: its bottom 30 below the window's, its top inside.
  list->getItem(6)->requestFocus();
  scroll->scrollTo(list->getItem(6));
  // An overhang of 350 - 320 = 30 plus a margin of 10.
  EXPECT_EQ(scroll->getScrollOffset(), 40.0f);
}

TEST_F(PlindorScrollFocus, AFocusScrolledOutOfViewIsDroppedNextFrame) {
  ASSERT_EQ(list->findFocus(), list->getItem(0));
  // At offset 80 the window starts below the first item, which spans 0..50.
  scroll->setScrollOffset(80);
  driver.step(120);
  EXPECT_EQ(list->getItem(0)->getFocusState(), plindor::ui::FocusState::Unfocused);
  // The dropped item is still remembered as the last focus.
  EXPECT_EQ(list->getLastFocus(), list->getItem(0));
}

}  // namespace
}  // namespace plindortest
