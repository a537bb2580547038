// The built sounds, decoded as the game decodes them, against what each family must sound like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "Decoded.h"
#include "Descriptors.h"
#include "NameList.h"

namespace {

using soundcheck::Decoded;

// Only an unset variable gives the fallback. One that is set but empty is returned as it is, and
// the paths built from it would then start at the root directory.
std::string envOr(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : fallback;
}

// The name list is loaded once for the whole suite and shared through a static pointer. Tests pick
// names from it by prefix and get the audio through a cache, so a sound measured by several tests
// is read and decoded once per process.
class BuiltSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    names_ = new content::NameList();
    ASSERT_TRUE(names_->load(envOr("DF_SOURCE_DIR", ".") + "/content/names/sounds.txt", "effects")) << names_->error();
  }
  static void TearDownTestSuite() {
    delete names_;
    names_ = nullptr;
  }

  static const Decoded& sound(const std::string& name) {
    // The returned reference stays valid while later sounds are added, because a std::map does not
    // move its elements on insertion. With a container that does, a caller holding two sounds
    // could be left with a dangling reference.
    static std::map<std::string, Decoded> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    Decoded decoded;
    std::string bytes;
    const std::string path = envOr("DF_RES_DIR", "res") + "/shared/sounds/" + name + ".ogg";
    // These are EXPECT and not ASSERT because gtest's ASSERT needs a function that returns void.
    // After a failure the object is still cached, so the file is reported by the first test that
    // asks for it and not read again by the next.
    EXPECT_TRUE(content::readWholeFile(path, bytes)) << path;
    EXPECT_TRUE(soundcheck::decodeOgg(bytes, decoded)) << path;
    return cache.emplace(name, decoded).first->second;
  }

  // The registered names that start with any of the prefixes (and, if given, are in the family).
  static std::vector<std::string> named(std::initializer_list<const char*> prefixes, const char* family = nullptr) {
    std::vector<std::string> out;
    for (const content::NameEntry& entry : names_->entries()) {
      if (family != nullptr && entry.family != family) continue;
      for (const char* prefix : prefixes) {
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        if (entry.name.rfind(prefix, 0) == 0) {
          out.push_back(entry.name);
          // Leaving the loop at the first match keeps a name from being listed twice when two
          // prefixes fit it.
          break;
        }
      }
    }
    return out;
  }

  // Static because gtest runs the suite's set-up and tear-down without a fixture object.
  static content::NameList* names_;
};

content::NameList* BuiltSounds::names_ = nullptr;

TEST_F(BuiltSounds, EveryRegisteredNameDecodesInTheFormatOfItsFamily) {
  // The tests loop over the list, and a loop over an empty or shortened list would pass without
  // checking anything. The fixed count rules that out and has to change when a name is added or
  // removed.
  ASSERT_EQ(names_->entries().size(), 136u);
  for (const content::NameEntry& entry : names_->entries()) {
    const Decoded& d = sound(entry.name);
    const bool music = entry.family == "music";
    EXPECT_EQ(d.channels, music ? 2 : 1) << entry.name;
    EXPECT_EQ(d.sampleRate, music ? 44100 : 22050) << entry.name;
    EXPECT_GT(d.frames(), 0u) << entry.name;
  }
}

TEST_F(BuiltSounds, NoneClipsOrFallsSilent) {
  // The two zeros differ in unit: the peak is an amplitude and climbs from 0, the window level is
  // in dBFS and falls from 0, which is full scale.
  double loudest = 0.0, quietest = 0.0;
  for (const content::NameEntry& entry : names_->entries()) {
    const Decoded& d = sound(entry.name);
    float peak = 0.0f;
    for (float v : d.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 0.999f) << entry.name << " clips";
    const double quiet = soundcheck::quietestWindowDb(d.mono(), d.sampleRate);
    // -60 dBFS is a thousandth of full scale. Since the quietest window decides, a gap in the
    // middle fails just as an empty recording would.
    EXPECT_GT(quiet, -60.0) << entry.name << " has a silent stretch";
    loudest = std::max(loudest, static_cast<double>(peak));
    quietest = std::min(quietest, quiet);
  }
  std::printf("highest peak %.3f, quietest 100 ms window %.1f dBFS\n", loudest, quietest);
}

TEST_F(BuiltSounds, ShotsAndImpactsStrikeAtOnceAreNoisyAndDieAway) {
  const std::vector<std::string> family = named({"sfx_shot_", "sfx_imp_"});
  ASSERT_EQ(family.size(), 42u);
  // Flatness lies between 0 for a pure tone and 1 for white noise, so 1 is the right start for a
  // minimum.
  double slowestAttack = 0.0, longestTail = 0.0, leastFlat = 1.0;
  for (const std::string& name : family) {
    const Decoded& d = sound(name);
    const std::vector<double> x = d.mono();
    const double attack = soundcheck::attackMs(x, d.sampleRate);
    const double tail = soundcheck::secondsToMinus40Db(x, d.sampleRate);
    const double flatness = soundcheck::spectralFlatness(x, d.sampleRate);
    EXPECT_LT(attack, 10.0) << name;
    EXPECT_LE(tail, 0.8) << name;
    EXPECT_GT(flatness, 0.2) << name;
    slowestAttack = std::max(slowestAttack, attack);
    longestTail = std::max(longestTail, tail);
    leastFlat = std::min(leastFlat, flatness);
  }
  std::printf("attack <= %.1f ms, -40 dB after <= %.3f s, flatness >= %.2f\n", slowestAttack, longestTail, leastFlat);
}

TEST_F(BuiltSounds, EnginesAndMovementHumOnALowFundamentalWithHarmonics) {
  const std::vector<std::string> family = named({"sfx_move_"});
  ASSERT_EQ(family.size(), 8u);
  for (const std::string& name : family) {
    const Decoded& d = sound(name);
    const soundcheck::Harmonics h = soundcheck::harmonicContent(d.mono(), d.sampleRate);
    EXPECT_GE(h.fundamental, 40.0) << name;
    EXPECT_LE(h.fundamental, 250.0) << name;
    EXPECT_GE(h.harmonics, 3) << name;
    std::printf("%-20s fundamental %.1f Hz, %d harmonics\n", name.c_str(), h.fundamental, h.harmonics);
  }
}

TEST_F(BuiltSounds, InterfaceSoundsAreShort) {
  const std::vector<std::string> family = named({"sfx_button_", "sfx_popup_", "sfx_menu_swipe_"});
  ASSERT_EQ(family.size(), 10u);
  double longest = 0.0;
  for (const std::string& name : family) {
    EXPECT_LE(sound(name).seconds(), 0.150) << name;
    longest = std::max(longest, sound(name).seconds());
  }
  std::printf("longest interface sound %.0f ms\n", longest * 1000.0);
}

TEST_F(BuiltSounds, LoopsRunIntoTheirStartWithoutAStep) {
  double widest = 0.0;
  for (const char* name : {"music_menu", "atmo_land", "sfx_replay", "sfx_xp_counter", "sfx_endscreen_gold_counter"}) {
    const Decoded& d = sound(name);
    // With no frames the subtraction below would wrap around, and with one frame the end would be
    // compared with itself and pass.
    ASSERT_GT(d.frames(), 1u) << name;
    // Index of the last frame's first sample: 1000 stereo frames give 999 * 2 = 1998, and adding c
    // picks the channel.
    const size_t last = (d.frames() - 1) * d.channels;
    for (int c = 0; c < d.channels; ++c) {
      const double jump = std::fabs(d.samples[last + c] - d.samples[c]);
      EXPECT_LT(jump, 0.01) << name << " channel " << c;
      widest = std::max(widest, jump);
    }
  }
  std::printf("largest step at a loop seam %.4f of full scale\n", widest);
}

TEST_F(BuiltSounds, MusicLastsHalfAMinuteAndCarriesATune) {
  // The family is asked for as well as the prefix, so a name that merely begins with music_ but is
  // registered elsewhere is left out.
  const std::vector<std::string> family = named({"music_"}, "music");
  ASSERT_EQ(family.size(), 9u);
  for (const std::string& name : family) {
    const Decoded& d = sound(name);
    const std::vector<int> pitches = soundcheck::dominantPitches(d.mono(), d.sampleRate);
    EXPECT_GE(d.seconds(), 30.0) << name;
    EXPECT_GE(pitches.size(), 5u) << name;
    std::printf("%-18s %.1f s, %zu distinct pitches\n", name.c_str(), d.seconds(), pitches.size());
  }
}

}  // namespace
