#pragma once

#include <cstdint>

namespace qzutil {

// Deterministic generator whose draws must repeat bit for bit on every machine: its state
// travels with savegames and turn snapshots, and replays draw the same sequence again.
// A 32-bit linear congruential step yields two bits at a time, most significant first.
class Rand {
 public:
  Rand();
  explicit Rand(unsigned long seed);

  void seed(unsigned long seed);
  // The stored state, reported unchanged even when the seed had more than 32 bits.
  uint64_t getCurrentSeed() const { return state_; }

  uint32_t nextNumber();
  uint16_t nextInt();
  uint8_t nextChar();
  int nextBit();
  double nextDouble();
  float nextFloat();
  float nextGauss();
  // In [0, n-1] for n >= 1; 0 for n == 0.
  int random(int n);
  // In [min(a,b), max(a,b)]; the order of the bounds does not matter.
  int inRange(int a, int b);

  static Rand instance;

 private:
  uint32_t drawBits(int steps);
  double drawUnit();

  uint64_t state_;
};

}  // namespace qzutil
