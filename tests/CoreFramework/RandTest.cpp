/*
 * Pins the random generator to fixed numbers, so a change to its arithmetic shows up as a
 * different sequence for the same seed. The other tests derive their expectations from those raw
 * draws: ranges, floating-point values, shorter draws, and saving and restoring the seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qzutil/Rand.h"

namespace {

using qzutil::Rand;

TEST(RandTest, ReferenceSequences) {
  Rand zero(0);
  EXPECT_EQ(zero.nextNumber(), 567018298u);
  EXPECT_EQ(zero.nextNumber(), 2287329107u);
  EXPECT_EQ(zero.nextNumber(), 3571006800u);
  EXPECT_EQ(zero.getCurrentSeed(), 886969296u);

  Rand one(1);
  EXPECT_EQ(one.nextNumber(), 2268073194u);
  EXPECT_EQ(one.nextNumber(), 559381839u);
  EXPECT_EQ(one.nextNumber(), 1399125314u);
}

TEST(RandTest, InRangeSequenceAndBoundOrder) {
  Rand forward(0);
  std::vector<int> drawn;
  // Draws are scaled by their high end: 567018298 / 2^32 is about 0.132, and times 100 values that
  // gives 13.
  for (int i = 0; i < 5; ++i) drawn.push_back(forward.inRange(0, 99));
  EXPECT_EQ(drawn, (std::vector<int>{13, 53, 83, 66, 94}));

  const struct { int a, b; } pairs[] = {{3, 7}, {-5, 5}, {-100, -90}, {0, 0}};
  for (const auto& p : pairs) {
    // Equal seeds keep the two generators in step, so swapped bounds must give the same value at
    // each draw.
    Rand ab(42), ba(42);
    for (int i = 0; i < 50; ++i) {
      const int x = ab.inRange(p.a, p.b);
      EXPECT_EQ(x, ba.inRange(p.b, p.a));
      EXPECT_GE(x, std::min(p.a, p.b));
      EXPECT_LE(x, std::max(p.a, p.b));
    }
  }

  Rand same(0), reference(0);
  // A range of one value still uses up a draw, so the seed advances as after nextNumber().
  EXPECT_EQ(same.inRange(5, 5), 5);
  reference.nextNumber();
  EXPECT_EQ(same.getCurrentSeed(), reference.getCurrentSeed());
}

TEST(RandTest, DoubleAndGauss) {
  Rand doubles(0);
  EXPECT_DOUBLE_EQ(doubles.nextDouble(), 0.1320192353175998);
  EXPECT_DOUBLE_EQ(doubles.nextDouble(), 0.5325603083550372);

  Rand gauss(0);
  EXPECT_NEAR(gauss.nextGauss(), -1.0960413f, 5e-7);
  EXPECT_NEAR(gauss.nextGauss(), 0.9965024f, 5e-7);
  EXPECT_NEAR(gauss.nextGauss(), 1.0674103f, 5e-7);
}

// The seed that comes closest to an all-ones draw (no 32-bit state leads to one): its draw
// starts with 30 set bits, so the unit values sit just below 1 and must still map inside the range.
TEST(RandTest, HighestDrawsStayInsideTheRange) {
  const uint32_t seed = 1189374495u;
  ASSERT_GE(Rand(seed).nextNumber(), 0xFFFFFFF0u);
  const int sizes[] = {1, 2, 10, 1000000, 2147483647};
  for (int n : sizes) {
    Rand r(seed);
    EXPECT_EQ(r.random(n), n - 1) << n;
  }
  EXPECT_EQ(Rand(seed).inRange(-3, 9), 9);
  // The span of the whole int range is 2^32 values, which does not fit in 32 bits.
  EXPECT_EQ(Rand(seed).inRange(-2147483647 - 1, 2147483647), 2147483647);
  EXPECT_LT(Rand(seed).nextDouble(), 1.0);
  EXPECT_GT(Rand(seed).nextDouble(), 0.999999996);
  // A float has 24 significant bits, so a value this close to 1 rounds up to 1, unlike the double
  // above.
  EXPECT_EQ(Rand(seed).nextFloat(), 1.0f);
  EXPECT_EQ(Rand(seed).random(0), 0);
}

TEST(RandTest, SeedsWiderThan32BitsAreKeptUntilTheFirstDraw) {
  Rand wide(0);
  // 4294967301 is 2^32 + 5, so its low 32 bits equal the seed 5.
  wide.seed(4294967301ul);
  EXPECT_EQ(wide.getCurrentSeed(), 4294967301u);
  Rand five(5);
  EXPECT_EQ(wide.nextNumber(), five.nextNumber());
  EXPECT_EQ(wide.getCurrentSeed(), five.getCurrentSeed());
  EXPECT_LT(wide.getCurrentSeed(), 1ull << 32);
}

TEST(RandTest, ResumingFromTheSavedSeedRepeatsTheSequence) {
  Rand played(1234);
  played.inRange(0, 10);
  const uint64_t saved = played.getCurrentSeed();
  std::vector<int> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(played.random(100));
  // Starts from a different seed, so only the restored one can make the sequences match.
  Rand replay(99);
  replay.seed(saved);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(replay.random(100), expected[i]) << i;
}

TEST(RandTest, ShortDrawsAndBits) {
  // The 16-bit and 8-bit draws are the top halves of what a longer draw would have built.
  Rand number(0), half(0), quarter(0);
  const uint32_t full = number.nextNumber();
  // For seed 0 the full draw is 567018298, which gives 8652 here and 33 for the 8-bit draw.
  EXPECT_EQ(half.nextInt(), full >> 16);
  EXPECT_EQ(quarter.nextChar(), full >> 24);

  Rand bits(7);
  int previous = bits.nextBit();
  for (int i = 0; i < 16; ++i) {
    const int bit = bits.nextBit();
    EXPECT_NE(bit, previous);
    previous = bit;
  }
}

}  // namespace
