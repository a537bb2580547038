#include <gtest/gtest.h>

#include <AL/al.h>

#include "DeviceEngine.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenALStream.h"
#include "qzutil/backend/OpenAL/SoundBackendOpenAL.h"

namespace {

using dftest::DeviceEngineTest;
using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AudioPlayerOpenALStream;

constexpr int kBlock = 8192;  // mono frames per stream block

// Music pools on the OpenAL backend get its streaming players (this build's configuration
// gives music to the platform's player, so the test names OpenAL for both roles).
class StreamOpenALTest : public DeviceEngineTest {
 protected:
  void SetUp() override {
    DeviceEngineTest::SetUp();
    qzutil::SoundBackendRegistry::setFactory("SoundBackendAVAudioPlayer", [] {
      return qzutil::SoundBackend::createSoundBackend<qzutil::SoundBackendOpenAL>();
    });
    startEngine();
    engine->allocateSoundPool("music", 2, AUDIO_TYPE_MUSIC, 22050, 1);
  }

  AudioPlayerOpenALStream* stream(const std::string& name, int frames, bool looping = false) {
    sounds->writeTone(name, 1, 22050, frames);
    auto* p = player<AudioPlayerOpenALStream>("music", name);
    if (p) p->setIsLooping(looping);
    return p;
  }
};

TEST_F(StreamOpenALTest, ThreeBlockStreamFinishesOnceOnTheFrameAfterItsEnd) {
  AudioPlayerOpenALStream* p = stream("music_three", 2 * kBlock + 1000);
  ASSERT_NE(p, nullptr);
  std::vector<int> callbackFrames;
  int frame = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { callbackFrames.push_back(frame); });
  p->play();
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), 3);
  EXPECT_NEAR(p->getDuration(), (2.0 * kBlock + 1000) / 22050, 1e-3);

  int endSeen = -1;
  for (frame = 1; frame <= 40; ++frame) {
    renderEffects(1024);
    step();
    if (endSeen < 0 && p->getCurrentState() == qzutil::AUDIO_PLAYER_STOPPED) endSeen = frame;
  }
  ASSERT_GT(endSeen, 0);
  EXPECT_EQ(callbackFrames, std::vector<int>{endSeen + 1});
  EXPECT_EQ(engine->getSoundPool("music")->getActiveCount(), 0);
  p->release();
}

TEST_F(StreamOpenALTest, LoopingStreamRewindsWithoutAGapAndNeverEnds) {
  AudioPlayerOpenALStream* p = stream("music_loop", kBlock + 1808, true);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  // Two blocks of file, yet the ring is full: the decoder went round to the top at once.
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), AudioPlayerOpenALStream::BUFFER_COUNT);
  for (int i = 0; i < 40; ++i) {
    renderEffects(4096);
    step();
    ASSERT_EQ(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), AudioPlayerOpenALStream::BUFFER_COUNT) << i;
    ASSERT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_PLAYING) << i;
  }
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  p->stop();
  p->release();
}

TEST_F(StreamOpenALTest, SourceThatRanDryWithDataLeftIsRestarted) {
  AudioPlayerOpenALStream* p = stream("music_long", 9 * kBlock + 100);
  int callbacks = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++callbacks; });
  p->play();
  renderEffects(8 * kBlock + 500);  // one long frame: the whole ring plays out
  ASSERT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_STOPPED);
  step();
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_PLAYING);
  EXPECT_GT(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), 0);
  step();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(callbacks, 0);
  p->stop();
  p->release();
}

// Clean-up used to unqueue eight buffers whatever was queued; OpenAL refuses that for a shorter
// queue, so the stale buffers stayed on the source and the next play queued behind them.
TEST_F(StreamOpenALTest, StopUnqueuesWhatIsQueuedSoTheNextPlayStartsClean) {
  AudioPlayerOpenALStream* p = stream("music_short", 2 * kBlock + 1000);
  p->play();
  ASSERT_EQ(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), 3);
  alGetError();
  p->stop();
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), 0);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  p->play();
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_BUFFERS_QUEUED), 3);
  EXPECT_EQ(sourceInt(p->getSourceId(), AL_SOURCE_STATE), AL_PLAYING);
  p->stop();
  p->release();
}

TEST_F(StreamOpenALTest, MissingFileGivesASilentPlayer) {
  auto* p = player<AudioPlayerOpenALStream>("music", "music_nowhere");
  ASSERT_NE(p, nullptr);
  p->play();
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_STOPPED);
  EXPECT_TRUE(logLines().empty());
  p->release();
}

}  // namespace
