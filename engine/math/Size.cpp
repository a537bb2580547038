/*
 * Defines the zero size and an equality test with a tolerance per dimension.
 */
#include "math/Size.h"

namespace cocos2d {

const Size Size::ZERO(0.0f, 0.0f);

bool Size::equals(const Size& s) const {
  return std::fabs(width - s.width) < MATH_EPSILON && std::fabs(height - s.height) < MATH_EPSILON;
}

}  // namespace cocos2d
