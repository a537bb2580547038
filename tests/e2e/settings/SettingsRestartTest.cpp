// The settings a player changes in the main menu's settings dialog, by dragging its sliders, hold
// in the next start of the game: the sound engine plays at the chosen gains from the splash on,
// the dialog shows the chosen values, and the animation speed is the one the game runs at. Each
// half runs in a process of its own on one data directory, so nothing but the files carries over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "MenuRoad.h"
#include "MenuWorld.h"
#include "TempDir.h"
#include "UiStage.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/scenes/MainMenuMobile.h"
#include "qzutil/SoundEngine.h"
#include "scenes/SplashScene.h"
#include "ui/NotificationManager.h"
#include "ui/VolumeSlider.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/nodes/BasicSettingsNode.h"

namespace {

constexpr const char* kDirVariable = "DF_SETTINGS_DATA_DIR";
// Where the knobs are left: music, sound, and the speed slider at its end (half the stored range).
constexpr float kMusic = 0.25f;
constexpr float kSound = 0.4f;
constexpr float kSpeedSlider = 1.0f;
constexpr float kStoredSpeed = 0.5f;

BasicSettingsNode* findSettings(cocos2d::Node* node) {
  if (node == nullptr) return nullptr;
  if (auto* found = dynamic_cast<BasicSettingsNode*>(node)) return found;
  for (cocos2d::Node* child : node->getChildren()) {
    if (BasicSettingsNode* found = findSettings(child)) return found;
  }
  return nullptr;
}

// The game from its splash to the main menu on the data directory the parent test names.
class MenuRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv(kDirVariable);
    ASSERT_NE(dir, nullptr) << "run by SettingsRestart.KeptAndAppliedInTheNextStart";
    dftest::MenuWorld::Options options;
    options.keptDataDir = dir;
    world_ = std::make_unique<dftest::MenuWorld>(options);
    stage_ = world_->stage();
    SplashScene::setStartRequest(std::nullopt);
    cocos2d::Director::getInstance()->replaceScene(SplashScene::create(nullptr));
    menu_ = waitForMenu();
  }
  void TearDown() override {
    stage_ = nullptr;
    world_.reset();
  }

  MainMenuMobile* waitForMenu() {
    auto* menu = world_->waitFor<MainMenuMobile>(900);
    if (menu == nullptr) return nullptr;
    dftest::MenuHands hands = world_->hands();
    return dftest::settleMainMenu(hands, menu) ? menu : nullptr;
  }
  void tap(const cocos2d::Node* node) { world_->tap(node); }
  // The dialog opened by its button on the menu, as a player opens it.
  BasicSettingsNode* openSettings() {
    if (menu_ == nullptr || menu_->getSettingsButton() == nullptr) return nullptr;
    tap(menu_->getSettingsButton());
    stage_->step(40);
    BasicSettingsNode* node = findSettings(NotificationManager::sharedInstance());
    return node != nullptr && node->getSliders().size() == 3 ? node : nullptr;
  }
  // From the knob along the track to the fraction, released there.
  void drag(VolumeSlider* slider, float to) {
    const float y = slider->getContentSize().height / 2.0f;
    const float track = slider->getContentSize().width - slider->getLeftMargin() - slider->getRightMargin();
    const auto at = [&](float value) { return cocos2d::Vec2(slider->getLeftMargin() + value * track, y); };
    stage_->touchBegan(slider, at(slider->getCurrentValue()));
    stage_->step();
    stage_->touchMoved(slider, at((slider->getCurrentValue() + to) / 2.0f));
    stage_->step();
    stage_->touchMoved(slider, at(to));
    stage_->step();
    stage_->touchEnded(slider, at(to));
    stage_->step();
  }
  static float gain(qzutil::AudioType type) { return qzutil::SoundEngine::sharedInstance()->getVolume(type); }

  std::unique_ptr<dftest::MenuWorld> world_;
  dftest::UiStage* stage_ = nullptr;
  MainMenuMobile* menu_ = nullptr;
};

// The first process: a fresh start, the dialog, three drags.
TEST_F(MenuRun, DISABLED_ChangeTheSettingsByTaps) {
  ASSERT_NE(menu_, nullptr);
  BasicSettingsNode* settings = openSettings();
  ASSERT_NE(settings, nullptr);
  drag(settings->getSliders()[0], kMusic);
  drag(settings->getSliders()[1], kSound);
  drag(settings->getSliders()[2], kSpeedSlider);
  EXPECT_NEAR(gain(qzutil::AUDIO_TYPE_MUSIC), kMusic, 0.02f);
  EXPECT_NEAR(gain(qzutil::AUDIO_TYPE_SFX), kSound, 0.02f);
}

// The second process: the same directory, started again.
TEST_F(MenuRun, DISABLED_StartAgainAndReadThem) {
  ASSERT_NE(menu_, nullptr);
  EXPECT_NEAR(gain(qzutil::AUDIO_TYPE_MUSIC), kMusic, 0.02f) << "the start-up did not apply the music volume";
  EXPECT_NEAR(gain(qzutil::AUDIO_TYPE_SFX), kSound, 0.02f) << "the start-up did not apply the sound volume";
  EXPECT_NEAR(dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed(), kStoredSpeed, 0.01f);
  BasicSettingsNode* settings = openSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_NEAR(settings->getSliders()[0]->getCurrentValue(), kMusic, 0.02f);
  EXPECT_NEAR(settings->getSliders()[1]->getCurrentValue(), kSound, 0.02f);
  EXPECT_NEAR(settings->getSliders()[2]->getCurrentValue(), kSpeedSlider, 0.02f);
}

int runHalf(const std::string& self, const std::string& test, const std::string& dir) {
  const std::string command = std::string(kDirVariable) + "='" + dir + "' '" + self +
                              "' --gtest_also_run_disabled_tests --gtest_filter=MenuRun.DISABLED_" + test;
  return std::system(command.c_str());
}

TEST(SettingsRestart, KeptAndAppliedInTheNextStart) {
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  dftest::TempDir dir;
  ASSERT_EQ(runHalf(self, "ChangeTheSettingsByTaps", dir.path()), 0);
  EXPECT_EQ(runHalf(self, "StartAgainAndReadThem", dir.path()), 0);
}

}  // namespace
