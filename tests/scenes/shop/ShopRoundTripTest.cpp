// A purchase from the shop, end to end: the tapped pack goes through the purchase delegate and
// the billing manager to the store stand-in, whose answer comes back a frame or more later and
// reaches the offer and the gold plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Label.h"
#include "2d/Node.h"
#include "ShopStage.h"
#include "base/Director.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "platforms/mobile/scenes/ShopSceneMobile.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "store/StoreCatalogue.h"
#include "store/StorePaymentQueue.h"
#include "store/StoreQuestion.h"
#include "ui/NotificationManager.h"
#include "ui/popups/Popup.h"
#include "ui/popups/StoreQuestionPopup.h"
#include "ui/MenuStatusBarTop.h"
#include "ui/NumberLabel.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "ui/shop/ShopScrollLayer.h"
#include "util/PurchaseDelegate.h"

namespace {

namespace constants = qzutil::FrameworkConstants;
using shoptest::dotCount;
using shoptest::ShopStage;
using Strings = std::vector<std::string>;

// The stage sits behind a pointer rather than as a member by value, so that a test can destroy it
// and build another halfway through, as the case with the reduced catalogue does.
class ShopRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { stage = std::make_unique<ShopStage>(480.0f, 320.0f, ShopStage::Store::StandIn); }
  void TearDown() override { stage.reset(); }

  // Gives null when the created scene is not the mobile shop, so callers assert on the result
  // first. The 1.2 seconds outlast the entry of the scene, whose pager takes no touches until
  // about 0.9 seconds; a tap on an offer has to wait for that.
  ShopSceneMobile* openShop() {
    auto* shop = dynamic_cast<ShopSceneMobile*>(ShopScene::create(dunefront::GAME_MODE_PASS_AND_PLAY, false));
    if (shop == nullptr) return nullptr;
    cocos2d::Director::getInstance()->replaceScene(shop);
    stage->seconds(1.2f);
    return shop;
  }
  // Until the delegate no longer waits for the store, at most two seconds.
  void awaitStore(const std::string& identifier) {
    // The condition also holds when no purchase was ever started, so this belongs after the tap.
    // Running out of frames is not reported here; it shows up in the expectations that follow.
    stage->ui().driver().runUntil(
        [&identifier] { return !PurchaseDelegate::sharedInstance()->isPurchasePending(identifier); }, 120);
    stage->step(2);
  }

  std::unique_ptr<ShopStage> stage;
};

TEST_F(ShopRoundTripTest, ABoughtPackIsGrantedShownAndFinishedAtTheStore) {
  ShopSceneMobile* shop = openShop();
  ASSERT_NE(shop, nullptr);
  const std::string& pack = constants::PURCHASE_ID_GOLD_PACK_01;
  ShopItem* item = shoptest::offerOf(shop, pack);
  ASSERT_NE(item, nullptr);
  // T_SHOP_GETIT is what the label shows while a product has no store price, so any other text
  // means that the price has arrived.
  EXPECT_NE(item->getPriceLabel()->getString(), qzutil::Language::getString("T_SHOP_GETIT"))
      << "the store's price, asked for at start";
  stage->profile().setGold(100);
  stage->answerPurchasesWith("buy");
  // Drops what opening the shop and setting the gold may have recorded, because the list is later
  // compared as a whole.
  stage->events().clear();

  stage->tapCentre(item);
  // Three dots stand on the offer while the store is being waited for, and none once it has
  // answered.
  EXPECT_EQ(dotCount(item), 3);
  EXPECT_TRUE(stage->events().empty()) << "the store answers later, never inside the tap";
  awaitStore(pack);

  const int gold = 100 + constants::PURCHASE_GOLD_PACK_01_VALUE;
  EXPECT_EQ(stage->profile().getGold(), gold);
  // Both numbers after the 101 are the new total, not the amount added: starting from 100 gold,
  // each is 100 plus the value of the pack. The comparison below also fixes the order, with this
  // event first.
  const std::string changed = "101 " + std::to_string(gold) + " " + std::to_string(gold);
  EXPECT_EQ(stage->events(), (Strings{changed, "116 0 0"}));
  EXPECT_EQ(shop->getStatusBar()->getGoldLabel()->getCurrentValue(), gold);
  EXPECT_EQ(dotCount(item), 0);
  EXPECT_TRUE(item->getBuyButton()->isVisible());
  EXPECT_TRUE(dfplatform::StorePaymentQueue::shared().openTransactions().empty()) << "consumed, so finished";
  EXPECT_EQ(stage->analytics().purchases, Strings{"LevelSelection Gold_Pack_01"});
}

TEST_F(ShopRoundTripTest, ACancelledOrRefusedPurchaseGivesTheButtonBackAndNoGold) {
  struct Case {
    const char* what;
    std::string answer;
    bool withInformation;
  };
  // The last case keeps the answer "buy", so its failure can come only from the product missing in
  // the catalogue, not from the answer.
  const Case cases[] = {{"the player cancels", "cancel", true},
                        {"the store refuses a payment", "2", true},
                        {"the store does not know the product", "buy", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.withInformation) {
      // A store that sells everything but the medium pack, asked again for its products.
      std::vector<dfplatform::StoreCatalogue::Product> products = {
          {".gold_pack_01", "Pouch", "", 0.99}, {".gold_pack_03", "Chest", "", 4.99}};
      // The old stage has to go first. Assigning the new one directly would build it while the old
      // one still lived, and the prices are asked for at start, so the product list must be in
      // place before the new stage exists.
      stage.reset();
      dfplatform::StoreCatalogue::setProducts(products);
      stage = std::make_unique<ShopStage>(480.0f, 320.0f, ShopStage::Store::StandIn);
    }
    // Set before the shop opens, so that the plate can start from 500 as well.
    stage->profile().setGold(500);
    ShopSceneMobile* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const std::string& pack = constants::PURCHASE_ID_GOLD_PACK_02;
    ShopItem* item = shoptest::offerOf(shop, pack);
    ASSERT_NE(item, nullptr);
    if (!c.withInformation) {
      // Without product information the offer falls back to the general text, yet it can still be
      // tapped, as the dots below show.
      EXPECT_EQ(item->getPriceLabel()->getString(), qzutil::Language::getString("T_SHOP_GETIT"));
    }
    stage->answerPurchasesWith(c.answer);
    stage->tapCentre(item);
    ASSERT_EQ(dotCount(item), 3) << "it still buys";
    awaitStore(pack);
    EXPECT_EQ(stage->profile().getGold(), 500);
    EXPECT_EQ(dotCount(item), 0);
    EXPECT_TRUE(item->getBuyButton()->isVisible());
    EXPECT_EQ(shop->getStatusBar()->getGoldLabel()->getCurrentValue(), 500);
  }
}

// As in a window: the store's question is the game's own popup, only its confirm button buys,
// and a question that cannot be shown cancels the payment instead of making it.
TEST_F(ShopRoundTripTest, TheStoresQuestionIsTheGamesPopupAndOnlyItsConfirmBuys) {
  ShopSceneMobile* shop = openShop();
  ASSERT_NE(shop, nullptr);
  const std::string& pack = constants::PURCHASE_ID_GOLD_PACK_01;
  ShopItem* item = shoptest::offerOf(shop, pack);
  ASSERT_NE(item, nullptr);
  stage->profile().setGold(300);
  stage->answerPurchasesWith("ask");
  // Each call lets 0.8 seconds pass so that the popup can appear, then takes the topmost one. The
  // result is null if nothing came up.
  const auto question = [this] {
    stage->seconds(0.8f);
    return dynamic_cast<Popup*>(NotificationManager::sharedInstance()->getTopPopup());
  };
  const int bought = 300 + constants::PURCHASE_GOLD_PACK_01_VALUE;
  struct Case {
    const char* what;
    bool confirm;
    int gold;
  };
  // The order matters: cancelling leaves the 300 gold that the check before the next answer
  // expects, while confirming raises it for good.
  for (const Case& c : {Case{"cancelled", false, 300}, Case{"confirmed", true, bought}}) {
    SCOPED_TRACE(c.what);
    stage->tapCentre(item);
    Popup* popup = question();
    ASSERT_NE(popup, nullptr) << "no question in the game's window";
    auto* text = dynamic_cast<cocos2d::Label*>(popup->getMainContentNode());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->getString().find("Buy "), std::string::npos) << text->getString();
    EXPECT_EQ(stage->profile().getGold(), 300) << "gold before the answer";
    ASSERT_FALSE(popup->getLeftButtons().empty());
    ASSERT_FALSE(popup->getRightButtons().empty());
    // The confirm button is on the left side of the popup and the cancel button on the right.
    stage->tapCentre(c.confirm ? popup->getLeftButtons().front() : popup->getRightButtons().front());
    awaitStore(pack);
    // Time for the popup to close. One left open would also be taken for the next case's question.
    stage->seconds(1.0f);
    EXPECT_EQ(stage->profile().getGold(), c.gold);
    EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), nullptr) << "the question stayed";
  }

  dfplatform::StoreQuestion::setPresenter(nullptr);
  stage->tapCentre(item);
  awaitStore(pack);
  // The presenter is set through a static call and not through the stage, so it is put back at
  // once, before the checks.
  StoreQuestionPopup::install();
  // The total is still the one from the confirmed purchase; a second grant would add the pack's
  // value again.
  EXPECT_EQ(stage->profile().getGold(), bought) << "a payment nobody was asked about went through";
  EXPECT_EQ(NotificationManager::sharedInstance()->getTopPopup(), nullptr);
  EXPECT_TRUE(item->getBuyButton()->isVisible());
}

}  // namespace
