#include "2d/Node.h"
#include "base/Director.h"
#include "renderer/FrameStats.h"

namespace cocos2d {

namespace {

// parent * local for a local transform that only maps the xy plane (what every node without
// a custom transform has): half the work of a full 4x4 product.
void multiplyPlanar(const Mat4& parent, const Mat4& local, Mat4* out) {
    const float* l = local.m;
    const bool planar = l[2] == 0.0f && l[3] == 0.0f && l[6] == 0.0f && l[7] == 0.0f && l[8] == 0.0f &&
                        l[9] == 0.0f && l[10] == 1.0f && l[11] == 0.0f && l[14] == 0.0f && l[15] == 1.0f;
    if (!planar) {
        Mat4::multiply(parent, local, out);
        return;
    }
    const float* p = parent.m;
    float* r = out->m;
    for (int row = 0; row < 4; ++row) {
        const float p0 = p[row];
        const float p1 = p[4 + row];
        r[row] = p0 * l[0] + p1 * l[1];
        r[4 + row] = p0 * l[4] + p1 * l[5];
        r[8 + row] = p[8 + row];
        r[12 + row] = p0 * l[12] + p1 * l[13] + p[12 + row];
    }
}

}  // namespace

uint32_t Node::processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    uint32_t flags = parentFlags;
    if (_transformUpdated) {
        flags |= FLAGS_TRANSFORM_DIRTY;
    }
    if (_contentSizeDirty) {
        flags |= FLAGS_CONTENT_SIZE_DIRTY;
    }
    if (flags & FLAGS_DIRTY_MASK) {
        multiplyPlanar(parentTransform, getNodeToParentTransform(), &_modelViewTransform);
    }
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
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
    const uint32_t flags = processParentFlags(parentTransform, parentFlags);

    // Draw code that reads the director's stack (custom GL drawing) sees this node's model-view.
    Director* director = Director::getInstance();
    director->pushMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    director->loadMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW, _modelViewTransform);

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

    director->popMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    release();
}

void Node::visit() {
    Director* director = Director::getInstance();
    // A copy: the visit pushes onto the stack this would otherwise point into.
    const Mat4 top = director->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_MODELVIEW);
    visit(director->getRenderer(), top, FLAGS_TRANSFORM_DIRTY);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::draw() {
    draw(Director::getInstance()->getRenderer(), _modelViewTransform, FLAGS_TRANSFORM_DIRTY);
}

}  // namespace cocos2d
