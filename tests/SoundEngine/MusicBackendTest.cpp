/*
 * Checks CAF bytes directly, and otherwise runs an engine whose time the test moves by hand. A
 * test writes a tone into the sounds folder, creates a player by name, and then alternates two
 * calls. renderMusic produces sound, and a track's end met there only queues a report; step runs
 * the framework's queue, which is where the finish callback fires. A test waiting for a natural
 * finish therefore needs both, in that order. Each test that creates a player also releases it
 * before it ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DeviceEngine.h"
#include "MusicPlayer.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/AVAudioPlayer/CafFile.h"
#include "qzutil/backend/AVAudioPlayer/CoreAudioDelegate.h"
#include "qzutil/backend/AVAudioPlayer/SoundResourceAVAudioPlayer_Buffer.h"

namespace {

using dftest::DeviceEngineTest;
using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AudioPlayerAVAudioPlayer;

// There is no bounds check, so offset + count must not pass the end of the file; callers assert
// the file's size first.
std::vector<unsigned char> bytesAt(const std::vector<unsigned char>& file, size_t offset, size_t count) {
  return std::vector<unsigned char>(file.begin() + offset, file.begin() + offset + count);
}

// Fields are read at fixed offsets in a 68-byte header. Its numbers are big-endian on every
// machine, while the samples behind it are little-endian.
TEST(CafFileTest, MonoHeaderCarriesRateLayoutAndDataSize) {
  std::vector<short> samples(1000, 0);
  samples[0] = 0x1234;
  samples[999] = -2;
  const auto caf = qzutil::buildCafFile(samples.data(), 1000, 1, 22050);
  ASSERT_NE(caf, nullptr);
  ASSERT_EQ(caf->size(), 68u + 2000u);
  EXPECT_EQ(std::string(caf->begin(), caf->begin() + 4), "caff");
  // The rate is a 64-bit float: 22050 is about 1.3458 x 2^14, so the exponent field is 1023 + 14 =
  // 0x40D and the fraction begins 0x5888.
  EXPECT_EQ(bytesAt(*caf, 20, 8), (std::vector<unsigned char>{0x40, 0xD5, 0x88, 0x80, 0, 0, 0, 0}));
  // Bytes per packet: one channel of two bytes. The channel count itself follows at offset 44.
  EXPECT_EQ(bytesAt(*caf, 36, 4), (std::vector<unsigned char>{0, 0, 0, 2}));
  EXPECT_EQ(bytesAt(*caf, 44, 4), (std::vector<unsigned char>{0, 0, 0, 1}));
  // 0x07D4 is 2004: the chunk size counts the four-byte edit count at offset 64 as well as the
  // 2000 bytes of samples.
  EXPECT_EQ(bytesAt(*caf, 56, 8), (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0x07, 0xD4}));
  EXPECT_EQ(bytesAt(*caf, 64, 4), (std::vector<unsigned char>{0, 0, 0, 1}));
  // Samples little-endian behind the header.
  EXPECT_EQ(bytesAt(*caf, 68, 2), (std::vector<unsigned char>{0x34, 0x12}));
  // Sample 999 starts at 68 + 2 x 999; -2 is 0xFFFE, stored low byte first.
  EXPECT_EQ(bytesAt(*caf, 68 + 1998, 2), (std::vector<unsigned char>{0xFE, 0xFF}));
}

TEST(CafFileTest, EverySampleFollowsTheHeaderLittleEndianInItsOrder) {
  struct Case {
    int channels;
    std::vector<short> samples;
  };
  const Case cases[] = {
      {1, {0x0102, -1, 0x7FFF, -32768, 0}},
      {2, {0x0102, 0x0304, -2, 0x7F00, -32768, 0x00FF}},
      {2, {}},
  };
  for (const Case& c : cases) {
    // Samples are interleaved, so six samples in two channels are three frames. The empty case
    // gives zero frames and must still yield a file, made of the 68 header bytes alone.
    const int frames = static_cast<int>(c.samples.size()) / c.channels;
    const auto caf = qzutil::buildCafFile(c.samples.data(), frames, c.channels, 44100);
    ASSERT_NE(caf, nullptr);
    std::vector<unsigned char> expected;
    for (short sample : c.samples) {
      // Working on the unsigned value keeps sign extension out of the shift: -32768 becomes 0x8000
      // and is pushed as 0x00, 0x80.
      const auto value = static_cast<uint16_t>(sample);
      expected.push_back(static_cast<unsigned char>(value & 0xff));
      expected.push_back(static_cast<unsigned char>(value >> 8));
    }
    ASSERT_EQ(caf->size(), 68u + expected.size()) << c.channels << " channels";
    EXPECT_EQ(bytesAt(*caf, 68, expected.size()), expected) << c.channels << " channels";
    EXPECT_EQ(bytesAt(*caf, 64, 4), (std::vector<unsigned char>{0, 0, 0, 1}));
  }
}

TEST(CafFileTest, RefusesLayoutsItCannotDescribe) {
  short sample = 0;
  EXPECT_EQ(qzutil::buildCafFile(&sample, 1, 3, 22050), nullptr);
  EXPECT_EQ(qzutil::buildCafFile(&sample, 1, 1, 0), nullptr);
  // 600,000,000 frames x 2 channels x 2 bytes is 2,400,000,000, more than a signed 32-bit int can
  // hold. One sample backs the pointer, so the refusal has to come before the samples are read.
  EXPECT_EQ(qzutil::buildCafFile(&sample, 600000000, 2, 44100), nullptr);
}

// The engine is already running when a test body starts. Tests that must change a backend factory
// or a device before startup use DeviceEngineTest directly and call startEngine themselves.
class MusicBackendTest : public DeviceEngineTest {
 protected:
  void SetUp() override {
    DeviceEngineTest::SetUp();
    startEngine();
    engine->allocateSoundPool("music", 2, AUDIO_TYPE_MUSIC, 44100, 2);
  }

  // Writes the tone before asking for the player, since the file is opened at creation. The caller
  // owes one release.
  AudioPlayerAVAudioPlayer* music(const std::string& name, int frames, int channels = 2) {
    sounds->writeTone(name, channels, 22050, frames);
    return player<AudioPlayerAVAudioPlayer>("music", name);
  }

  // Pumps and renders until the predicate holds; false after maxRounds.
  template <class Predicate>
  bool playUntil(Predicate done, int maxRounds = 200) {
    // The predicate is tested before each round, so a condition that already holds costs no
    // rendering.
    for (int i = 0; i < maxRounds; ++i) {
      if (done()) return true;
      // Rendering comes first so that an end reached in this round is queued in time for the step
      // that follows.
      renderMusic(1024);
      step();
    }
    // One more look, because the last round may have been the one that met the condition.
    return done();
  }
};

// Music is played from its file as it decodes: the engine stores no resource, and the player's
// length is the decoded track's to the frame, so the frames end a play where they ended it when
// the track was decoded whole.
TEST_F(MusicBackendTest, MusicPlaysFromItsOggAndHoldsNoDecodedResource) {
  const std::string bytes = sounds->writeTone("music_a", 2, 22050, 3000);
  // The expected length comes from decoding the same bytes, not from the 3000 frames asked for.
  const int frames = dftest::decodedFrames(bytes);
  engine->allocateResource("music", "music_a");
  EXPECT_EQ(engine->getSoundResource("music", "music_a"), nullptr);
  AudioPlayerAVAudioPlayer* p = player<AudioPlayerAVAudioPlayer>("music", "music_a");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getSoundResource(), nullptr);
  ASSERT_NE(p->getPlatformPlayer(), nullptr);
  // An exact comparison, so a length wrong by a single frame fails.
  EXPECT_EQ(p->getPlatformPlayer()->duration(), static_cast<double>(frames) / 22050);
  p->release();
}

// When OpenAL cannot start this backend also serves the effects, and those stay decoded once
// into an in-memory CAF file that every player shares.
TEST_F(DeviceEngineTest, EffectsOnTheMusicBackendBecomeOneSharedCafOfTheDecodedSamples) {
  // Has to happen before startEngine, so that the engine comes up without its OpenAL backend.
  qzutil::SoundBackendRegistry::setFactory("SoundBackendOpenAL", [] { return nullptr; });
  startEngine();
  engine->allocateSoundPool("fx", 2, qzutil::AUDIO_TYPE_SFX, 22050, 2);
  const std::string bytes = sounds->writeTone("sfx_a", 2, 22050, 3000);
  const int frames = dftest::decodedFrames(bytes);
  engine->allocateResource("fx", "sfx_a");
  auto* resource = dynamic_cast<qzutil::SoundResourceAVAudioPlayer_Buffer*>(engine->getSoundResource("fx", "sfx_a"));
  ASSERT_NE(resource, nullptr);
  ASSERT_NE(resource->getBuffer(), nullptr);
  // Header plus two channels of two bytes per frame; 3000 decoded frames would make 12,068 bytes.
  EXPECT_EQ(resource->getBuffer()->size(), 68u + 4u * static_cast<unsigned>(frames));
  // Both counts are read through the same call, so a temporary it might create adds equally to
  // each and the difference is the player's own hold.
  const long before = resource->getBuffer().use_count();
  AudioPlayerAVAudioPlayer* p = player<AudioPlayerAVAudioPlayer>("fx", "sfx_a");
  ASSERT_NE(p, nullptr);
  EXPECT_GT(resource->getBuffer().use_count(), before);  // shared, not copied
  EXPECT_NEAR(p->getDuration(), static_cast<double>(frames) / 22050, 1e-6);
  p->release();
}

TEST_F(MusicBackendTest, PlaysToItsEndAndFinishesOnce) {
  AudioPlayerAVAudioPlayer* p = music("music_short", 2000);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  ASSERT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  double energy = 0;
  ASSERT_TRUE(playUntil([&] {
    // The predicate renders too: its 256 frames are measured, while the 1024 that playUntil
    // renders next are discarded. The first measured block is the start of the track.
    const dftest::StereoEnergy e = dftest::energyOf(renderMusic(256));
    energy += e.left + e.right;
    return callbacks > 0;
  }));
  EXPECT_GT(energy, 0.0);
  // Extra steps give a second finish report the chance to show itself.
  step(3);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_TRUE(engine->getPlayingPlayers().empty());
  p->release();
}

TEST_F(MusicBackendTest, LoopingMusicNeverFinishesAndStopRewinds) {
  AudioPlayerAVAudioPlayer* p = music("music_loop", 1500);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->setIsLooping(true);
  p->play();
  // In AVAudioPlayer's convention a negative loop count means repeat until stopped.
  EXPECT_EQ(p->getPlatformPlayer()->numberOfLoops(), -1);
  // 60 rounds render 61,440 frames, many times the length of a 1500-frame track, so an end that
  // was going to be reported would have been.
  EXPECT_FALSE(playUntil([&] { return callbacks > 0; }, 60));
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  p->stop();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  // A report left over from the stopped play would surface here and raise the count.
  renderMusic(1024);
  step(2);
  EXPECT_EQ(callbacks, 0);
  // From the top again: a whole second play of sound follows.
  p->play();
  const dftest::StereoEnergy e = dftest::energyOf(renderMusic(1024));
  EXPECT_GT(e.left + e.right, 0.0);
  p->stop();
  p->release();
}

TEST_F(MusicBackendTest, ReverseStereoFlipsThePanOfAPlayingPlayerAtOnce) {
  AudioPlayerAVAudioPlayer* p = music("music_pan", 20000);
  p->setStereoPosition(0.5f);
  p->play();
  EXPECT_FLOAT_EQ(p->getPlatformPlayer()->pan(), 0.5f);
  engine->setReverseStereoEnabled(true);
  // Read without a step in between: the change has to reach the playing player inside the engine
  // call.
  EXPECT_FLOAT_EQ(p->getPlatformPlayer()->pan(), -0.5f);
  p->stop();
  p->release();
}

TEST_F(MusicBackendTest, PanBalancesTheChannelsAsTheyAreQueued) {
  // A mono tone has no side of its own, so a difference between left and right can come only from
  // the pan.
  AudioPlayerAVAudioPlayer* p = music("music_left", 20000, 1);
  p->setStereoPosition(-1.0f);
  p->play();
  renderMusic(1024);
  const dftest::StereoEnergy e = dftest::energyOf(renderMusic(4096));
  EXPECT_GT(e.left, 0.0);
  // The limit is relative to the left channel, so the check does not depend on how loud the tone
  // is.
  EXPECT_LT(e.right, 1e-4 * e.left);
  p->stop();
  p->release();
}

TEST_F(MusicBackendTest, VolumeFollowsTheMasterAndMute) {
  AudioPlayerAVAudioPlayer* p = music("music_vol", 5000);
  p->setVolume(0.9f);
  p->play();
  // The player's own 0.9 is scaled by a factor the test does not set, giving 0.675.
  EXPECT_FLOAT_EQ(p->getPlatformPlayer()->volume(), 0.9f * 0.75f);
  engine->setMute(AUDIO_TYPE_MUSIC, true);
  EXPECT_FLOAT_EQ(p->getPlatformPlayer()->volume(), 0.0f);
  p->stop();
  p->release();
}

TEST_F(MusicBackendTest, PlayAfterItsPoolWasFreedDoesNothing) {
  AudioPlayerAVAudioPlayer* p = music("music_gone", 2000);
  // The player outlives its pool through the test's reference, so play must cope with a pool that
  // is no longer there.
  engine->deallocateSoundPool("music");
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  p->release();
}

// A play reported as unsuccessful used to be ignored, so the player stayed "playing" forever.
TEST_F(MusicBackendTest, UnsuccessfulEndStillFinishesThePlay) {
  AudioPlayerAVAudioPlayer* p = music("music_fail", 20000);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  // Nothing has been rendered, so the track cannot have ended by itself; the delegate is told of a
  // failed end by hand, with the id of the current play so that it is not taken for an old one.
  p->getDelegate()->audioPlayerDidFinishPlaying(false, p->getPlatformPlayer()->currentPlayId());
  step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  // The finish must also give the player's place in the pool back, or failed plays would use the
  // pool up.
  EXPECT_EQ(engine->getSoundPool("music")->getActiveCount(), 0);
  p->release();
}

TEST_F(MusicBackendTest, ReportOfAnEarlierPlayIsIgnored) {
  AudioPlayerAVAudioPlayer* p = music("music_again", 20000);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  // Each play has its own id. It is kept from the first play so that its report can be delivered
  // during the second.
  const unsigned first = p->getPlatformPlayer()->currentPlayId();
  p->stop();
  p->play();
  // Reported as successful, so the id alone tells it apart from a real end; without that check the
  // second play would be stopped.
  p->getDelegate()->audioPlayerDidFinishPlaying(true, first);
  step();
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  p->stop();
  p->release();
}

TEST_F(MusicBackendTest, DestroyedPlayerIgnoresItsReportStillInTheQueue) {
  AudioPlayerAVAudioPlayer* p = music("music_gone_soon", 1000);
  step();  // the creation's autorelease drains: only the test holds the player now
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  // Renders without stepping, so the end of the track is queued but not yet run. The earlier step
  // emptied the queue, which is why a count above zero means this report.
  for (int i = 0; i < 50 && qzutil::Framework::getPendingFunctionCount() == 0; ++i) renderMusic(1024);
  ASSERT_GT(qzutil::Framework::getPendingFunctionCount(), 0u);
  p->setFinishCallback(nullptr);
  p->stop();
  p->release();  // destroyed with its report still queued
  // Runs the queued report after the player is gone; it must not reach into the destroyed object.
  step();
  EXPECT_EQ(callbacks, 0);
}

// The ".m4a" was looked up through the search paths but opened at a fixed path; the player now
// opens what the lookup found (and refuses it, since no AAC decoder is built in).
TEST_F(MusicBackendTest, M4aIsOpenedWhereTheSearchPathsFindItAndRefused) {
  sounds->writeTone("music_menu", 2, 22050, 2000);
  // A playable tone exists under the same name, yet the ".m4a" is the one opened, and its refusal
  // does not fall back to the other file.
  sounds->writeRaw("music_menu.m4a", "not really aac");
  engine->allocateResource("music", "music_menu");
  EXPECT_EQ(engine->getSoundResource("music", "music_menu"), nullptr);
  // Drops what came before, so the comparison covers the lines of the player's creation alone.
  clearLog();
  AudioPlayerAVAudioPlayer* p = player<AudioPlayerAVAudioPlayer>("music", "music_menu");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(logLines(), std::vector<std::string>{"Error: Music player: unsupported file type: " + sounds->root() +
                                                 "/sounds/music_menu.m4a"});
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  p->release();
}

// One kind of broken file and the log text it must produce.
struct BadMusic {
  // Becomes the end of the test's name, so it must be unique and hold only characters GoogleTest
  // accepts there.
  const char* name;
  // What the file holds; null when there is no file at all.
  std::function<std::string(const std::string& good)> bytes;
  // The middle of the log line, with its closing colon and space; the file's name is appended to
  // it.
  const char* line;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadMusic; without it a failure would print the struct's raw bytes.
void PrintTo(const BadMusic& c, std::ostream* out) { *out << c.name; }

// A music file that is missing, empty, not Ogg Vorbis or cut short: one line naming it, a silent
// player, and nothing else goes wrong.
class MusicBadFileTest : public MusicBackendTest, public testing::WithParamInterface<BadMusic> {};

TEST_P(MusicBadFileTest, GivesOneLineAndASilentPlayer) {
  const std::string good = sounds->writeTone("music_good", 2, 22050, 20000);
  const std::string path = sounds->root() + "/sounds/music_bad.ogg";
  // A null entry makes an empty std::function, which tests false, so no file is written.
  if (GetParam().bytes) sounds->writeRaw("music_bad.ogg", GetParam().bytes(good));
  engine->allocateResource("music", "music_bad");
  clearLog();
  AudioPlayerAVAudioPlayer* p = player<AudioPlayerAVAudioPlayer>("music", "music_bad");
  ASSERT_NE(p, nullptr);
  // A file that was found is named by its full path; one that was not is named by the relative
  // path that was looked up.
  const std::string named = GetParam().bytes ? path : "sounds/music_bad.ogg";
  EXPECT_EQ(logLines(), std::vector<std::string>{std::string("Error: Music player: ") + GetParam().line + named});
  EXPECT_EQ(p->getSoundResource(), nullptr);
  EXPECT_EQ(p->getDuration(), 0.0f);
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(engine->getSoundPool("music")->getActiveCount(), 0);
  renderMusic(1024);
  step(2);
  p->release();
}

// The truncated case keeps the first two thirds of a good file and must still be refused as a
// whole, not played as far as it goes.
INSTANTIATE_TEST_SUITE_P(
    Files, MusicBadFileTest,
    testing::Values(BadMusic{"missing", nullptr, "no file: "},
                    BadMusic{"zeroLength", [](const std::string&) { return std::string(); }, "cannot decode: "},
                    BadMusic{"notOgg", [](const std::string&) { return std::string("RIFF....WAVEfmt "); },
                             "cannot decode: "},
                    BadMusic{"headersOnly", [](const std::string&) { return std::string("OggS but nothing after"); },
                             "cannot decode: "},
                    BadMusic{"truncated", [](const std::string& good) { return good.substr(0, good.size() * 2 / 3); },
                             "cannot decode: "}),
    [](const testing::TestParamInfo<BadMusic>& info) { return std::string(info.param.name); });

TEST_F(DeviceEngineTest, MusicPlayIsRefusedWhenItsDeviceCannotOpen) {
  // Installed before startEngine, which tries to open the device and logs the failure. The engine
  // still runs and creates players; the refusal comes at play.
  dftest::LoopbackAudio::installFailing(dfaudio::AlDeviceRole::Music);
  startEngine();
  EXPECT_EQ(logLines(), std::vector<std::string>{"Error: Failed to open OpenAL device for music"});
  engine->allocateSoundPool("music", 1, AUDIO_TYPE_MUSIC, 44100, 2);
  sounds->writeTone("music_a", 2, 22050, 2000);
  auto* p = player<AudioPlayerAVAudioPlayer>("music", "music_a");
  ASSERT_NE(p, nullptr);
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(engine->getSoundPool("music")->getActiveCount(), 0);
  p->release();
}

}  // namespace
