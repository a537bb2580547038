/*
 * Implements the two layout passes, the alignment helpers and the visibility queries that climb
 * the parent widgets. Measuring takes borders off the constraints on the way in and adds them to
 * the size on the way out; layout takes them off the rectangle it is given. Visibility queries
 * convert a rectangle one parent widget at a time, so that an override at any level can answer in
 * its own coordinates.
 */
#include "math/AffineTransform.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

using cocos2d::Rect;
using cocos2d::Size;

Size Widget::measure(const LayoutConstraints& constraints) {
  // A collapsed widget keeps the size of its last real measure for when it comes back.
  if (_visibility == Visibility::Collapsed) return Size::ZERO;
  // The stored size includes the inner border but not the outer one. With the default onMeasure,
  // content 100 wide and borders adding 10 inside and 4 outside, 110 is stored and 114 returned.
  _measuredSize = onMeasure(constraints - _outerBorder);
  return _measuredSize + _outerBorder;
}

Size Widget::measureChildren(const LayoutConstraints& constraints) {
  if (_visibility == Visibility::Collapsed) return Size::ZERO;
  return onMeasureChildren(constraints - _innerBorder) + _innerBorder;
}

Size Widget::onMeasure(const LayoutConstraints& constraints) { return measureChildren(constraints); }

Size Widget::onMeasureChildren(const LayoutConstraints&) { return Size::ZERO; }

const Size& Widget::getMeasuredSize() const {
  // Both choices are lasting objects, so the returned reference never names a temporary.
  return _visibility == Visibility::Collapsed ? Size::ZERO : _measuredSize;
}

Size Widget::getMeasuredOuterSize() const {
  return _visibility == Visibility::Collapsed ? Size::ZERO : _measuredSize + _outerBorder;
}

Size Widget::getMeasuredInnerSize() const {
  return _visibility == Visibility::Collapsed ? Size::ZERO : _measuredSize - _innerBorder;
}

void Widget::layout(const Rect& rect) {
  _layoutRect = rect - _outerBorder;
  // The origin works as the position because a node's default anchor is its bottom-left corner.
  setPosition(_layoutRect.origin);
  setContentSize(_layoutRect.size);
  const Rect own(0.0f, 0.0f, _layoutRect.size.width, _layoutRect.size.height);
  onLayout(own);
  onLayoutChildren(own - _innerBorder);
  // Cleared after the hooks, so a dirty mark they set on this widget during the pass does not
  // survive it.
  _layoutDirty = false;
}

void Widget::onLayout(const Rect&) {}
void Widget::onLayoutChildren(const Rect&) {}

// Changes the horizontal axis only, and Default returns the rectangle as given. For a width of 40
// in an area from x 10 to 110, Left gives x 10, Center 60 - 20 = 40 and Right 110 - 40 = 70.
Rect Widget::applyAlignment(const Rect& rect, const Rect& area, HorizontalAlignment alignment) {
  Rect placed = rect;
  switch (alignment) {
    case HorizontalAlignment::Fill:
      placed.origin.x = area.origin.x;
      placed.size.width = area.size.width;
      break;
    case HorizontalAlignment::Left:
      placed.origin.x = area.getMinX();
      break;
    case HorizontalAlignment::Center:
      placed.origin.x = area.getMidX() - rect.size.width * 0.5f;
      break;
    case HorizontalAlignment::Right:
      placed.origin.x = area.getMaxX() - rect.size.width;
      break;
    default:
      break;
  }
  return placed;
}

Rect Widget::applyAlignment(const Rect& rect, const Rect& area, HorizontalAlignment alignment,
                            HorizontalAlignment fallback) {
  return applyAlignment(rect, area, alignment != HorizontalAlignment::Default ? alignment : fallback);
}

// The y axis points up, so Top uses the area's maximum. A height of 30 in an area from 0 to 100
// lands at 70 for Top, 35 for Center and 0 for Bottom.
Rect Widget::applyAlignment(const Rect& rect, const Rect& area, VerticalAlignment alignment) {
  Rect placed = rect;
  switch (alignment) {
    case VerticalAlignment::Fill:
      placed.origin.y = area.origin.y;
      placed.size.height = area.size.height;
      break;
    case VerticalAlignment::Top:
      placed.origin.y = area.getMaxY() - rect.size.height;
      break;
    case VerticalAlignment::Center:
      placed.origin.y = area.getMidY() - rect.size.height * 0.5f;
      break;
    case VerticalAlignment::Bottom:
      placed.origin.y = area.getMinY();
      break;
    default:
      break;
  }
  return placed;
}

Rect Widget::applyAlignment(const Rect& rect, const Rect& area, VerticalAlignment alignment,
                            VerticalAlignment fallback) {
  return applyAlignment(rect, area, alignment != VerticalAlignment::Default ? alignment : fallback);
}

// Callers must check that a parent widget exists, as it is dereferenced here. The result is in the
// space of the node holding the parent widget, the same space as that widget's layout rectangle,
// so the step can be repeated upwards.
Rect Widget::rectInParentWidgetSpace(const Rect& rect) const {
  const cocos2d::Node* nodeParent = getParent();
  if (!nodeParent) return rect;
  cocos2d::Node* ancestor = _parentWidget->getParent();
  return cocos2d::RectApplyTransform(rect, nodeParent->getNodeToParentTransform(ancestor));
}

// Nothing is clipped here: unless an override further up says no, the climb ends at a root that
// answers true.
bool Widget::isVisibleRect(const Rect& rect) const {
  if (!_parentWidget) return true;
  return _parentWidget->isVisibleRect(rectInParentWidgetSpace(rect));
}

bool Widget::isVisibleInParents() const {
  // A widget without a parent widget counts as not visible here, although isVisibleRect on it
  // returns true. The visibility setting is not consulted.
  if (!_parentWidget) return false;
  return _parentWidget->isVisibleRect(rectInParentWidgetSpace(_layoutRect));
}

void Widget::requestWidgetBecomeVisibleInParents() {
  if (_parentWidget) _parentWidget->requestAreaBecomeVisible(rectInParentWidgetSpace(_layoutRect));
}

// Only passes the request up; an override that can move its content is where it takes effect, and
// at the root it ends silently.
void Widget::requestAreaBecomeVisible(const Rect& rect) {
  if (_parentWidget) _parentWidget->requestAreaBecomeVisible(rectInParentWidgetSpace(rect));
}

}  // namespace ui
}  // namespace plindor
