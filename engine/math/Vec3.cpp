/*
 * Defines the Vec3 constants and normalisation.
 */
#include "math/Vec3.h"

namespace cocos2d {

const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);
const Vec3 Vec3::ONE(1.0f, 1.0f, 1.0f);
const Vec3 Vec3::UNIT_X(1.0f, 0.0f, 0.0f);
const Vec3 Vec3::UNIT_Y(0.0f, 1.0f, 0.0f);
const Vec3 Vec3::UNIT_Z(0.0f, 0.0f, 1.0f);

void Vec3::normalize() {
  const float len = length();
  // A near-zero vector is left unchanged, so callers can't count on unit length for such input.
  if (len < MATH_TOLERANCE) return;
  x /= len;
  y /= len;
  z /= len;
}

Vec3 Vec3::getNormalized() const {
  Vec3 v(*this);
  v.normalize();
  return v;
}

}  // namespace cocos2d
