#include "AppDelegate.h"
#include "SoundSystemFixture.h"

namespace {

using dftest::SoundSystemTest;

bool allPlayersIn(const qzutil::SoundEngine* engine, int state) {
  for (const qzutil::AudioPlayer* player : engine->getPlayingPlayers()) {
    if (player->getCurrentState() != state) return false;
  }
  return true;
}

// The application going to the background pauses every sounding player and holds every waiting
// start; coming back resumes them once no other reason to pause is left.
TEST_F(SoundSystemTest, BackgroundPausesAndForegroundResumesOnceTheCountIsZero) {
  AppDelegate app;
  system->allocateGlobalSounds();
  system->allocateMenuSounds();
  system->playSound("sfx_shot_mg");
  system->playSound("sfx_logo");
  system->playBackgroundLoop("music_menu", false, 0.0f, -1);
  system->playSoundWithDelay("sfx_popup_open", 0.5f);
  ASSERT_EQ(engine->getPlayingPlayers().size(), 3u);

  app.applicationDidEnterBackground();
  EXPECT_TRUE(allPlayersIn(engine, qzutil::AUDIO_PLAYER_PAUSED));
  EXPECT_EQ(engine->getPausedPlayerCount(), 3u);
  // A second reason to stay quiet, as a popup over the paused game would add.
  dunefront::Utility::incrementSoundPauseCount();
  seconds(2.0f);
  EXPECT_EQ(count("play sfx_popup_open"), 0);

  app.applicationWillEnterForeground();
  seconds(2.0f);
  EXPECT_TRUE(allPlayersIn(engine, qzutil::AUDIO_PLAYER_PAUSED));
  EXPECT_EQ(count("play sfx_popup_open"), 0);

  dunefront::Utility::decrementSoundPauseCount();
  EXPECT_TRUE(allPlayersIn(engine, qzutil::AUDIO_PLAYER_PLAYING));
  EXPECT_EQ(engine->getPlayingPlayers().size(), 3u);
  wait(0.5f);
  EXPECT_EQ(count("play sfx_popup_open"), 1);
}

}  // namespace
