/*
 * Brackets the drawing of a subtree with two custom commands: the first pushes a clip rectangle
 * and the second pops it. visit() only queues them, so the rectangle is worked out when the
 * renderer executes the queue. Both callbacks share one static stack, and each push needs its
 * matching pop, or the clips of enclosing nodes would be restored wrongly. The stack also decides
 * when the GL test is switched: on with the first entry, off when the last one leaves.
 */
#include "plindor/cocos/ScissorNode.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <new>

#include "base/Director.h"
#include "platform/GLView.h"
#include "renderer/GLStateCache.h"
#include "renderer/Renderer.h"

namespace plindor {

std::vector<cocos2d::Rect> ScissorNode::scissorStack;

ScissorNode* ScissorNode::create(const cocos2d::Size& size) {
  auto* node = new (std::nothrow) ScissorNode();
  if (!node) return nullptr;
  if (!node->init(size)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool ScissorNode::init(const cocos2d::Size& size) {
  if (!cocos2d::Node::init()) return false;
  setContentSize(size);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

ScissorNode::~ScissorNode() = default;

void ScissorNode::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
  if (!isVisible()) return;
  // The commands are members and their callbacks capture this, so the node has to outlive the
  // execution of the queue.
  _beforeCommand.init(_globalZOrder);
  _beforeCommand.func = [this] { onBeforeVisitScissor(); };
  renderer->addCommand(&_beforeCommand);
  cocos2d::Node::visit(renderer, parentTransform, parentFlags);
  _afterCommand.init(_globalZOrder);
  _afterCommand.func = [this] { onAfterVisitScissor(); };
  renderer->addCommand(&_afterCommand);
}

void ScissorNode::onBeforeVisitScissor() {
  const cocos2d::Vec2 origin = convertToWorldSpace(cocos2d::Vec2::ZERO);
  float sx = 1.0f;
  float sy = 1.0f;
  // Scales multiply up the parent chain: width 100 at scale 2 under a parent at 0.5 gives a clip
  // 100 wide. Rotation does not enter.
  for (const cocos2d::Node* node = this; node; node = node->getParent()) {
    sx *= node->getScaleX();
    sy *= node->getScaleY();
  }
  cocos2d::Rect clip(origin.x, origin.y, sx * getContentSize().width, sy * getContentSize().height);

  cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
  const cocos2d::Size frame = view ? view->getFrameSize() : cocos2d::Size::ZERO;
  // Moving the origin and widening by the same amount keeps the right edge: x 100, width 50 and
  // frame 800 give x -700, width 850, still ending at 150.
  if (_scissorException & EXCEPTION_LEFT) {
    clip.origin.x -= frame.width;
    clip.size.width += frame.width;
  }
  if (_scissorException & EXCEPTION_RIGHT) clip.size.width += frame.width;
  if (_scissorException & EXCEPTION_TOP) clip.size.height += frame.height;
  if (_scissorException & EXCEPTION_BOTTOM) {
    clip.origin.y -= frame.height;
    clip.size.height += frame.height;
  }

  // The stored top is already cut by its own ancestors, so one intersection is enough. Spans
  // 60..150 and 0..100 give x 60, width 40; disjoint spans would give a negative width, hence the
  // clamp to zero.
  if (!scissorStack.empty()) {
    const cocos2d::Rect& outer = scissorStack.back();
    const float x = std::max(clip.getMinX(), outer.getMinX());
    const float y = std::max(clip.getMinY(), outer.getMinY());
    const float w = std::min(clip.getMaxX(), outer.getMaxX()) - x;
    const float h = std::min(clip.getMaxY(), outer.getMaxY()) - y;
    clip = cocos2d::Rect(x, y, std::max(w, 0.0f), std::max(h, 0.0f));
  }

  scissorStack.push_back(clip);
  const bool gl = cocos2d::GLContext::isAvailable();
  if (scissorStack.size() == 1 && gl) glEnable(GL_SCISSOR_TEST);
  if (view) view->setScissorInPoints(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
}

void ScissorNode::onAfterVisitScissor() {
  if (scissorStack.empty()) return;
  scissorStack.pop_back();
  cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
  if (!scissorStack.empty()) {
    const cocos2d::Rect& top = scissorStack.back();
    if (view) view->setScissorInPoints(top.origin.x, top.origin.y, top.size.width, top.size.height);
    return;
  }
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  if (view) view->setScissorInPoints(0.0f, 0.0f, window.width, window.height);
  if (cocos2d::GLContext::isAvailable()) glDisable(GL_SCISSOR_TEST);
}

}  // namespace plindor
