#pragma once

#include "Recipe.h"

namespace sfx {

// A trapezoidal state-variable filter: stays stable while its cutoff moves every few samples, which a
// sweep through a whole hit needs.
class StateVariableFilter {
 public:
  StateVariableFilter(FilterMode mode, double q) : mode_(mode), k_(1.0 / q) {}

  void setCutoff(double hz, int sampleRate);
  double process(double input);

 private:
  FilterMode mode_;
  double k_;
  double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace sfx
