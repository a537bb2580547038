/*
 * Implements the 4x4 matrix: builders for projection, camera and basic transforms, then product,
 * inverse, transpose and application to vectors. Elements are addressed as m[column * 4 + row]
 * throughout. Operations that read the matrix while producing a new one compute into a local array
 * and store it through set() at the end, which is what makes in-place use work. The translate,
 * scale and rotateZ members build a small matrix and multiply it on the right.
 */
#include "math/Mat4.h"

#include <cstring>

namespace cocos2d {

namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const float kZero[16] = {};

}  // namespace

const Mat4 Mat4::IDENTITY;
const Mat4 Mat4::ZERO(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

Mat4::Mat4(const float* columnMajor) { set(columnMajor); }

// The source must hold 16 floats and must not overlap m, because memcpy does not allow overlap.
void Mat4::set(const float* columnMajor) { std::memcpy(m, columnMajor, sizeof(m)); }

void Mat4::setIdentity() { set(kIdentity); }

void Mat4::setZero() { set(kZero); }

// Exact comparison: a matrix that is the identity only up to rounding gives false.
bool Mat4::isIdentity() const { return *this == IDENTITY; }

void Mat4::createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst) {
  const float halfW = width * 0.5f;
  const float halfH = height * 0.5f;
  createOrthographicOffCenter(-halfW, halfW, -halfH, halfH, zNear, zFar, dst);
}

// Maps the box to -1..1 on each axis, with the camera looking down -z, so z = -zNear lands on -1
// and z = -zFar on 1. For left 0 and right 800, m[0] is 0.0025 and m[12] is -1, so x = 800 gives 2
// - 1 = 1. Opposite bounds must differ, or the divisions have a zero divisor.
void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                       Mat4* dst) {
  dst->setZero();
  dst->m[0] = 2.0f / (right - left);
  dst->m[5] = 2.0f / (top - bottom);
  dst->m[10] = 2.0f / (zNear - zFar);
  dst->m[12] = (left + right) / (left - right);
  dst->m[13] = (top + bottom) / (bottom - top);
  dst->m[14] = (zNear + zFar) / (zNear - zFar);
  dst->m[15] = 1.0f;
}

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst) {
  // Cotangent of half the vertical angle: 90 degrees gives 1, and a narrower angle gives a larger
  // value, which magnifies.
  const float f = 1.0f / std::tan(MATH_DEG_TO_RAD(fieldOfView) * 0.5f);
  dst->setZero();
  dst->m[0] = f / aspectRatio;
  dst->m[5] = f;
  dst->m[10] = (zFar + zNear) / (zNear - zFar);
  // Puts -z into w, so the later divide by w shrinks distant points. m[15] stays 0 from setZero,
  // leaving w to depend on z alone.
  dst->m[11] = -1.0f;
  dst->m[14] = 2.0f * zFar * zNear / (zNear - zFar);
}

// Writes the inverse of the camera's placement: the camera axes fill the rows, and the offsets are
// the eye position measured along them. An eye at (0, 0, 10) looking at the origin with up = +y
// gives unit axes and m[14] = -10. The eye must differ from the target and up must not be parallel
// to the view direction, otherwise an axis collapses to zero and the matrix is singular.
void Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst) {
  // Points from the target back to the eye, so the camera looks along its own -z.
  const Vec3 zAxis = (eye - target).getNormalized();
  const Vec3 xAxis = up.cross(zAxis).getNormalized();
  const Vec3 yAxis = zAxis.cross(xAxis).getNormalized();
  dst->m[0] = xAxis.x;
  dst->m[1] = yAxis.x;
  dst->m[2] = zAxis.x;
  dst->m[3] = 0.0f;
  dst->m[4] = xAxis.y;
  dst->m[5] = yAxis.y;
  dst->m[6] = zAxis.y;
  dst->m[7] = 0.0f;
  dst->m[8] = xAxis.z;
  dst->m[9] = yAxis.z;
  dst->m[10] = zAxis.z;
  dst->m[11] = 0.0f;
  dst->m[12] = -xAxis.dot(eye);
  dst->m[13] = -yAxis.dot(eye);
  dst->m[14] = -zAxis.dot(eye);
  dst->m[15] = 1.0f;
}

void Mat4::createTranslation(float x, float y, float z, Mat4* dst) {
  dst->setIdentity();
  dst->m[12] = x;
  dst->m[13] = y;
  dst->m[14] = z;
}

void Mat4::createScale(float x, float y, float z, Mat4* dst) {
  dst->setIdentity();
  dst->m[0] = x;
  dst->m[5] = y;
  dst->m[10] = z;
}

void Mat4::createRotationZ(float angle, Mat4* dst) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  dst->setIdentity();
  dst->m[0] = c;
  dst->m[1] = s;
  dst->m[4] = -s;
  dst->m[5] = c;
}

void Mat4::multiply(const Mat4& a, const Mat4& b, Mat4* dst) {
  // Computed into a temporary so dst may alias a or b.
  float r[16];
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      // Row of a times column of b; k walks the columns of a and the rows of b.
      for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
      r[col * 4 + row] = sum;
    }
  }
  dst->set(r);
}

namespace {

// Cofactor expansion by 2x2 sub-determinants of the top and bottom halves.
struct Minors {
  // The a values come from the first two stored columns, the b values from the last two. Both use
  // the same order of row pairs (01, 02, 03, 12, 13, 23), so a value and its complement have
  // indices that add up to 5, as in a0 * b5.
  float a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5;
  explicit Minors(const float* m)
      : a0(m[0] * m[5] - m[1] * m[4]),
        a1(m[0] * m[6] - m[2] * m[4]),
        a2(m[0] * m[7] - m[3] * m[4]),
        a3(m[1] * m[6] - m[2] * m[5]),
        a4(m[1] * m[7] - m[3] * m[5]),
        a5(m[2] * m[7] - m[3] * m[6]),
        b0(m[8] * m[13] - m[9] * m[12]),
        b1(m[8] * m[14] - m[10] * m[12]),
        b2(m[8] * m[15] - m[11] * m[12]),
        b3(m[9] * m[14] - m[10] * m[13]),
        b4(m[9] * m[15] - m[11] * m[13]),
        b5(m[10] * m[15] - m[11] * m[14]) {}
  float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};

}  // namespace

float Mat4::determinant() const { return Minors(m).determinant(); }

bool Mat4::inverse() {
  const Minors n(m);
  const float det = n.determinant();
  // Returns before anything is written, which keeps the matrix intact on failure.
  if (std::fabs(det) <= MATH_TOLERANCE) return false;

  float r[16];
  // These are the transposed cofactors, not yet divided by the determinant. For a scale of (2, 4,
  // 1), r[0] is 4 and the determinant 8, giving 0.5.
  r[0] = m[5] * n.b5 - m[6] * n.b4 + m[7] * n.b3;
  r[1] = -m[1] * n.b5 + m[2] * n.b4 - m[3] * n.b3;
  r[2] = m[13] * n.a5 - m[14] * n.a4 + m[15] * n.a3;
  r[3] = -m[9] * n.a5 + m[10] * n.a4 - m[11] * n.a3;
  r[4] = -m[4] * n.b5 + m[6] * n.b2 - m[7] * n.b1;
  r[5] = m[0] * n.b5 - m[2] * n.b2 + m[3] * n.b1;
  r[6] = -m[12] * n.a5 + m[14] * n.a2 - m[15] * n.a1;
  r[7] = m[8] * n.a5 - m[10] * n.a2 + m[11] * n.a1;
  r[8] = m[4] * n.b4 - m[5] * n.b2 + m[7] * n.b0;
  r[9] = -m[0] * n.b4 + m[1] * n.b2 - m[3] * n.b0;
  r[10] = m[12] * n.a4 - m[13] * n.a2 + m[15] * n.a0;
  r[11] = -m[8] * n.a4 + m[9] * n.a2 - m[11] * n.a0;
  r[12] = -m[4] * n.b3 + m[5] * n.b1 - m[6] * n.b0;
  r[13] = m[0] * n.b3 - m[1] * n.b1 + m[2] * n.b0;
  r[14] = -m[12] * n.a3 + m[13] * n.a1 - m[14] * n.a0;
  r[15] = m[8] * n.a3 - m[9] * n.a1 + m[10] * n.a0;

  const float invDet = 1.0f / det;
  for (float& v : r) v *= invDet;
  set(r);
  return true;
}

Mat4 Mat4::getInversed() const {
  Mat4 r(*this);
  // The result flag is dropped here; call inverse() directly when a singular matrix must be
  // noticed.
  r.inverse();
  return r;
}

void Mat4::transpose() {
  const float t[16] = {m[0], m[4], m[8],  m[12], m[1], m[5], m[9],  m[13],
                       m[2], m[6], m[10], m[14], m[3], m[7], m[11], m[15]};
  set(t);
}

Mat4 Mat4::getTransposed() const {
  Mat4 r(*this);
  r.transpose();
  return r;
}

// Multiplying on the right makes the new step act before what the matrix already does: after
// scale(2), translating by 3 moves the result by 6. The same holds for scale and rotateZ.
void Mat4::translate(float x, float y, float z) {
  Mat4 t;
  createTranslation(x, y, z, &t);
  multiply(*this, t, this);
}

void Mat4::scale(float x, float y, float z) {
  Mat4 s;
  createScale(x, y, z, &s);
  multiply(*this, s, this);
}

void Mat4::rotateZ(float angle) {
  Mat4 r;
  createRotationZ(angle, &r);
  multiply(*this, r, this);
}

void Mat4::getTranslation(Vec3* out) const { out->set(m[12], m[13], m[14]); }

void Mat4::transformPoint(const Vec3& point, Vec3* dst) const { transformVector(point.x, point.y, point.z, 1.0f, dst); }

void Mat4::transformVector(const Vec3& vector, Vec3* dst) const {
  transformVector(vector.x, vector.y, vector.z, 0.0f, dst);
}

// The coordinates arrive by value and are all used before dst is set, so dst may be the input
// vector. The resulting w is not computed; use the Vec4 overload for projections.
void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const {
  dst->set(x * m[0] + y * m[4] + z * m[8] + w * m[12], x * m[1] + y * m[5] + z * m[9] + w * m[13],
           x * m[2] + y * m[6] + z * m[10] + w * m[14]);
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const {
  // A temporary is needed because the in-place overload passes the same object as v and dst.
  const Vec4 r(v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12], v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13],
               v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14],
               v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15]);
  *dst = r;
}

Mat4 Mat4::operator*(const Mat4& other) const {
  Mat4 r;
  multiply(*this, other, &r);
  return r;
}

Mat4& Mat4::operator*=(const Mat4& other) {
  multiply(*this, other, this);
  return *this;
}

Vec4 Mat4::operator*(const Vec4& v) const {
  Vec4 r;
  transformVector(v, &r);
  return r;
}

// Treats the vector as a point, so translation applies; directions need transformVector.
Vec3 Mat4::operator*(const Vec3& point) const {
  Vec3 r;
  transformPoint(point, &r);
  return r;
}

bool Mat4::operator==(const Mat4& other) const {
  for (int i = 0; i < 16; ++i) {
    if (m[i] != other.m[i]) return false;
  }
  return true;
}

}  // namespace cocos2d
