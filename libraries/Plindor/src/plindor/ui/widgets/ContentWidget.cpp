/*
 * Swaps the single child and reports the change to subclasses, while measure and layout hand their
 * arguments on to the child, or give a zero size and do nothing without one.
 */
#include "plindor/ui/widgets/ContentWidget.h"

namespace plindor {
namespace ui {

const declarative::Property<ContentWidget, Widget*> content(&ContentWidget::setContent);

void ContentWidget::setContent(Widget* widget) {
  if (widget == _content.get()) return;
  // Held separately because _content is overwritten before the old child is detached and reported.
  const CCPtr<Widget> previous = _content;
  _content = widget;
  if (previous) {
    detachChildWidget(previous.get());
    invalidateLayout();
  }
  if (widget) {
    attachChildWidget(widget);
    invalidateLayout();
  }
  // Comes last, when the new child is already attached, so an override may move it to another
  // parent node, as ScrollLayerWidget does.
  onContentChanged(previous.get(), widget);
}

void ContentWidget::onContentChanged(Widget*, Widget*) {}

cocos2d::Size ContentWidget::onMeasureChildren(const LayoutConstraints& constraints) {
  return _content ? _content->measure(constraints) : cocos2d::Size::ZERO;
}

void ContentWidget::onLayoutChildren(const cocos2d::Rect& rect) {
  if (_content) _content->layout(rect);
}

Widget* ContentWidget::findNextFocus(Widget* current, FocusDirection direction) {
  // Only a search without a current widget enters the content here; the base class handles the
  // rest.
  if (!current && _content && _content->canCatchFocus(direction)) return _content.get();
  return Widget::findNextFocus(current, direction);
}

}  // namespace ui
}  // namespace plindor
