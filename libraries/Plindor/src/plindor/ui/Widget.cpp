/*
 * Keeps the widget tree, the links between widgets, the layout-dirty marks and the entry points
 * for commands. Parent, focus-child and last-focus links are changed through one helper that also
 * registers the link with its target, which lets a dying widget clear the links that point at it.
 * Changes that affect layout mark the widget and its whole parent chain dirty. Commands go to the
 * focus child first, and cursor commands handled here become selector moves.
 */
#include "plindor/ui/Widget.h"

#include <algorithm>

namespace plindor {
namespace ui {

const declarative::Property<Widget, BorderSpec> inner_border(&Widget::setInnerBorder);
const declarative::Property<Widget, BorderSpec> outer_border(&Widget::setOuterBorder);
const declarative::Property<Widget, HorizontalAlignment> horizontal_alignment(&Widget::setHorizontalAlignment);
const declarative::Property<Widget, VerticalAlignment> vertical_alignment(&Widget::setVerticalAlignment);
const declarative::Property<Widget, Visibility> visibility(&Widget::setVisibility);
const declarative::Property<Widget, bool> focusable(&Widget::setFocusable);

Widget::~Widget() {
  // Whoever still names this widget (a parent that kept it as last focus after a detach, a
  // child whose node outlives this one) forgets it now instead of dangling.
  std::vector<Widget*> referrers;
  // The list is taken out first, and forgetLinksTo resets slots without touching it, so nothing
  // changes it during the loop. The link calls after it then remove this widget from the lists of
  // its own targets.
  referrers.swap(_referrers);
  for (Widget* referrer : referrers) referrer->forgetLinksTo(this);
  link(_parentWidget, nullptr);
  link(_focusChild, nullptr);
  link(_lastFocus, nullptr);
}

bool Widget::init() {
  const bool ok = cocos2d::Node::init();
  if (ok) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Called from init and not from the constructor, so that an override in a subclass is reached.
    // It runs before the factory calls onPostInitialize.
    onInitialize();
  }
  return ok;
}

void Widget::onInitialize() {}
void Widget::onPostInitialize() {}

// Adds one entry per link, not per widget. A child that is both focus child and last focus of its
// parent lists that parent twice; dropping one link erases one entry and the other still protects
// the remaining link.
void Widget::link(Widget*& slot, Widget* target) {
  if (slot == target) return;
  if (slot) slot->dropReferrer(this);
  slot = target;
  if (target) target->_referrers.push_back(this);
}

void Widget::forgetLinksTo(const Widget* gone) {
  if (_parentWidget == gone) _parentWidget = nullptr;
  if (_focusChild == gone) _focusChild = nullptr;
  if (_lastFocus == gone) _lastFocus = nullptr;
}

void Widget::dropReferrer(const Widget* referrer) {
  auto it = std::find(_referrers.begin(), _referrers.end(), referrer);
  if (it != _referrers.end()) _referrers.erase(it);
}

void Widget::attachChildWidget(Widget* child) { attach(child, this); }

void Widget::attachChildWidgetOn(Widget* child, cocos2d::Node* node) { attach(child, node); }

void Widget::attach(Widget* child, cocos2d::Node* node) {
  if (!child || !node) return;
  // The parent link comes first: addChild on a running node calls onEnter at once, which can then
  // already see the parent, and invalidateLayout needs the link to reach the ancestors.
  child->setParentWidget(this);
  node->addChild(child);
  child->invalidateLayout();
}

void Widget::detachChildWidget(Widget* child) {
  if (!child || child->_parentWidget != this) return;
  // Focus is cleared while the parent link still stands. Removing the node comes last because it
  // may release the final reference to the child.
  clearChildFocus(child, false);
  child->setParentWidget(nullptr);
  // Without cleanup: a child that is attached elsewhere keeps its actions and timers.
  child->removeFromParentAndCleanup(false);
}

void Widget::reorderChildWidget(Widget* child, int z) {
  if (child) child->setLocalZOrder(z);
}

// Changes the widget link only; the node tree stays as it is.
void Widget::setParentWidget(Widget* parent) { link(_parentWidget, parent); }

int Widget::getLayoutDepth() const {
  int depth = 0;
  for (const Widget* w = _parentWidget; w; w = w->_parentWidget) ++depth;
  return depth;
}

// A widget is not its own descendant, and null gives false.
bool Widget::isDescendantOf(const Widget* other) const {
  if (!other) return false;
  for (const Widget* w = _parentWidget; w; w = w->_parentWidget) {
    if (w == other) return true;
  }
  return false;
}

bool Widget::isAncestorOf(const Widget* other) const { return other && other->isDescendantOf(this); }

void Widget::setInnerBorder(const BorderSpec& border) {
  // Deliberately leaves the layout clean: the new border shows at the next pass anything triggers.
  if (border != _innerBorder) _innerBorder = border;
}

void Widget::setOuterBorder(const BorderSpec& border) {
  if (border != _outerBorder) _outerBorder = border;
}

void Widget::setHorizontalAlignment(HorizontalAlignment alignment) {
  if (alignment == _horizontalAlignment) return;
  _horizontalAlignment = alignment;
  invalidateLayout();
}

void Widget::setVerticalAlignment(VerticalAlignment alignment) {
  if (alignment == _verticalAlignment) return;
  _verticalAlignment = alignment;
  invalidateLayout();
}

void Widget::setVisibility(Visibility visibility) {
  if (visibility == _visibility) return;
  _visibility = visibility;
  const auto value = static_cast<int32_t>(visibility);
  // Within 0 to 2, every value except Visible hides the node. Other values leave the node's
  // visible flag alone, though they are stored and dirty the layout.
  if (value >= 0 && value <= 2) setVisible(visibility == Visibility::Visible);
  invalidateLayout();
}

// Climbs to the root without stopping at a widget that is already dirty, since layout clears only
// a widget's own flag and a clean ancestor may sit above a dirty one.
void Widget::invalidateLayout() {
  for (Widget* w = this; w; w = w->_parentWidget) w->_layoutDirty = true;
}

void Widget::setCapability(Capability capability, bool enabled) {
  // The enum value is a bit number, so it must stay below 32; value 3, for example, gives the mask
  // 8.
  const uint32_t bit = 1u << static_cast<uint32_t>(capability);
  if (enabled) {
    _capabilities |= bit;
  } else {
    _capabilities &= ~bit;
  }
}

bool Widget::hasCapability(Capability capability) const {
  return (_capabilities & (1u << static_cast<uint32_t>(capability))) != 0;
}

Command::Result Widget::forwardCommand(const Command& command) {
  if (_focusChild) {
    const Command::Result result = _focusChild->sendCommand(command);
    if (Command::wasCompleted(result)) return result;
  }
  // A child result that does not count as completed is replaced by NotHandled.
  return Command::NotHandled;
}

Command::Result Widget::onCommand(const Command& command) {
  FocusDirection direction = FocusDirection::None;
  if (command == Command::CMD_CURSOR_UP) {
    direction = FocusDirection::Up;
  } else if (command == Command::CMD_CURSOR_DOWN) {
    direction = FocusDirection::Down;
  } else if (command == Command::CMD_CURSOR_LEFT) {
    direction = FocusDirection::Left;
  } else if (command == Command::CMD_CURSOR_RIGHT) {
    direction = FocusDirection::Right;
  } else {
    return Command::NotHandled;
  }
  // A move that finds no target, as at the end of a row, reports NotHandled so that a widget
  // further up can try the same direction.
  return moveSelector(direction) ? Command::Handled : Command::NotHandled;
}

}  // namespace ui
}  // namespace plindor
