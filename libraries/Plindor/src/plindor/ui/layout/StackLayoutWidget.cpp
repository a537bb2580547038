/*
 * Measures every item against the same constraints, reports the largest width and height found,
 * and gives each item the same rectangle; a focus search runs from the last item back to the
 * first.
 */
#include "plindor/ui/layout/StackLayoutWidget.h"

#include <algorithm>

namespace plindor {
namespace ui {

using cocos2d::Rect;
using cocos2d::Size;

Size StackLayoutWidget::onMeasureChildren(const LayoutConstraints& constraints) {
  // Width and height are taken separately, so items of 100 x 20 and 40 x 60 give 100 x 60, and no
  // items give 0 x 0.
  Size largest = Size::ZERO;
  for (const CCPtr<Widget>& item : getItems()) {
    const Size measured = item->measure(constraints);
    largest.width = std::max(largest.width, measured.width);
    largest.height = std::max(largest.height, measured.height);
  }
  return largest;
}

void StackLayoutWidget::onLayoutChildren(const Rect& rect) {
  for (const CCPtr<Widget>& item : getItems()) item->layout(rect);
}

Widget* StackLayoutWidget::findNextFocus(Widget* current, FocusDirection direction) {
  const Items& items = getItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if ((*it)->canCatchFocus(direction)) return it->get();
  }
  // Reached only when no item can take the focus in this direction.
  return Widget::findNextFocus(current, direction);
}

}  // namespace ui
}  // namespace plindor
