// The shop's offers: what a tap on each kind of offer sets going, the waiting dots and the
// button as the purchase runs, the price text on the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Label.h"
#include "ShopStage.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/gamedata/ShopData.h"
#include "platforms/mobile/ui/shop/ShopItem.h"
#include "qzinternal/BillingCallbacks.h"
#include "qzutil/FrameworkConstants.h"
#include "qzutil/Language.h"
#include "ui/PauseOverlay.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "util/PurchaseDelegate.h"
#include "wrapper/UrlOpener.h"

namespace {

namespace constants = qzutil::FrameworkConstants;
using Strings = std::vector<std::string>;
using shoptest::dotCount;
using shoptest::ShopStage;

// GoogleTest builds a new object of this class for each test, so every test gets a fresh ShopStage
// with its own profile, billing and records, torn down again when the test ends.
class ShopItemTest : public ::testing::Test {
 protected:
  // An offer on the stage, made while nothing is pending, as the battle's popup makes it.
  ShopItem* place(const ShopItemData& data, const cocos2d::Vec2& at = {240.0f, 160.0f}) {
    // A failed create is passed on as null, which is why the tests assert on the result before
    // they tap it.
    ShopItem* item = ShopItem::create(data, nullptr);
    if (item == nullptr) return nullptr;
    // With the anchor in the middle, the position given names the offer's centre, so two offers
    // placed at x 130 and x 350 stand 220 points apart.
    item->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    item->setPosition(at);
    stage.ui().scene()->addChild(item);
    stage.step();
    return item;
  }
  // Picks the recorded bridge calls that begin with BillingManager_request, which takes in
  // purchase and restore requests alike. The table test can therefore compare one list for every
  // kind of offer.
  Strings billingCalls() const {
    Strings found;
    for (const std::string& line : const_cast<ShopStage&>(stage).bridge().lines("BillingManager_request")) {
      found.push_back(line);
    }
    return found;
  }

  ShopStage stage;
};

// Each case sets the profile and the tutorial setting, places an offer, taps it once and compares
// everything the tap may have touched. Fields that a case expects empty or false matter as much as
// the others: they show that one flow doesn't start part of another.
TEST_F(ShopItemTest, EachKindOfOfferStartsItsOwnFlow) {
  const ShopItemData pack = ShopData::ITEMS[1];
  const ShopItemData like = ShopData::ITEMS[0];
  const ShopItemData freeGold{ShopData::kFreeGoldItem, "T_SHOP_SMALL_PACKAGE", "IconBuyGoldSmall", true};
  const ShopItemData restore{ShopData::kRestoreItem, "T_SHOP_SMALL_PACKAGE", "IconBuyGoldSmall", false};
  const std::string likePage = constants::FRAMEWORK_LIKE_PAGE_URL;
  struct Case {
    const char* what;
    ShopItemData data;
    bool likeReceived;
    bool tutorial;
    Strings billing;
    int gold;
    // One string for each event heard, as PurchaseEvents writes it: the event's number, then its
    // two arguments. "101 1000 1000" is event 101 with 1000 in both.
    Strings events;
    // Event and parameter joined by a space, limited to the events that PurchaseLog keeps.
    Strings analytics;
    Strings links;
    bool pending;
    bool ignoreFlag;
    bool soundPaused;
    bool buttonAfter;
    int dots;
  };
  // The pack's gold stays 0 because the store hasn't answered yet, while the like pays its 1000
  // within the tap. Both hide the button, but only the pack shows dots, since it alone is pending.
  const Case cases[] = {
      {"a gold pack asks the store and waits", pack, false, false,
       Strings{"BillingManager_requestPurchase MyBilling " + pack.identifier}, 0, {}, {"Ingame Gold_Pack_01"}, {},
       true, true, false, false, 3},
      {"the like pays once and says so", like, false, false, {}, 1000, {"101 1000 1000", "116 0 0"},
       {"Ingame Facebook_Like"}, {likePage}, false, true, false, false, 0},
      {"a paid like only opens the page", like, true, false, {}, 0, {}, {}, {likePage}, false, true, false, true, 0},
      {"the tutorial pays the like in silence", like, false, true, {}, 1000, {}, {"Ingame Facebook_Like"},
       {likePage}, false, true, false, true, 0},
      {"free gold opens the offer wall", freeGold, false, false, {}, 0, {}, {"Ingame Gold_Free"}, {}, false, true,
       true, true, 0},
      {"restore asks the store and nothing else", restore, false, false,
       {"BillingManager_requestRestoreTransactions MyBilling"}, 0, {}, {}, {}, false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage.profile().setGold(0);
    if (c.likeReceived) stage.profile().setReceivedFacebookLikeReward();
    dunefront::Utility::getApplicationContext()->setInt("game.tutorial", c.tutorial ? 1 : 0);
    ShopItem* item = place(c.data);
    ASSERT_NE(item, nullptr);
    // The records are emptied after the gold is set and the offer is placed, so whatever that
    // preparation caused is gone and the comparisons below see the tap alone.
    stage.bridge().clearCalls();
    stage.events().clear();
    stage.analytics().purchases.clear();
    dfplatform::UrlOpener::clearRecorded();

    stage.tapCentre(item);
    EXPECT_EQ(billingCalls(), c.billing);
    EXPECT_EQ(stage.profile().getGold(), c.gold);
    EXPECT_EQ(stage.events(), c.events);
    EXPECT_EQ(stage.analytics().purchases, c.analytics);
    EXPECT_EQ(dfplatform::UrlOpener::recorded(), c.links);
    EXPECT_EQ(PurchaseDelegate::sharedInstance()->isPurchasePending(c.data.identifier), c.pending);
    EXPECT_EQ(PauseOverlay::getIgnoreFlag(), c.ignoreFlag);
    EXPECT_EQ(dunefront::Utility::isSoundPaused(), c.soundPaused);
    EXPECT_EQ(item->getBuyButton()->isVisible(), c.buttonAfter);
    EXPECT_EQ(dotCount(item), c.dots);

    // Between cases: nothing left pending, nothing paused, the like offered again.
    if (c.pending) stage.report(qzinternal::kBillingPurchaseFailure, c.data.identifier, "0");
    // The next case places its offer at the same default spot, so this one has to go or it would
    // lie under the same tap.
    item->removeFromParent();
    // Assigning a new profile to the existing instance clears the gold and the like's paid flag
    // together. Otherwise the tutorial case would meet the flag that the paid like case set.
    stage.profile() = dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    // The free gold case ends with the sound paused, and the restore case after it expects it
    // running.
    dunefront::Utility::resetSoundPauseCount();
    // The restore case expects this flag to be false, but the free gold case before it leaves it
    // set.
    PauseOverlay::setIgnoreFlag(false);
  }
}

// A paid like with a visible button still opens its page, as the table test shows. Here the
// payment itself has hidden the button, so the second tap must neither pay nor open anything.
TEST_F(ShopItemTest, TheLikeOffersNothingMoreOnceItHasPaid) {
  ShopItem* like = place(ShopData::ITEMS[0]);
  ASSERT_NE(like, nullptr);
  stage.tapCentre(like);
  ASSERT_EQ(stage.profile().getGold(), 1000);
  EXPECT_FALSE(like->getBuyButton()->isVisible()) << "its own finished event hides the button";
  stage.tapCentre(like);
  EXPECT_EQ(stage.profile().getGold(), 1000) << "a hidden button takes no tap";
  // The stage clears this record when it is built, so one entry is the first tap's page and a
  // second would mean the hidden button had reacted.
  EXPECT_EQ(dfplatform::UrlOpener::recorded().size(), 1u);
}

// Two purchases wait at once, and the store answers them one at a time with different results. An
// offer has to check its own identifier when a purchase finishes, or the first answer would clear
// both.
TEST_F(ShopItemTest, AFinishedPurchaseClearsOnlyTheOffersNoLongerWaiting) {
  ShopItem* small = place(ShopData::ITEMS[1], {130.0f, 160.0f});
  ShopItem* medium = place(ShopData::ITEMS[2], {350.0f, 160.0f});
  ASSERT_NE(small, nullptr);
  ASSERT_NE(medium, nullptr);
  stage.tapCentre(small);
  stage.tapCentre(medium);
  ASSERT_EQ(dotCount(small), 3);
  ASSERT_EQ(dotCount(medium), 3);

  stage.report(qzinternal::kBillingPurchaseSuccess, small->getItemIdentifier());
  EXPECT_EQ(dotCount(small), 0);
  EXPECT_TRUE(small->getBuyButton()->isVisible());
  EXPECT_EQ(dotCount(medium), 3) << "still waiting for the store";
  EXPECT_FALSE(medium->getBuyButton()->isVisible());

  stage.report(qzinternal::kBillingPurchaseFailure, medium->getItemIdentifier(), "0");
  EXPECT_EQ(dotCount(medium), 0);
  EXPECT_TRUE(medium->getBuyButton()->isVisible());
  // Equality with a single pack's value shows that the success was credited once and that the
  // failed purchase paid nothing.
  EXPECT_EQ(stage.profile().getGold(), constants::PURCHASE_GOLD_PACK_01_VALUE);
}

TEST_F(ShopItemTest, AnOfferPendingWhenShownWaitsWithoutButtonAndShowsDotsOnlyFullyFadedIn) {
  // The request goes straight to the delegate before the offer exists, so the offer finds its
  // purchase already pending when it is created.
  PurchaseDelegate::sharedInstance()->requestPurchase(ShopData::ITEMS[3].identifier);
  ShopItem* item = place(ShopData::ITEMS[3]);
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->getBuyButton()->isVisible());
  EXPECT_EQ(dotCount(item), 0);
  // Drops what the direct request sent, so the empty list below speaks for the tap only.
  stage.bridge().clearCalls();
  stage.tapCentre(item);
  EXPECT_EQ(stage.bridge().lines("BillingManager_requestPurchase"), Strings{}) << "no button, no second purchase";

  // The opacity goes up through 0, 128 and 255 and then down to 200, so the dots are checked on
  // both sides of full opacity.
  item->setOpacity(0);
  item->setOpacity(128);
  EXPECT_EQ(dotCount(item), 0);
  item->setOpacity(255);
  EXPECT_EQ(dotCount(item), 3);
  item->setOpacity(200);
  EXPECT_EQ(dotCount(item), 0) << "a fading offer shows no dots";
  EXPECT_FALSE(item->getBuyButton()->isVisible());
  EXPECT_EQ(item->getOpacity(), 200);
  // The hidden button follows the offer's opacity too, so it matches the rest of the offer if it
  // is shown again in the middle of a fade.
  EXPECT_EQ(item->getBuyButton()->getOpacity(), 200);
}

TEST_F(ShopItemTest, ATapBesideTheButtonBuysAllTheSame) {
  ShopItem* item = place(ShopData::ITEMS[4]);
  ASSERT_NE(item, nullptr);
  // Cocos2d measures y upwards from the bottom edge, so 0.85 of the height lies near the top.
  const cocos2d::Size size = item->getContentSize();
  // The title, well above the button.
  stage.ui().tap(item, {0.5f * size.width, 0.85f * size.height});
  EXPECT_EQ(stage.bridge().lines("BillingManager_requestPurchase"),
            Strings{"BillingManager_requestPurchase MyBilling " + ShopData::ITEMS[4].identifier});
}

// Prices are announced before the offers are created, because the label is read straight after
// create and no frame runs in between.
TEST_F(ShopItemTest, ThePriceIsTheStoresOrTheFallbackSqueezedIntoTheButton) {
  stage.announcePrice(ShopData::ITEMS[1].identifier, "1,09 EUR");
  stage.announcePrice(ShopData::ITEMS[2].identifier, "999.999.999,99 Dinar der Wüste");
  struct Case {
    const char* what;
    ShopItemData data;
    std::string text;
    bool squeezed;
  };
  const Case cases[] = {
      {"a short price", ShopData::ITEMS[1], "1,09 EUR", false},
      {"a long price", ShopData::ITEMS[2], "999.999.999,99 Dinar der Wüste", true},
      {"no information yet", ShopData::ITEMS[3], qzutil::Language::getString("T_SHOP_GETIT"), false},
      {"the like", ShopData::ITEMS[0], qzutil::Language::getString("T_FACEBOOK_LIKE_SHORT"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopItem* item = ShopItem::create(c.data, nullptr);
    ASSERT_NE(item, nullptr);
    cocos2d::Label* price = item->getPriceLabel();
    EXPECT_EQ(price->getString(), c.text);
    // The text may fill four fifths of the button. With a button 100 wide that leaves 80, so a
    // label 160 wide would need a scale of 0.5.
    const float room = 0.8f * item->getBuyButton()->getContentSize().width;
    if (c.squeezed) {
      EXPECT_LT(price->getScale(), 1.0f);
      // The content size leaves out the node's own scale, so the width on the button is the
      // product of the two.
      EXPECT_NEAR(price->getContentSize().width * price->getScale(), room, 0.01f);
    } else {
      EXPECT_FLOAT_EQ(price->getScale(), 1.0f);
      // A scale of 1 proves little by itself; the text must also fit at that scale.
      EXPECT_LE(price->getContentSize().width, room);
    }
  }
}

}  // namespace
