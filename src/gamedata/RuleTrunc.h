#pragma once

#include <climits>
#include <cmath>

namespace dunefront {

// The rules' float-to-int conversion: toward zero, saturating at the int32 limits, NaN to 0.
// Results of the rules are replayed and exchanged between players, so every rule converts
// through this one function instead of a plain cast, whose out-of-range result is undefined.
inline int ruleTrunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace dunefront
