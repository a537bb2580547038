#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Decoded.h"
#include "Descriptors.h"
#include "LayerRenderer.h"
#include "LoopEncoder.h"
#include "RecipeParser.h"
#include "SoundRenderer.h"

namespace {

sfx::Recipe recipeOf(const std::string& text) {
  sfx::RecipeParser parser;
  EXPECT_TRUE(parser.parse(text)) << parser.error();
  return parser.recipes().empty() ? sfx::Recipe() : parser.recipes()[0];
}

std::vector<float> render(const sfx::Recipe& recipe, sfx::Format format = {1, 22050}) {
  std::vector<float> out;
  std::string error;
  EXPECT_TRUE(sfx::renderSound(recipe, format, out, error)) << error;
  return out;
}

float peakOf(const std::vector<float>& x) {
  float peak = 0.0f;
  for (float v : x) peak = std::max(peak, std::fabs(v));
  return peak;
}

const char* kBurst =
    "sound sfx_a\n  length 1\n  noise len 0.3 decay 0.2 lowpass 3000\n  tone freq 90 harmonics 4 len 0.3 decay 0.3\n";

TEST(SoundRenderer, TheSameSeedGivesTheSameSamplesAndAnotherSeedOthers) {
  sfx::Recipe recipe = recipeOf(kBurst);
  const std::vector<float> first = render(recipe);
  EXPECT_EQ(render(recipe), first);
  recipe.seed += 1;
  EXPECT_NE(render(recipe), first);
}

TEST(SoundRenderer, OneShotsAreNormalisedAndLoseTheirSilentEnds) {
  struct Case {
    const char* text;
    double peakDb, minSeconds, maxSeconds;
  } cases[] = {
      // starts late and ends early in a long buffer: both silent ends go
      {"sound sfx_a\n  length 3\n  tone at 1 len 0.4 freq 200 attack 0.001\n", -3.0, 0.39, 0.41},
      {"sound sfx_a\n  length 1\n  peak -6\n  noise len 2 decay 0.2\n", -6.0, 0.1, 0.2},
  };
  for (const Case& c : cases) {
    const std::vector<float> x = render(recipeOf(c.text));
    EXPECT_NEAR(peakOf(x), std::pow(10.0, c.peakDb / 20.0), 1e-4) << c.text;
    EXPECT_GE(x.size() / 22050.0, c.minSeconds) << c.text;
    EXPECT_LE(x.size() / 22050.0, c.maxSeconds) << c.text;
    EXPECT_GT(std::fabs(x[0]), 0.0f) << c.text;
    EXPECT_LT(std::fabs(x.back()), 1e-3f) << c.text;  // faded, never cut on a step
  }
}

TEST(SoundRenderer, LoopsKeepTheirPeriodAndJoinSmoothly) {
  struct Case {
    const char* text;
    sfx::Format format;
  } cases[] = {
      {"sound sfx_a\n  length 2\n  loop crossfade 0.5\n  noise len 3 lowpass 800\n", {1, 22050}},
      {"sound sfx_a\n  length 1\n  loop crossfade 0.2\n  tone freq 330 harmonics 6 len 0.2 decay 0.3 pattern \"x . x "
       "x\" "
       "every 0.25 for 1.25\n  noise len 1.5 pan -0.5 highpass 2000\n",
       {2, 44100}},
  };
  for (const Case& c : cases) {
    const sfx::Recipe recipe = recipeOf(c.text);
    const std::vector<float> x = render(recipe, c.format);
    const size_t ch = static_cast<size_t>(c.format.channels);
    ASSERT_EQ(x.size(), static_cast<size_t>(std::lround(recipe.length * c.format.sampleRate)) * ch) << c.text;
    for (size_t k = 0; k < ch; ++k) EXPECT_LT(std::fabs(x[x.size() - ch + k] - x[k]), 0.002) << c.text;
  }
}

TEST(SoundRenderer, PanPlacesALayerInStereo) {
  const std::vector<float> x = render(recipeOf("sound sfx_a\n  tone len 0.5 pan -1 freq 300\n"), {2, 44100});
  double left = 0.0, right = 0.0;
  for (size_t i = 0; i + 1 < x.size(); i += 2) {
    left += std::fabs(x[i]);
    right += std::fabs(x[i + 1]);
  }
  EXPECT_GT(left, 0.0);
  EXPECT_LT(right, left * 1e-6);
}

TEST(SoundRenderer, RefusesARecipeThatSoundsNowhere) {
  std::vector<float> out;
  std::string error;
  EXPECT_FALSE(sfx::renderSound(recipeOf("sound sfx_a\n  length 1\n  tone at 2\n"), {1, 22050}, out, error));
  EXPECT_NE(error.find("renders silence"), std::string::npos);
}

TEST(SoundRenderer, AHarmonicToneMeasuresAsItsRecipe) {
  const std::vector<float> x =
      render(recipeOf("sound sfx_a\n  length 2\n  tone freq 80 harmonics 6 rolloff 1 len 2 attack 0.05\n"));
  const soundcheck::Harmonics h = soundcheck::harmonicContent(std::vector<double>(x.begin(), x.end()), 22050);
  EXPECT_NEAR(h.fundamental, 80.0, 3.0);
  EXPECT_EQ(h.harmonics, 5);
}

TEST(LayerSchedule, PatternsRepeatOverTheirSpanAndSkipRests) {
  struct Case {
    const char* layer;
    std::vector<double> times;
  } cases[] = {
      {"tone pattern \"C4 . x\" every 0.5 for 3", {0.0, 1.0, 1.5, 2.5}},
      {"noise pattern \"x o\" every 0.25 at 1", {1.0, 1.25}},
      {"noise count 3 every 0.1 at 0.5", {0.5, 0.6, 0.7}},
  };
  for (const Case& c : cases) {
    const sfx::Recipe recipe = recipeOf(std::string("sound sfx_a\n  ") + c.layer + "\n");
    ASSERT_EQ(recipe.layers.size(), 1u);
    sfx::Random random(1);
    const std::vector<sfx::Hit> hits = sfx::scheduleHits(recipe.layers[0], random);
    ASSERT_EQ(hits.size(), c.times.size()) << c.layer;
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].time, c.times[i], 1e-9) << c.layer;
  }
}

}  // namespace

namespace {

TEST(LoopEncoder, KeepsEveryFrameAndJoinsTheDecodedEnds) {
  struct Case {
    const char* text;
    sfx::Format format;
  } cases[] = {
      {"sound sfx_a\n  length 1.5\n  loop crossfade 0.3\n  noise len 2 lowpass 400 level -3\n  noise len 2 highpass "
       "3000 "
       "level -20\n  tone freq 220 harmonics 5 len 0.3 decay 0.4 pattern \"x . x\" every 0.25 for 1.8\n",
       {1, 22050}},
      {"sound sfx_a\n  length 2\n  loop crossfade 0.5\n  tone freq A3 harmonics 6 len 0.6 decay 1 pattern \"A3+C4+E4 "
       "G3+B3+D4\" every 0.5 for 2.5\n  noise len 2.5 bandpass 900 q 0.8 pan 0.6 level -12\n",
       {2, 44100}},
  };
  for (const Case& c : cases) {
    const std::vector<float> x = render(recipeOf(c.text), c.format);
    sfx::LoopEncoding loop;
    ASSERT_TRUE(sfx::encodeLoop(x, c.format.channels, c.format.sampleRate, 99, loop)) << c.text;
    EXPECT_GE(loop.tries, 1);
    EXPECT_LT(loop.seam, 0.01) << c.text;
    EXPECT_DOUBLE_EQ(sfx::decodedSeam(loop.bytes), loop.seam);
    soundcheck::Decoded d;
    ASSERT_TRUE(soundcheck::decodeOgg(loop.bytes, d));
    EXPECT_EQ(d.samples.size(), x.size()) << c.text;
    // The stream is the loop turned to its chosen start: a stretch from the middle follows the input.
    const size_t ch = static_cast<size_t>(c.format.channels), frames = x.size() / ch;
    double product = 0.0, decodedEnergy = 0.0, inputEnergy = 0.0;
    for (size_t i = frames / 2; i < frames / 2 + 2000; ++i) {
      const double input = x[((i + loop.start) % frames) * ch], decoded = d.samples[i * ch];
      product += input * decoded;
      decodedEnergy += decoded * decoded;
      inputEnergy += input * input;
    }
    EXPECT_GT(product / std::sqrt(decodedEnergy * inputEnergy), 0.9) << c.text;
  }
}

TEST(LoopEncoder, RefusesWhatIsNoLoop) {
  sfx::LoopEncoding loop;
  EXPECT_FALSE(sfx::encodeLoop({}, 1, 22050, 1, loop));
  EXPECT_FALSE(sfx::encodeLoop(std::vector<float>(3, 0.1f), 2, 44100, 1, loop));
  EXPECT_LT(sfx::decodedSeam("not an ogg stream"), 0.0);
}

}  // namespace
