// In a run of fixed frame steps a sound ends on the frame its length gives, whatever its device
// has played meanwhile: a replay and its recording play the same frames, but their devices run
// in real time and never alike.
#include <gtest/gtest.h>

#include <AL/al.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "DeviceEngine.h"
#include "actions/ColorActions.h"
#include "headless/TraceHash.h"
#include "qzutil/SoundPool.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenAL.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenALStream.h"
#include "qzutil/backend/OpenAL/SoundBackendOpenAL.h"

namespace {

using dftest::DeviceEngineTest;
using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AUDIO_TYPE_SFX;

enum class Kind { Effect, Stream, PlatformMusic };
// How far the device has got when the frames reach the sound's end.
enum class Device { Ahead, Behind };

struct EndCase {
  const char* name;
  Kind kind;
  bool looping;
};

// 0.1 s at 22050 Hz: six frames of 1/60 s, the sixth reaching the length.
std::string caseName(const testing::TestParamInfo<EndCase>& info) { return info.param.name; }

constexpr int kToneFrames = 2205;
constexpr int kFramesWatched = 30;

class FrameStepEndsTest : public DeviceEngineTest, public testing::WithParamInterface<EndCase> {
 protected:
  void SetUp() override {
    DeviceEngineTest::SetUp();
    if (GetParam().kind == Kind::Stream) {
      qzutil::SoundBackendRegistry::setFactory("SoundBackendAVAudioPlayer", [] {
        return qzutil::SoundBackend::createSoundBackend<qzutil::SoundBackendOpenAL>();
      });
    }
    startEngine();
    engine->allocateSoundPool("fx", 2, AUDIO_TYPE_SFX, 22050, 1);
    engine->allocateSoundPool("music", 2, AUDIO_TYPE_MUSIC, 22050, 1);
    // The first frame after a start has no time; the plays compared start on full frames.
    stepFixed();
  }

  qzutil::AudioPlayer* makePlayer(const std::string& name) {
    sounds->writeTone(name, 1, 22050, kToneFrames);
    return player(GetParam().kind == Kind::Effect ? "fx" : "music", name);
  }

  // Lets the device play everything it holds, or nothing at all.
  void runDevice(Device device) {
    if (device == Device::Behind) return;
    if (GetParam().kind == Kind::PlatformMusic) {
      for (int i = 0; i < 8; ++i) renderMusic(1024);
    } else {
      renderEffects(8192);
    }
  }

  struct Outcome {
    int finishedOnFrame = -1;
    int finishCalls = 0;
    int activeAtEnd = -1;
    // The frames' hashes, with the fade the end starts on a node of the presentation.
    std::vector<uint64_t> trace;
  };

  Outcome play(const std::string& name, Device device) {
    qzutil::AudioPlayer* p = makePlayer(name);
    EXPECT_NE(p, nullptr);
    Outcome outcome;
    if (!p) return outcome;
    int frame = 0;
    cocos2d::Node* presentation = cocos2d::Node::create();
    presentation->retain();
    p->setFinishCallback([&](qzutil::AudioPlayer*) {
      if (outcome.finishCalls++ == 0) outcome.finishedOnFrame = frame;
      presentation->runAction(cocos2d::FadeOut::create(1.0f));
    });
    p->setIsLooping(GetParam().looping);
    p->play();
    EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
    for (frame = 1; frame <= kFramesWatched; ++frame) {
      runDevice(device);
      stepFixed();
      outcome.trace.push_back(cocos2d::TraceHash::compute(cocos2d::Director::getInstance()));
    }
    presentation->stopAllActions();
    presentation->release();
    outcome.activeAtEnd = engine->getSoundPool(p->getSoundPool())->getActiveCount();
    p->setFinishCallback(nullptr);
    p->stop();
    p->release();
    return outcome;
  }
};

TEST_P(FrameStepEndsTest, TheEndFollowsTheFramesWhereverTheDeviceIs) {
  const Outcome ahead = play("sound_ahead", Device::Ahead);
  const Outcome behind = play("sound_behind", Device::Behind);
  EXPECT_TRUE(ahead.trace == behind.trace) << "the traces part";
  if (GetParam().looping) {
    EXPECT_EQ(ahead.finishCalls, 0);
    EXPECT_EQ(behind.finishCalls, 0);
    EXPECT_EQ(ahead.activeAtEnd, 1);
    EXPECT_EQ(behind.activeAtEnd, 1);
    return;
  }
  EXPECT_EQ(ahead.finishedOnFrame, behind.finishedOnFrame);
  // The frame whose time reaches the length sees the end; the report runs on the next one.
  const int reaching = static_cast<int>(std::ceil(kToneFrames / 22050.0 / fixedDeltaTime()));
  EXPECT_GE(behind.finishedOnFrame, reaching + 1);
  EXPECT_LE(behind.finishedOnFrame, reaching + 2);
  EXPECT_EQ(ahead.finishCalls, 1);
  EXPECT_EQ(behind.finishCalls, 1);
  EXPECT_EQ(ahead.activeAtEnd, 0);
  EXPECT_EQ(behind.activeAtEnd, 0);
}

using FrameStepPauseTest = FrameStepEndsTest;

TEST_P(FrameStepPauseTest, PausedFramesDoNotCount) {
  qzutil::AudioPlayer* p = makePlayer("sound_paused");
  ASSERT_NE(p, nullptr);
  int finishCalls = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++finishCalls; });
  p->play();
  stepFixed(3);
  p->pause();
  stepFixed(kFramesWatched);
  EXPECT_EQ(finishCalls, 0);
  EXPECT_EQ(p->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  p->resume();
  stepFixed(kFramesWatched);
  EXPECT_EQ(finishCalls, 1);
  p->setFinishCallback(nullptr);
  p->release();
}

INSTANTIATE_TEST_SUITE_P(Players, FrameStepEndsTest,
                         testing::Values(EndCase{"Effect", Kind::Effect, false},
                                         EndCase{"LoopingEffect", Kind::Effect, true},
                                         EndCase{"Stream", Kind::Stream, false},
                                         EndCase{"PlatformMusic", Kind::PlatformMusic, false},
                                         EndCase{"LoopingPlatformMusic", Kind::PlatformMusic, true}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Players, FrameStepPauseTest,
                         testing::Values(EndCase{"Effect", Kind::Effect, false}, EndCase{"Stream", Kind::Stream, false},
                                         EndCase{"PlatformMusic", Kind::PlatformMusic, false}),
                         caseName);

// In real-time play the device still decides: an effect it has played to its end finishes at
// once, long before the frames' time would reach its length.
TEST_F(DeviceEngineTest, InRealTimeTheDeviceDecidesTheEnd) {
  startEngine();
  engine->allocateSoundPool("fx", 2, AUDIO_TYPE_SFX, 22050, 1);
  sounds->writeTone("sfx_device", 1, 22050, kToneFrames);
  qzutil::AudioPlayer* p = player("fx", "sfx_device");
  ASSERT_NE(p, nullptr);
  int finishCalls = 0;
  p->setFinishCallback([&](qzutil::AudioPlayer*) { ++finishCalls; });
  p->play();
  step(2);
  EXPECT_EQ(finishCalls, 0);
  renderEffects(8192);
  step(2);
  EXPECT_EQ(finishCalls, 1);
  p->release();
}

}  // namespace
