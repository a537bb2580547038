/*
 * Produces repeatable pseudo-random numbers from a 32-bit state that step advances. Most draws go
 * through drawBits, which collects the top two bits of each step, and the range methods scale such
 * a draw. The number of steps a method takes is part of its contract, since it fixes what later
 * draws return.
 */
#include "qzutil/Rand.h"

#include <cmath>
#include <ctime>

namespace qzutil {
namespace {

constexpr uint32_t kMultiplier = 3039177861u;
constexpr double kMaxDraw = 4294967295.0;

uint32_t step(uint32_t s) { return s * kMultiplier + 1u; }

}  // namespace

Rand Rand::instance;

Rand::Rand() : state_(static_cast<uint64_t>(std::time(nullptr))) {}

Rand::Rand(unsigned long seed) : state_(seed) {}

void Rand::seed(unsigned long seed) { state_ = seed; }

// Sixteen steps fill 32 bits. From state 1 the first step gives 3039177862, whose top two bits are
// 2. Drawing reduces a wider seed to its low 32 bits.
uint32_t Rand::drawBits(int steps) {
  uint32_t s = static_cast<uint32_t>(state_);
  uint32_t value = 0;
  for (int i = 0; i < steps; ++i) {
    s = step(s);
    value = (value << 2) | (s >> 30);
  }
  state_ = s;
  return value;
}

double Rand::drawUnit() { return static_cast<double>(drawBits(16)) / kMaxDraw; }

uint32_t Rand::nextNumber() { return drawBits(16); }

uint16_t Rand::nextInt() { return static_cast<uint16_t>(drawBits(8)); }

uint8_t Rand::nextChar() { return static_cast<uint8_t>(drawBits(4)); }

int Rand::nextBit() {
  const uint32_t s = step(static_cast<uint32_t>(state_));
  state_ = s;
  return static_cast<int>(s & 1u);
}

double Rand::nextDouble() { return drawUnit(); }

float Rand::nextFloat() {
  const float bits = static_cast<float>(drawBits(16));
  return bits * 2.3283064365386963e-10f;
}

float Rand::nextGauss() {
  uint32_t s = static_cast<uint32_t>(state_);
  auto draw = [&s]() {
    uint32_t value = 0;
    for (int i = 0; i < 16; ++i) {
      s = step(s);
      value = (value << 2) | (s >> 30);
    }
    return static_cast<double>(value) / kMaxDraw;
  };
  double a = 0.0;
  double sum = 0.0;
  // Polar method: points outside the unit circle are redrawn, and a sum of 0 is too, since it
  // would break the logarithm and the division.
  do {
    const double u = draw();
    const double w = draw();
    a = 2.0 * u - 1.0;
    const double b = 2.0 * w - 1.0;
    const double q = b * b;
    // The square of a enters unrounded; an explicit fused multiply-add keeps that the same on
    // every compiler and target.
    sum = std::fma(a, a, q);
  } while (sum >= 1.0 || sum == 0.0);
  state_ = s;
  const float m = static_cast<float>(std::sqrt((std::log(sum) * -2.0) / sum));
  return static_cast<float>(a * static_cast<double>(m));
}

// The draw comes before the test for 0, so the state advances for every n. drawUnit can return
// exactly 1.0: n = 10 then gives 10, which is cut to 9.
int Rand::random(int n) {
  const double u = drawUnit();
  if (n == 0) return 0;
  const int result = static_cast<int>(u * static_cast<double>(n));
  if (n >= 1 && result > n - 1) return n - 1;
  return result;
}

int Rand::inRange(int a, int b) {
  const double u = drawUnit();
  const int64_t lo = a < b ? a : b;
  const int64_t hi = a < b ? b : a;
  // Needs 64 bits, as the full int range is 2^32 wide. For bounds 3 and 1 the width is 3, and a
  // draw of 0.5 gives 1 + 1 = 2.
  const int64_t width = hi - lo + 1;
  const int64_t result = lo + static_cast<int64_t>(u * static_cast<double>(width));
  return static_cast<int>(result > hi ? hi : result);
}

}  // namespace qzutil
