/*
 * Checks the outlines ProgressTimerShape computes in the unit square, before any sprite size or
 * texture comes in. Both bar() and radial() return points and triangle indices. The tests judge
 * them by summed triangle area and bounding box, so the order of the points does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "2d/ProgressTimerShape.h"

namespace {

using cocos2d::ProgressTimerShape;
using cocos2d::Vec2;

// Halves the absolute cross product of each triangle, so winding has no effect, but overlapping
// triangles count twice. Writing the condition as i + 2 < size avoids an unsigned underflow and
// gives 0 for an empty list.
float area(const ProgressTimerShape& shape) {
  float sum = 0.0f;
  for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    const Vec2& a = shape.points[shape.indices[i]];
    const Vec2& b = shape.points[shape.indices[i + 1]];
    const Vec2& c = shape.points[shape.indices[i + 2]];
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

struct Bounds {
  float x0, y0, x1, y1;
};

Bounds bounds(const ProgressTimerShape& shape) {
  // The box starts inverted so that the first point sets every edge. This works only for points
  // inside the unit square.
  Bounds b{1, 1, 0, 0};
  for (const Vec2& p : shape.points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

TEST(ProgressTimerShape, BarShowsTheFractionFromTheMidpoint) {
  struct Case {
    const char* name;
    float percentage;
    Vec2 midpoint;
    Vec2 rate;
    Bounds expected;
  };
  // On an axis with rate 1 the bar has the length of the fraction and starts at midpoint * (1 -
  // fraction): 25 percent at midpoint 1 runs from 0.75 to 1. An axis with rate 0 keeps its full
  // length.
  const Case cases[] = {
      {"fills_from_the_left", 50, Vec2(0, 0.5f), Vec2(1, 0), {0, 0, 0.5f, 1}},
      {"fills_from_the_right", 25, Vec2(1, 0.5f), Vec2(1, 0), {0.75f, 0, 1, 1}},
      {"grows_from_the_centre", 50, Vec2(0.5f, 0.5f), Vec2(1, 1), {0.25f, 0.25f, 0.75f, 0.75f}},
      {"fills_upwards", 40, Vec2(0.5f, 0), Vec2(0, 1), {0, 0, 1, 0.4f}},
      {"rate_zero_keeps_it_whole", 10, Vec2(0, 0), Vec2(0, 0), {0, 0, 1, 1}},
      {"above_100_is_full", 250, Vec2(0, 0.5f), Vec2(1, 0), {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto shape = ProgressTimerShape::bar(c.percentage, c.midpoint, c.rate);
    ASSERT_EQ(shape.indices.size(), 6u) << c.name;
    const Bounds b = bounds(shape);
    EXPECT_FLOAT_EQ(b.x0, c.expected.x0) << c.name;
    EXPECT_FLOAT_EQ(b.y0, c.expected.y0) << c.name;
    EXPECT_FLOAT_EQ(b.x1, c.expected.x1) << c.name;
    EXPECT_FLOAT_EQ(b.y1, c.expected.y1) << c.name;
    // A degenerate triangle among the six indices would leave the area short of the box.
    EXPECT_NEAR(area(shape), (b.x1 - b.x0) * (b.y1 - b.y0), 1e-5f) << c.name;
  }
}

TEST(ProgressTimerShape, EmptyBarAndSweepDrawNothing) {
  for (float p : {0.0f, -5.0f}) {
    EXPECT_TRUE(ProgressTimerShape::bar(p, Vec2(0, 0.5f), Vec2(1, 0)).indices.empty());
    EXPECT_TRUE(ProgressTimerShape::radial(p, Vec2(0.5f, 0.5f)).indices.empty());
  }
}

TEST(ProgressTimerShape, RadialSweepCoversItsShareOfTheSquare) {
  // Around the centre of a square, every eighth of a turn covers an eighth of the area.
  for (float p : {12.5f, 25.0f, 37.5f, 50.0f, 75.0f, 87.5f, 100.0f}) {
    const auto shape = ProgressTimerShape::radial(p, Vec2(0.5f, 0.5f));
    // At 12.5 percent the sweep is the triangle from the centre to (0.5, 1) and (1, 1), with an
    // area of 0.5 * 0.5 / 2 = 0.125.
    EXPECT_NEAR(area(shape), p / 100.0f, 1e-4f) << p;
  }
}

TEST(ProgressTimerShape, RadialSweepRunsClockwiseFromTwelve) {
  const auto quarter = ProgressTimerShape::radial(25, Vec2(0.5f, 0.5f));
  // With y pointing up, the first quarter after twelve is the upper right one.
  const Bounds b = bounds(quarter);
  EXPECT_FLOAT_EQ(b.x0, 0.5f);
  EXPECT_FLOAT_EQ(b.y0, 0.5f);
  EXPECT_FLOAT_EQ(b.x1, 1.0f);
  EXPECT_FLOAT_EQ(b.y1, 1.0f);
}

}  // namespace
