/*
 * Renders recipes written as text and measures the samples: level, length, seams, stereo image,
 * spectrum and timing. The text passes through the parser and then the renderer, which gives float
 * samples interleaved by channel, mono at 22050 Hz unless a test names another format. The
 * schedule tests stop before rendering and look at the hits of one layer. The loop tests go
 * further: they encode the rendered samples, decode the bytes again and compare the result with
 * what went in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Decoded.h"
#include "Descriptors.h"
#include "LayerRenderer.h"
#include "LoopEncoder.h"
#include "MusicMeasures.h"
#include "RecipeParser.h"
#include "SoundRenderer.h"

namespace {

sfx::Recipe recipeOf(const std::string& text) {
  sfx::RecipeParser parser;
  EXPECT_TRUE(parser.parse(text)) << parser.error();
  // The recipe is returned by value because the parser that owns the list ends with this function.
  // A text that failed to parse gives a default recipe, so the test reports the parser's error
  // without reading past an empty list.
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

// The noise layer is what makes a change of seed audible in the samples.
const char* kBurst =
    "sound sfx_a\n  length 1\n  noise len 0.3 decay 0.2 lowpass 3000\n  tone freq 90 harmonics 4 len 0.3 decay 0.3\n";

TEST(SoundRenderer, TheSameSeedGivesTheSameSamplesAndAnotherSeedOthers) {
  sfx::Recipe recipe = recipeOf(kBurst);
  const std::vector<float> first = render(recipe);
  // Compared sample for sample with no tolerance: one seed must give one result. Afterwards only
  // the seed is changed, so any difference comes from it alone.
  EXPECT_EQ(render(recipe), first);
  recipe.seed += 1;
  EXPECT_NE(render(recipe), first);
}

TEST(SoundRenderer, OneShotsAreNormalisedAndLoseTheirSilentEnds) {
  struct Case {
    const char* text;
    // The first row sets no peak and so shows the default of -3 dB; the second asks for -6. As
    // linear peaks these are 0.708 and 0.501.
    double peakDb, minSeconds, maxSeconds;
  } cases[] = {
      // starts late and ends early in a long buffer: both silent ends go
      {"sound sfx_a\n  length 3\n  tone at 1 len 0.4 freq 200 attack 0.001\n", -3.0, 0.39, 0.41},
      {"sound sfx_a\n  length 1\n  peak -6\n  noise len 2 decay 0.2\n", -6.0, 0.1, 0.2},
  };
  for (const Case& c : cases) {
    const std::vector<float> x = render(recipeOf(c.text));
    EXPECT_NEAR(peakOf(x), std::pow(10.0, c.peakDb / 20.0), 1e-4) << c.text;
    // Dividing by the rate alone gives seconds because the default format has one channel.
    EXPECT_GE(x.size() / 22050.0, c.minSeconds) << c.text;
    EXPECT_LE(x.size() / 22050.0, c.maxSeconds) << c.text;
    // In the first row the tone starts at 1 s, so 22050 silent frames have to go before the first
    // sample can differ from zero.
    EXPECT_GT(std::fabs(x[0]), 0.0f) << c.text;
    EXPECT_LT(std::fabs(x.back()), 1e-3f) << c.text;  // faded, never cut on a step
  }
}

TEST(SoundRenderer, LoopsKeepTheirPeriodAndJoinSmoothly) {
  // In both rows the noise outlasts length plus crossfade, 3 s against 2.5 and 1.5 s against 1.2,
  // so it is still sounding where the loop closes.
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
    // Unlike a one-shot, a loop is not trimmed, as that would change its period. One second at
    // 44100 Hz in stereo must give exactly 44100 * 2 = 88200 samples.
    ASSERT_EQ(x.size(), static_cast<size_t>(std::lround(recipe.length * c.format.sampleRate)) * ch) << c.text;
    // The last frame is compared with the first, channel by channel, since playback goes straight
    // from one to the other.
    for (size_t k = 0; k < ch; ++k) EXPECT_LT(std::fabs(x[x.size() - ch + k] - x[k]), 0.002) << c.text;
  }
}

TEST(SoundRenderer, PanPlacesALayerInStereo) {
  const std::vector<float> x = render(recipeOf("sound sfx_a\n  tone len 0.5 pan -1 freq 300\n"), {2, 44100});
  double left = 0.0, right = 0.0;
  // Even indices hold the left channel, odd ones the right.
  for (size_t i = 0; i + 1 < x.size(); i += 2) {
    left += std::fabs(x[i]);
    right += std::fabs(x[i + 1]);
  }
  EXPECT_GT(left, 0.0);
  // A factor of 1e-6 is 120 dB down, so a layer panned hard left leaves practically nothing on the
  // right.
  EXPECT_LT(right, left * 1e-6);
}

TEST(SoundRenderer, RefusesARecipeThatSoundsNowhere) {
  std::vector<float> out;
  std::string error;
  // The parser accepts this text, since recipeOf expects success; the tone starts at 2 s in a
  // sound of 1 s, and only the renderer finds that nothing is left to hear.
  EXPECT_FALSE(sfx::renderSound(recipeOf("sound sfx_a\n  length 1\n  tone at 2\n"), {1, 22050}, out, error));
  EXPECT_NE(error.find("renders silence"), std::string::npos);
}

TEST(SoundRenderer, AHarmonicToneMeasuresAsItsRecipe) {
  const std::vector<float> x =
      render(recipeOf("sound sfx_a\n  length 2\n  tone freq 80 harmonics 6 rolloff 1 len 2 attack 0.05\n"));
  const soundcheck::Harmonics h = soundcheck::harmonicContent(std::vector<double>(x.begin(), x.end()), 22050);
  EXPECT_NEAR(h.fundamental, 80.0, 3.0);
  // Six partials in the recipe measure as five, because the count leaves out the fundamental: 160,
  // 240, 320, 400 and 480 Hz above 80.
  EXPECT_EQ(h.harmonics, 5);
}

// The step of 2 fits stereo only, so c must be 0 or 1.
std::vector<double> channelOf(const std::vector<float>& interleaved, int c) {
  std::vector<double> out;
  for (size_t i = static_cast<size_t>(c); i < interleaved.size(); i += 2) out.push_back(interleaved[i]);
  return out;
}

TEST(SoundRenderer, EachVoiceSoundsAsItsInstrument) {
  // Each row sets bounds on how tonal or noisy a voice is and how long it rings. The pitch comes
  // from the pattern's note, A2 = 110 Hz or G2 = 98 Hz.
  struct Case {
    const char* layer;
    double fundamental;  // Hz the spectrum's strongest low peak holds, 0 when it need not
    double maxFlatness;  // tonal voices stay below, the noisy drums above minFlatness
    double minFlatness;
    double ringsFor;  // seconds a hit stays within 40 dB of its peak, at least
  } cases[] = {
      {"tone voice pluck freq 110 pattern \"A2\" every 1 len 1.5", 110.0, 0.2, 0.0, 0.3},
      {"tone voice brass freq 98 pattern \"G2\" every 1 len 1.5", 98.0, 0.2, 0.0, 1.0},
      {"tone voice strings freq 110 pattern \"A2\" every 1 len 1.5", 110.0, 0.2, 0.0, 1.0},
      {"tone voice timpani pattern \"G2\" every 1 len 1.5", 98.0, 0.3, 0.0, 0.5},
      {"noise voice snare pattern \"x\" every 1", 0.0, 1.0, 0.2, 0.05},
      // A cymbal sits above the measured band (it is highpassed at 5 kHz): only its slope shows there.
      {"noise voice cymbal len 1.5", 0.0, 1.0, 0.05, 0.5},
  };
  for (const Case& c : cases) {
    const std::vector<float> x = render(recipeOf(std::string("sound sfx_a\n  length 2\n  ") + c.layer + "\n"));
    const std::vector<double> mono(x.begin(), x.end());
    const double flatness = soundcheck::spectralFlatness(mono, 22050);
    EXPECT_LE(flatness, c.maxFlatness) << c.layer;
    EXPECT_GE(flatness, c.minFlatness) << c.layer;
    EXPECT_GE(soundcheck::secondsToMinus40Db(mono, 22050), c.ringsFor) << c.layer;
    if (c.fundamental > 0.0) {
      // The tolerance scales with pitch, 3 percent being about 2.9 Hz at 98 Hz. Rows with 0 skip
      // the check.
      EXPECT_NEAR(soundcheck::harmonicContent(mono, 22050).fundamental, c.fundamental, c.fundamental * 0.03) << c.layer;
    }
  }
}

TEST(SoundRenderer, HumanisingIsSeededAndMovesEveryHit) {
  const char* text =
      "sound music_a\n  length 4\n  humanise 0.02 3\n  tone voice pluck pattern \"C4 E4 G4 C5\" every 0.5 for 4\n";
  const sfx::Recipe recipe = recipeOf(text);
  // Two generators with the same seed, one per call, so both schedules draw the same numbers.
  sfx::Random first(7), again(7);
  const std::vector<sfx::Hit> a = sfx::scheduleHits(recipe.layers[0], first);
  const std::vector<sfx::Hit> b = sfx::scheduleHits(recipe.layers[0], again);
  // A span of 4 s at 0.5 s a step holds 8 hits, the four notes played twice.
  ASSERT_EQ(a.size(), 8u);
  int moved = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].time, b[i].time);
    EXPECT_EQ(a[i].gain, b[i].gain);
    // Without humanising, hit i would fall at 0.5 * i. It may move by up to 0.02 s either way,
    // while its gain may only drop, by at most 3 dB, which is 0.708.
    EXPECT_LE(std::fabs(a[i].time - 0.5 * static_cast<double>(i)), 0.02);
    EXPECT_LE(a[i].gain, 1.0);
    EXPECT_GE(a[i].gain, std::pow(10.0, -3.0 / 20.0) - 1e-9);
    if (a[i].time != 0.5 * static_cast<double>(i)) ++moved;
  }
  // Six of the eight are enough, as a draw may leave a hit on its beat.
  EXPECT_GE(moved, 6);
  EXPECT_EQ(render(recipe, {2, 44100}), render(recipe, {2, 44100}));
}

TEST(SoundRenderer, TheRoomWidensACentredVoiceAndLoudnessHoldsItsTarget) {
  // One unison voice with no detune, panned to the centre, gives both channels the same signal.
  // Any difference in the wet render must then come from the room.
  const std::string voice =
      "  tone voice strings unison 1 0 pan 0 pattern \"A3+C4+E4 . D4+F4+A4 .\" every 0.5 for 4 len 0.9\n";
  const std::vector<float> dry = render(recipeOf("sound music_a\n  length 4\n" + voice), {2, 44100});
  const std::vector<float> wet =
      render(recipeOf("sound music_a\n  length 4\n  room 0.7 0.5\n  loudness -18\n  peak -3\n" + voice), {2, 44100});
  EXPECT_GT(soundcheck::correlation(channelOf(dry, 0), channelOf(dry, 1)), 0.999);
  const double r = soundcheck::correlation(channelOf(wet, 0), channelOf(wet, 1));
  // Below 0.97 the channels have drifted apart; above 0.3 they still belong to one sound.
  EXPECT_LT(r, 0.97);
  EXPECT_GT(r, 0.3);
  double energy = 0.0;
  for (float v : wet) energy += double(v) * v;
  // Ten times the logarithm of the mean square, taken over both channels together, is the level in
  // dB. The peak limit below has to hold at the same time.
  EXPECT_NEAR(10.0 * std::log10(energy / static_cast<double>(wet.size())), -18.0, 0.5);
  EXPECT_LE(peakOf(wet), std::pow(10.0, -3.0 / 20.0) + 1e-6);
}

TEST(LayerSchedule, PatternsRepeatOverTheirSpanAndSkipRests) {
  // In the first row three steps of 0.5 s repeat every 1.5 s for 3 s; the rests at 0.5 and 2.0
  // give no hit, which leaves 0, 1, 1.5 and 2.5. Without 'for' a pattern plays once, and 'at'
  // shifts the whole row.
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
    // The reported seam must be the one measured in the finished bytes, not one taken from the
    // samples before encoding.
    EXPECT_DOUBLE_EQ(sfx::decodedSeam(loop.bytes), loop.seam);
    soundcheck::Decoded d;
    ASSERT_TRUE(soundcheck::decodeOgg(loop.bytes, d));
    // A single frame lost or added by the encoding would shift the loop's period, so the sizes
    // must match exactly.
    EXPECT_EQ(d.samples.size(), x.size()) << c.text;
    // The stream is the loop turned to its chosen start: a stretch from the middle follows the input.
    const size_t ch = static_cast<size_t>(c.format.channels), frames = x.size() / ch;
    double product = 0.0, decodedEnergy = 0.0, inputEnergy = 0.0;
    for (size_t i = frames / 2; i < frames / 2 + 2000; ++i) {
      // Frame i of the stream is frame i + start of the input, wrapped at the end. With 33075
      // frames and a start of, say, 20000, frame 16537 is compared with 36537 - 33075 = 3462. Only
      // the first channel is used.
      const double input = x[((i + loop.start) % frames) * ch], decoded = d.samples[i * ch];
      product += input * decoded;
      decodedEnergy += decoded * decoded;
      inputEnergy += input * input;
    }
    // Dividing by both energies makes this 1 for equal shapes whatever their level. Lossy coding
    // keeps it below 1, but a wrong start would pull it far down.
    EXPECT_GT(product / std::sqrt(decodedEnergy * inputEnergy), 0.9) << c.text;
  }
}

TEST(LoopEncoder, RefusesWhatIsNoLoop) {
  sfx::LoopEncoding loop;
  EXPECT_FALSE(sfx::encodeLoop({}, 1, 22050, 1, loop));
  // Three samples cannot fill whole stereo frames.
  EXPECT_FALSE(sfx::encodeLoop(std::vector<float>(3, 0.1f), 2, 44100, 1, loop));
  // A seam is a size and so never below zero, which leaves negative values free to mean that
  // nothing could be decoded.
  EXPECT_LT(sfx::decodedSeam("not an ogg stream"), 0.0);
}

}  // namespace
