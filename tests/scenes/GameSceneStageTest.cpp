// The scene entering and leaving the stage: the keyboard, the UI block, the banner and the match
// loop; and the interstitial scene, whose leaving brings the banner back.
#include <gtest/gtest.h>

#include "FakeAdBanner.h"
#include "MatchRun.h"
#include "SceneLevels.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventKeyboard.h"
#include "gamedata/KeyBindings.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "headless/HeadlessDriver.h"
#include "scenes/GameScene.h"
#include "scenes/InterstitialScene.h"
#include "sound/SoundSystem.h"

namespace {

// Whether the scene hears the keyboard: its grid key flips the grid (and is flipped back). Other
// listeners, such as the abilities' keys, do not count.
bool keyboardListens() {
  dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
  const auto code = static_cast<cocos2d::EventKeyboard::KeyCode>(
      profile->getKeyBindings().getKeyFor(dunefront::KEY_ACTION_GRID));
  const bool before = profile->getShowGrid();
  cocos2d::EventKeyboard release(code, false);
  cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&release);
  const bool heard = profile->getShowGrid() != before;
  profile->setShowGrid(before);
  return heard;
}

TEST(GameSceneStage, LeavingAndReenteringTheStageKeepsTheUiBlockAndTheKeyboardInStep) {
  battlefield::FakeAdBanner banner;
  e2e::MatchRun run(scenetest::optionsFor(90001, dunefront::GAME_MODE_SINGLE_PLAYER, {}));
  ASSERT_TRUE(run.start());
  EXPECT_FALSE(keyboardListens()) << "not before the scene is on stage";
  run.driver()->step();
  EXPECT_TRUE(keyboardListens());
  EXPECT_TRUE(velmora::SoundSystem::sharedInstance()->isBackgroundLoopPlaying("atmo_land"));
  const bool ads = dunefront::PlayerProfile::sharedInstance()->hasAds();
  EXPECT_EQ(banner.shown() > 0, ads);

  // A scene pushed over the match, as a popup scene is.
  dunefront::Utility::incrementBlockCount();
  dunefront::Utility::incrementBlockCount();
  const int hiddenBefore = banner.hidden();
  cocos2d::Director::getInstance()->pushScene(cocos2d::Scene::create());
  run.driver()->step();
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0) << "the block waits while the match is off stage";
  EXPECT_FALSE(keyboardListens());
  EXPECT_GT(banner.hidden(), hiddenBefore);

  cocos2d::Director::getInstance()->popScene();
  run.driver()->step();
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 2);
  EXPECT_TRUE(keyboardListens());
  dunefront::Utility::resetBlockCount();
}

TEST(InterstitialSceneTest, LeavingItShowsTheBanner) {
  battlefield::FakeAdBanner banner;
  cocos2d::HeadlessDriver driver(480, 320);
  InterstitialScene* scene = InterstitialScene::create();
  ASSERT_NE(scene, nullptr);
  driver.director()->runWithScene(scene);
  driver.step();
  EXPECT_EQ(banner.shown(), 0);
  driver.director()->replaceScene(cocos2d::Scene::create());
  driver.step();
  EXPECT_EQ(banner.shown(), 1);
}

}  // namespace
