/*
 * Draws coloured outlines over widgets while a global switch is on. Each widget is visited as a
 * normal node first and its overlay is drawn afterwards, using the layout rectangle, borders and
 * focus state left by earlier passes.
 */
#include "2d/DrawNode.h"
#include "plindor/ui/Widget.h"

namespace plindor {
namespace ui {

namespace {

bool layout_debug_enabled = false;

// Alpha is scaled by the widget's displayed opacity, so overlays fade with it: alpha 192 at
// opacity 128 gives about 0.753 * 0.502 = 0.378.
cocos2d::Color4F debugColor(int r, int g, int b, int a, GLubyte displayedOpacity) {
  return cocos2d::Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f * (displayedOpacity / 255.0f));
}

}  // namespace

void Widget::setLayoutDebugEnabled(bool enabled) { layout_debug_enabled = enabled; }

bool Widget::isLayoutDebugEnabled() { return layout_debug_enabled; }

void Widget::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  cocos2d::Node::visit(renderer, parentTransform, parentFlags);
  drawLayoutBorderInfo(renderer, getModelViewTransform(), parentFlags);
}

void Widget::drawLayoutBorderInfo(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags) {
  if (!layout_debug_enabled) return;
  // One throwaway node per widget and frame: this serves development only.
  cocos2d::DrawNode* draw = cocos2d::DrawNode::create(2.0f);
  if (!draw) return;
  draw->setLineWidth(1.0f);
  const GLubyte opacity = getDisplayedOpacity();
  // The layout rectangle is in the holding node's space, but drawing uses this node's own
  // transform, so it is mapped back first.
  const cocos2d::Rect rect = cocos2d::RectApplyTransform(_layoutRect, getParentToNodeTransform());
  const cocos2d::Vec2 low = rect.origin;
  const cocos2d::Vec2 high(rect.getMaxX(), rect.getMaxY());
  if (isFocusable() && !isVisibleInParents()) draw->drawSolidRect(low, high, debugColor(128, 128, 128, 192, opacity));
  if (_focusState == FocusState::Focused) draw->drawSolidRect(low, high, debugColor(255, 0, 0, 32, opacity));
  if (_outerBorder != BorderSpec::Zero) {
    const cocos2d::Rect outer = rect + _outerBorder;
    draw->drawRect(outer.origin, cocos2d::Vec2(outer.getMaxX(), outer.getMaxY()), debugColor(0, 0, 255, 255, opacity));
  }
  draw->drawRect(low, high, debugColor(255, 0, 0, 255, opacity));
  // This only queues render commands that refer to the draw node. The node is autoreleased, and
  // the pool drains after the frame has been rendered, so it lives long enough.
  draw->draw(renderer, transform, flags);
}

}  // namespace ui
}  // namespace plindor
