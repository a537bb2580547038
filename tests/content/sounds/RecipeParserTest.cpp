/*
 * Feeds recipe text to the parser as string literals and checks what comes back: recipes with
 * their layers and sections, or the error text of a refusal. A text that must parse is asserted
 * first, because the checks after it index straight into recipes and layers. The tables build a
 * new parser for each recipe text, so no error or recipe carries over from the row before. The
 * note reader is also tried by itself, outside a recipe.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RecipeParser.h"

namespace {

TEST(RecipeParser, ReadsSoundsAndTheirLayers) {
  sfx::RecipeParser parser;
  // A '#' opens a comment at the start of a line or after a space, but inside C#4 it belongs to
  // the note. The text holds both kinds: if C#4 were cut at its '#', layer 0 could not come out at
  // 277.18 Hz.
  ASSERT_TRUE(
      parser.parse("# a comment\n"
                   "sound sfx_a   # trailing comment\n"
                   "  length 1.5\n"
                   "  loop crossfade 0.5\n"
                   "  tone freq C#4\n"
                   "  tone freq A4 to 220 harmonics 4 level -6 lowpass 2000 to 200 q 2 pattern \"C4 . x A4+E5\" every "
                   "0.25 for 2 # C#4\n"
                   "sound sfx_b\n"
                   "  seed 7\n"
                   "  noise count 3 every 0.1 highpass 300\n"))
      << parser.error();
  ASSERT_EQ(parser.recipes().size(), 2u);
  const sfx::Recipe& a = parser.recipes()[0];
  EXPECT_EQ(a.name, "sfx_a");
  EXPECT_DOUBLE_EQ(a.length, 1.5);
  EXPECT_TRUE(a.loop);
  EXPECT_DOUBLE_EQ(a.crossfade, 0.5);
  ASSERT_EQ(a.layers.size(), 2u);
  // C#4 lies 8 semitones below A4, so 440 * 2^(-8/12) = 277.18.
  EXPECT_NEAR(a.layers[0].freq, 277.18, 0.01);
  const sfx::Layer& tone = a.layers[1];
  EXPECT_DOUBLE_EQ(tone.freq, 440.0);
  EXPECT_DOUBLE_EQ(tone.freqEnd, 220.0);
  // Levels are written in decibels and kept as a linear gain: -6 gives 10^(-6/20) = 0.501.
  EXPECT_NEAR(tone.level, 0.501, 0.001);
  ASSERT_EQ(tone.filters.size(), 1u);
  EXPECT_DOUBLE_EQ(tone.filters[0].to, 200.0);
  EXPECT_DOUBLE_EQ(tone.filters[0].q, 2.0);
  // The rest counts as a step of its own with gain 0, which keeps the later notes on their beat.
  // A4+E5 is one step with two pitches, so four words make four steps.
  ASSERT_EQ(tone.pattern.size(), 4u);
  EXPECT_NEAR(tone.pattern[0].freqs[0], 261.63, 0.01);
  EXPECT_EQ(tone.pattern[1].gain, 0.0);
  EXPECT_DOUBLE_EQ(tone.pattern[2].freqs[0], 440.0);  // 'x' sounds the layer's own pitch
  EXPECT_EQ(tone.pattern[3].freqs.size(), 2u);
  EXPECT_EQ(parser.recipes()[1].seed, 7u);
  // sfx_a has no seed line; its default must not be the seed that the name sfx_b gives.
  EXPECT_NE(a.seed, sfx::seedForName("sfx_b"));
}

TEST(RecipeParser, NotesAcrossTheKeyboard) {
  struct Case {
    const char* text;
    // Equal temperament around A4 = 440: A0 is four octaves down, 440 / 16 = 27.5, and Bb2 is 23
    // semitones down, 116.541.
    double hz;
  } cases[] = {{"A4", 440.0}, {"A0", 27.5}, {"C4", 261.626}, {"C#4", 277.183}, {"Bb2", 116.541}, {"E8", 5274.04}};
  for (const Case& c : cases) {
    double hz = 0;
    ASSERT_TRUE(sfx::parseNote(c.text, hz)) << c.text;
    EXPECT_NEAR(hz, c.hz, 0.01) << c.text;
  }
  // In turn: a letter past G, no octave, an octave out of range, lower case, a second sharp, a
  // trailing character and no text. A note must match as a whole, so a good start like C4 does not
  // rescue C4x.
  for (const char* bad : {"H4", "A", "A9", "a4", "C##4", "C4x", ""}) {
    double hz = 0;
    EXPECT_FALSE(sfx::parseNote(bad, hz)) << bad;
  }
}

TEST(RecipeParser, SectionsPlaceTheirLayersAndVoicesPresetThem) {
  sfx::RecipeParser parser;
  ASSERT_TRUE(
      parser.parse("sound music_x\n  length 60\n  humanise 0.01 3\n  tone at 1\n  section b at 20\n"
                   "  tone voice brass at 1.5 level -6\n  noise voice cymbal humanise 0 0\n"))
      << parser.error();
  const sfx::Recipe& recipe = parser.recipes()[0];
  ASSERT_EQ(recipe.layers.size(), 3u);
  ASSERT_EQ(recipe.sections.size(), 1u);
  EXPECT_DOUBLE_EQ(recipe.layers[0].at, 1.0);
  // Times in a section count from its start, 20 + 1.5 = 21.5. Layer 0 was written before the
  // section and keeps its 1.
  EXPECT_DOUBLE_EQ(recipe.layers[1].at, 21.5);
  EXPECT_EQ(recipe.layers[1].voice, sfx::Voice::Brass);
  // The recipe names no filter rise, so a value above 0 can only come from the brass preset.
  EXPECT_GT(recipe.layers[1].filterRise, 0.0);
  ASSERT_EQ(recipe.layers[1].filters.size(), 1u);      // the preset's own lowpass
  EXPECT_NEAR(recipe.layers[1].level, 0.501, 0.001);   // a word after the voice still applies
  EXPECT_DOUBLE_EQ(recipe.layers[0].humanTime, 0.01);  // the sound's humanising is each layer's default
  EXPECT_DOUBLE_EQ(recipe.layers[2].humanTime, 0.0);   // and a layer may set its own
}

TEST(RecipeParser, RefusesWhatItCannotRender) {
  // Some faults show only when lines are compared: with length 1 a crossfade may be at most 0.5,
  // so 0.8 is refused, and a section at 12 lies past a length of 10.
  struct Case {
    const char* text;
    // Only a part of the message has to match. Where it begins with a line number, that number is
    // pinned too, counted from 1 with the 'sound' line included.
    const char* error;
  } cases[] = {
      {"tone freq 100\n", "line 1: 'tone' before the first 'sound'"},
      {"sound sfx_a\n  tone lowpas 100\n", "line 2: unknown word 'lowpas'"},
      {"sound sfx_a\n  length 1\n  tone freq abc\n", "line 3: freq: 'abc' is not a number"},
      {"sound sfx_a\n  tone freq\n", "freq needs a value"},
      {"sound sfx_a\n  tone harmonics 100\n", "harmonics must be between 1 and 64"},
      {"sound sfx_a\n  length 0\n", "length must be between"},
      {"sound sfx_a\n  noise pattern \"x C4\" every 0.1\n", "a noise layer knows only"},
      {"sound sfx_a\n  tone pattern \"x Q4\" every 0.1\n", "'Q4' is neither a note"},
      {"sound sfx_a\n  tone count 3\n", "repeated hits need 'every <seconds>'"},
      {"sound sfx_a\n  tone for 2\n", "'for' repeats a pattern"},
      {"sound sfx_a\n  tone\nsound sfx_a\n  tone\n", "line 3: sfx_a already has a recipe on line 1"},
      {"sound sfx_a\n", "line 1: sfx_a has no layer"},
      {"sound sfx_a\n  length 1\n  loop crossfade 0.8\n  tone\n", "crossfade must be at most half"},
      {"sound Sfx-A\n", "expected 'sound <name>'"},
      {"sound sfx_a\n  tone pattern \"x .\n", "line 2: unclosed quote"},
      {"sound sfx_a\n  peak -3 -4\n  tone\n", "unexpected '-4' after peak"},
      {"# only a comment\n", "no sound in the file"},
      {"sound sfx_a\n  tone voice tuba\n", "line 2: unknown voice 'tuba'"},
      {"sound sfx_a\n  tone voice\n", "voice needs a name"},
      {"sound sfx_a\n  length 10\n  section coda at 12\n  tone\n", "line 3: section coda starts past the length"},
      {"sound sfx_a\n  length 10\n  section b at 4\n  section a at 2\n  tone\n", "line 4: section a starts before"},
      {"sound sfx_a\n  section at 2\n  tone\n", "expected 'section <name> at <seconds>'"},
      {"sound sfx_a\n  room 1.5 0.2\n  tone\n", "room size must be between 0 and 1"},
      {"sound sfx_a\n  loudness 0\n  tone\n", "loudness must be between"},
      {"sound sfx_a\n  tone unison 12 10\n", "unison must be between 1 and 8"},
  };
  for (const Case& c : cases) {
    sfx::RecipeParser parser;
    EXPECT_FALSE(parser.parse(c.text)) << c.text;
    EXPECT_NE(parser.error().find(c.error), std::string::npos) << c.text << " gave: " << parser.error();
  }
}

}  // namespace
