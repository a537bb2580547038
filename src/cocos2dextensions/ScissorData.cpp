/*
 * Turns a node's placement into a window rectangle and passes rectangles to the GL view. A
 * clipping node would compute its rectangle first, apply it with the test on, draw, then apply
 * another with the test off.
 */
#include "cocos2dextensions/ScissorData.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "2d/Node.h"
#include "base/Director.h"
#include "platform/GLView.h"
#include "renderer/GLStateCache.h"

bool clipRectangleOf(const cocos2d::Node* node, ScissorData* rect) {
  const cocos2d::Vec2 origin = node->convertToWorldSpace(cocos2d::Vec2::ZERO);
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  for (const cocos2d::Node* n = node; n; n = n->getParent()) {
    scaleX *= n->getScaleX();
    scaleY *= n->getScaleY();
  }
  const cocos2d::Size& size = node->getContentSize();
  float width = scaleX * size.width;
  float height = scaleY * size.height;
  // The cut uses the unclamped origin: a node 100 wide at x = -30 keeps 70 points, starting at x =
  // 0.
  if (origin.x < 0.0f) width += origin.x;
  if (origin.y < 0.0f) height += origin.y;
  const float x = std::max(origin.x, 0.0f);
  const float y = std::max(origin.y, 0.0f);
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  // A negative scale product also ends here, since it makes the size negative.
  if (width <= 0.0f || height <= 0.0f || x > window.width || y > window.height) return false;
  *rect = ScissorData{x, y, width, height};
  return true;
}

void applyScissor(const ScissorData& rect, bool enable) {
  if (cocos2d::GLContext::isAvailable()) {
    if (enable) {
      glEnable(GL_SCISSOR_TEST);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  if (cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView()) {
    view->setScissorInPoints(rect.x, rect.y, rect.width, rect.height);
  }
}

ScissorData windowScissor() {
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  return ScissorData{0.0f, 0.0f, window.width, window.height};
}
