/*
 * Clips by queueing one command that turns the scissor test on, then the children's draws, then
 * one that turns it off. Nothing reaches GL during visit(): the renderer runs the commands later,
 * and since they are members that capture this, the node has to outlive that run.
 */
#include "2d/ClippingRectangleNode.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Director.h"
#include "platform/GLView.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace cocos2d {

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

// The overload without arguments passes an empty region, which leaves nothing visible until a
// region is set or clipping is disabled.
ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  auto* node = new ClippingRectangleNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->setClippingRegion(clippingRegion);
  node->autorelease();
  return node;
}

void ClippingRectangleNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!_clippingEnabled || !renderer) {
    Node::visit(renderer, parentTransform, parentFlags);
    return;
  }
  // The world transform as this visit computes it for the node itself.
  Mat4 world;
  // Captured by value below, because the parent's matrix may have changed or gone by the time the
  // command runs.
  Mat4::multiply(parentTransform, getNodeToParentTransform(), &world);
  _before.init(_globalZOrder);
  _before.func = [this, world] { onBeforeVisit(world); };
  renderer->addCommand(&_before);
  Node::visit(renderer, parentTransform, parentFlags);
  _after.init(_globalZOrder);
  _after.func = [this] { onAfterVisit(); };
  renderer->addCommand(&_after);
}

void ClippingRectangleNode::onBeforeVisit(const Mat4& world) {
  GLView* view = Director::getInstance()->getOpenGLView();
  if (!view || !GLContext::isAvailable()) return;
  // Column-major: m[12] and m[13] are the translation. With scale 2 and translation (100, 50), a
  // 30 x 20 region at the origin becomes x 100 to 160 and y 50 to 90, a scissor box of 60 x 40.
  const float* m = world.m;
  const float x0 = _clippingRegion.getMinX();
  const float y0 = _clippingRegion.getMinY();
  const float x1 = _clippingRegion.getMaxX();
  const float y1 = _clippingRegion.getMaxY();
  // Axis-aligned bounds of the transformed corners.
  const float xs[4] = {m[0] * x0 + m[4] * y0 + m[12], m[0] * x1 + m[4] * y0 + m[12], m[0] * x0 + m[4] * y1 + m[12],
                       m[0] * x1 + m[4] * y1 + m[12]};
  const float ys[4] = {m[1] * x0 + m[5] * y0 + m[13], m[1] * x1 + m[5] * y0 + m[13], m[1] * x0 + m[5] * y1 + m[13],
                       m[1] * x1 + m[5] * y1 + m[13]};
  const float left = *std::min_element(xs, xs + 4);
  const float right = *std::max_element(xs, xs + 4);
  const float bottom = *std::min_element(ys, ys + 4);
  const float top = *std::max_element(ys, ys + 4);
  glEnable(GL_SCISSOR_TEST);
  view->setScissorInPoints(left, bottom, right - left, top - bottom);
}

void ClippingRectangleNode::onAfterVisit() {
  if (GLContext::isAvailable()) glDisable(GL_SCISSOR_TEST);
}

}  // namespace cocos2d
