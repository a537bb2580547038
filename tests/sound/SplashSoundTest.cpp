#include "SoundSystemFixture.h"
#include "gamedata/PlayerProfile.h"
#include "scenes/SplashScene.h"

namespace {

using dftest::SoundSystemTest;

// The splash's sound states, one a frame: the global sounds, then the menu sounds; the player's
// own volumes come over both with the start-up work.
TEST_F(SoundSystemTest, SplashAllocatesGlobalThenMenuSoundsAndAppliesTheProfileVolumes) {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setMusicVolume(0.25f);
  profile->setSoundVolume(0.5f);
  SplashScene* splash = SplashScene::create(nullptr);
  ASSERT_NE(splash, nullptr);
  splash->retain();
  // From the state after the services: those belong to the start-up tests.
  splash->setState(SplashScene::kStateGlobalSounds);
  splash->update(0.25f);
  EXPECT_NE(engine->getSoundPool("globalMusic"), nullptr);
  EXPECT_NE(engine->getSoundPool("menuButtons"), nullptr);
  EXPECT_EQ(engine->getSoundPool("menuSounds"), nullptr);
  EXPECT_EQ(splash->getState(), SplashScene::kStateMenuSounds);
  splash->update(0.25f);
  EXPECT_NE(engine->getSoundPool("menuSounds"), nullptr);
  EXPECT_NE(engine->getSoundPool("menuMusic"), nullptr);
  EXPECT_EQ(system->getSoundMap().size(), 21u);
  splash->setState(SplashScene::kStateStartupWork);
  splash->update(0.25f);
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_MUSIC), 0.25f);
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_SFX), 0.5f);
  // The start-up work runs once: a volume the player changes later stays while the timer runs.
  engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, 1.0f);
  splash->update(0.25f);
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_MUSIC), 1.0f);
  splash->release();
  dunefront::PlayerProfile::purgeInstance();
}

}  // namespace
