// The game's music over the real backends on loopback devices, the music player's side pumped by
// the test: the system's answers and what reaches each platform player, event by event.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "LoopbackAudio.h"
#include "MusicPlayer.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/Framework.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/AVAudioPlayer/SoundBackendAVAudioPlayer.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"

namespace {

using dfaudio::AlDeviceRole;
using dftest::LoopbackAudio;
using qzutil::AudioPlayerAVAudioPlayer;
using velmora::SoundSystem;

class SoundSystemStreamedMusicTest : public testing::Test {
 protected:
  void SetUp() override {
    driver_ = std::make_unique<cocos2d::HeadlessDriver>();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setFrameworkUpdateHook(qzutil_process_framework_updates);
    qzutil::SoundBackendRegistry::resetToDefaults();
    LoopbackAudio::install(AlDeviceRole::Effects);
    LoopbackAudio::install(AlDeviceRole::Music);
    qzutil::SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode::Manual);
    sounds_ = std::make_unique<dftest::SoundFolder>();
    // A second of each: the won jingle ends within the test, the loops come round.
    for (const char* name : {"music_menu", "atmo_land", "music_game_won", "music_ingame_1", "music_ingame_2",
                             "music_ingame_3", "music_ingame_4", "music_ingame_5"}) {
      sounds_->writeTone(name, 2, LoopbackAudio::RATE, LoopbackAudio::RATE);
    }
    director->runWithScene(cocos2d::Scene::create());
    driver_->step();
    system = SoundSystem::sharedInstance();
    system->allocateGlobalSounds();
    system->allocateMenuSounds();
  }

  void TearDown() override {
    SoundSystem::purgeInstance();
    dunefront::Utility::resetSoundPauseCount();
    driver_->step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
    qzutil::Framework::setSoundUpdateFunction(nullptr);
    sounds_.reset();
    LoopbackAudio::reset();
    qzutil::SoundBackendRegistry::resetToDefaults();
    qzutil::SoundBackendAVAudioPlayer::setServiceMode(dfaudio::MusicService::Mode::Threaded);
    driver_.reset();
  }

  // Fixed frames, the music device playing along with them.
  void play(int frames) {
    for (int i = 0; i < frames; ++i) {
      music(static_cast<int>(LoopbackAudio::RATE * driver_->getDeltaTime()));
      driver_->step();
    }
  }
  dftest::StereoEnergy music(int frames) {
    if (auto service = qzutil::SoundBackendAVAudioPlayer::activeService()) service->pump();
    return dftest::energyOf(LoopbackAudio::render(LoopbackAudio::lastDevice(AlDeviceRole::Music), frames));
  }

  float frameSeconds() const { return driver_->getDeltaTime(); }

  SoundSystem* system = nullptr;

 private:
  std::unique_ptr<cocos2d::HeadlessDriver> driver_;
  std::unique_ptr<dftest::SoundFolder> sounds_;
};

struct Event {
  const char* name;
  std::function<void(SoundSystem*)> act;
  // The loop player afterwards: its sound ("" for none), its state, its platform player's loop
  // count and volume.
  const char* loop;
  int state;
  int loops;
  float volume;
  bool menuLoop;
  bool audible;
};

TEST_F(SoundSystemStreamedMusicTest, MenuLoadingMatchPauseWonAndBackReachThePlayers) {
  const float volume = 0.9f * 0.75f;
  const int playing = qzutil::AUDIO_PLAYER_PLAYING;
  const int paused = qzutil::AUDIO_PLAYER_PAUSED;
  const Event events[] = {
      {"menu loop", [](SoundSystem* s) { s->playBackgroundLoop("music_menu", false, 0.0f, -1); }, "music_menu", playing,
       -1, volume, true, true},
      {"loading",
       [](SoundSystem* s) {
         s->stopBackgroundLoop();
         s->deallocateMenuSounds();
         s->allocateGameSounds();
       },
       "", 0, 0, 0.0f, false, false},
      {"match loop", [](SoundSystem* s) { s->playBackgroundLoop("atmo_land", false, 0.0f, -1); }, "atmo_land", playing,
       -1, volume, false, true},
      {"pause popup", [](SoundSystem*) { dunefront::Utility::incrementSoundPauseCount(); }, "atmo_land", paused, -1,
       volume, false, false},
      {"resume", [](SoundSystem*) { dunefront::Utility::decrementSoundPauseCount(); }, "atmo_land", playing, -1, volume,
       false, true},
      {"won jingle", [](SoundSystem* s) { s->playMusicBeforeMusicLoop("music_game_won", "music_menu", 0.0f); },
       "music_game_won", playing, 0, volume, false, true},
      // The jingle's second ends on its frame and the menu loop follows it.
      {"menu loop again", [](SoundSystem*) {}, "music_menu", playing, -1, volume, true, true},
  };
  for (const Event& event : events) {
    SCOPED_TRACE(event.name);
    event.act(system);
    play(event.name == std::string("menu loop again") ? 90 : 6);
    auto* loop = dynamic_cast<AudioPlayerAVAudioPlayer*>(system->getLoopPlayer());
    EXPECT_EQ(system->isMenuBackgroundLoopPlaying(), event.menuLoop);
    if (*event.loop == '\0') {
      EXPECT_EQ(loop, nullptr);
    } else {
      ASSERT_NE(loop, nullptr);
      ASSERT_NE(loop->getPlatformPlayer(), nullptr);
      EXPECT_EQ(loop->getSoundFile(), event.loop);
      EXPECT_EQ(loop->getCurrentState(), event.state);
      EXPECT_EQ(loop->getPlatformPlayer()->numberOfLoops(), event.loops);
      EXPECT_FLOAT_EQ(loop->getPlatformPlayer()->volume(), event.volume);
    }
    // The device's dither leaves a few units of noise where nothing plays; a tone is millions.
    const dftest::StereoEnergy e = music(2048);
    EXPECT_EQ(e.left + e.right > 1e6, event.audible);
  }
  EXPECT_EQ(system->getInGameTracks().size(), 5u);
  for (qzutil::AudioPlayer* track : system->getInGameTracks()) {
    auto* streamed = dynamic_cast<AudioPlayerAVAudioPlayer*>(track);
    ASSERT_NE(streamed, nullptr);
    EXPECT_NE(streamed->getPlatformPlayer(), nullptr) << track->getSoundFile();
  }
}

struct FadeCase {
  const char* name;
  bool fadeOut;
};
void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

class SoundSystemStreamedFadeTest : public SoundSystemStreamedMusicTest,
                                    public testing::WithParamInterface<FadeCase> {};

// A fade of a streamed track reaches its platform player frame by frame at the engine player's
// volume, and ends at its volume on the frame its duration gives: a fade-in at full volume, a
// fade-out in silence with the track stopped.
TEST_P(SoundSystemStreamedFadeTest, EndsAtItsVolumeOnItsFrame) {
  const bool fadeOut = GetParam().fadeOut;
  qzutil::AudioPlayer* track = system->createPlayer("music_menu");
  ASSERT_NE(track, nullptr);
  track->retain();
  track->setIsLooping(true);
  auto* streamed = dynamic_cast<AudioPlayerAVAudioPlayer*>(track);
  ASSERT_NE(streamed, nullptr);
  ASSERT_NE(streamed->getPlatformPlayer(), nullptr);
  const float engineVolume = qzutil::SoundEngine::sharedInstance()->getVolume(qzutil::AUDIO_TYPE_MUSIC);
  if (fadeOut) {
    track->play();
    play(6);
  }
  constexpr float kSeconds = 0.25f;
  system->runAction(fadeOut ? velmora::SoundFadeAction::createFadeOutAction(track, kSeconds, true)
                            : velmora::SoundFadeAction::createFadeInAction(track, kSeconds, true));
  const int frames = static_cast<int>(std::lround(kSeconds / frameSeconds()));
  int endedOn = -1;
  float last = fadeOut ? 1.0f : 0.0f;
  for (int frame = 1; frame <= frames + 4; ++frame) {
    play(1);
    SCOPED_TRACE(frame);
    const float volume = track->getVolume();
    EXPECT_FLOAT_EQ(streamed->getPlatformPlayer()->volume(), volume * engineVolume);
    if (frame == 1 && !fadeOut) {
      // Started on its first step at that step's volume, so never heard louder.
      EXPECT_EQ(track->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
      EXPECT_FLOAT_EQ(volume, 0.0f);
    }
    if (fadeOut ? volume > last : volume < last) ADD_FAILURE() << "the fade turned back at " << volume;
    last = volume;
    if (endedOn < 0 && volume == (fadeOut ? 0.0f : 1.0f)) endedOn = frame;
  }
  // The first step starts the fade's clock; each frame after it adds its time.
  EXPECT_GE(endedOn, frames + 1);
  EXPECT_LE(endedOn, frames + 2);
  EXPECT_EQ(track->getCurrentState(), fadeOut ? qzutil::AUDIO_PLAYER_STOPPED : qzutil::AUDIO_PLAYER_PLAYING);
  const dftest::StereoEnergy e = music(2048);
  EXPECT_EQ(e.left + e.right > 1e6, !fadeOut);
  track->stop();
  track->release();
}

INSTANTIATE_TEST_SUITE_P(Fades, SoundSystemStreamedFadeTest,
                         testing::Values(FadeCase{"In", false}, FadeCase{"Out", true}),
                         [](const testing::TestParamInfo<FadeCase>& info) { return std::string(info.param.name); });

}  // namespace
