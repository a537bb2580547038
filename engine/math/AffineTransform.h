#pragma once

#include "math/Mat4.h"
#include "math/Rect.h"

namespace cocos2d {

// A 2D affine map  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static const AffineTransform IDENTITY;
};

AffineTransform AffineTransformMake(float a, float b, float c, float d, float tx, float ty);
AffineTransform AffineTransformMakeIdentity();
Vec2 PointApplyAffineTransform(const Vec2& point, const AffineTransform& t);
Size SizeApplyAffineTransform(const Size& size, const AffineTransform& t);
// The axis-aligned bounds of the transformed rectangle's four corners.
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t);
// Same with the x/y part of a full matrix (what a node's node-to-world transform is).
Rect RectApplyTransform(const Rect& rect, const Mat4& transform);
Vec2 PointApplyTransform(const Vec2& point, const Mat4& transform);

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty);
// Counter-clockwise by `angle` radians, applied before t.
AffineTransform AffineTransformRotate(const AffineTransform& t, float angle);
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy);
// t1 first, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2);
// A singular transform has no inverse; it comes back unchanged.
AffineTransform AffineTransformInvert(const AffineTransform& t);

void CGAffineToGL(const AffineTransform& t, float* m);
void GLToCGAffine(const float* m, AffineTransform* t);
Mat4 AffineTransformToMat4(const AffineTransform& t);
AffineTransform Mat4ToAffineTransform(const Mat4& m);

}  // namespace cocos2d
