#pragma once

#include <cstdint>

namespace sfx {

// A small permuted congruential generator. The standard distributions may differ between library
// versions, so the synthesiser draws only through this, and the same seed gives the same sound anywhere.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 6364136223846793005ull + 1442695040888963407ull) { next(); }

  uint32_t next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
  }

  // Uniform in [0, 1).
  double unit() { return next() * (1.0 / 4294967296.0); }
  // Uniform in [-1, 1).
  double signedUnit() { return unit() * 2.0 - 1.0; }

 private:
  uint64_t state_;
};

}  // namespace sfx
