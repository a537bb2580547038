/*
 * Applies, composes, inverts and converts 2D affine maps held as six floats. The functions return
 * new values and leave the source transform alone, apart from the two array converters, which
 * write through a pointer. Rectangles go through a shared corner helper, whether the map is an
 * AffineTransform or a Mat4, and the Mat4 conversions go through the 16-float column-major layout.
 */
#include "math/AffineTransform.h"

#include <algorithm>

namespace cocos2d {

const AffineTransform AffineTransform::IDENTITY{};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
  return AffineTransform{a, b, c, d, tx, ty};
}

AffineTransform AffineTransformMakeIdentity() { return AffineTransform::IDENTITY; }

Vec2 PointApplyAffineTransform(const Vec2& p, const AffineTransform& t) {
  return Vec2(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

// A size has no position, so tx and ty are left out. The result can be negative: a half turn takes
// 4 x 2 to about -4 x -2.
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
  return Size(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

namespace {

// A rotated rectangle is no longer axis-aligned, so all four corners are mapped and their extremes
// taken. A quarter turn of (0, 0, 4, 2) gives corners spanning x -2..0 and y 0..4, hence (-2, 0,
// 2, 4).
template <typename Apply>
Rect boundsOfCorners(const Rect& rect, Apply apply) {
  const Vec2 corners[4] = {
      apply(Vec2(rect.getMinX(), rect.getMinY())),
      apply(Vec2(rect.getMaxX(), rect.getMinY())),
      apply(Vec2(rect.getMinX(), rect.getMaxY())),
      apply(Vec2(rect.getMaxX(), rect.getMaxY())),
  };
  // Starts from a real corner; starting from zero would stretch the bounds to include the origin.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace

Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t) {
  return boundsOfCorners(rect, [&t](const Vec2& p) { return PointApplyAffineTransform(p, t); });
}

Vec2 PointApplyTransform(const Vec2& point, const Mat4& transform) {
  Vec3 v(point.x, point.y, 0.0f);
  transform.transformPoint(&v);
  return Vec2(v.x, v.y);
}

Rect RectApplyTransform(const Rect& rect, const Mat4& transform) {
  return boundsOfCorners(rect, [&transform](const Vec2& p) { return PointApplyTransform(p, transform); });
}

// The offset is in t's own input space, so it passes through a, b, c and d first: with a scale of
// 2, tx = 3 adds 6 to t.tx.
AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty) {
  return AffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty);
}

AffineTransform AffineTransformRotate(const AffineTransform& t, float angle) {
  const float s = std::sin(angle);
  const float co = std::cos(angle);
  return AffineTransformMake(t.a * co + t.c * s, t.b * co + t.d * s, t.c * co - t.a * s, t.d * co - t.b * s, t.tx,
                             t.ty);
}

AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
  return AffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
  return AffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d, t1.c * t2.a + t1.d * t2.c,
                             t1.c * t2.b + t1.d * t2.d, t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                             t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

// Exact comparison, so transforms that differ only by rounding are unequal.
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2) {
  return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
  const float det = t.a * t.d - t.b * t.c;
  // The caller can't tell this case from the result; test the determinant first if it matters.
  if (std::fabs(det) <= MATH_TOLERANCE) return t;
  const float inv = 1.0f / det;
  // The offset is inverted too: scale 2 with tx 10 gives scale 0.5 and tx -5, so 3 maps to 16 and
  // back to 3.
  return AffineTransformMake(inv * t.d, -inv * t.b, -inv * t.c, inv * t.a, inv * (t.c * t.ty - t.d * t.tx),
                             inv * (t.b * t.tx - t.a * t.ty));
}

void CGAffineToGL(const AffineTransform& t, float* m) {
  const float r[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
  for (int i = 0; i < 16; ++i) m[i] = r[i];
}

// Keeps just the 2D part. Anything the matrix does with z or w is lost, so Mat4 to affine and back
// is exact only for matrices of the form CGAffineToGL writes.
void GLToCGAffine(const float* m, AffineTransform* t) {
  *t = AffineTransformMake(m[0], m[1], m[4], m[5], m[12], m[13]);
}

Mat4 AffineTransformToMat4(const AffineTransform& t) {
  Mat4 r;
  CGAffineToGL(t, r.m);
  return r;
}

AffineTransform Mat4ToAffineTransform(const Mat4& m) {
  AffineTransform t;
  GLToCGAffine(m.m, &t);
  return t;
}

}  // namespace cocos2d
