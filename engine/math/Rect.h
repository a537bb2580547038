#pragma once

#include "math/Size.h"
#include "math/Vec2.h"

namespace cocos2d {

// An axis-aligned rectangle: origin is the bottom-left corner (GL convention), size may be zero.
class Rect {
 public:
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
  constexpr Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

  void setRect(float x, float y, float width, float height);

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height * 0.5f; }
  float getMaxY() const { return origin.y + size.height; }

  bool equals(const Rect& r) const;
  // Edges count as inside, so a point on the border of a touch area hits it.
  bool containsPoint(const Vec2& point) const;
  // Touching edges count as intersecting.
  bool intersectsRect(const Rect& r) const;
  bool intersectsCircle(const Vec2& center, float radius) const;
  // The smallest rectangle holding both.
  Rect unionWithRect(const Rect& r) const;
  void merge(const Rect& r) { *this = unionWithRect(r); }

  bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }
  bool operator!=(const Rect& r) const { return !(*this == r); }

  static const Rect ZERO;
};

}  // namespace cocos2d
