#pragma once

#include <lua.hpp>

#include <climits>
#include <cmath>

namespace cocos2d {

// A script number as an int: the fraction dropped toward zero, clamped to the int range; NaN
// gives 0. Script numbers are doubles, and a plain cast of one outside the range is undefined.
inline int luaNumberToInt(lua_Number value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<lua_Number>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<lua_Number>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace cocos2d
