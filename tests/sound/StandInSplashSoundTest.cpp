#include "SoundSystemFixture.h"
#include "gamedata/PlayerProfile.h"
#include "scenes/StandInSplashScene.h"

namespace {

using dftest::SoundSystemTest;

// The start-up's sound states, one a frame: the global sounds, then the menu sounds with the
// player's own volumes.
TEST_F(SoundSystemTest, SplashAllocatesGlobalThenMenuSoundsAndAppliesTheProfileVolumes) {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  profile->setMusicVolume(0.25f);
  profile->setSoundVolume(0.5f);
  cocos2d::Director::getInstance()->replaceScene(dunefront::StandInSplashScene::create());

  ASSERT_GT(framesUntil([this] { return engine->getSoundPool("globalMusic") != nullptr; }, 10), 0);
  EXPECT_NE(engine->getSoundPool("menuButtons"), nullptr);
  EXPECT_EQ(engine->getSoundPool("menuSounds"), nullptr);
  step();
  EXPECT_NE(engine->getSoundPool("menuSounds"), nullptr);
  EXPECT_NE(engine->getSoundPool("menuMusic"), nullptr);
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_MUSIC), 0.25f);
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_SFX), 0.5f);
  EXPECT_EQ(system->getSoundMap().size(), 21u);
  // Once only: a volume the player changes later stays.
  engine->setVolume(qzutil::AUDIO_TYPE_MUSIC, 1.0f);
  step(3);
  EXPECT_FLOAT_EQ(engine->getVolume(qzutil::AUDIO_TYPE_MUSIC), 1.0f);
  EXPECT_TRUE(logLines().empty());
  dunefront::PlayerProfile::purgeInstance();
}

}  // namespace
