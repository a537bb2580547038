/*
 * Plain four-float arithmetic that treats w like the other components, so a point minus a point
 * gives w = 0, a direction.
 */
#pragma once

namespace cocos2d {

// A homogeneous point (w = 1) or direction (w = 0) for full Mat4 transforms.
class Vec4 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vec4() = default;
  constexpr Vec4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

  Vec4 operator+(const Vec4& v) const { return Vec4(x + v.x, y + v.y, z + v.z, w + v.w); }
  Vec4 operator-(const Vec4& v) const { return Vec4(x - v.x, y - v.y, z - v.z, w - v.w); }
  Vec4 operator*(float s) const { return Vec4(x * s, y * s, z * s, w * s); }
  // Compares exactly, with no tolerance: a NaN component makes a vector unequal even to itself.
  bool operator==(const Vec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
  bool operator!=(const Vec4& v) const { return !(*this == v); }
};

}  // namespace cocos2d
