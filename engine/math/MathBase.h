#pragma once

#include <cmath>

namespace cocos2d {

constexpr float MATH_PI = 3.14159265358979323846f;
// Below this, lengths and determinants are treated as zero so that normalising or inverting
// does not blow up into infinities.
constexpr float MATH_FLOAT_SMALL = 1.0e-37f;
constexpr float MATH_TOLERANCE = 2e-37f;
constexpr float MATH_EPSILON = 0.000001f;

inline float MATH_DEG_TO_RAD(float degrees) { return degrees * (MATH_PI / 180.0f); }
inline float MATH_RAD_TO_DEG(float radians) { return radians * (180.0f / MATH_PI); }

inline float clampf(float value, float lo, float hi) {
  if (lo > hi) {
    float t = lo;
    lo = hi;
    hi = t;
  }
  return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace cocos2d
