/*
 * Maintains the focus path, a chain of focus children leading from the root to the focused widget.
 * Taking focus goes through switchFocus, which asks the target first and then relinks the path.
 * Clearing works from the deepest child upwards and records each child as last focus, so that a
 * later request can return to the same place. State hooks run before the new state is stored.
 */
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

Widget* Widget::findFocus() {
  Widget* deepest = this;
  while (deepest->_focusChild) deepest = deepest->_focusChild;
  // The end of the path may be a plain container without focus of its own, which gives null.
  return deepest->_focusState == FocusState::Focused ? deepest : nullptr;
}

Widget* Widget::findNextFocus(FocusDirection direction) { return findNextFocus(_focusChild, direction); }

// The base class knows no order among its children: it can only offer the last focus when nothing
// is current. Widgets that move between children override this.
Widget* Widget::findNextFocus(Widget* current, FocusDirection) { return current ? nullptr : _lastFocus; }

bool Widget::canCatchFocus(FocusDirection direction) { return isFocusable() || findNextFocus(direction) != nullptr; }

bool Widget::tryCatchFocus(FocusDirection direction) {
  // A widget that cannot take focus, or already has it, succeeds only if a child has focus or
  // accepts it.
  if (!isFocusable() || _focusState != FocusState::Unfocused) return forwardFocusToChildren(direction);
  onFocusStateChanged(FocusState::Focused);
  _focusState = FocusState::Focused;
  if (hasCapability(Capability::ForwardFocusToChildren)) forwardFocusToChildren(direction);
  return true;
}

bool Widget::forwardFocusToChildren(FocusDirection direction) {
  if (_focusChild) return true;
  // The remembered child is tried first; if it is out of view or refuses, the search continues
  // from its position.
  if (_lastFocus && _lastFocus->isVisibleInParents() && switchFocus(_lastFocus, direction)) return true;
  Widget* next = findNextFocus(_lastFocus, direction);
  return next && next->isVisibleInParents() && switchFocus(next, direction);
}

bool Widget::switchFocus(Widget* target, FocusDirection direction) {
  // The target must accept before anything is released, so a refusal leaves the old focus path
  // intact.
  if (!target || !target->tryCatchFocus(direction)) return false;
  if (_focusChild && _focusChild != target) {
    Widget* previous = _focusChild;
    previous->clearFocusState();
    link(_lastFocus, previous);
  }
  link(_focusChild, target);
  // If focus landed deeper than the target, the inner switchFocus has already asked for that
  // widget to be shown.
  if (target->findFocus() == target) target->requestWidgetBecomeVisibleInParents();
  return true;
}

bool Widget::moveSelector(FocusDirection direction) {
  Widget* next = findNextFocus(direction);
  return next && next->isVisibleInParents() && switchFocus(next, direction);
}

void Widget::requestFocus() {
  if (_parentWidget) {
    // The chain takes focus from the root down, so every ancestor links towards this widget.
    _parentWidget->requestFocus();
    _parentWidget->switchFocus(this, FocusDirection::None);
  }
  if (isFocusable()) return;
  // A root has no parent to pass focus to it, so a plain container looks for a child by itself.
  if (Widget* next = findNextFocus(FocusDirection::None)) switchFocus(next, FocusDirection::None);
}

void Widget::clearFocusState() {
  if (_focusChild) {
    Widget* child = _focusChild;
    child->clearFocusState();
    link(_lastFocus, child);
    link(_focusChild, nullptr);
  }
  if (_focusState != FocusState::Unfocused) {
    onFocusStateChanged(FocusState::Unfocused);
    _focusState = FocusState::Unfocused;
  }
}

// For a button in a plain panel under the root, an upward clear drops the panel's link to the
// button, then the root's link to the panel, and ends at the root.
void Widget::clearChildFocus(Widget* child, bool upward) {
  for (Widget* level = this; level; level = level->_parentWidget) {
    if (!child || child != level->_focusChild) return;
    child->clearFocusState();
    level->link(level->_lastFocus, child);
    level->link(level->_focusChild, nullptr);
    // A focusable level keeps its own focus; a plain container leaves the path with its child.
    if (!upward || !level->_parentWidget || level->isFocusable()) return;
    child = level;
  }
}

void Widget::clearFocus() {
  if (_focusState != FocusState::Unfocused && _parentWidget) _parentWidget->clearChildFocus(this, true);
}

void Widget::clearFocusOfChild(Widget* descendant) {
  // The ancestor check guarantees that the loop below meets this widget before the parent links
  // run out.
  if (!descendant || descendant == this || !isAncestorOf(descendant)) return;
  for (Widget* child = descendant; child != this; child = child->_parentWidget) {
    child->_parentWidget->clearChildFocus(child, false);
  }
}

// Changes this widget's state alone; the focus links are left as they are.
void Widget::updateFocusState(FocusState state) {
  if (state == _focusState) return;
  onFocusStateChanged(state);
  _focusState = state;
}

void Widget::onFocusStateChanged(FocusState) {}

}  // namespace ui
}  // namespace plindor
