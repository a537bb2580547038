/*
 * Runs the OpenAL effects player and resource on loopback devices, so a test decides how much
 * audio the device has played. A test writes a tone into the sound folder, takes a retained player
 * from the engine, renders to move the source forward and steps the director so that the engine
 * notices. The two are separate: a source may have stopped while the engine still counts its
 * player. Further cases cover channel placement, unreadable files, a device that cannot open, and
 * the release of devices and their objects.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include "DeviceEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenAL.h"
#include "qzutil/backend/OpenAL/SoundResourceOpenAL.h"

namespace {

using dftest::DeviceEngineTest;
using dftest::LoopbackAudio;
using qzutil::AUDIO_TYPE_SFX;
using qzutil::AudioPlayerOpenAL;

class EffectsOpenALTest : public DeviceEngineTest {
 protected:
  // The base goes first: it installs the loopback devices and resets the registry, which have to
  // be in place when init brings up the backends.
  void SetUp() override {
    DeviceEngineTest::SetUp();
    startEngine();
    engine->allocateSoundPool("fx", 4, AUDIO_TYPE_SFX, 22050, 1);
  }
};

TEST_F(EffectsOpenALTest, DecodedFormatAndDurationFollowTheFile) {
  for (int channels : {1, 2}) {
    SCOPED_TRACE(channels);
    const std::string name = "sfx_ch" + std::to_string(channels);
    const std::string bytes = sounds->writeTone(name, channels, 22050, 5000);
    int decodedRate = 0;
    // The expected length comes from decoding the written bytes, so it holds even if the encoder
    // does not keep exactly 5000 frames. With 5000 frames at 22050 Hz it would be about 0.2268 s.
    const int frames = dftest::decodedFrames(bytes, nullptr, &decodedRate);
    engine->allocateResource("fx", name);
    auto* resource = dynamic_cast<qzutil::SoundResourceOpenAL*>(engine->getSoundResource("fx", name));
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->getFormat(), channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
    AudioPlayerOpenAL* p = player<AudioPlayerOpenAL>("fx", name);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->getDuration(), static_cast<float>(static_cast<double>(frames) / decodedRate));
    p->release();
  }
  EXPECT_TRUE(logLines().empty());
}

TEST_F(EffectsOpenALTest, ShortEffectEndsAfterItsFramesAndFinishesOnTheNextFrame) {
  sounds->writeTone("sfx_short", 1, 22050, 2205);
  AudioPlayerOpenAL* p = player<AudioPlayerOpenAL>("fx", "sfx_short");
  ASSERT_NE(p, nullptr);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_PLAYING);
  // The tone lasts 2205 / 22050 = 0.1 s and the rendering carries the source past its end. No
  // frame has been stepped yet, so only the OpenAL state changes here.
  renderEffects(3000);
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_STOPPED);
  step();  // the update sees the end and posts it
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(callbacks, 0);
  // The finish posted by the frame before runs now; after it the pool has its stream back and the
  // playing list is empty.
  step();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(engine->getSoundPool("fx")->getActiveCount(), 0);
  EXPECT_TRUE(engine->getPlayingPlayers().empty());
  p->release();
}

TEST_F(EffectsOpenALTest, LoopingEffectNeverFinishesAndStopsSilently) {
  sounds->writeTone("sfx_loop", 1, 22050, 2205);
  AudioPlayerOpenAL* p = player<AudioPlayerOpenAL>("fx", "sfx_loop");
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->setIsLooping(true);
  p->play();
  // Each round renders more than the tone's length and then lets the engine look, so a loop
  // mistaken for an end would show up as a stopped player.
  for (int i = 0; i < 5; ++i) {
    renderEffects(3000);
    step();
  }
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_PLAYING);
  p->stop();
  // Two frames are what a natural end needs to reach the callback, so a finish wrongly posted by
  // stop() would be counted below.
  step(2);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_EQ(callbacks, 0);
  p->release();
}

TEST_F(EffectsOpenALTest, MutedEffectPlaysAtZeroGainAndCounts) {
  sounds->writeTone("sfx_mute", 1, 22050, 2205);
  engine->setMute(AUDIO_TYPE_SFX, true);
  AudioPlayerOpenAL* p = player<AudioPlayerOpenAL>("fx", "sfx_mute");
  p->play();
  // Starts at a value no gain can have, so a query that writes nothing cannot pass for silence.
  ALfloat gain = -1.0f;
  alGetSourcef(p->getSourceId(), AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.0f);
  EXPECT_EQ(engine->getSoundPool("fx")->getActiveCount(), 1);
  // Silent but for the mixer's ramp into the first block (a tone at full gain gives ~1e10).
  const dftest::StereoEnergy energy = dftest::energyOf(renderEffects(1000));
  EXPECT_LT(energy.left + energy.right, 1e5);
  engine->setMute(AUDIO_TYPE_SFX, false);
  // Unmuting reaches the sounding source without a step: the gain returns to the type's default
  // volume of 0.75.
  alGetSourcef(p->getSourceId(), AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.75f);
  p->stop();
  p->release();
}

// The position to ask for and what must come of it: the source's x and z (y stays 0), and which
// output channels carry more than one percent of the energy.
struct PlacementCase {
  float position;
  bool reversed;
  float x;
  float z;
  bool leftSounds;
  bool rightSounds;
};

class EffectsPlacementTest : public EffectsOpenALTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(EffectsPlacementTest, PositionReachesTheChannels) {
  const PlacementCase& c = GetParam();
  sounds->writeTone("sfx_place", 1, 22050, 8000);
  engine->setReverseStereoEnabled(c.reversed);
  AudioPlayerOpenAL* p = player<AudioPlayerOpenAL>("fx", "sfx_place");
  p->setStereoPosition(c.position);
  p->play();
  ALfloat x = 9, y = 9, z = 9;
  alGetSource3f(p->getSourceId(), AL_POSITION, &x, &y, &z);
  EXPECT_NEAR(x, c.x, 1e-6);
  EXPECT_NEAR(y, 0.0f, 1e-6);
  EXPECT_NEAR(z, c.z, 1e-6);
  const dftest::StereoEnergy energy = dftest::energyOf(renderEffects(4000));
  const double total = energy.left + energy.right;
  // Guards the divisions below: a silent render fails here instead of giving 0 / 0.
  ASSERT_GT(total, 0.0);
  EXPECT_EQ(energy.left / total > 0.01, c.leftSounds);
  EXPECT_EQ(energy.right / total > 0.01, c.rightSounds);
  p->stop();
  p->release();
}

// Expected points lie at distance 1 from the origin: full left is (-1, 0), the centre is (0, 1) in
// front of or behind the listener rather than on it. Reversal turns -1 into x = 1 and swaps the
// channel that sounds.
INSTANTIATE_TEST_SUITE_P(Cases, EffectsPlacementTest,
                         testing::Values(PlacementCase{-1.0f, false, -1.0f, 0.0f, true, false},
                                         PlacementCase{-1.0f, true, 1.0f, 0.0f, false, true},
                                         PlacementCase{1.0f, false, 1.0f, 0.0f, false, true},
                                         PlacementCase{0.0f, false, 0.0f, 1.0f, true, true}));

// The bytes are the file's content as it stands, except for two markers: "<missing>" writes no
// file and "<truncated>" is replaced by the start of a valid one.
struct BrokenFile {
  const char* name;
  std::string bytes;
};

class EffectsBrokenFileTest : public EffectsOpenALTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(EffectsBrokenFileTest, GivesNoResourceAndOneLine) {
  const BrokenFile& c = GetParam();
  if (c.bytes != "<missing>") {
    std::string bytes = c.bytes;
    // The first 100 bytes of a proper file, so the start looks right and the failure comes from
    // what is cut off.
    if (bytes == "<truncated>") bytes = sounds->writeTone("sfx_whole", 1, 22050, 4000).substr(0, 100);
    sounds->writeRaw("sfx_broken.ogg", bytes);
  }
  clearLog();
  engine->allocateResource("fx", "sfx_broken");
  EXPECT_EQ(engine->getSoundResource("fx", "sfx_broken"), nullptr);
  EXPECT_EQ(player<AudioPlayerOpenAL>("fx", "sfx_broken"), nullptr);
  // Once for the allocation, once for the player's own attempt; never a size handed to OpenAL.
  EXPECT_EQ(logLines(), std::vector<std::string>(2, "Error: QZAUDIO: unable to load file: sfx_broken"));
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectsBrokenFileTest,
                         testing::Values(BrokenFile{"empty", ""}, BrokenFile{"missing", "<missing>"},
                                         BrokenFile{"truncated", "<truncated>"},
                                         BrokenFile{"notOgg", "RIFF....WAVEfmt definitely not vorbis"}),
                         [](const testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// Uses the base fixture because EffectsOpenALTest starts the engine in SetUp, too late to install
// a failing device.
TEST_F(DeviceEngineTest, EffectsFallBackToTheMusicBackendWhenOpenALCannotOpen) {
  LoopbackAudio::installFailing(dfaudio::AlDeviceRole::Effects);
  startEngine();
  EXPECT_EQ(logLines(), std::vector<std::string>{"Error: Failed to open OpenAL default device"});
  engine->allocateSoundPool("fx", 2, AUDIO_TYPE_SFX, 22050, 1);
  sounds->writeTone("sfx_a", 1, 22050, 2000);
  // The cast is the proof of the fallback: a player from another backend would come out null.
  auto* p = player<qzutil::AudioPlayerAVAudioPlayer>("fx", "sfx_a");
  ASSERT_NE(p, nullptr);
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  p->stop();
  p->release();
}

TEST_F(DeviceEngineTest, PurgeClosesEachDeviceOnce) {
  startEngine();
  EXPECT_EQ(LoopbackAudio::opened(dfaudio::AlDeviceRole::Effects), 1);
  EXPECT_EQ(LoopbackAudio::opened(dfaudio::AlDeviceRole::Music), 1);
  step();  // the backends' creation references drain with the frame
  qzutil::SoundEngine::purgeInstance();
  EXPECT_EQ(LoopbackAudio::closed(dfaudio::AlDeviceRole::Effects), 1);
  EXPECT_EQ(LoopbackAudio::closed(dfaudio::AlDeviceRole::Music), 1);
  EXPECT_EQ(qzutil::SoundBackendAVAudioPlayer::activeService(), nullptr);
  // Asking for the instance makes a new engine, which TearDown purges again.
  EXPECT_FALSE(qzutil::SoundEngine::sharedInstance()->isInitialized());
}

}  // namespace

namespace {

TEST_F(EffectsOpenALTest, DeviceObjectsJoinTheRegistryWhileTheyLive) {
  sounds->writeTone("sfx_reg", 1, 22050, 2000);
  const size_t before = engine->getAudioResourceCount();
  AudioPlayerOpenAL* p = player<AudioPlayerOpenAL>("fx", "sfx_reg");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(engine->getAudioResourceCount(), before + 2);  // the buffer and the source
  p->release();
  // The source leaves the registry with its player, while the buffer stays: the engine keeps the
  // resource for the pool until it is deallocated by name.
  step();
  EXPECT_EQ(engine->getAudioResourceCount(), before + 1);
  engine->deallocateResource("fx", "sfx_reg");
  EXPECT_EQ(engine->getAudioResourceCount(), before);
}

}  // namespace
