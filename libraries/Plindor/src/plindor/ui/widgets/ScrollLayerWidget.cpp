/*
 * Clips a content to the widget's area and slides it along one axis. Measuring records the
 * content's full length and derives the greatest offset from it; layout gives the content that
 * length and the scissor the visible size. Scroll requests change only the target offset, and the
 * per-frame update moves the displayed offset toward it and repositions the container. Vertical
 * positions are flipped, because y grows upward while offset 0 shows the top.
 */
#include "plindor/ui/widgets/ScrollLayerWidget.h"

#include <algorithm>
#include <cmath>

#include "plindor/ui/layout/LinearLayoutWidget.h"

namespace plindor {
namespace ui {

ScrollLayerWidget::~ScrollLayerWidget() = default;

void ScrollLayerWidget::onInitialize() {
  ContentWidget::onInitialize();
  setCapability(Capability::ForwardFocusToChildren, true);

  _container = cocos2d::Node::create();
  _container->setCascadeColorEnabled(true);
  _container->setCascadeOpacityEnabled(true);
  _container->setAnchorPoint(cocos2d::Vec2::ZERO);
  _container->setPosition(cocos2d::Vec2::ZERO);

  _scissor = ScissorNode::create(cocos2d::Size::ZERO);
  // The scissor stays in place and clips while the container slides inside it, so the content has
  // to hang under the container.
  _scissor->addChild(_container.get());
  _scissor->setCascadeColorEnabled(true);
  _scissor->setCascadeOpacityEnabled(true);
  _scissor->setAnchorPoint(cocos2d::Vec2::ZERO);
  _scissor->setPosition(cocos2d::Vec2::ZERO);
  addChild(_scissor.get());

  // Without the per-frame update the displayed offset would never follow the target.
  scheduleUpdate();
}

// With a maximum of 100, an offset of -5 gives 0 and 130 gives 100.
float ScrollLayerWidget::clamped(float offset) const { return std::max(0.0f, std::min(offset, _maxScrollOffset)); }

void ScrollLayerWidget::setScrollOffset(float offset) {
  const float value = clamped(offset);
  if (value != _scrollOffset) _scrollOffset = value;
}

// False means the offset could not change, which lets onCommand pass the command on at either end
// of the range.
bool ScrollLayerWidget::scrollBy(float distance) {
  const float value = clamped(_scrollOffset + distance);
  if (value == _scrollOffset) return false;
  _scrollOffset = value;
  return true;
}

void ScrollLayerWidget::scrollTo(Widget* widget) {
  if (widget && widget->isDescendantOf(this)) widget->requestWidgetBecomeVisibleInParents();
}

void ScrollLayerWidget::updateScrollOffset() {
  if (!_container) return;
  switch (getOrientation()) {
    case Orientation::Horizontal:
      _container->setPosition(cocos2d::Vec2(-_displayedScrollOffset, 0.0f));
      break;
    case Orientation::Vertical:
      // With a maximum of 300, offset 0 puts the container at y -300, which brings the content's
      // top into view, and offset 300 puts it at y 0.
      _container->setPosition(cocos2d::Vec2(0.0f, _displayedScrollOffset - _maxScrollOffset));
      break;
  }
}

void ScrollLayerWidget::update(float dt) {
  ContentWidget::update(dt);
  if (_displayedScrollOffset != _scrollOffset) {
    // Going from 0 to 100, the frames show 10, 19, 27.1 and so on. The jump below one unit ends an
    // approach that would otherwise keep shrinking its steps.
    const float remaining = _scrollOffset - _displayedScrollOffset;
    // The frame time plays no part: a tenth of the way each frame, then a jump.
    _displayedScrollOffset = std::fabs(remaining) < 1.0f ? _scrollOffset : _displayedScrollOffset + remaining / 10.0f;
  }
  updateScrollOffset();
  Widget* focus = findFocus();
  // Tested after the container has moved, so it sees this frame's position. Focus held by the
  // scroll layer itself is kept.
  if (focus && focus != this && !focus->isVisibleInParents()) clearFocusOfChild(focus);
}

void ScrollLayerWidget::onContentChanged(Widget* previous, Widget* current) {
  ContentWidget::onContentChanged(previous, current);
  if (!current) return;
  // setContent has just attached the content to this widget directly. It is moved under the
  // container so that it is clipped and follows the offset.
  detachChildWidget(current);
  attachChildWidgetOn(current, _container.get());
  // A linear layout passes on its own axis; any other content leaves the orientation as it was.
  if (auto* linear = dynamic_cast<LinearLayoutWidget*>(current)) setOrientation(linear->getOrientation());
}

void ScrollLayerWidget::onOrientationChanged(const Orientation&) { invalidateLayout(); }

cocos2d::Size ScrollLayerWidget::onMeasureChildren(const LayoutConstraints& constraints) {
  cocos2d::Size size = getContent() ? getContent()->measure(constraints) : cocos2d::Size::ZERO;
  const bool horizontal = getOrientation() == Orientation::Horizontal;
  // A reference into size, so cutting it to the limit also changes the size returned.
  float& along = horizontal ? size.width : size.height;
  const float limit = horizontal ? constraints.width : constraints.height;
  _contentExtent = along;
  if (_contentExtent > limit) {
    along = limit;
    // A content 500 long with 200 available measures as 200 and can scroll by 300.
    _maxScrollOffset = _contentExtent - limit;
  } else {
    _maxScrollOffset = 0.0f;
  }
  return size;
}

void ScrollLayerWidget::onLayout(const cocos2d::Rect& rect) {
  if (_scissor) _scissor->setContentSize(rect.size);
}

void ScrollLayerWidget::onLayoutChildren(const cocos2d::Rect& rect) {
  cocos2d::Rect area = rect;
  if (getOrientation() == Orientation::Horizontal) {
    area.size.width = _contentExtent;
  } else {
    area.size.height = _contentExtent;
  }
  if (getContent()) getContent()->layout(area);
  // Repeated here because a new maximum moves a vertical container even when the offset stays the
  // same.
  updateScrollOffset();
}

Command::Result ScrollLayerWidget::onCommand(const Command& command) {
  const bool vertical = getOrientation() == Orientation::Vertical;
  const Command& forward = vertical ? Command::CMD_CURSOR_DOWN : Command::CMD_CURSOR_RIGHT;
  const Command& backward = vertical ? Command::CMD_CURSOR_UP : Command::CMD_CURSOR_LEFT;
  float step = 0.0f;
  FocusDirection direction = FocusDirection::None;
  if (command == forward) {
    step = kCursorStep;
    direction = vertical ? FocusDirection::Down : FocusDirection::Right;
  } else if (command == backward) {
    step = -kCursorStep;
    direction = vertical ? FocusDirection::Up : FocusDirection::Left;
  }
  if (direction != FocusDirection::None) {
    // Moving the focus comes before scrolling; the base class gets the command only when neither
    // has any effect.
    if (moveSelector(direction)) return Command::Handled;
    if (scrollBy(step)) return Command::Handled;
  }
  return ContentWidget::onCommand(command);
}

bool ScrollLayerWidget::isVisibleRect(const cocos2d::Rect& rect) const {
  // Whatever misses this widget's box is clipped away, so it counts as hidden without asking the
  // base class.
  if (!rect.intersectsRect(getBoundingBox())) return false;
  return ContentWidget::isVisibleRect(rect);
}

void ScrollLayerWidget::requestAreaBecomeVisible(const cocos2d::Rect& area) {
  const cocos2d::Rect box = getBoundingBox();
  // Corrections start from the displayed offset, since that is where the content stands now, not
  // from a target still being approached. If the area already fits, the target is left alone.
  float offset = _displayedScrollOffset;
  if (getOrientation() == Orientation::Vertical) {
    // An area reaching 30 below the box adds 30 + 10 to the offset, which raises the content and
    // leaves the margin free.
    if (area.getMinY() < box.getMinY())
      offset = _displayedScrollOffset + (box.getMinY() - area.getMinY() + kVisibleMargin);
    // For an area overhanging both ends this later test wins, so its top edge is the one brought
    // into view.
    if (area.getMaxY() > box.getMaxY())
      offset = _displayedScrollOffset + (box.getMaxY() - area.getMaxY() - kVisibleMargin);
  } else {
    if (area.getMinX() < box.getMinX())
      offset = _displayedScrollOffset + (area.getMinX() - box.getMinX() - kVisibleMargin);
    if (area.getMaxX() > box.getMaxX())
      offset = _displayedScrollOffset + (area.getMaxX() - box.getMaxX() + kVisibleMargin);
  }
  if (offset != _displayedScrollOffset) _scrollOffset = clamped(offset);
  ContentWidget::requestAreaBecomeVisible(area);
}

}  // namespace ui
}  // namespace plindor
