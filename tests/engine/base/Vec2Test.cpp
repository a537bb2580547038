/*
 * Checks cocos2d's Vec2: signed angles, rotation about a pivot, lengths, arithmetic and
 * normalizing, plus the degree and radian macros. Two tables drive parameterized tests for angles
 * and rotations, where results are compared within a tolerance because they come from trigonometry
 * in floats.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Macros.h"
#include "math/Vec2.h"

using cocos2d::Vec2;

namespace {

constexpr float kPi = 3.14159265f;

struct AngleCase {
  Vec2 from;
  Vec2 to;
  float radians;
};

// Positive is counter-clockwise, so swapping from and to flips the sign. Length plays no part:
// (2,0) to (5,0) is 0. Opposite vectors, as (1,0) and (-1,0), must give plus pi and not minus pi.
const AngleCase kAngles[] = {
    {{1, 0}, {0, 1}, kPi / 2}, {{0, 1}, {1, 0}, -kPi / 2}, {{1, 0}, {1, 1}, kPi / 4},    {{1, 1}, {1, 0}, -kPi / 4},
    {{2, 0}, {5, 0}, 0.0f},    {{1, 0}, {-1, 0}, kPi},     {{0, -3}, {-2, 0}, -kPi / 2}, {{-1, -1}, {1, -1}, kPi / 2},
};

class Vec2Angle : public testing::TestWithParam<AngleCase> {};

TEST_P(Vec2Angle, IsSignedCounterClockwise) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(Vec2::angle(c.from, c.to), c.radians, 1e-6f);
  EXPECT_NEAR(c.from.getAngle(c.to), c.radians, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Vec2, Vec2Angle, testing::ValuesIn(kAngles));

struct RotationCase {
  Vec2 point;
  Vec2 pivot;
  float radians;
  Vec2 expected;
};

// The point's offset from the pivot is turned and the pivot added back: (2,1) about (1,1) has
// offset (1,0), which a quarter turn makes (0,1), giving (1,2). A point on its own pivot stays
// put. The -0.17453292 rows turn by minus 10 degrees.
const RotationCase kRotations[] = {
    {{1, 0}, {0, 0}, kPi / 2, {0, 1}},
    {{1, 0}, {0, 0}, -kPi / 2, {0, -1}},
    {{3, 4}, {0, 0}, kPi, {-3, -4}},
    {{100, 0}, {0, 0}, -0.17453292f, {98.480775f, -17.364818f}},
    {{0, 100}, {0, 0}, -0.17453292f, {17.364818f, 98.480775f}},
    {{2, 1}, {1, 1}, kPi / 2, {1, 2}},
    {{5, 5}, {5, 5}, 1.0f, {5, 5}},
};

class Vec2Rotation : public testing::TestWithParam<RotationCase> {};

TEST_P(Vec2Rotation, TurnsAboutThePivot) {
  const RotationCase& c = GetParam();
  const Vec2 r = c.point.rotateByAngle(c.pivot, c.radians);
  EXPECT_NEAR(r.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-4f);
  EXPECT_NEAR(r.distance(c.pivot), c.point.distance(c.pivot), 1e-4f) << "rotation keeps the distance";
}

INSTANTIATE_TEST_SUITE_P(Vec2, Vec2Rotation, testing::ValuesIn(kRotations));

TEST(Vec2, LengthsDistancesAndMidpoints) {
  const Vec2 a(3, 4);
  EXPECT_FLOAT_EQ(a.length(), 5.0f);
  EXPECT_FLOAT_EQ(a.lengthSquared(), 25.0f);
  EXPECT_FLOAT_EQ(a.distance(Vec2(0, 0)), 5.0f);
  EXPECT_FLOAT_EQ(Vec2(1, 1).distanceSquared(Vec2(4, 5)), 25.0f);
  // Halves the sums: (3+5)/2 is 4 and (4-2)/2 is 1.
  EXPECT_EQ(a.getMidpoint(Vec2(5, -2)), Vec2(4, 1));
  EXPECT_EQ(a + Vec2(1, 1), Vec2(4, 5));
  EXPECT_EQ(a - Vec2(1, 1), Vec2(2, 3));
  EXPECT_EQ(a * 2.0f, Vec2(6, 8));
  EXPECT_EQ(2.0f * a, Vec2(6, 8));
  EXPECT_EQ(-a, Vec2(-3, -4));
}

TEST(Vec2, NormalizingKeepsZeroAtZero) {
  const Vec2 n = Vec2(0, -7).getNormalized();
  EXPECT_FLOAT_EQ(n.x, 0.0f);
  EXPECT_FLOAT_EQ(n.y, -1.0f);
  // The zero vector has no direction, and dividing it by its length of 0 would give NaN in both
  // parts.
  const Vec2 z = Vec2::ZERO.getNormalized();
  EXPECT_FALSE(std::isnan(z.x) || std::isnan(z.y));
  EXPECT_EQ(z, Vec2::ZERO);
}

TEST(Vec2, DegreeConversionMatchesTheGestureFactor) {
  EXPECT_NEAR(CC_RADIANS_TO_DEGREES(Vec2::angle(Vec2(1, 0), Vec2(1, 1))), 45.0f, 1e-4f);
  EXPECT_NEAR(CC_DEGREES_TO_RADIANS(-10.0f), -0.17453292f, 1e-7f);
}

}  // namespace
