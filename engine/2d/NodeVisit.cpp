#include <cstring>

#include "2d/Node.h"
#include "base/Director.h"
#include "renderer/FrameStats.h"

namespace cocos2d {

namespace {

// parent * local for a local transform that only maps the xy plane (what every node without
// a custom transform has): half the work of a full 4x4 product. Each column of the result is
// a sum of whole parent columns, which the compiler turns into four-wide arithmetic; the
// temporary keeps it correct when out is the parent.
void multiplyPlanar(const Mat4& parent, const Mat4& local, Mat4* out) {
  const float* l = local.m;
  const bool planar = l[2] == 0.0f && l[3] == 0.0f && l[6] == 0.0f && l[7] == 0.0f && l[8] == 0.0f && l[9] == 0.0f &&
                      l[10] == 1.0f && l[11] == 0.0f && l[14] == 0.0f && l[15] == 1.0f;
  if (!planar) {
    Mat4::multiply(parent, local, out);
    return;
  }
  const float a = l[0];
  const float b = l[1];
  const float c = l[4];
  const float d = l[5];
  const float tx = l[12];
  const float ty = l[13];
  const float* p = parent.m;
  float r[16];
  for (int row = 0; row < 4; ++row) {
    r[row] = p[row] * a + p[4 + row] * b;
  }
  for (int row = 0; row < 4; ++row) {
    r[4 + row] = p[row] * c + p[4 + row] * d;
  }
  for (int row = 0; row < 4; ++row) {
    r[8 + row] = p[8 + row];
  }
  for (int row = 0; row < 4; ++row) {
    r[12 + row] = p[row] * tx + p[4 + row] * ty + p[12 + row];
  }
  std::memcpy(out->m, r, sizeof(r));
}

}  // namespace

void Node::updateModelView(const Mat4& parentTransform) {
  multiplyPlanar(parentTransform, getNodeToParentTransform(), &_modelViewTransform);
  ++_modelViewVersion;
}

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
  return foldParentFlags(parentTransform, parentFlags);
}

namespace {

// Siblings live apart on the heap; asking for the next one early hides most of the wait
// for its memory behind the current sibling's visit.
inline void prefetchNode(const Vector<Node*>& children, ssize_t index) {
  if (index < children.size()) {
    const char* bytes = reinterpret_cast<const char*>(children.at(index));
    for (int line = 0; line < 4; ++line) {
      __builtin_prefetch(bytes + line * 64);
    }
  }
}

}  // namespace

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  if (!_visible) {
    return;
  }
  frame_stats::countNodeVisit();
  const uint32_t flags = foldParentFlags(parentTransform, parentFlags);

  // Draw code that reads the director's stack (custom GL drawing) sees this node's model-view.
  Director* director = Director::getInstance();
  director->pushModelView(_modelViewTransform);

  if (_reorderChildDirty) {
    sortAllChildren();
  }
  // Retained for the walk: a child's visit may remove this node from its parent.
  retain();
  ssize_t i = 0;
  for (; i < _children.size(); ++i) {
    Node* child = _children.at(i);
    if (child->_localZOrder >= 0) {
      break;
    }
    prefetchNode(_children, i + 1);
    child->visit(renderer, _modelViewTransform, flags);
  }
  draw(renderer, _modelViewTransform, flags);
  for (; i < _children.size(); ++i) {
    prefetchNode(_children, i + 1);
    _children.at(i)->visit(renderer, _modelViewTransform, flags);
  }

  director->popModelView();
  release();
}

void Node::visit() {
  Director* director = Director::getInstance();
  // A copy: the visit pushes onto the stack this would otherwise point into.
  const Mat4 top = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
  visit(director->getRenderer(), top, FLAGS_TRANSFORM_DIRTY);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::draw() { draw(Director::getInstance()->getRenderer(), _modelViewTransform, FLAGS_TRANSFORM_DIRTY); }

}  // namespace cocos2d
