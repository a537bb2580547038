/*
 * Tests rectangle geometry and the affine transform functions that act on points and rectangles.
 * Containment and intersection run through local tables of cases that sit on or just past an edge.
 * The transform tests apply the same mapping in affine and in 4x4 matrix form and expect the same
 * result, with a tolerance wherever coordinates pass through a transform.
 */
#include <gtest/gtest.h>

#include "math/AffineTransform.h"
#include "math/Rect.h"

using cocos2d::AffineTransform;
using cocos2d::Mat4;
using cocos2d::Rect;
using cocos2d::Size;
using cocos2d::Vec2;

namespace {

// Compares the lower corner and the size, which together fix the rectangle. The tolerance absorbs
// the rounding that a rotation by an approximate quarter turn brings in.
void expectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-4f);
  EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-4f);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-4f);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-4f);
}

// The last two arguments are a size and not a far corner: the right edge is 10 + 30 = 40 and the
// middle 10 + 30 / 2 = 25.
TEST(Rect, EdgesAndMidpoints) {
  const Rect r(10, 20, 30, 40);
  EXPECT_EQ(r.getMinX(), 10.0f);
  EXPECT_EQ(r.getMidX(), 25.0f);
  EXPECT_EQ(r.getMaxX(), 40.0f);
  EXPECT_EQ(r.getMinY(), 20.0f);
  EXPECT_EQ(r.getMidY(), 40.0f);
  EXPECT_EQ(r.getMaxY(), 60.0f);
  EXPECT_EQ(Rect::ZERO, Rect(0, 0, 0, 0));
  EXPECT_EQ(Size::ZERO, Size(0, 0));
}

// All four edges belong to the rectangle, so 10, 5 is inside while 10.01, 2 is not.
TEST(Rect, ContainsPoint) {
  const Rect r(0, 0, 10, 5);
  const struct {
    Vec2 point;
    bool inside;
  } cases[] = {
      {{5, 2}, true},       {{0, 0}, true},       {{10, 5}, true},     {{10, 0}, true},
      {{10.01f, 2}, false}, {{-0.01f, 2}, false}, {{5, 5.01f}, false}, {{5, -1}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
  EXPECT_TRUE(Rect::ZERO.containsPoint(Vec2::ZERO)) << "an empty rectangle still holds its corner";
}

// Rectangles that share just an edge or a corner count as intersecting. The left case spans x from
// -6 to -1 and so stops short of 0.
TEST(Rect, IntersectsRect) {
  const Rect r(0, 0, 10, 10);
  const struct {
    const char* name;
    Rect other;
    bool intersects;
  } cases[] = {
      {"overlap", {5, 5, 10, 10}, true},         {"inside", {2, 2, 1, 1}, true},
      {"enclosing", {-5, -5, 30, 30}, true},     {"touching edge", {10, 0, 5, 5}, true},
      {"touching corner", {10, 10, 1, 1}, true}, {"left", {-6, 0, 5, 5}, false},
      {"above", {0, 10.5f, 5, 5}, false},        {"diagonal apart", {11, 11, 2, 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r.intersectsRect(c.other), c.intersects) << c.name;
    // Asking from the other side must give the same answer.
    EXPECT_EQ(c.other.intersectsRect(r), c.intersects) << c.name << " (reversed)";
  }
}

TEST(Rect, UnionAndCircle) {
  // The union spans x from 0 to 6 and y from -1 to 2, hence a size of 6 by 3.
  expectRectNear(Rect(0, 0, 2, 2).unionWithRect(Rect(5, -1, 1, 1)), Rect(0, -1, 6, 3));
  // The centre is exactly 3 from the right edge, and touching counts. In the next line the centre
  // is within 3 along each axis, but the nearest corner is about 4.24 away.
  EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsCircle(Vec2(13, 5), 3.0f));
  EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsCircle(Vec2(13, 13), 3.0f));
}

TEST(RectApplyTransform, GivesTheBoundsOfTheMovedCorners) {
  const Rect r(0, 0, 4, 2);
  const AffineTransform quarterTurn = cocos2d::AffineTransformRotate(AffineTransform::IDENTITY, 3.14159265f / 2);
  // The turn takes the corner 4,2 to -2,4, so the bounds run from -2 to 0 in x and from 0 to 4 in
  // y.
  expectRectNear(cocos2d::RectApplyAffineTransform(r, quarterTurn), Rect(-2, 0, 2, 4));

  // The scale added last applies first: 4 by 2 grows to 8 by 6 and then moves by 10, 20. The
  // offset itself is not scaled.
  const AffineTransform moved =
      cocos2d::AffineTransformScale(cocos2d::AffineTransformTranslate(AffineTransform::IDENTITY, 10, 20), 2, 3);
  expectRectNear(cocos2d::RectApplyAffineTransform(r, moved), Rect(10, 20, 8, 6));

  Mat4 m;
  Mat4::createTranslation(10, 20, 0, &m);
  m.scale(2, 3, 1);
  expectRectNear(cocos2d::RectApplyTransform(r, m), Rect(10, 20, 8, 6));
}

TEST(AffineTransform, ConcatInvertAndMatrixFormAgree) {
  // The determinant is 2 * 3 - 0.5 * -1 = 6.5, so the transform can be inverted.
  const AffineTransform t = cocos2d::AffineTransformMake(2, 0.5f, -1, 3, 7, -4);
  const AffineTransform inv = cocos2d::AffineTransformInvert(t);
  const Vec2 p(3, -2);
  const Vec2 there = cocos2d::PointApplyAffineTransform(p, t);
  const Vec2 back = cocos2d::PointApplyAffineTransform(there, inv);
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);

  // Concat applies the first transform first.
  const AffineTransform shift = cocos2d::AffineTransformMake(1, 0, 0, 1, 5, 5);
  const Vec2 viaConcat = cocos2d::PointApplyAffineTransform(p, cocos2d::AffineTransformConcat(t, shift));
  // The shift comes after t, so its 5 arrives unscaled; in the other order t would act on it as
  // well.
  EXPECT_NEAR(viaConcat.x, there.x + 5, 1e-4f);
  EXPECT_NEAR(viaConcat.y, there.y + 5, 1e-4f);

  const Vec2 viaMatrix = cocos2d::PointApplyTransform(p, cocos2d::AffineTransformToMat4(t));
  EXPECT_NEAR(viaMatrix.x, there.x, 1e-4f);
  EXPECT_NEAR(viaMatrix.y, there.y, 1e-4f);
  EXPECT_TRUE(
      cocos2d::AffineTransformEqualToTransform(cocos2d::Mat4ToAffineTransform(cocos2d::AffineTransformToMat4(t)), t));

  // The determinant is 1 * 4 - 2 * 2 = 0, and a transform without an inverse is returned
  // unchanged.
  const AffineTransform singular = cocos2d::AffineTransformMake(1, 2, 2, 4, 1, 1);
  EXPECT_TRUE(cocos2d::AffineTransformEqualToTransform(cocos2d::AffineTransformInvert(singular), singular));
}

}  // namespace
