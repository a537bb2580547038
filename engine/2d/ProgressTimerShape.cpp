/*
 * Computes which part of the unit square a progress value uncovers, as points and triangle
 * indices. A bar is one rectangle; a sweep is a fan around the midpoint that follows the square's
 * border. Percentages and midpoints are clamped first, and an empty shape means nothing is to be
 * drawn.
 */
#include "2d/ProgressTimerShape.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace {

constexpr float kTwoPi = 6.28318530718f;

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// Clockwise angle of v from straight up, in [0, 2π).
float clockwiseFromUp(const Vec2& v) {
  // Passing x before y measures from the y axis, clockwise: (1, 0) gives a quarter turn, and (-1,
  // 0) gives minus a quarter, wrapped to three quarters.
  float a = std::atan2(v.x, v.y);
  if (a < 0.0f) {
    a += kTwoPi;
  }
  return a;
}

// Where the ray from `from` in direction `dir` leaves the unit square.
Vec2 exitPoint(const Vec2& from, const Vec2& dir) {
  // Takes the nearer of the borders the ray heads for. A zero component is skipped, as it would
  // divide by zero; from (0.5, 0.5) towards (1, 0), t is 0.5 and the exit (1, 0.5).
  float t = 1e9f;
  if (dir.x > 0.0f) {
    t = std::min(t, (1.0f - from.x) / dir.x);
  } else if (dir.x < 0.0f) {
    t = std::min(t, -from.x / dir.x);
  }
  if (dir.y > 0.0f) {
    t = std::min(t, (1.0f - from.y) / dir.y);
  } else if (dir.y < 0.0f) {
    t = std::min(t, -from.y / dir.y);
  }
  return Vec2(clamp01(from.x + dir.x * t), clamp01(from.y + dir.y * t));
}

}  // namespace

ProgressTimerShape ProgressTimerShape::bar(float percentage, const Vec2& midpoint, const Vec2& barChangeRate) {
  ProgressTimerShape shape;
  const float alpha = clamp01(percentage / 100.0f);
  const Vec2 mid(clamp01(midpoint.x), clamp01(midpoint.y));
  const float fx = 1.0f - clamp01(barChangeRate.x) * (1.0f - alpha);
  const float fy = 1.0f - clamp01(barChangeRate.y) * (1.0f - alpha);
  if (fx <= 0.0f || fy <= 0.0f) {
    return shape;
  }
  // Splits the hidden part in proportion to the midpoint: at 25% with rate (1, 0), fx is 0.25, so
  // midpoint x = 0 shows 0 to 0.25 and x = 0.5 shows 0.375 to 0.625.
  const Vec2 lo(mid.x * (1.0f - fx), mid.y * (1.0f - fy));
  const Vec2 hi(lo.x + fx, lo.y + fy);
  shape.points = {Vec2(lo.x, lo.y), Vec2(hi.x, lo.y), Vec2(hi.x, hi.y), Vec2(lo.x, hi.y)};
  shape.indices = {0, 1, 2, 0, 2, 3};
  return shape;
}

ProgressTimerShape ProgressTimerShape::radial(float percentage, const Vec2& midpoint) {
  ProgressTimerShape shape;
  const float alpha = clamp01(percentage / 100.0f);
  if (alpha <= 0.0f) {
    return shape;
  }
  const Vec2 centre(clamp01(midpoint.x), clamp01(midpoint.y));
  const float sweep = alpha * kTwoPi;
  shape.points.push_back(centre);
  shape.points.push_back(Vec2(centre.x, 1.0f));
  const Vec2 corners[] = {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)};
  for (const Vec2& corner : corners) {
    const Vec2 towards(corner.x - centre.x, corner.y - centre.y);
    // A midpoint lying on this corner has no direction towards it, hence no angle to compare.
    if (towards.isZero()) {
      continue;
    }
    // Around (0.5, 0.5) at 50%, the corners at 45 and 135 degrees pass and those at 225 and 315 do
    // not; the exit point (0.5, 0) then closes the fan.
    if (clockwiseFromUp(towards) < sweep) {
      shape.points.push_back(corner);
    }
  }
  // A full turn ends exactly where it began, without relying on the rounded sine and cosine.
  if (alpha >= 1.0f) {
    shape.points.push_back(Vec2(centre.x, 1.0f));
  } else {
    shape.points.push_back(exitPoint(centre, Vec2(std::sin(sweep), std::cos(sweep))));
  }
  for (std::size_t i = 1; i + 1 < shape.points.size(); ++i) {
    shape.indices.insert(shape.indices.end(), {0, static_cast<unsigned short>(i), static_cast<unsigned short>(i + 1)});
  }
  return shape;
}

}  // namespace cocos2d
