#pragma once

#include "math/MathBase.h"

namespace cocos2d {

// A 2D point or direction in points, float32 like the rest of the scene graph.
class Vec2 {
 public:
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}
  // The vector from p1 to p2.
  constexpr Vec2(const Vec2& p1, const Vec2& p2) : x(p2.x - p1.x), y(p2.y - p1.y) {}

  void set(float xx, float yy) {
    x = xx;
    y = yy;
  }
  void setZero() { x = y = 0.0f; }
  bool isZero() const { return x == 0.0f && y == 0.0f; }
  bool isOne() const { return x == 1.0f && y == 1.0f; }

  float length() const;
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& v) const;
  float distanceSquared(const Vec2& v) const;
  float dot(const Vec2& v) const { return x * v.x + y * v.y; }
  static float dot(const Vec2& a, const Vec2& b) { return a.dot(b); }
  float cross(const Vec2& v) const { return x * v.y - y * v.x; }

  // Unit vector in the same direction; a zero (or nearly zero) vector stays as it is.
  void normalize();
  Vec2 getNormalized() const;
  Vec2 getMidpoint(const Vec2& other) const { return Vec2((x + other.x) * 0.5f, (y + other.y) * 0.5f); }
  Vec2 getPerp() const { return Vec2(-y, x); }
  Vec2 getRPerp() const { return Vec2(y, -x); }
  Vec2 lerp(const Vec2& other, float alpha) const { return *this * (1.0f - alpha) + other * alpha; }

  // Direction of this vector in radians, counter-clockwise from +x.
  float getAngle() const;
  // Signed angle in radians that turns this vector onto `other` (positive = counter-clockwise).
  float getAngle(const Vec2& other) const;
  // Signed angle in radians from a to b, in (-pi, pi].
  static float angle(const Vec2& a, const Vec2& b);

  // Counter-clockwise rotation by `angle` radians about `pivot` (the origin when omitted).
  Vec2 rotateByAngle(const Vec2& pivot, float angle) const;
  void rotate(const Vec2& pivot, float angle) { *this = rotateByAngle(pivot, angle); }
  // Complex multiplication: rotates this vector by the direction of `other` and scales by its length.
  Vec2 rotate(const Vec2& other) const { return Vec2(x * other.x - y * other.y, x * other.y + y * other.x); }
  static Vec2 forAngle(float angle);

  bool equals(const Vec2& v) const { return x == v.x && y == v.y; }
  bool fuzzyEquals(const Vec2& v, float variance) const;

  void add(const Vec2& v) { *this += v; }
  void subtract(const Vec2& v) { *this -= v; }
  void scale(float s) { *this *= s; }
  void negate() {
    x = -x;
    y = -y;
  }

  Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
  Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
  Vec2 operator-() const { return Vec2(-x, -y); }
  Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
  Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
  Vec2& operator+=(const Vec2& v) {
    x += v.x;
    y += v.y;
    return *this;
  }
  Vec2& operator-=(const Vec2& v) {
    x -= v.x;
    y -= v.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  Vec2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  bool operator==(const Vec2& v) const { return equals(v); }
  bool operator!=(const Vec2& v) const { return !equals(v); }
  // Lexicographic, so points can key ordered containers.
  bool operator<(const Vec2& v) const { return x < v.x || (x == v.x && y < v.y); }

  static const Vec2 ZERO;
  static const Vec2 ONE;
  static const Vec2 UNIT_X;
  static const Vec2 UNIT_Y;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

}  // namespace cocos2d
