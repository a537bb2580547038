/*
 * Turns a node's position, anchor, scale, rotation and skew into matrices, and converts points
 * between node, parent and world space. Setters only store values and raise dirty flags; the local
 * matrix is rebuilt by the first getter that needs it, and its inverse is cached under a flag of
 * its own. World matrices are not cached: each request multiplies up the parent chain, so an
 * ancestor's change needs no notice to its descendants here.
 */
#include <cmath>

#include "2d/Node.h"
#include "base/Touch.h"

namespace cocos2d {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

}  // namespace

// Two dirty flags are needed because reading the local matrix clears only the first; the cached
// inverse must still count as stale after that.
void Node::markTransformDirty() {
  _transformUpdated = true;
  _transformDirty = true;
  _inverseDirty = true;
}

void Node::setPosition(const Vec2& position) { setPosition(position.x, position.y); }

void Node::setPosition(float x, float y) {
  // Setting an unchanged value leaves the cached matrices alone. The single-axis setters go
  // through here to get the same check.
  if (_position.x == x && _position.y == y) {
    return;
  }
  _position.x = x;
  _position.y = y;
  markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
  *x = _position.x;
  *y = _position.y;
}

void Node::setPositionX(float x) { setPosition(x, _position.y); }

void Node::setPositionY(float y) { setPosition(_position.x, y); }

void Node::setAnchorPoint(const Vec2& anchorPoint) {
  if (anchorPoint == _anchorPoint) {
    return;
  }
  _anchorPoint = anchorPoint;
  // The anchor in points depends on both size and normalized anchor, so both setters recompute it:
  // a 200x100 node anchored at (0.5, 0.5) gets (100, 50).
  _anchorPointInPoints = Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
  markTransformDirty();
}

void Node::setContentSize(const Size& contentSize) {
  if (contentSize.width == _contentSize.width && contentSize.height == _contentSize.height) {
    return;
  }
  _contentSize = contentSize;
  _anchorPointInPoints = Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
  markTransformDirty();
  _contentSizeDirty = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  if (_scaleX == scaleX && _scaleY == scaleY) {
    return;
  }
  _scaleX = scaleX;
  _scaleY = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }

void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float rotation) {
  if (_rotationX == rotation && _rotationY == rotation) {
    return;
  }
  _rotationX = rotation;
  _rotationY = rotation;
  markTransformDirty();
}

void Node::setRotationSkewX(float rotationX) {
  if (_rotationX == rotationX) {
    return;
  }
  _rotationX = rotationX;
  markTransformDirty();
}

void Node::setRotationSkewY(float rotationY) {
  if (_rotationY == rotationY) {
    return;
  }
  _rotationY = rotationY;
  markTransformDirty();
}

void Node::setSkewX(float skewX) {
  if (_skewX == skewX) {
    return;
  }
  _skewX = skewX;
  markTransformDirty();
}

void Node::setSkewY(float skewY) {
  if (_skewY == skewY) {
    return;
  }
  _skewY = skewY;
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignore == _ignoreAnchorPointForPosition) {
    return;
  }
  _ignoreAnchorPointForPosition = ignore;
  markTransformDirty();
}

void Node::setVisible(bool visible) {
  if (visible == _visible) {
    return;
  }
  _visible = visible;
  // A hidden node skipped its visits, so its model-view may be stale.
  if (_visible) {
    markTransformDirty();
  }
}

Rect Node::getBoundingBox() const {
  // The box is in the parent's coordinates and covers this node's own content size, not its
  // children.
  Rect rect(0.0f, 0.0f, _contentSize.width, _contentSize.height);
  return RectApplyAffineTransform(rect, getNodeToParentAffineTransform());
}

// Node to parent = translate(position) * rotate-and-scale * skew * translate(-anchor), then the
// additional transform. Rotation is clockwise in degrees; separate x and y rotations give the
// rotational skew.
const Mat4& Node::getNodeToParentTransform() const {
  // The result is a reference to the cached member, so a caller that keeps it sees later rebuilds;
  // copy it to hold a fixed value.
  if (!_transformDirty) {
    return _transform;
  }
  float x = _position.x;
  float y = _position.y;
  // Adding the anchor here offsets its subtraction below, so an unscaled, unrotated node has its
  // bottom-left corner at the position. Scale and rotation still pivot on the anchor.
  if (_ignoreAnchorPointForPosition) {
    x += _anchorPointInPoints.x;
    y += _anchorPointInPoints.y;
  }
  float cosX = 1.0f;
  float sinX = 0.0f;
  if (_rotationX != 0.0f) {
    // Negated because positive angles turn clockwise here: 90 degrees gives a sine of -1, which
    // sends the node's x axis straight down.
    const float radiansX = -_rotationX * kRadiansPerDegree;
    cosX = std::cos(radiansX);
    sinX = std::sin(radiansX);
  }
  // Plain rotation has equal angles, so the second pair of trigonometric calls is needed only for
  // rotational skew.
  float cosY = cosX;
  float sinY = sinX;
  if (_rotationY != _rotationX) {
    const float radiansY = -_rotationY * kRadiansPerDegree;
    cosY = std::cos(radiansY);
    sinY = std::sin(radiansY);
  }

  // Columns of the linear part.
  float a = cosY * _scaleX;
  float b = sinY * _scaleX;
  float c = -sinX * _scaleY;
  float d = cosX * _scaleY;
  if (_skewX != 0.0f || _skewY != 0.0f) {
    const float tanX = std::tan(_skewX * kRadiansPerDegree);
    const float tanY = std::tan(_skewY * kRadiansPerDegree);
    // All four results need the old a, b, c and d, so they are finished in temporaries before any
    // is overwritten.
    const float a2 = a + c * tanY;
    const float b2 = b + d * tanY;
    const float c2 = a * tanX + c;
    const float d2 = b * tanX + d;
    a = a2;
    b = b2;
    c = c2;
    d = d2;
  }
  // Moves the origin so that the anchor lands on the position. With anchor (50, 50), scale 2 and
  // position (200, 200), x becomes 200 - 100 = 100, and the anchor maps back to 100 + 2 * 50 =
  // 200.
  x -= a * _anchorPointInPoints.x + c * _anchorPointInPoints.y;
  y -= b * _anchorPointInPoints.x + d * _anchorPointInPoints.y;

  // Column-major, with the translation in m[12] and m[13]. All sixteen entries are written, so
  // nothing remains of a matrix set directly or of an earlier additional transform.
  float* m = _transform.m;
  m[0] = a;
  m[1] = b;
  m[2] = 0.0f;
  m[3] = 0.0f;
  m[4] = c;
  m[5] = d;
  m[6] = 0.0f;
  m[7] = 0.0f;
  m[8] = 0.0f;
  m[9] = 0.0f;
  m[10] = 1.0f;
  m[11] = 0.0f;
  m[12] = x;
  m[13] = y;
  m[14] = 0.0f;
  m[15] = 1.0f;
  if (_useAdditionalTransform) {
    // Multiplied on the right, so points pass through the additional transform before the node's
    // own.
    _transform = _transform * _additionalTransform;
  }
  _transformDirty = false;
  return _transform;
}

Mat4 Node::getNodeToParentTransform(Node* ancestor) const {
  Mat4 t = getNodeToParentTransform();
  // Stops short of the ancestor, giving coordinates in the ancestor's space. With null, or a node
  // that is not on the chain, the walk runs to the root and gives the world transform.
  for (const Node* p = _parent; p != nullptr && p != ancestor; p = p->getParent()) {
    t = p->getNodeToParentTransform() * t;
  }
  return t;
}

AffineTransform Node::getNodeToParentAffineTransform() const {
  return Mat4ToAffineTransform(getNodeToParentTransform());
}

const Mat4& Node::getParentToNodeTransform() const {
  if (_inverseDirty || _transformDirty) {
    _inverse = getNodeToParentTransform().getInversed();
    _inverseDirty = false;
  }
  return _inverse;
}

AffineTransform Node::getParentToNodeAffineTransform() const {
  return Mat4ToAffineTransform(getParentToNodeTransform());
}

Mat4 Node::getNodeToWorldTransform() const { return getNodeToParentTransform(nullptr); }

AffineTransform Node::getNodeToWorldAffineTransform() const { return Mat4ToAffineTransform(getNodeToWorldTransform()); }

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

AffineTransform Node::getWorldToNodeAffineTransform() const { return Mat4ToAffineTransform(getWorldToNodeTransform()); }

// The given matrix replaces the computed one without touching position, scale or rotation. It
// lasts until something marks the transform dirty; the next read then rebuilds from those
// properties.
void Node::setNodeToParentTransform(const Mat4& transform) {
  _transform = transform;
  _transformDirty = false;
  _inverseDirty = true;
  _transformUpdated = true;
}

void Node::setAdditionalTransform(const AffineTransform& additionalTransform) {
  // This call clears the matrix and the flag as well as marking the transform dirty, so it has to
  // come before the new values are stored.
  setAdditionalTransform(nullptr);
  _additionalTransform = AffineTransformToMat4(additionalTransform);
  _useAdditionalTransform = true;
}

void Node::setAdditionalTransform(const Mat4* additionalTransform) {
  if (additionalTransform == nullptr) {
    _useAdditionalTransform = false;
    _additionalTransform.setIdentity();
  } else {
    _additionalTransform = *additionalTransform;
    _useAdditionalTransform = true;
  }
  markTransformDirty();
}

void Node::updateTransform() {
  for (ssize_t i = 0; i < _children.size(); ++i) {
    _children.at(i)->updateTransform();
  }
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return PointApplyTransform(worldPoint, getWorldToNodeTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return PointApplyTransform(nodePoint, getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // The AR variants measure from the anchor instead of the bottom-left corner: with an anchor at
  // (50, 50), node point (50, 50) becomes (0, 0).
  return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const {
  return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const {
  return touch != nullptr ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

}  // namespace cocos2d
