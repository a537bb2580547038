// The measuring tools of the sound checks, on signals made here with known answers; a wrong measure
// would let a wrong sound pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Descriptors.h"

namespace {

constexpr int kRate = 22050;

// Partial k has amplitude 0.3 / k, so the fundamental is strongest, and even eight partials sum to
// only about 0.82 of full scale.
std::vector<double> harmonicTone(double hz, int partials, double seconds, int rate = kRate) {
  std::vector<double> x(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < x.size(); ++i) {
    for (int k = 1; k <= partials; ++k) x[i] += 0.3 / k * std::sin(2 * M_PI * hz * k * i / rate);
  }
  return x;
}

// The fixed seed gives the same noise on every run. Since exp(-6.9) is about 0.001, the level
// falls 60 dB in decaySeconds.
std::vector<double> noiseBurst(double attackSeconds, double decaySeconds, double seconds) {
  std::vector<double> x(static_cast<size_t>(seconds * kRate));
  uint32_t state = 12345;
  for (size_t i = 0; i < x.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double t = static_cast<double>(i) / kRate;
    const double env = t < attackSeconds ? t / attackSeconds : std::exp(-6.9 * (t - attackSeconds) / decaySeconds);
    // The upper 24 bits divided by 2^23, less 1, lie from -1 to just under 1.
    x[i] = env * 0.8 * (static_cast<double>(state >> 8) / 8388608.0 - 1.0);
  }
  return x;
}

TEST(Descriptors, AttackAndTailOfBursts) {
  // A fall of 40 dB takes two thirds of the decay time, after the attack: 0.05 + 0.2 = 0.25 s in
  // the second case, about 1.33 s in the third.
  struct Case {
    double attack, decay, minAttackMs, maxAttackMs, minTail, maxTail;
  } cases[] = {
      {0.001, 0.3, 0.0, 3.0, 0.18, 0.25},    // decays 60 dB in 0.3 s: 40 dB after about 0.2 s
      {0.050, 0.3, 30.0, 52.0, 0.22, 0.30},  // a slow swell must not pass for a strike
      {0.001, 2.0, 0.0, 3.0, 1.2, 1.5},
  };
  for (const Case& c : cases) {
    const std::vector<double> x = noiseBurst(c.attack, c.decay, 2.0);
    const double attack = soundcheck::attackMs(x, kRate);
    const double tail = soundcheck::secondsToMinus40Db(x, kRate);
    EXPECT_GE(attack, c.minAttackMs) << c.attack;
    EXPECT_LE(attack, c.maxAttackMs) << c.attack;
    EXPECT_GE(tail, c.minTail) << c.decay;
    EXPECT_LE(tail, c.maxTail) << c.decay;
  }
}

TEST(Descriptors, FlatnessTellsNoiseFromTones) {
  EXPECT_GT(soundcheck::spectralFlatness(noiseBurst(0.001, 1.0, 1.0), kRate), 0.5);
  EXPECT_LT(soundcheck::spectralFlatness(harmonicTone(200, 5, 1.0), kRate), 0.05);
}

TEST(Descriptors, HarmonicsOfAToneAndNoneOfASine) {
  // The fundamental is not counted, so six partials make five harmonics and a sine makes none.
  struct Case {
    double hz;
    int partials, minHarmonics, maxHarmonics;
  } cases[] = {{60, 6, 5, 5}, {180, 8, 7, 7}, {100, 1, 0, 0}};
  for (const Case& c : cases) {
    const soundcheck::Harmonics h = soundcheck::harmonicContent(harmonicTone(c.hz, c.partials, 2.0), kRate);
    EXPECT_NEAR(h.fundamental, c.hz, 3.0) << c.hz;
    EXPECT_GE(h.harmonics, c.minHarmonics) << c.hz;
    EXPECT_LE(h.harmonics, c.maxHarmonics) << c.hz;
  }
  // Noise has a strongest bin too, but nothing at its multiples stands out from its surroundings.
  EXPECT_EQ(soundcheck::harmonicContent(noiseBurst(0.001, 10.0, 2.0), kRate).harmonics, 0);
}

TEST(Descriptors, DominantPitchesOfAMelody) {
  // Kept in rising order, as the result is sorted by pitch. Each note lasts a second, long enough
  // for several frames of 16384 samples with hop 8192.
  const int notes[] = {57, 60, 64, 67, 69, 72};
  std::vector<double> melody;
  for (int note : notes) {
    const std::vector<double> part = harmonicTone(440.0 * std::pow(2.0, (note - 69) / 12.0), 3, 1.0, 44100);
    melody.insert(melody.end(), part.begin(), part.end());
  }
  EXPECT_EQ(soundcheck::dominantPitches(melody, 44100), std::vector<int>(std::begin(notes), std::end(notes)));
}

TEST(Descriptors, QuietestWindowFindsAGap) {
  std::vector<double> x = harmonicTone(300, 1, 1.0);
  EXPECT_NEAR(soundcheck::quietestWindowDb(x, kRate), 20 * std::log10(0.3 / std::sqrt(2.0)), 0.5);
  // A gap of 200 ms holds at least one whole 100 ms window, wherever the 50 ms hops fall.
  std::fill(x.begin() + kRate / 2, x.begin() + kRate / 2 + kRate / 5, 0.0);
  EXPECT_LT(soundcheck::quietestWindowDb(x, kRate), -100.0);
}

}  // namespace
