/*
 * Connects a widget tree to the cocos2d scene: the content becomes a child node, is measured
 * against the window size and laid out at the origin, and the host takes over its resulting
 * dimension. New content is laid out at once, while later changes wait for visit to find the dirty
 * flag. The stored parent widget reaches the content whether it is set before or after it.
 */
#include "plindor/ui/WidgetNode.h"

#include "base/Director.h"

namespace plindor {
namespace ui {

WidgetNode* WidgetNode::create() { return createHost<WidgetNode>(nullptr); }

WidgetNode* WidgetNode::create(const CCPtr<Widget>& content) { return createHost<WidgetNode>(content); }

bool WidgetNode::init() {
  const bool ok = cocos2d::Node::init();
  if (ok) {
    // Cascading lets an opacity or colour set on the host reach the widgets below it.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
  }
  return ok;
}

void WidgetNode::setContent(Widget* content) {
  if (content == _content.get()) return;
  if (_content) {
    // _content still holds its reference here, so the old widget is unlinked from node and parent
    // widget before it is let go.
    _content->removeFromParentAndCleanup(true);
    _content->setParentWidget(nullptr);
    _content = nullptr;
  }
  if (content) {
    // Before attaching, so the focus path is built with the parent widget it had until now.
    content->requestFocus();
    content->setAnchorPoint(cocos2d::Vec2::ZERO);
    content->setPosition(cocos2d::Vec2::ZERO);
    content->setParentWidget(_parentWidget);
    addChild(content);
    _content = content;
  }
  updateLayout(computeConstraints());
}

void WidgetNode::setParentWidget(Widget* parent) {
  _parentWidget = parent;
  if (_content) _content->setParentWidget(parent);
}

void WidgetNode::updateLayout() { updateLayout(computeConstraints()); }

void WidgetNode::updateLayout(const LayoutConstraints& constraints) {
  if (!_content) return;
  const cocos2d::Size measured = _content->measure(constraints);
  onLayout(cocos2d::Rect(0.0f, 0.0f, measured.width, measured.height));
}

LayoutConstraints WidgetNode::computeConstraints() {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  return LayoutConstraints(window.width, window.height);
}

void WidgetNode::onLayout(const cocos2d::Rect& rect) {
  // Relies on content being present; updateLayout returns early without it.
  _content->layout(rect);
  setContentSize(_content->getDimension());
}

void WidgetNode::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  // Comes before the base visit so that the frame being drawn already shows the new layout.
  if (_content && _content->isLayoutDirty()) updateLayout(computeConstraints());
  cocos2d::Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace ui
}  // namespace plindor
