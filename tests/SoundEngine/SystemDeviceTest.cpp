/*
 * Runs the engine with its default backends instead of rendering by hand, so it covers startup,
 * one effect, one track and shutdown together.
 */
#include <gtest/gtest.h>

#include "ScriptedEngine.h"
#include "LoopbackAudio.h"
#include "base/Director.h"
#include "headless/HeadlessDriver.h"
#include "qzutil/SoundBackendRegistry.h"
#include "qzutil/SoundEngine.h"
#include "qzutil/backend/AVAudioPlayer/AudioPlayerAVAudioPlayer.h"
#include "qzutil/backend/OpenAL/AudioPlayerOpenAL.h"

namespace {

// The system's own devices (the null driver under test) with the music thread running: the
// engine comes up without a line, plays an effect and a track, and goes down cleanly.
TEST(SystemDeviceTest, EngineRunsOnTheRealDevices) {
  cocos2d::HeadlessDriver driver;
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
  // Factories replaced by other tests in the same process would otherwise still be in force.
  qzutil::SoundBackendRegistry::resetToDefaults();
  dftest::SoundFolder sounds;
  sounds.writeTone("sfx_a", 1, 22050, 2000);
  sounds.writeTone("music_a", 2, 44100, 4000);

  qzutil::SoundEngine* engine = qzutil::SoundEngine::sharedInstance();
  engine->init();
  EXPECT_TRUE(driver.logLines().empty());
  engine->allocateSoundPool("fx", 2, qzutil::AUDIO_TYPE_SFX, 22050, 1);
  engine->allocateSoundPool("music", 1, qzutil::AUDIO_TYPE_MUSIC, 44100, 2);
  auto* effect = dynamic_cast<qzutil::AudioPlayerOpenAL*>(engine->createAudioPlayer("fx", "sfx_a"));
  auto* track = dynamic_cast<qzutil::AudioPlayerAVAudioPlayer*>(engine->createAudioPlayer("music", "music_a"));
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(track, nullptr);
  // Neither player is retained here, and the engine keeps only started ones, so both must be
  // playing before the first step drains their autorelease.
  effect->play();
  track->play();
  EXPECT_EQ(effect->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_EQ(track->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  driver.step(3);
  track->stop();
  // The effect has not been stopped, so the purge has to cope with it. The steps after it run
  // reports still queued, which is why the update hook is removed last.
  qzutil::SoundEngine::purgeInstance();
  driver.step(2);
  EXPECT_TRUE(driver.logLines().empty());
  cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
}

}  // namespace
