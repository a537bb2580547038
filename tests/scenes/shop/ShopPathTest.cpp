// A person's ways into the shop and out again, tapping where a player would: from the campaign's
// level selection into the shop, a pack bought from the store stand-in, and back to the same
// selection on the same side; and from a running match through the gold panel's offer into the
// shop and back into the match, which has not moved on.
//
// Headless in the suite. With DF_SHOP_CAPTURE naming a folder the shop is drawn and saved there
// (one frame size per process; the match at 960x640 with DF_SHOP_CAPTURE_HD=1):
//   DF_RES_DIR=build/res DF_SHOP_CAPTURE=/tmp/shop scene_shop_tests --gtest_filter='*Menus*/480x320'
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "MatchRun.h"
#include "MatchStateHash.h"
#include "WatchWindow.h"
#include "ShopStage.h"
#include "base/Director.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/TurnHandler.h"
#include "platforms/mobile/menulevelselection/levelselection/LevelSelectionSceneSP.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"
#include "qzutil/SpriteSheetParser.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NotificationManager.h"
#include "ui/NumberLabel.h"
#include "ui/RessourceBar.h"
#include "ui/TouchNode.h"
#include "ui/buttons/MenuButton.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/popups/Popup.h"
#include "ui/popups/nodes/ShopPopup.h"
#include "ui/shop/ShopScrollLayer.h"
#include "util/PurchaseDelegate.h"

namespace {

namespace constants = qzutil::FrameworkConstants;
using dftest::FrameSize;
using shoptest::offerOf;

// Asks the director anew on each call, because the running scene changes during these tests.
cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }

// Null when the variable is not set. Callers must check that before making a std::string of it.
const char* captureFolder() { return std::getenv("DF_SHOP_CAPTURE"); }

class ShopFromTheMenusTest : public ::testing::TestWithParam<FrameSize> {
 protected:
  // The last stage argument is true only when pictures are wanted. Level data is shared by the
  // whole process, so it is loaded only if no earlier test has done so.
  ShopFromTheMenusTest()
      : stage(GetParam().width, GetParam().height, shoptest::ShopStage::Store::StandIn, captureFolder() != nullptr) {
    if (dunefront::LevelData::getLevelCount() == 0) dunefront::LevelData::loadLevelData();
    stage.profile().disableTutorialHint();
  }
  // Steps frame by frame until the running scene is an S, and returns null if that has not
  // happened after the given number of frames, so callers must assert the result. If an S is
  // running already it returns at once without a step.
  template <class S>
  S* waitFor(int frames = 240) {
    for (int i = 0; i < frames && dynamic_cast<S*>(running()) == nullptr; ++i) stage.step();
    return dynamic_cast<S*>(running());
  }

  shoptest::ShopStage stage;
};

TEST_P(ShopFromTheMenusTest, BuyAPackAndComeBackToTheSameSide) {
  auto* campaign = LevelSelectionSceneSP::create(-1, -1, SELECTED_FACTION_SECOND, true);
  ASSERT_NE(campaign, nullptr);
  campaign->setBackground(nullptr, true);
  // Kept to compare by pointer in the shop and again after the return: the same background object
  // has to travel both ways, not a new one that looks alike.
  MenuBackground* background = campaign->getSharedBackground();
  cocos2d::Director::getInstance()->replaceScene(campaign);
  stage.seconds(1.5f);
  // Set before the shop opens, so its status bar has a known amount to show and the sum after the
  // purchase can be worked out.
  stage.profile().setGold(250);

  stage.tapCentre(campaign->getShopButton());
  auto* shop = waitFor<ShopSceneMobile>();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->getBackToIngame());
  EXPECT_EQ(shop->getBackground(), background);
  stage.seconds(1.0f);
  EXPECT_EQ(shop->getStatusBar()->getGoldLabel()->getCurrentValue(), 250);
  if (captureFolder() != nullptr) {
    const std::string size = std::to_string(static_cast<int>(GetParam().width)) + "x" +
                             std::to_string(static_cast<int>(GetParam().height));
    EXPECT_TRUE(stage.ui().saveLastFrame(std::string(captureFolder()) + "/99-shop-menus-" + size + ".png"));
  }

  const std::string& pack = constants::PURCHASE_ID_GOLD_PACK_03;
  ShopItem* item = offerOf(shop, pack);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->getIsEnabled()) << "its column is on screen";
  // The answer has to be in place before the tap, because the tap starts the purchase that will
  // ask for it.
  stage.answerPurchasesWith("buy");
  stage.tapCentre(item);
  // The purchase is answered over later frames, so the test steps until it is no longer pending,
  // with a limit of 120. The result of the wait is not checked here; a purchase that never
  // finishes shows up in the gold checks.
  stage.ui().driver().runUntil(
      [] { return !PurchaseDelegate::sharedInstance()->isPurchasePending(constants::PURCHASE_ID_GOLD_PACK_03); }, 120);
  stage.step(2);
  // The pack must be credited exactly once, and both the stored profile and the visible label must
  // agree on the sum.
  const int gold = 250 + constants::PURCHASE_GOLD_PACK_03_VALUE;
  EXPECT_EQ(stage.profile().getGold(), gold);
  EXPECT_EQ(shop->getStatusBar()->getGoldLabel()->getCurrentValue(), gold);
  EXPECT_TRUE(item->getBuyButton()->isVisible());

  stage.tapCentre(shop->getBackButton());
  // The selection is looked up again because replaceScene releases the scene it replaces, so the
  // earlier campaign pointer must not be used after the shop has opened.
  auto* back = waitFor<LevelSelectionSceneSP>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->getSelectedFaction(), SELECTED_FACTION_SECOND);
  EXPECT_EQ(back->getSharedBackground(), background);
  stage.seconds(1.5f);
  // UI blocks are counted, so one that was taken on the way and not given back would leave more
  // than 0 here and keep the menu from reacting.
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, ShopFromTheMenusTest, ::testing::Values(FrameSize{480, 320}, FrameSize{960, 640}),
                         dftest::FrameSizeName());

// Starts a real match of a human against a computer side and taps through the match's own driver,
// where the menu test above uses the stage.
class ShopFromAMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts the game reads at start, so the shop reads as a player sees it.
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
    e2e::MatchOptions options;
    options.levelId = 90001;
    options.gameMode = dunefront::GAME_MODE_SINGLE_PLAYER;
    options.sides = {GameScene::Side::Human, GameScene::Side::Computer};
    // The watch is opened with the same options, before the match is built from them.
    ASSERT_TRUE(watch_.open("shop from a match", options));
    run_ = std::make_unique<e2e::MatchRun>(options);
    ASSERT_TRUE(run_->start());
    ASSERT_TRUE(qzutil::SpriteSheetParser::loadSpriteSheet("gfx/hud_Global", 0));
    // Taps mean nothing while the UI is blocked, so the fixture waits for the block to go, up to
    // its limit, and then lets one more second pass.
    driver()->runUntil([] { return !dunefront::Utility::isUIBlocked(); }, 600);
    seconds(1.0f);
  }
  void TearDown() override {
    // Ends the match while the texts are still set up. It also fixes the order: members are
    // destroyed in reverse, so without this watch_ would go before run_.
    run_.reset();
    qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
  }

  cocos2d::HeadlessDriver* driver() const { return run_->driver(); }
  // Adding 0.5 rounds to the nearest frame. A quotient of 35.99 gives 36 frames, where the bare
  // cast would give 35.
  void seconds(float s) { driver()->step(static_cast<int>(s / cocos2d::HeadlessDriver::DEFAULT_DT + 0.5f)); }
  // Taps the centre of the node. World coordinates count y from the bottom and the view from the
  // top, so y is flipped: at a height of 320, world y 300 becomes 20. The step at the end lets the
  // game handle the tap. A null node ends only this helper, and the calling test runs on with a
  // recorded failure.
  void tap(const cocos2d::Node* node) {
    ASSERT_NE(node, nullptr);
    const cocos2d::Vec2 world = node->convertToWorldSpace(
        cocos2d::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    const cocos2d::Vec2 at = driver()->viewToFrame(cocos2d::Vec2(world.x, height - world.y));
    driver()->tap(at.x, at.y);
    driver()->step();
  }

  std::unique_ptr<e2e::MatchRun> run_;
  e2e::WatchedCaptures watch_{"DF_SHOP_CAPTURE", "99-shop"};
};

TEST_F(ShopFromAMatchTest, TheGoldPanelLeadsIntoTheShopAndBackIntoTheSameTurn) {
  auto* battle = dynamic_cast<GameScene*>(running());
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->getTurnHandler(), nullptr);
  // The turn count and the hash of the map are taken before the first tap, as the values the match
  // must still have after the visit.
  const int turn = battle->getTurnHandler()->getTurnCount();
  const uint64_t state = e2e::matchStateHash(HexMap::currentMap);
  GlobalHud* hud = GameScene::getGlobalHud();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->getResourceBar(), nullptr);

  tap(hud->getResourceBar()->getGoldPanel());
  seconds(0.6f);
  Popup* popup = NotificationManager::sharedInstance()->getTopPopup();
  ASSERT_NE(popup, nullptr);
  auto* offer = dynamic_cast<ShopPopup*>(popup->getMainContentNode());
  ASSERT_NE(offer, nullptr);
  // The last button of the offer is the one that leads to the shop.
  tap(offer->getButtons().back());
  ShopSceneMobile* shop = nullptr;
  // The condition also stores the scene it finds. If the limit of 60 is reached, shop is still
  // null and the assertion below stops the test.
  driver()->runUntil([&shop] { return (shop = dynamic_cast<ShopSceneMobile*>(running())) != nullptr; }, 60);
  ASSERT_NE(shop, nullptr);
  // From a match this flag is true, and from the menus it is false; it tells the two ways into the
  // shop apart.
  EXPECT_TRUE(shop->getBackToIngame());
  EXPECT_EQ(shop->getGameMode(), dunefront::GAME_MODE_SINGLE_PLAYER);
  seconds(1.2f);
  EXPECT_FALSE(NotificationManager::sharedInstance()->isActive()) << "the offer closed behind the shop";
  EXPECT_TRUE(watch_.capture("match"));

  tap(shop->getBackButton());
  // Compares with the pointer from the start, so the very same scene has to come back. A match
  // rebuilt from a save would not pass, even with equal state.
  driver()->runUntil([battle] { return running() == battle; }, 90);
  ASSERT_EQ(running(), battle);
  seconds(0.5f);
  EXPECT_EQ(battle->getTurnHandler()->getTurnCount(), turn);
  // The turn count alone would miss a change within the turn, such as a moved unit, so the state
  // of the map is compared as well.
  EXPECT_EQ(e2e::matchStateHash(HexMap::currentMap), state);
  EXPECT_FALSE(run_->gameOver());
}

}  // namespace
