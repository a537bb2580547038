// The built music, decoded as the game decodes it: each piece long enough for where it plays, with a
// form (spans that do not repeat, sections in different harmonies), a wide but centred stereo image,
// and one loudness across the pieces without a clipped sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "Decoded.h"
#include "MusicMeasures.h"
#include "NameList.h"

namespace {

using soundcheck::Decoded;

struct Piece {
  const char* name;
  double shortest;  // seconds
  double longest;
  double bar;  // seconds a bar lasts, from the recipe's tempo
};

// The menu loops while a player looks around, the theme plays once under the title, a match track
// runs behind long turns, the end scenes' pieces are short.
const Piece kPieces[] = {
    {"music_menu", 90.0, 300.0, 60.0 / 84 * 4},      {"music_main_theme", 60.0, 300.0, 60.0 / 92 * 4},
    {"music_ingame_1", 120.0, 180.0, 60.0 / 76 * 4}, {"music_ingame_2", 120.0, 180.0, 60.0 / 70 * 4},
    {"music_ingame_3", 120.0, 180.0, 60.0 / 88 * 4}, {"music_ingame_4", 120.0, 180.0, 60.0 / 72 * 4},
    {"music_ingame_5", 120.0, 180.0, 60.0 / 80 * 4}, {"music_game_won", 20.0, 40.0, 60.0 / 96 * 4},
    {"music_game_lost", 20.0, 40.0, 60.0 / 76 * 4},
};

std::string envOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

class BuiltSoundsMusic : public ::testing::Test {
 protected:
  static const Decoded& piece(const std::string& name) {
    static std::map<std::string, Decoded> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    Decoded decoded;
    std::string bytes;
    const std::string path = envOr("DF_RES_DIR", "res") + "/shared/sounds/" + name + ".ogg";
    EXPECT_TRUE(content::readWholeFile(path, bytes)) << path;
    EXPECT_TRUE(soundcheck::decodeOgg(bytes, decoded)) << path;
    return cache.emplace(name, decoded).first->second;
  }
};

TEST_F(BuiltSoundsMusic, EachPieceHasItsLengthAndNoEightBarSpanRecursMoreThanTwice) {
  for (const Piece& p : kPieces) {
    const Decoded& d = piece(p.name);
    EXPECT_GE(d.seconds(), p.shortest) << p.name;
    EXPECT_LE(d.seconds(), p.longest) << p.name;
    const std::vector<double> mono = d.mono();
    const size_t bar = static_cast<size_t>(std::lround(p.bar * d.sampleRate));
    std::vector<std::vector<double>> spans;
    for (size_t begin = 0; begin + 8 * bar <= mono.size(); begin += bar)
      spans.push_back(soundcheck::envelopeFingerprint(mono, d.sampleRate, begin, begin + 8 * bar));
    int worst = 0;
    double closest = -1.0;
    for (size_t a = 0; a < spans.size(); ++a) {
      int repeats = 0;
      // Spans that overlap share their bars, so only spans at least 8 bars apart count as repeats.
      for (size_t b = 0; b < spans.size(); ++b) {
        if (a + 8 > b && b + 8 > a) continue;
        const double r = soundcheck::correlation(spans[a], spans[b]);
        closest = std::max(closest, r);
        if (r >= 0.98) ++repeats;
      }
      worst = std::max(worst, repeats);
    }
    EXPECT_LE(worst, 2) << p.name;
    std::printf("%-18s %.1f s, %zu eight-bar spans, closest pair %.3f\n", p.name, d.seconds(), spans.size(), closest);
  }
}

TEST_F(BuiltSoundsMusic, EachPieceMovesThroughAtLeastThreeHarmonies) {
  for (const Piece& p : kPieces) {
    const Decoded& d = piece(p.name);
    const std::vector<double> mono = d.mono();
    // Four-bar spans, long enough to hold a phrase's harmony; short pieces use two-bar spans.
    const size_t bars = d.seconds() < 60.0 ? 2 : 4;
    const size_t span = static_cast<size_t>(std::lround(bars * p.bar * d.sampleRate));
    std::vector<std::array<double, 12>> distinct;
    for (size_t begin = 0; begin + span <= mono.size(); begin += span) {
      const auto profile = soundcheck::pitchClassProfile(mono, d.sampleRate, begin, begin + span);
      const bool known = std::any_of(distinct.begin(), distinct.end(), [&](const auto& other) {
        return soundcheck::profileSimilarity(profile, other) >= 0.9;
      });
      if (!known) distinct.push_back(profile);
    }
    EXPECT_GE(distinct.size(), 3u) << p.name;
    std::printf("%-18s %zu harmonically distinct %zu-bar spans\n", p.name, distinct.size(), bars);
  }
}

TEST_F(BuiltSoundsMusic, TheStereoImageIsWideYetHoldsTogether) {
  for (const Piece& p : kPieces) {
    const Decoded& d = piece(p.name);
    ASSERT_EQ(d.channels, 2) << p.name;
    const double r = soundcheck::channelCorrelation(d);
    const double side = soundcheck::sideBelowMidDb(d);
    EXPECT_GE(r, 0.3) << p.name;
    EXPECT_LE(r, 0.9) << p.name;
    EXPECT_LE(side, 18.0) << p.name;
    std::printf("%-18s left/right correlation %.2f, side %.1f dB below mid\n", p.name, r, side);
  }
}

TEST_F(BuiltSoundsMusic, ThePiecesShareOneLoudnessWithoutClipping) {
  std::vector<double> loudness;
  for (const Piece& p : kPieces) {
    const Decoded& d = piece(p.name);
    EXPECT_LE(soundcheck::peakDb(d), -1.0) << p.name;
    loudness.push_back(soundcheck::loudestRmsDb(d, 10.0));
    std::printf("%-18s peak %.2f dBFS, loudest 10 s %.2f dBFS RMS\n", p.name, soundcheck::peakDb(d), loudness.back());
  }
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  const double middle = (*quietest + *loudest) / 2.0;
  for (size_t i = 0; i < loudness.size(); ++i) EXPECT_NEAR(loudness[i], middle, 1.5) << kPieces[i].name;
}

}  // namespace
