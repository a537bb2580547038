/*
 * Arranges up to five children as a cross: left and right beside the centre, top and bottom above
 * and below it. Measuring adds up the space the cross needs, and layout then reads the children's
 * stored outer sizes, so it depends on a measure having run before. Focus movement uses the same
 * geometry, with fixed orders of preference that pass over empty slots. Changes to a slot go
 * through place, which keeps slot and attached child in step.
 */
#include "plindor/ui/layout/BorderLayoutWidget.h"

#include <algorithm>
#include <initializer_list>

namespace plindor {
namespace ui {

using cocos2d::Rect;
using cocos2d::Size;

// The value is a raw pointer, so the caller keeps the widget alive until the property has been
// applied.
const declarative::Property<BorderLayoutWidget, Widget*> center_widget(&BorderLayoutWidget::setCenterWidget);
const declarative::Property<BorderLayoutWidget, Widget*> border_top_widget(&BorderLayoutWidget::setTopWidget);
const declarative::Property<BorderLayoutWidget, Widget*> border_left_widget(&BorderLayoutWidget::setLeftWidget);
const declarative::Property<BorderLayoutWidget, Widget*> border_right_widget(&BorderLayoutWidget::setRightWidget);
const declarative::Property<BorderLayoutWidget, Widget*> border_bottom_widget(&BorderLayoutWidget::setBottomWidget);

namespace {

// The order of the candidates is the preference, and only presence is tested. Null when all slots
// are empty.
Widget* firstPresent(std::initializer_list<Widget*> candidates) {
  for (Widget* w : candidates) {
    if (w) return w;
  }
  return nullptr;
}

// An empty slot counts as zero size, which spares the sums below a case for each missing child.
Size measured(Widget* widget, const LayoutConstraints& constraints) {
  return widget ? widget->measure(constraints) : Size::ZERO;
}

Size outerSize(Widget* widget) { return widget ? widget->getMeasuredOuterSize() : Size::ZERO; }

}  // namespace

void BorderLayoutWidget::place(CCPtr<Widget>& slot, Widget* widget) {
  // Also covers clearing an empty slot. Without this return, setting the same widget again would
  // detach and reattach it.
  if (slot.get() == widget) return;
  // The slot keeps its reference during the detach and gives it up only at the assignment below.
  if (slot) detachChildWidget(slot.get());
  if (widget) attachChildWidget(widget);
  slot = widget;
  invalidateLayout();
}

Size BorderLayoutWidget::onMeasureChildren(const LayoutConstraints& c) {
  const Size center = measured(_center.get(), c);
  const Size left = measured(_left.get(), c);
  const Size right = measured(_right.get(), c);
  const Size top = measured(_top.get(), c);
  const Size bottom = measured(_bottom.get(), c);
  // Top and bottom share the centre's column, left and right its row, so the largest of each three
  // decides. With centre 100 x 50, left 20 x 30, right 10 x 80, top 120 x 15 and bottom 60 x 5 the
  // middle is 120 x 80 and the result 150 x 100.
  const float middleWidth = std::max({std::max(center.width, 0.0f), top.width, bottom.width});
  const float middleHeight = std::max({std::max(center.height, 0.0f), left.height, right.height});
  return Size(middleWidth + std::max(left.width, 0.0f) + std::max(right.width, 0.0f),
              std::max(top.height, 0.0f) + middleHeight + std::max(bottom.height, 0.0f));
}

void BorderLayoutWidget::onLayoutChildren(const Rect& rect) {
  const Size l = outerSize(_left.get());
  const Size r = outerSize(_right.get());
  const Size t = outerSize(_top.get());
  const Size b = outerSize(_bottom.get());
  // The y axis points up, so the bottom border's height moves the origin. With the sizes above and
  // a rectangle of 150 x 100 at the origin, the centre gets (20, 5) and 120 x 80.
  const Rect center(rect.origin.x + l.width, rect.origin.y + b.height, rect.size.width - l.width - r.width,
                    rect.size.height - b.height - t.height);
  // The band is the row that left and right move in, the column the strip for top and bottom;
  // neither covers the corners.
  const Rect band(rect.origin.x, center.origin.y, rect.size.width, center.size.height);
  const Rect column(center.origin.x, rect.origin.y, center.size.width, rect.size.height);

  if (_left) {
    // Two steps: the child's own alignment, or centre if it has none, settles the position along
    // the edge, then the fixed alignment pins it to its side. The other borders work the same way.
    Rect placed =
        applyAlignment(Rect(0, 0, l.width, l.height), band, _left->getVerticalAlignment(), VerticalAlignment::Center);
    _left->layout(applyAlignment(placed, band, HorizontalAlignment::Left));
  }
  if (_right) {
    Rect placed =
        applyAlignment(Rect(0, 0, r.width, r.height), band, _right->getVerticalAlignment(), VerticalAlignment::Center);
    _right->layout(applyAlignment(placed, band, HorizontalAlignment::Right));
  }
  if (_top) {
    Rect placed = applyAlignment(Rect(0, 0, t.width, t.height), column, _top->getHorizontalAlignment(),
                                 HorizontalAlignment::Center);
    _top->layout(applyAlignment(placed, column, VerticalAlignment::Top));
  }
  if (_bottom) {
    Rect placed = applyAlignment(Rect(0, 0, b.width, b.height), column, _bottom->getHorizontalAlignment(),
                                 HorizontalAlignment::Center);
    _bottom->layout(applyAlignment(placed, column, VerticalAlignment::Bottom));
  }
  if (_center) _center->layout(center);
}

Widget* BorderLayoutWidget::findEntering(FocusDirection direction) {
  Widget* c = _center.get();
  Widget* l = _left.get();
  Widget* r = _right.get();
  Widget* t = _top.get();
  Widget* b = _bottom.get();
  // Focus enters from the side it comes from: moving left it meets the right border first and the
  // left one last.
  switch (direction) {
    case FocusDirection::Left:
      return firstPresent({r, c, t, b, l});
    case FocusDirection::Right:
      return firstPresent({l, c, t, b, r});
    case FocusDirection::Up:
      return firstPresent({b, c, l, r, t});
    case FocusDirection::Down:
      return firstPresent({t, c, l, r, b});
    default:
      // Without a direction the widget that last had the focus is preferred, then the centre.
      return getLastFocus() ? getLastFocus() : firstPresent({c, t, l, r, b});
  }
}

Widget* BorderLayoutWidget::findNextFocus(Widget* current, FocusDirection direction) {
  // From here on current is not null, so it cannot match an empty slot by accident.
  if (!current) return findEntering(direction);
  Widget* c = _center.get();
  Widget* l = _left.get();
  Widget* r = _right.get();
  Widget* t = _top.get();
  Widget* b = _bottom.get();
  switch (direction) {
    case FocusDirection::Left:
      // From the right border the centre comes first, then top and bottom, and the left border
      // only if all three are empty.
      if (current == r) return firstPresent({c, t, b, l});
      // The left border may be empty; the null then means there is no neighbour on that side, as
      // it does for a current widget already at the edge.
      if (current == c || current == t || current == b) return l;
      return nullptr;
    case FocusDirection::Right:
      if (current == l) return firstPresent({c, t, b, r});
      if (current == c || current == t || current == b) return r;
      return nullptr;
    case FocusDirection::Up:
      if (current == b) return firstPresent({c, l, r, t});
      if (current == c || current == l || current == r) return t;
      return nullptr;
    case FocusDirection::Down:
      if (current == t) return firstPresent({c, l, r, b});
      if (current == c || current == l || current == r) return b;
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace ui
}  // namespace plindor
