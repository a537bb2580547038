// A person's way through the menus, headless on the real resource tree: start-up to the main
// menu, the campaign's faction choice (the tutorial question on a first start), the side's
// carousel, Back to the choice and Back to the main menu; pass and play with a map's settings
// page, its shop button and the way back; and the campaign once more, from a level's Play into
// the match's loading scene. Every step is a tap or a key where a player would make it, at both phone
// frame sizes, and nothing on the way logs a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuRoad.h"
#include "MenuWorld.h"
#include "UiStage.h"
#include "base/Director.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/AbstractLevelSelectorNode.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "platforms/mobile/menulevelselection/levelselection/FactionPage.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelButton.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelPopup.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneLocalMP.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/MainMenu.h"
#include "scenes/ShopScene.h"
#include "scenes/SplashScene.h"
#include "ui/NotificationManager.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButton.h"
#include "ui/popups/Popup.h"

namespace {

using dftest::FrameSize;

class LevelSelectionPathTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  void SetUp() override {
    PauseOverlay::setIgnoreFlag(false);
    dftest::MenuWorld::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    world_ = std::make_unique<dftest::MenuWorld>(options);
    stage_ = world_->stage();
  }
  void TearDown() override {
    stage_ = nullptr;
    world_.reset();
  }

  static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
  template <class S>
  S* waitFor(int frames = 240) {
    for (int i = 0; i < frames; ++i) {
      if (auto* scene = dynamic_cast<S*>(running())) return scene;
      stage_->step();
    }
    return dynamic_cast<S*>(running());
  }
  void seconds(float s) { stage_->step(static_cast<int>(s * 60.0f) + 1); }
  void tap(const cocos2d::Node* node) {
    ASSERT_NE(node, nullptr);
    const cocos2d::Size size = node->getContentSize();
    stage_->tap(node, {size.width / 2, size.height / 2});
  }
  dftest::MenuHands hands() {
    return {[this](const cocos2d::Node* node) { tap(node); },
            [this](const std::function<bool()>& done, int frames) { return stage_->driver().runUntil(done, frames); }};
  }
  void backKey() {
    stage_->driver().keyPress(cocos2d::EventKeyboard::KeyCode::KEY_ESCAPE);
    stage_->step();
  }
  std::vector<std::string> failureLines() const { return world_->failureLines(); }

  std::unique_ptr<dftest::MenuWorld> world_;
  dftest::UiStage* stage_ = nullptr;
};

TEST_P(LevelSelectionPathTest, FromStartUpThroughTheMenusIntoAMatch) {
  SplashScene::setStartRequest(std::nullopt);
  cocos2d::Director::getInstance()->replaceScene(SplashScene::create(nullptr));
  MainMenu* menu = waitFor<MainMenu>(600);
  ASSERT_NE(menu, nullptr);
  dftest::MenuHands hands = this->hands();

  // The campaign (a new player names themselves first): the faction choice, then side "L" after
  // declining the tutorial.
  auto* campaign = dftest::enterCampaign(hands, menu);
  ASSERT_NE(campaign, nullptr);
  seconds(1.5f);
  ASSERT_NE(campaign->getFactionSelectionNode(), nullptr);
  tap(factionpage::button(campaign->getFactionSelectionNode(), 0));
  seconds(0.6f);
  Popup* question = NotificationManager::sharedInstance()->getTopPopup();
  ASSERT_NE(question, nullptr) << "the first start asks about the tutorial";
  ASSERT_FALSE(question->getRightButtons().empty());
  tap(question->getRightButtons().front());
  seconds(1.5f);
  EXPECT_EQ(campaign->getSelectedFaction(), SELECTED_FACTION_FIRST);
  AbstractLevelSelectorNode* carousel = campaign->getLevelSelectorNode();
  ASSERT_NE(carousel, nullptr);
  EXPECT_GE(carousel->getNumberOfPages(), 1);
  EXPECT_TRUE(carousel->isTouchAllowed());
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);

  // Back to the choice, and Back again to the main menu.
  tap(campaign->getBackButton());
  seconds(1.5f);
  EXPECT_NE(campaign->getFactionSelectionNode(), nullptr);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  backKey();
  menu = waitFor<MainMenu>();
  ASSERT_NE(menu, nullptr);
  seconds(0.5f);

  // Pass and play: a map's popup turns to its settings page, the back key closes it and stays;
  // then into the shop and back to the same selection.
  auto* local = dftest::enterPassAndPlay(hands, menu);
  ASSERT_NE(local, nullptr);
  seconds(1.5f);
  ASSERT_NE(local->getLevelSelectorNode(), nullptr);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
  // A shipped map a new player may open (the maps of a locked campaign are locked buttons).
  LevelButton* open = nullptr;
  if (auto* map = dynamic_cast<CampaignBox*>(local->getLevelSelectorNode()->getCurrentCampaignBox())) {
    for (LevelButton* button : map->getLevelButtons()) {
      if (!button->isLocked()) {
        open = button;
        break;
      }
    }
    if (open != nullptr) {
      tap(open);
      seconds(0.8f);
      ASSERT_TRUE(map->isPopupOpen());
      tap(map->getLevelPopup()->getPlayButton());
      seconds(0.8f);
      EXPECT_TRUE(map->getLevelPopup()->isShowingMultiplayerSettings());
      backKey();
      seconds(0.8f);
      EXPECT_FALSE(map->isPopupOpen());
      EXPECT_EQ(running(), local);
    } else {
      // Tapping a locked map opens nothing and leaves the selection as it was.
      ASSERT_FALSE(map->getLevelButtons().empty());
      tap(map->getLevelButtons().front());
      seconds(0.8f);
      EXPECT_FALSE(map->isPopupOpen());
      EXPECT_EQ(running(), local);
    }
  }
  tap(local->getShopButton());
  auto* shop = waitFor<ShopScene>();
  ASSERT_NE(shop, nullptr);
  seconds(1.0f);
  tap(shop->getBackButton());
  local = waitFor<LevelSelectionSceneLocalMP>();
  ASSERT_NE(local, nullptr);
  seconds(1.5f);
  EXPECT_TRUE(local->getBackButton()->getIsEnabled());
  tap(local->getBackButton());
  menu = waitFor<MainMenu>();
  ASSERT_NE(menu, nullptr);
  seconds(0.5f);

  // The campaign again, without the question now: side "L", a level, Play, the match loads.
  campaign = dftest::enterCampaign(hands, menu);
  ASSERT_NE(campaign, nullptr);
  seconds(1.5f);
  tap(factionpage::button(campaign->getFactionSelectionNode(), 0));
  seconds(1.5f);
  EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), nullptr);
  ASSERT_NE(campaign->getLevelSelectorNode(), nullptr);
  auto* page = dynamic_cast<CampaignBox*>(campaign->getLevelSelectorNode()->getCurrentCampaignBox());
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->getLevelButtons().empty());
  tap(page->getLevelButtons().front());
  seconds(0.8f);
  ASSERT_TRUE(page->isPopupOpen());
  tap(page->getLevelPopup()->getPlayButton());
  auto* loading = waitFor<LoadingSceneGame>(180);
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getStartSettings().mode, dunefront::GAME_MODE_SINGLE_PLAYER);

  EXPECT_EQ(failureLines(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Frames, LevelSelectionPathTest,
                         ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}), dftest::FrameSizeName());

}  // namespace
