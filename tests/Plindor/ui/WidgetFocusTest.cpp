/*
 * Checks the links that lead from a root widget down to the focused one, and the last-focus links
 * that remember where the focus has been. Taking the focus links every ancestor, losing it undoes
 * the path and leaves last-focus links behind, and later focus requests follow those. Some tests
 * host a tree and press keys, others call the widgets directly with no scene. The final ones check
 * that the links are mended when a widget is detached or destroyed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "plindor/ui/layout/LinearLayoutWidget.h"
#include "plindor/ui/widgets/ContentWidget.h"

using namespace plindor::ui;
using cocos2d::EventKeyboard;
using plindortest::focusableProbe;
using plindortest::ProbeWidget;
using plindortest::UiTest;

namespace {

// Builds a list from widgets the caller still holds; the order of the items is the order in which
// the cursor keys visit them.
CCPtr<LinearLayoutWidget> list(Orientation orientation, std::initializer_list<Widget*> items) {
  CCPtr<LinearLayoutWidget> layout = Create<LinearLayoutWidget>();
  layout->setOrientation(orientation);
  for (Widget* item : items) layout->addItem(item);
  return layout;
}

class PlindorFocus : public UiTest {};

}  // namespace

TEST_F(PlindorFocus, RequestFocusDeepInATreeLinksEveryAncestor) {
  CCPtr<ProbeWidget> a = focusableProbe();
  CCPtr<ProbeWidget> b = focusableProbe();
  CCPtr<ProbeWidget> c = focusableProbe();
  CCPtr<LinearLayoutWidget> inner = list(Orientation::Vertical, {b, c});
  CCPtr<LinearLayoutWidget> outer = list(Orientation::Vertical, {a, inner});
  host(outer);
  // Hosting hands the focus to the first item that takes it.
  EXPECT_EQ(outer->findFocus(), a.get());

  c->requestFocus();
  EXPECT_EQ(outer->getFocusChild(), inner.get());
  EXPECT_EQ(inner->getFocusChild(), c.get());
  EXPECT_EQ(outer->findFocus(), c.get());
  EXPECT_EQ(a->getFocusState(), FocusState::Unfocused);
  // The ancestor remembers its own former focus child when the path moves to another branch.
  EXPECT_EQ(outer->getLastFocus(), a.get());

  // Down from the last item finds nothing in either list; up moves within the inner one.
  press(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
  EXPECT_EQ(outer->findFocus(), c.get());
  press(EventKeyboard::KeyCode::KEY_UP_ARROW);
  // The inner list handles this itself, so the outer list's path through it stays as it was.
  EXPECT_EQ(outer->findFocus(), b.get());
  EXPECT_EQ(inner->getLastFocus(), c.get());
  press(EventKeyboard::KeyCode::KEY_UP_ARROW);
  // The next item up lies outside the inner list, so the key passes to the outer one. The inner
  // list then drops off the path and loses its own focus child.
  EXPECT_EQ(outer->findFocus(), a.get());
  EXPECT_EQ(inner->getFocusState(), FocusState::Unfocused);
  EXPECT_EQ(inner->getFocusChild(), nullptr);
}

TEST_F(PlindorFocus, TheNotificationSeesTheOldState) {
  CCPtr<ProbeWidget> a = focusableProbe();
  CCPtr<ProbeWidget> b = focusableProbe();
  host(list(Orientation::Vertical, {a, b}));
  press(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
  // One change for gaining the focus when hosted, one for losing it to the key press.
  ASSERT_EQ(a->changes.size(), 2u);
  EXPECT_EQ(a->changes[0].to, FocusState::Focused);
  // The hook runs before the new state is stored, so the getter still gives the old one; code in a
  // hook must use the argument.
  EXPECT_EQ(a->changes[0].during, FocusState::Unfocused);
  EXPECT_EQ(a->changes[1].to, FocusState::Unfocused);
  EXPECT_EQ(a->changes[1].during, FocusState::Focused);
  ASSERT_EQ(b->changes.size(), 1u);
  EXPECT_EQ(b->changes[0].during, FocusState::Unfocused);
  EXPECT_EQ(b->getFocusState(), FocusState::Focused);
}

TEST_F(PlindorFocus, ANonFocusableContainerPassesFocusToItsLastFocusChild) {
  CCPtr<Widget> container = Create<Widget>();
  CCPtr<ProbeWidget> x = focusableProbe();
  CCPtr<ProbeWidget> y = focusableProbe();
  container->attachChildWidget(x);
  container->attachChildWidget(y);
  y->requestFocus();
  // Leaves the second child as the container's last focus, so the request below has a memory to
  // follow.
  y->clearFocus();
  EXPECT_EQ(container->getFocusChild(), nullptr);
  EXPECT_EQ(container->getLastFocus(), y.get());

  // The container cannot hold the focus, so it hands it on: to the remembered child, not to the
  // first one.
  container->requestFocus();
  EXPECT_EQ(container->getFocusChild(), y.get());
  EXPECT_EQ(y->getFocusState(), FocusState::Focused);
  EXPECT_EQ(x->getFocusState(), FocusState::Unfocused);
}

TEST_F(PlindorFocus, ClearingClimbsToTheFirstFocusableAncestor) {
  CCPtr<ContentWidget> root = Create<ContentWidget>();
  CCPtr<ContentWidget> top = Create<ContentWidget>();
  root->setContent(top);
  top->setFocusable(true);
  CCPtr<ContentWidget> upper = Create<ContentWidget>();
  CCPtr<ContentWidget> lower = Create<ContentWidget>();
  CCPtr<ProbeWidget> leaf = focusableProbe();
  top->setContent(upper);
  upper->setContent(lower);
  lower->setContent(leaf);
  leaf->requestFocus();
  ASSERT_EQ(root->findFocus(), leaf.get());
  EXPECT_EQ(root->getFocusChild(), top.get());
  // A focusable ancestor on the path is focused along with the leaf, while findFocus gives the
  // deepest widget.
  EXPECT_EQ(top->getFocusState(), FocusState::Focused);

  leaf->clearFocus();
  EXPECT_EQ(leaf->getFocusState(), FocusState::Unfocused);
  EXPECT_EQ(lower->getFocusChild(), nullptr);
  EXPECT_EQ(upper->getFocusChild(), nullptr);
  EXPECT_EQ(top->getFocusChild(), nullptr);
  // The last focus is a direct child, not the leaf that had the focus; each level remembers its
  // own step of the path.
  EXPECT_EQ(top->getLastFocus(), upper.get());
  // The focusable ancestor keeps its own focus.
  EXPECT_EQ(top->getFocusState(), FocusState::Focused);

  // An unfocused container is left alone.
  upper->clearFocus();
  EXPECT_EQ(top->getLastFocus(), upper.get());
}

TEST_F(PlindorFocus, ClearFocusOfChildTakesTheWholeBranchOffThePath) {
  CCPtr<ContentWidget> top = Create<ContentWidget>();
  CCPtr<ContentWidget> middle = Create<ContentWidget>();
  CCPtr<ProbeWidget> leaf = focusableProbe();
  top->setContent(middle);
  middle->setContent(leaf);
  leaf->requestFocus();
  ASSERT_EQ(top->findFocus(), leaf.get());
  // Neither the widget itself nor null is a child on the path, so both calls leave the focus
  // alone.
  top->clearFocusOfChild(top);
  top->clearFocusOfChild(nullptr);
  EXPECT_EQ(top->findFocus(), leaf.get());
  // The leaf is two levels down, and the link to the widget between goes as well.
  top->clearFocusOfChild(leaf);
  EXPECT_EQ(top->getFocusChild(), nullptr);
  EXPECT_EQ(middle->getFocusChild(), nullptr);
  EXPECT_EQ(leaf->getFocusState(), FocusState::Unfocused);
}

TEST_F(PlindorFocus, DetachingTheFocusChildLeavesItAsLastFocus) {
  CCPtr<Widget> parent = Create<Widget>();
  CCPtr<ProbeWidget> child = focusableProbe();
  parent->attachChildWidget(child);
  child->requestFocus();
  ASSERT_EQ(parent->getFocusChild(), child.get());
  // Lays the parent out first, so that a dirty layout afterwards could only come from the
  // detaching.
  parent->layout(cocos2d::Rect(0, 0, 10, 10));
  parent->detachChildWidget(child);
  EXPECT_EQ(parent->getFocusChild(), nullptr);
  EXPECT_EQ(parent->getLastFocus(), child.get());
  EXPECT_EQ(child->getParentWidget(), nullptr);
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_EQ(child->getFocusState(), FocusState::Unfocused);
  // Detaching does not dirty the layout, and a stranger is ignored.
  EXPECT_FALSE(parent->isLayoutDirty());
  CCPtr<Widget> stranger = Create<Widget>();
  // This widget was never attached; the call must simply return.
  parent->detachChildWidget(stranger);
}

// Without the mend the last-focus link would name freed memory here (run under ASan).
TEST_F(PlindorFocus, ADestroyedLastFocusIsForgotten) {
  CCPtr<ProbeWidget> side = focusableProbe();
  CCPtr<ProbeWidget> first = focusableProbe();
  CCPtr<ProbeWidget> second = focusableProbe();
  CCPtr<LinearLayoutWidget> column = list(Orientation::Vertical, {first, second});
  CCPtr<LinearLayoutWidget> row = list(Orientation::Horizontal, {side, column});
  host(row);
  first->requestFocus();
  press(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
  // The key moves the focus out of the column, which now holds the first item just as a memory.
  ASSERT_EQ(row->findFocus(), side.get());
  ASSERT_EQ(column->getLastFocus(), first.get());

  column->removeItem(first);
  // The test's own pointer keeps the removed item alive, so the link still names a living widget.
  EXPECT_EQ(column->getLastFocus(), first.get());
  // Drops the test's reference; the step then lets any deferred release run, so the item is really
  // gone.
  first = nullptr;
  driver.step(1);
  EXPECT_EQ(column->getLastFocus(), nullptr);

  press(EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
  // With its memory gone, the column falls back to the item it still has.
  EXPECT_EQ(row->findFocus(), second.get());
}

TEST_F(PlindorFocus, ADestroyedParentLeavesItsChildWithoutAParent) {
  CCPtr<Widget> child = Create<Widget>();
  {
    CCPtr<Widget> parent = Create<Widget>();
    parent->attachChildWidget(child);
    // Takes the child out of the node tree directly, not through detachChildWidget, and then lets
    // the parent go at the end of the scope.
    child->removeFromParentAndCleanup(false);
  }
  driver.step(1);
  // The child outlives its parent and must not keep pointing at it; the visibility check below
  // depends on that link too.
  EXPECT_EQ(child->getParentWidget(), nullptr);
  EXPECT_FALSE(child->isVisibleInParents());
}
