/*
 * Brackets the drawing of a layer's children between two queued renderer commands, one switching
 * the scissor test on and one switching it off.
 */
#include "ui/ClipNode.h"

#include "renderer/Renderer.h"

ClipNode* ClipNode::createWithSize(cocos2d::Size size) {
  auto* node = new ClipNode();
  node->initWithSize(size);
  node->autorelease();
  return node;
}

ClipNode::ClipNode() {
  // Set once: the per-frame path only queues the commands.
  startClipping_.func = [this] { clipping(rect_, true); };
  endClipping_.func = [this] {
    ScissorData window = windowScissor();
    clipping(window, false);
  };
}

bool ClipNode::initWithSize(cocos2d::Size size) {
  size_ = size;
  setContentSize(size);
  return true;
}

void ClipNode::clipping(ScissorData& rect, bool enable) { applyScissor(rect, enable); }

void ClipNode::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  if (!renderer) return;
  // rect_ is refreshed on each visit but read only when the renderer runs the queued command, so
  // it must be a member and outlive this call.
  if (!isVisible() || !clipRectangleOf(this, &rect_)) return;
  startClipping_.init(_globalZOrder);
  renderer->addCommand(&startClipping_);
  Layer::visit(renderer, parentTransform, parentFlags);
  endClipping_.init(_globalZOrder);
  renderer->addCommand(&endClipping_);
}
