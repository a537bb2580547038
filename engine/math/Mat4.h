#pragma once

#include "math/Vec3.h"
#include "math/Vec4.h"

namespace cocos2d {

// A 4x4 float matrix stored column-major, as glUniformMatrix4fv expects: m[12], m[13], m[14]
// hold the translation. Vectors are columns, so a * b applies b first.
class Mat4 {
 public:
  float m[16];

  // The identity.
  constexpr Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}
  // Sixteen values in row-major reading order (m11 m12 … m44), as a matrix is written on paper.
  constexpr Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
                 float m32, float m33, float m34, float m41, float m42, float m43, float m44)
      : m{m11, m21, m31, m41, m12, m22, m32, m42, m13, m23, m33, m43, m14, m24, m34, m44} {}
  // Sixteen values in storage (column-major) order.
  explicit Mat4(const float* columnMajor);

  static void createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst);
  static void createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                          Mat4* dst);
  // fieldOfView in degrees, along y.
  static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst);
  static void createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst);
  static void createTranslation(float x, float y, float z, Mat4* dst);
  static void createTranslation(const Vec3& t, Mat4* dst) { createTranslation(t.x, t.y, t.z, dst); }
  static void createScale(float x, float y, float z, Mat4* dst);
  // Counter-clockwise about +z by `angle` radians.
  static void createRotationZ(float angle, Mat4* dst);
  static void multiply(const Mat4& a, const Mat4& b, Mat4* dst);

  void set(const float* columnMajor);
  void setIdentity();
  void setZero();
  bool isIdentity() const;

  // Inverts in place; a singular matrix is left untouched and false returned.
  bool inverse();
  // The inverse, or the matrix itself when it has none.
  Mat4 getInversed() const;
  float determinant() const;
  void transpose();
  Mat4 getTransposed() const;

  void multiply(const Mat4& other) { multiply(*this, other, this); }
  void translate(float x, float y, float z);
  void translate(const Vec3& t) { translate(t.x, t.y, t.z); }
  void scale(float s) { scale(s, s, s); }
  void scale(float x, float y, float z);
  void rotateZ(float angle);
  void getTranslation(Vec3* out) const;

  // As a point (w = 1): translation applies. No perspective divide.
  void transformPoint(Vec3* point) const { transformPoint(*point, point); }
  void transformPoint(const Vec3& point, Vec3* dst) const;
  // As a direction (w = 0): translation does not apply.
  void transformVector(Vec3* vector) const { transformVector(*vector, vector); }
  void transformVector(const Vec3& vector, Vec3* dst) const;
  void transformVector(float x, float y, float z, float w, Vec3* dst) const;
  void transformVector(Vec4* vector) const { transformVector(*vector, vector); }
  void transformVector(const Vec4& vector, Vec4* dst) const;

  Mat4 operator*(const Mat4& other) const;
  Mat4& operator*=(const Mat4& other);
  Vec4 operator*(const Vec4& v) const;
  Vec3 operator*(const Vec3& point) const;
  bool operator==(const Mat4& other) const;
  bool operator!=(const Mat4& other) const { return !(*this == other); }

  static const Mat4 IDENTITY;
  static const Mat4 ZERO;
};

}  // namespace cocos2d
