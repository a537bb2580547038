/*
 * Holds the shared Vec2 constants and the operations that need square roots or trigonometry;
 * angles are in radians. Anchors are fractions of a size, with (0, 0) at the bottom left.
 */
#include "math/Vec2.h"

namespace cocos2d {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::UNIT_X(1.0f, 0.0f);
const Vec2 Vec2::UNIT_Y(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);

float Vec2::length() const { return std::sqrt(lengthSquared()); }

float Vec2::distance(const Vec2& v) const { return std::sqrt(distanceSquared(v)); }

float Vec2::distanceSquared(const Vec2& v) const {
  const float dx = v.x - x;
  const float dy = v.y - y;
  return dx * dx + dy * dy;
}

void Vec2::normalize() {
  const float len = length();
  // Avoids dividing by a length of zero, which would yield NaN.
  if (len < MATH_TOLERANCE) return;
  x /= len;
  y /= len;
}

Vec2 Vec2::getNormalized() const {
  Vec2 v(*this);
  v.normalize();
  return v;
}

float Vec2::getAngle() const { return std::atan2(y, x); }

float Vec2::getAngle(const Vec2& other) const { return angle(*this, other); }

// The lengths scale both arguments alike, so neither vector needs normalising: (1, 0) to (0, 2)
// gives atan2(2, 0), a quarter turn.
float Vec2::angle(const Vec2& a, const Vec2& b) { return std::atan2(a.cross(b), a.dot(b)); }

// Rotates the offset from the pivot, then adds the pivot back: (2, 1) about (1, 1) by a quarter
// turn ends at (1, 2).
Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float dx = x - pivot.x;
  const float dy = y - pivot.y;
  return Vec2(pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c);
}

Vec2 Vec2::forAngle(float angle) { return Vec2(std::cos(angle), std::sin(angle)); }

// Each axis is checked separately and a difference equal to variance passes.
bool Vec2::fuzzyEquals(const Vec2& v, float variance) const {
  return std::fabs(x - v.x) <= variance && std::fabs(y - v.y) <= variance;
}

}  // namespace cocos2d
