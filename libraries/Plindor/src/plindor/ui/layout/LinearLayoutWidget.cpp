/*
 * Lays items out one after another along the axis chosen by the orientation and aligns each across
 * it. Measuring sums the lengths along the axis and takes the largest across; layout then places
 * the items from their stored outer sizes. Focus follows the same axis through two searches,
 * firstCatching and lastCatching, which pass over items that cannot catch it. Movement across the
 * axis is mostly left to the base class.
 */
#include "plindor/ui/layout/LinearLayoutWidget.h"

#include <algorithm>

namespace plindor {
namespace ui {

using cocos2d::Rect;
using cocos2d::Size;

const declarative::Property<IChildHorizontalAlgignmentProperty, HorizontalAlignment> child_horizontal_alignment(
    &IChildHorizontalAlgignmentProperty::setChildHorizontalAlgignment);
const declarative::Property<IChildVerticalAlgignmentProperty, VerticalAlignment> child_vertical_alignment(
    &IChildVerticalAlgignmentProperty::setChildVerticalAlgignment);
const declarative::Property<LinearLayoutWidget, float> gap(&LinearLayoutWidget::setGap);
const declarative::Property<LinearLayoutWidget, bool> cycle(&LinearLayoutWidget::setCycle);

void LinearLayoutWidget::setGap(float value) {
  if (value == _gap) return;
  _gap = value;
  invalidateLayout();
}

Size LinearLayoutWidget::onMeasureChildren(const LayoutConstraints& constraints) {
  const Items& items = getItems();
  // The empty case must leave here, because size() - 1 below is unsigned and would wrap round.
  if (items.empty() || (!isHorizontal() && !isVertical())) return Size::ZERO;
  float along = 0.0f;
  float across = 0.0f;
  // Every item gets the full constraints, and a collapsed one still counts for a gap.
  for (const CCPtr<Widget>& item : items) {
    const Size measured = item->measure(constraints);
    along += isHorizontal() ? measured.width : measured.height;
    across = std::max(across, isHorizontal() ? measured.height : measured.width);
  }
  // One gap fewer than items: widths of 30, 40 and 50 with a gap of 2 give 124.
  along += static_cast<float>(items.size() - 1) * _gap;
  return isHorizontal() ? Size(along, across) : Size(across, along);
}

void LinearLayoutWidget::onLayoutChildren(const Rect& rect) {
  if (isHorizontal()) {
    float x = rect.getMinX();
    for (const CCPtr<Widget>& item : getItems()) {
      if (item->getVisibility() == Visibility::Collapsed) continue;
      const Size outer = item->getMeasuredOuterSize();
      // Starts at the top edge of the row, as y points up; the alignment then moves the item only
      // as its own or the row's default setting asks.
      const Rect start(x, rect.getMaxY() - outer.height, outer.width, outer.height);
      item->layout(applyAlignment(start, rect, item->getVerticalAlignment(), getChildVerticalAlgignment()));
      x += outer.width + _gap;
    }
  } else if (isVertical()) {
    // Runs down from the top edge: in a rectangle from 0 to 100, items of height 20 and 30 with a
    // gap of 2 get y = 80 and y = 48.
    float y = rect.getMaxY();
    for (const CCPtr<Widget>& item : getItems()) {
      if (item->getVisibility() == Visibility::Collapsed) continue;
      const Size outer = item->getMeasuredOuterSize();
      y -= outer.height;
      const Rect start(rect.getMinX(), y, outer.width, outer.height);
      item->layout(applyAlignment(start, rect, item->getHorizontalAlignment(), getChildHorizontalAlgignment()));
      y -= _gap;
    }
  }
}

Widget* LinearLayoutWidget::firstCatching(long from, FocusDirection direction) {
  const long count = static_cast<long>(getItems().size());
  for (long i = std::max(from, 0L); i < count; ++i) {
    if (getItem(i)->canCatchFocus(direction)) return getItem(i);
  }
  return nullptr;
}

// The index before is itself left out, so passing the current item's index starts at its
// predecessor and passing the count starts at the last item.
Widget* LinearLayoutWidget::lastCatching(long before, FocusDirection direction) {
  for (long i = std::min(before, static_cast<long>(getItems().size())) - 1; i >= 0; --i) {
    if (getItem(i)->canCatchFocus(direction)) return getItem(i);
  }
  return nullptr;
}

Widget* LinearLayoutWidget::findFirstSelectableItem() {
  // Asks with the direction in which the focus would move when coming in at this end; the
  // last-item search uses the opposite one.
  return firstCatching(0, isHorizontal() ? FocusDirection::Right : FocusDirection::Down);
}

Widget* LinearLayoutWidget::findLastSelectableItem() {
  return lastCatching(static_cast<long>(getItems().size()), isHorizontal() ? FocusDirection::Left : FocusDirection::Up);
}

Widget* LinearLayoutWidget::findNextFocus(Widget* current, FocusDirection direction) {
  const FocusDirection forward = isHorizontal() ? FocusDirection::Right : FocusDirection::Down;
  const FocusDirection backward = isHorizontal() ? FocusDirection::Left : FocusDirection::Up;
  // It is -1 for null or a widget that is not an item. Forward then starts at item 0, and backward
  // needs its own case to start from the end.
  const long index = getItemIndex(current);
  if (direction == forward) {
    if (Widget* next = firstCatching(index + 1, direction)) return next;
    // The wrapped search covers the whole list, so it can come back to the current item when no
    // other one can catch the focus.
    return _cycle ? findFirstSelectableItem() : nullptr;
  }
  if (direction == backward) {
    if (Widget* previous = lastCatching(index < 0 ? static_cast<long>(getItems().size()) : index, direction)) {
      return previous;
    }
    return _cycle ? findLastSelectableItem() : nullptr;
  }
  // Reached for a direction across the axis or none at all: with no current item, the first one
  // able to catch the focus is taken.
  if (!current) {
    if (Widget* first = firstCatching(0, direction)) return first;
  }
  return Widget::findNextFocus(current, direction);
}

Command::Result LinearLayoutWidget::onCommand(const Command& command) { return Widget::onCommand(command); }

}  // namespace ui
}  // namespace plindor
