#include <gtest/gtest.h>

#include "2d/Scene.h"
#include "LevelStage.h"
#include "ScriptedSoundBackend.h"
#include "base/Director.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "qzutil/Framework.h"
#include "sound/SoundSystem.h"

namespace {

using levelstage::LevelStage;

// The jingle through the scripted sound engine: held while it plays, let go when it ends, and
// never called back into a button that is gone.
class LevelButtonJingleTest : public ::testing::Test {
 protected:
  LevelButtonJingleTest() {
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(qzutil_process_framework_updates);
    // A sound system made by an earlier test of this process plays through another backend.
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::install();
    dftest::ScriptedSoundBackend::journal().clear();
    velmora::SoundSystem::sharedInstance()->allocateMenuSounds();
  }
  ~LevelButtonJingleTest() override {
    velmora::SoundSystem::purgeInstance();
    dftest::ScriptedSoundBackend::uninstall();
    stage.ui().step(2);
    cocos2d::Director::getInstance()->setFrameworkUpdateHook(nullptr);
  }
  LevelButton* place() {
    LevelButton* button = LevelButton::createWithSize(levelstage::LEVEL_SINGLE, 1, 0, true, nullptr);
    if (button != nullptr) stage.ui().scene()->addChild(button);
    return button;
  }

  LevelStage stage;
};

TEST_F(LevelButtonJingleTest, TheJingleIsHeldWhilePlayingAndLetGoWhenItEnds) {
  LevelButton* button = place();
  ASSERT_NE(button, nullptr);
  button->unlockAnimated();
  auto* jingle = dynamic_cast<dftest::ScriptedAudioPlayer*>(button->getUnlockSound());
  ASSERT_NE(jingle, nullptr);
  EXPECT_EQ(jingle->getSoundFile().find("sfx_level_unlocked") != std::string::npos, true);
  jingle->finish();
  stage.ui().step(2);
  EXPECT_EQ(button->getUnlockSound(), nullptr);
  // The animation goes on without it.
  stage.seconds(3.2f);
  EXPECT_FALSE(button->isLocked());
}

TEST_F(LevelButtonJingleTest, ARemovedButtonIsNotToldOfTheJinglesEnd) {
  LevelButton* button = place();
  ASSERT_NE(button, nullptr);
  button->unlockAnimated();
  auto* jingle = dynamic_cast<dftest::ScriptedAudioPlayer*>(button->getUnlockSound());
  ASSERT_NE(jingle, nullptr);
  jingle->retain();
  button->removeFromParent();
  stage.ui().step();
  jingle->finish();
  stage.ui().step(2);
  jingle->release();
}

}  // namespace
