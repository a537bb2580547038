#pragma once

// The real scenes from the splash on, on a 480 x 320 headless stage with a fresh data directory
// and the shipped resource tree, in English: what a test needs that plays the game as a person
// does, with taps in frame pixels on what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "LogCapture.h"
#include "MenuRoad.h"
#include "SharedData.h"
#include "TempDir.h"
#include "UiStage.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/SplashScene.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "ui/NotificationManager.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace e2e {

class RealGameTest : public ::testing::Test {
 protected:
  using PlayerProfile = dunefront::PlayerProfile;

  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

  void SetUp() override {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    savedWritable_ = files->getWritablePath();
    files->setWritablePath(writable_.path() + "/");
    PlayerProfile::purgeInstance();
    stage_ = std::make_unique<dftest::UiStage>(480.0f, 320.0f);
    if (dunefront::LevelData::getLevelCount() == 0) dunefront::LevelData::loadLevelData();
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
    AppDelegate::fillSharedMenuData();
    logs_ = std::make_unique<dftest::LogCapture>();
  }

  void TearDown() override {
    cocos2d::Director::getInstance()->replaceScene(cocos2d::Scene::create());
    stage_->step(3);
    NotificationManager::sharedInstance()->removeAllChildren();
    logs_.reset();
    stage_.reset();
    qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
    corvanta::SharedData::purgeInstance();
    PlayerProfile::purgeInstance();
    dunefront::Utility::resetBlockCount();
    cocos2d::FileUtils::getInstance()->setWritablePath(savedWritable_);
  }

  void seconds(float s) { stage_->step(static_cast<int>(s * 60.0f) + 1); }

  void tap(const cocos2d::Node* node) {
    ASSERT_NE(node, nullptr);
    const cocos2d::Size size = node->getContentSize();
    stage_->tap(node, {size.width / 2, size.height / 2});
    stage_->step();
  }

  bool stepUntil(const std::function<bool()>& done, int frames) { return stage_->driver().runUntil(done, frames); }

  dftest::MenuHands hands() {
    return {[this](const cocos2d::Node* node) { tap(node); },
            [this](const std::function<bool()>& done, int frames) { return stepUntil(done, frames); }};
  }

  template <class S>
  S* waitFor(int frames) {
    stepUntil([] { return dynamic_cast<S*>(running()) != nullptr; }, frames);
    return dynamic_cast<S*>(running());
  }

  // From the splash on a fresh profile: the campaign, its first side, its first level's popup
  // and Play. The level's id, or -1 when the way was blocked.
  int playFirstCampaignLevel() {
    SplashScene::setStartRequest(std::nullopt);
    cocos2d::Director::getInstance()->replaceScene(SplashScene::create(nullptr));
    MainMenu* menu = waitFor<MainMenu>(900);
    if (menu == nullptr) return -1;
    dftest::MenuHands hands = this->hands();
    if (!dftest::settleMainMenu(hands, menu)) return -1;
    LevelSelectionSceneSP* campaign = dftest::enterCampaign(hands, menu);
    if (campaign == nullptr || !dftest::chooseFirstSide(hands, campaign)) return -1;
    seconds(1.5f);
    LevelButton* first = dftest::playFirstLevel(hands, campaign);
    return first != nullptr ? first->getLevelId() : -1;
  }

  // The loading scene's button, tapped once it takes taps; the match, or null.
  GameScene* enterMatch() {
    auto* loading = waitFor<LoadingSceneGame>(600);
    if (loading == nullptr) return nullptr;
    const bool ready = stepUntil(
        [loading] {
          return loading->getState() == LoadingSceneGame::kStateWaitForPlay && loading->isButtonActive() &&
                 loading->getMainButton() != nullptr;
        },
        1200);
    if (!ready) return nullptr;
    seconds(0.5f);
    tap(loading->getMainButton());
    return waitFor<GameScene>(120);
  }

  // A tap on the middle of a map tile, in frame pixels.
  void tapTile(int x, int y) {
    HexMap* map = HexMap::currentMap;
    stage_->tap(map, map->getPixelCoordinates(static_cast<float>(x), static_cast<float>(y)));
    seconds(0.5f);
  }

  // The player whose turn it is; null between turns.
  static cocos2d::Ref* activePlayer() {
    return dunefront::Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_PLAYER);
  }

  PlayerProfile savedProfile() const {
    PlayerProfile saved(dunefront::ProfileEnvironment::systemDefaults());
    saved.loadFrom(writable_.path(), *dunefront::AchievementManager::sharedInstance());
    return saved;
  }

  std::vector<std::string> failureLines() const {
    std::vector<std::string> found;
    for (const std::string& line : logs_->lines()) {
      // The framework's start-up registers the ad modules; this stage starts at the splash.
      if (line.find("not found in module list") != std::string::npos) continue;
      std::string lower = line;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      for (const char* word : {"error", "missing", "cannot", "failed", "no frame"}) {
        if (lower.find(word) != std::string::npos) {
          found.push_back(line);
          break;
        }
      }
    }
    return found;
  }

  dftest::TempDir writable_;
  std::string savedWritable_;
  std::unique_ptr<dftest::UiStage> stage_;
  std::unique_ptr<dftest::LogCapture> logs_;
};

}  // namespace e2e
