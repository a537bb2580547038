#pragma once

#include <vector>

#include "math/Vec2.h"

namespace cocos2d {

// The part of a sprite a progress timer shows, as triangles in the sprite's unit square ((0, 0) is the
// bottom-left corner, (1, 1) the top-right); positions and texture coordinates are both mapped from it.
struct ProgressTimerShape {
  std::vector<Vec2> points;
  std::vector<unsigned short> indices;

  // A rectangle that grows from the midpoint: each axis shows the fraction
  // 1 - rate × (1 - percentage / 100), so a rate of 0 keeps that axis whole.
  static ProgressTimerShape bar(float percentage, const Vec2& midpoint, const Vec2& barChangeRate);
  // A sweep around the midpoint, clockwise from twelve o'clock, over percentage / 100 of a full turn.
  static ProgressTimerShape radial(float percentage, const Vec2& midpoint);
};

}  // namespace cocos2d
