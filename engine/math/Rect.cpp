/*
 * Implements rectangle comparison, hit tests and union on top of the min and max edge getters,
 * which assume a width and height that are not negative.
 */
#include "math/Rect.h"

#include <algorithm>

namespace cocos2d {

const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

void Rect::setRect(float x, float y, float width, float height) {
  origin.set(x, y);
  size.setSize(width, height);
}

bool Rect::equals(const Rect& r) const { return origin.fuzzyEquals(r.origin, MATH_EPSILON) && size.equals(r.size); }

bool Rect::containsPoint(const Vec2& point) const {
  return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

// Two rectangles miss each other only if a gap separates them on x or y.
bool Rect::intersectsRect(const Rect& r) const {
  return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const {
  // Clamping the centre gives the nearest point of the rectangle, or the centre itself when
  // inside. For (0, 0, 10, 10), centre (13, 14) and radius 5, that is (10, 10) and 25 <= 25 counts
  // as a hit.
  const float nearestX = clampf(center.x, getMinX(), getMaxX());
  const float nearestY = clampf(center.y, getMinY(), getMaxY());
  return center.distanceSquared(Vec2(nearestX, nearestY)) <= radius * radius;
}

// An empty rectangle still counts by its position: joining ZERO with (5, 5, 1, 1) gives (0, 0, 6,
// 6).
Rect Rect::unionWithRect(const Rect& r) const {
  const float minX = std::min(getMinX(), r.getMinX());
  const float minY = std::min(getMinY(), r.getMinY());
  const float maxX = std::max(getMaxX(), r.getMaxX());
  const float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace cocos2d
