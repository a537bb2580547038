#pragma once

// The real scenes from the splash on, on a 480 x 320 headless stage with a fresh data directory
// and the shipped resource tree, in English: what a test needs that plays the game as a person
// does, with taps in frame pixels on what the screen shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MenuRoad.h"
#include "MenuWorld.h"
#include "UiStage.h"
#include "app/Seeds.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/SplashScene.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace e2e {

class RealGameTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kSeed = 1;
  using PlayerProfile = dunefront::PlayerProfile;

  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

  void SetUp() override {
    // The program seeds its generators at start-up; without this the computer's players would
    // read the clock, and a run's turns would differ from the one before it in the same process.
    dunefront::seedGenerators(kSeed);
    dftest::MenuWorld::Options options;
    options.english = true;
    world_ = std::make_unique<dftest::MenuWorld>(options);
    stage_ = world_->stage();
  }

  void TearDown() override {
    stage_ = nullptr;
    world_.reset();
  }

  void seconds(float s) { stage_->step(static_cast<int>(s * 60.0f) + 1); }

  void tap(const cocos2d::Node* node) {
    ASSERT_NE(node, nullptr);
    world_->tap(node);
  }

  bool stepUntil(const std::function<bool()>& done, int frames) { return stage_->driver().runUntil(done, frames); }

  dftest::MenuHands hands() { return world_->hands(); }

  template <class S>
  S* waitFor(int frames) {
    return world_->waitFor<S>(frames);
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
    saved.loadFrom(world_->dataPath(), *dunefront::AchievementManager::sharedInstance());
    return saved;
  }

  // The framework's start-up registers the ad modules; this stage starts at the splash.
  std::vector<std::string> failureLines() const { return world_->failureLines({"not found in module list"}); }

  std::unique_ptr<dftest::MenuWorld> world_;
  dftest::UiStage* stage_ = nullptr;
};

}  // namespace e2e
