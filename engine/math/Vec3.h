/*
 * Provides the float 3D vector that Mat4 transforms and builds camera axes from. Most arithmetic
 * is inline and returns new values, while set, normalize and the compound operators change the
 * vector in place.
 */
#pragma once

#include "math/MathBase.h"

namespace cocos2d {

// A 3D position or direction; vertices carry one even in 2D (z is the vertex depth).
class Vec3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

  void set(float xx, float yy, float zz) {
    x = xx;
    y = yy;
    z = zz;
  }
  // Exact test: a tiny vector is not zero here, even if normalize() would refuse to scale it.
  bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }

  float length() const { return std::sqrt(lengthSquared()); }
  float lengthSquared() const { return x * x + y * y + z * z; }
  float distance(const Vec3& v) const { return (v - *this).length(); }
  float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
  // Perpendicular to both inputs and right-handed: UNIT_X.cross(UNIT_Y) is UNIT_Z. Swapping the
  // operands flips the sign, so the order used in Mat4::createLookAt matters.
  Vec3 cross(const Vec3& v) const { return Vec3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
  void normalize();
  Vec3 getNormalized() const;

  Vec3 operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
  Vec3 operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
  Vec3 operator-() const { return Vec3(-x, -y, -z); }
  Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
  // There is no check for s == 0; the caller must rule it out.
  Vec3 operator/(float s) const { return Vec3(x / s, y / s, z / s); }
  Vec3& operator+=(const Vec3& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
  }
  Vec3& operator-=(const Vec3& v) {
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  // Compares without tolerance, so results of different calculations may be unequal through
  // rounding.
  bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
  bool operator!=(const Vec3& v) const { return !(*this == v); }

  static const Vec3 ZERO;
  static const Vec3 ONE;
  static const Vec3 UNIT_X;
  static const Vec3 UNIT_Y;
  static const Vec3 UNIT_Z;
};

}  // namespace cocos2d
