/*
 * Checks that a pause freezes both the sounding players and the clock of delayed starts, and that
 * nested pauses are counted so that the last one to end resumes the sound.
 */
#include "SoundSystemFixture.h"
#include "gamedata/Utility.h"

namespace {

using dftest::SoundSystemTest;
using dunefront::Utility;

class SoundSystemPauseTest : public SoundSystemTest {
 protected:
  void SetUp() override {
    SoundSystemTest::SetUp();
    system->allocateGlobalSounds();
    system->allocateMenuSounds();
  }
};

TEST_F(SoundSystemPauseTest, PausedDelayResumesWhereItStood) {
  system->playSound("sfx_logo");
  // The effect is taken from the back of the list now, while the loop is still waiting and has no
  // place in it.
  qzutil::AudioPlayer* effect = engine->getPlayingPlayers().back();
  system->playBackgroundLoop("music_menu", false, 1.75f, -1);
  const int before = 3;
  step(before);
  velmora::SoundSystem::pauseSystem();
  EXPECT_EQ(effect->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  seconds(5.0f);
  EXPECT_FALSE(system->isBackgroundLoopPlaying());
  velmora::SoundSystem::resumeSystem();
  EXPECT_EQ(effect->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  // The start is due on frame 8. Three frames ran before the pause and four run here, which makes
  // seven; the 20 paused frames count for nothing.
  step(framesFor(1.75f) - before - 1);
  EXPECT_FALSE(system->isBackgroundLoopPlaying());
  step();
  EXPECT_TRUE(system->isBackgroundLoopPlaying("music_menu"));
}

TEST_F(SoundSystemPauseTest, SoundResumesOnlyWhenTheLastPauseEnds) {
  system->playBackgroundLoop("music_menu", false, 0.0f, -1);
  qzutil::AudioPlayer* loop = system->getLoopPlayer();
  Utility::incrementSoundPauseCount();
  Utility::incrementSoundPauseCount();
  EXPECT_EQ(loop->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  Utility::decrementSoundPauseCount();
  EXPECT_EQ(loop->getCurrentState(), qzutil::AUDIO_PLAYER_PAUSED);
  EXPECT_FALSE(system->isRunning());
  Utility::decrementSoundPauseCount();
  EXPECT_EQ(loop->getCurrentState(), qzutil::AUDIO_PLAYER_PLAYING);
  EXPECT_TRUE(system->isRunning());
  EXPECT_EQ(count("resume music_menu"), 1);
}

// This test stays off the fixture, whose SetUp would create the instance that must be absent here.
TEST(SoundSystemWithoutInstance, PauseAndResumeDoNothing) {
  ASSERT_FALSE(velmora::SoundSystem::hasInstance());
  velmora::SoundSystem::pauseSystem();
  velmora::SoundSystem::resumeSystem();
  EXPECT_FALSE(velmora::SoundSystem::hasInstance());
  EXPECT_FALSE(qzutil::SoundEngine::hasInstance());
}

}  // namespace
