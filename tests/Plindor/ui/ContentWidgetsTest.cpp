/*
 * Exercises widgets that hold a single content or a plain colour: how borders add to the measure
 * and shrink the content's area, how focus enters the content, how a frame combines its size with
 * its minimum, how a button answers the action command and how a colour area updates its cocos2d
 * layer. Two probes expose what the base classes hand to their overrides, one keeping the last
 * constraints and the other logging content changes. Only the button test needs a running scene,
 * since it works through focus and key presses.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "2d/LayerColor.h"
#include "LayoutTestSupport.h"
#include "UiFixture.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/widgets/ButtonWidget.h"
#include "plindor/ui/widgets/ColorAreaWidget.h"
#include "plindor/ui/widgets/ContentWidget.h"
#include "plindor/ui/widgets/FrameWidget.h"

using namespace plindor::ui;
using cocos2d::EventKeyboard;
using cocos2d::Rect;
using cocos2d::Size;
using plindortest::box;
using plindortest::rectIs;
using plindortest::UiTest;

namespace {

// Remembers the constraints it was measured with and the content changes it was told of.
class ConstraintProbe : public Widget {
 public:
  LayoutConstraints last;

 protected:
  // The answer is 30 x 10 whatever is offered, so the size a parent reports shows the parent's own
  // arithmetic.
  Size onMeasure(const LayoutConstraints& c) override {
    last = c;
    return Size(30, 10);
  }
};

class ChangeProbe : public ContentWidget {
 public:
  std::vector<std::pair<Widget*, Widget*>> changes;

 protected:
  // The pairs hold bare pointers, so the log keeps no widget alive; the test holds its own
  // reference to what it compares.
  void onContentChanged(Widget* previous, Widget* current) override { changes.emplace_back(previous, current); }
};

class PlindorContentWidgets : public UiTest {};

}  // namespace

TEST_F(PlindorContentWidgets, AContentWidgetPassesThroughToItsContent) {
  CCPtr<ChangeProbe> holder = Create<ChangeProbe>();
  holder->setInnerBorder(BorderSpec(1, 1, 2, 2));
  holder->setOuterBorder(BorderSpec(3, 3, 0, 0));
  // Both borders count even without content: 1 + 1 from the inner and 3 + 3 from the outer make 8.
  EXPECT_EQ(holder->measure(LayoutConstraints(50, 50)).width, 8);
  EXPECT_EQ(holder->findNextFocus(nullptr, FocusDirection::Down), nullptr);

  CCPtr<FrameWidget> inner = box(10, 10);
  holder->setContent(inner);
  // Setting the same content again is no change, so the log must still hold one entry.
  holder->setContent(inner);
  ASSERT_EQ(holder->changes.size(), 1u);
  EXPECT_EQ(holder->measure(LayoutConstraints(50, 50)).width, 18);
  holder->layout(Rect(0, 0, 40, 30));
  // The width is 40 - 8 = 32 and the height 30 - 2 - 2 = 26. The origin (1, 2) is the inner border
  // alone; the outer border takes away from the size but does not show up in the content's offset.
  EXPECT_TRUE(rectIs(inner->getLayoutRect(), 1, 2, 32, 26));
  // Focus enters the content only when the content can catch it.
  EXPECT_EQ(holder->findNextFocus(nullptr, FocusDirection::Down), nullptr);
  inner->setFocusable(true);
  EXPECT_EQ(holder->findNextFocus(nullptr, FocusDirection::Down), inner.get());

  holder->setContent(nullptr);
  ASSERT_EQ(holder->changes.size(), 2u);
  EXPECT_EQ(holder->changes[1].first, inner.get());
  EXPECT_EQ(holder->changes[1].second, nullptr);
  EXPECT_EQ(inner->getParent(), nullptr);
}

TEST_F(PlindorContentWidgets, AFrameWidensItsConstraintsAndKeepsItsMinimum) {
  CCPtr<FrameWidget> frame = Create<FrameWidget>();
  CCPtr<ConstraintProbe> inner = Create<ConstraintProbe>();
  frame->setContent(inner);
  frame->setMinSize(Size(100, 40));
  Size s = frame->measure(LayoutConstraints(0, 0));
  // The content's 30 x 10 is below the minimum on both axes, so 100 x 40 comes back, even though
  // the constraints offer nothing.
  EXPECT_EQ(s.width, 100);
  EXPECT_EQ(s.height, 40);

  frame->setMinSize(Size(0, 0));
  frame->setSize(Size(200, 50));
  frame->setInnerBorder(BorderSpec(5, 5, 4, 4));
  s = frame->measure(LayoutConstraints(50, 50));
  // The frame's own width of 200 replaces the offered 50, and the border comes off before the
  // content is asked: 200 - 5 - 5 = 190 and 50 - 4 - 4 = 42.
  EXPECT_EQ(inner->last.width, 190);
  EXPECT_EQ(inner->last.height, 42);
  // The size widens the offer; the frame still measures as its content plus the border.
  EXPECT_EQ(s.width, 40);
  EXPECT_EQ(s.height, 18);

  // A layout pass clears the dirty flag, which makes the next two setters readable: the size it
  // already has leaves the flag clear, a different minimum raises it.
  frame->layout(Rect(0, 0, 1, 1));
  frame->setSize(Size(200, 50));
  EXPECT_FALSE(frame->isLayoutDirty());
  frame->setMinSize(Size(1, 1));
  EXPECT_TRUE(frame->isLayoutDirty());
}

TEST_F(PlindorContentWidgets, TheActionKeyRunsTheFocusedButtonsCallbackOnce) {
  CCPtr<ButtonWidget> withCallback = Create<ButtonWidget>();
  CCPtr<ButtonWidget> without = Create<ButtonWidget>();
  CCPtr<LinearLayoutWidget> column = Create<LinearLayoutWidget>();
  for (ButtonWidget* b : {withCallback.get(), without.get()}) {
    // The box is not focusable, so focus stops at the button and does not pass on to its content.
    b->setContent(box(40, 10));
    column->addItem(b);
  }
  int runs = 0;
  withCallback->setOnAction([&runs] { ++runs; });
  RootLayer* layer = host(column);
  ASSERT_EQ(column->findFocus(), withCallback.get());

  press(EventKeyboard::KeyCode::KEY_RETURN);
  EXPECT_EQ(runs, 1);
  // Sending the command directly takes the place of the key press and also shows the result, which
  // a key press does not return.
  EXPECT_EQ(layer->sendCommand(Command::CMD_ACTION), Command::Handled);
  EXPECT_EQ(runs, 2);

  press(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
  ASSERT_EQ(column->findFocus(), without.get());
  // A button without a callback leaves the command open. The count staying at 2 also shows that
  // the first button, no longer focused, is not reached.
  EXPECT_EQ(layer->sendCommand(Command::CMD_ACTION), Command::NotHandled);
  press(EventKeyboard::KeyCode::KEY_KP_ENTER);
  EXPECT_EQ(runs, 2);
}

TEST_F(PlindorContentWidgets, AColourAreaShowsItsColourOnlyOnceItChanges) {
  CCPtr<ColorAreaWidget> area = Create<ColorAreaWidget>();
  area->setInnerBorder(BorderSpec(4, 4, 4, 4));
  cocos2d::LayerColor* layer = area->getColorLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getParent(), area.get());
  // Opaque black counts as no change here, so the layer keeps its opacity of 0. The same black
  // with alpha 100 below does differ and gets through.
  area->setBackgroundColor(cocos2d::Color4B(0, 0, 0, 255));
  EXPECT_EQ(layer->getOpacity(), 0);

  area->setBackgroundColor(cocos2d::Color4B(0, 0, 0, 100));
  area->layout(Rect(5, 5, 60, 30));
  EXPECT_EQ(layer->getOpacity(), 100);
  EXPECT_EQ(layer->getColor(), cocos2d::Color3B(0, 0, 0));
  // The layer lies in the area's own coordinates, hence (0, 0) and not (5, 5). It covers the full
  // 60 x 30: the inner border of 4 does not inset it.
  EXPECT_EQ(layer->getPosition(), cocos2d::Vec2(0, 0));
  EXPECT_EQ(layer->getContentSize().width, 60);
  EXPECT_EQ(layer->getContentSize().height, 30);
}
