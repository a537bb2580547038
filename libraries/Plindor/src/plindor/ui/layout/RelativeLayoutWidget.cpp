/*
 * Places each child by two fractional points: the anchor within the child is put on the position
 * within the rectangle. The overloads of add turn alignments or points into such an attachment and
 * end in the one that attaches the widget and stores it. Children do not affect one another, so
 * they may overlap. Layout uses the sizes left by the last measure.
 */
#include "plindor/ui/layout/RelativeLayoutWidget.h"

#include <algorithm>

namespace plindor {
namespace ui {

using cocos2d::Rect;
using cocos2d::Size;
using cocos2d::Vec2;

void RelativeLayoutWidget::add(Attachment attachment) {
  // Keeps null widgets out of the list, which the measure and layout loops rely on.
  if (!attachment.widget) return;
  // Must read the widget before the attachment is moved into the list.
  attachChildWidget(attachment.widget.get());
  _attachments.push_back(std::move(attachment));
  invalidateLayout();
}

void RelativeLayoutWidget::add(Widget* widget, HorizontalAlignment horizontal, VerticalAlignment vertical) {
  Attachment attachment;
  attachment.widget = widget;
  float x = 0.0f;
  float y = 0.0f;
  switch (horizontal) {
    case HorizontalAlignment::Right:
      x = 1.0f;
      break;
    case HorizontalAlignment::Center:
      x = 0.5f;
      break;
    case HorizontalAlignment::Fill:
      attachment.fillHorizontal = true;
      break;
    // Left and Default both keep 0, the left edge.
    default:
      break;
  }
  switch (vertical) {
    case VerticalAlignment::Top:
      y = 1.0f;
      break;
    case VerticalAlignment::Center:
      y = 0.5f;
      break;
    case VerticalAlignment::Fill:
      // The top edge stays where a top-aligned child would have it; a taller child grows downward.
      y = 1.0f;
      attachment.fillVertical = true;
      break;
    // Bottom and Default both keep 0, which is the bottom edge since y points up.
    default:
      break;
  }
  // Using the same fraction for both points keeps a child that fits inside the rectangle: at width
  // 200 a child 50 wide gets x = 150 for Right and 75 for Center.
  attachment.anchor = Vec2(x, y);
  attachment.position = Vec2(x, y);
  add(std::move(attachment));
}

void RelativeLayoutWidget::add(Widget* widget, const Vec2& point) { add(widget, point, point); }

void RelativeLayoutWidget::add(Widget* widget, const Vec2& anchor, const Vec2& position) {
  Attachment attachment;
  attachment.widget = widget;
  attachment.anchor = anchor;
  attachment.position = position;
  add(std::move(attachment));
}

void RelativeLayoutWidget::remove(Widget* widget) {
  auto it = std::find_if(_attachments.begin(), _attachments.end(),
                         [widget](const Attachment& a) { return a.widget.get() == widget; });
  if (!widget || it == _attachments.end()) return;
  // The erase drops the list's reference, and the widget is still needed for the detach.
  CCPtr<Widget> keep(widget);
  _attachments.erase(it);
  detachChildWidget(widget);
  invalidateLayout();
}

Size RelativeLayoutWidget::onMeasureChildren(const LayoutConstraints& constraints) {
  Size largest = Size::ZERO;
  for (const Attachment& a : _attachments) {
    const Size measured = a.widget->measure(constraints);
    // Width and height may come from different children: 80 x 20 and 30 x 60 give 80 x 60.
    largest.width = std::max(largest.width, measured.width);
    largest.height = std::max(largest.height, measured.height);
  }
  return largest;
}

void RelativeLayoutWidget::onLayoutChildren(const Rect& rect) {
  for (const Attachment& a : _attachments) {
    Size size = a.widget->getMeasuredOuterSize();
    // Filling only ever grows a child; one larger than the rectangle keeps its size.
    if (a.fillHorizontal) size.width = std::max(size.width, rect.size.width);
    if (a.fillVertical) size.height = std::max(size.height, rect.size.height);
    // Uses the size after filling. A vertically filling child 120 high in a rectangle 100 high at
    // y = 0 gets y = 100 - 120 = -20, so its top stays at 100.
    const float x = a.position.x * rect.size.width + rect.getMinX() - a.anchor.x * size.width;
    const float y = a.position.y * rect.size.height + rect.getMinY() - a.anchor.y * size.height;
    a.widget->layout(Rect(x, y, size.width, size.height));
  }
}

}  // namespace ui
}  // namespace plindor
