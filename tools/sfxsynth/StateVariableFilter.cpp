/*
 * Filters one sample per call; setCutoff replaces the coefficients but keeps the two state values,
 * so it may run mid-signal, and must run once before the first process.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>

namespace sfx {

void StateVariableFilter::setCutoff(double hz, int sampleRate) {
  // Keeps the tangent's argument below π/2, where it has its pole.
  const double limited = std::clamp(hz, 10.0, 0.45 * sampleRate);
  const double g = std::tan(M_PI * limited / sampleRate);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double StateVariableFilter::process(double input) {
  const double v3 = input - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode_) {
    case FilterMode::Lowpass:
      return v2;
    case FilterMode::Bandpass:
      return v1;
    case FilterMode::Highpass:
      return input - k_ * v1 - v2;
  }
  return v2;
}

}  // namespace sfx
