/*
 * Drives the App Store billing backend through the billing manager's entry functions and compares
 * what the game hears, written as short texts such as "success game.gold_pack_01 1". Most tests
 * create the backend from settings, step so that queued work is delivered, make a request, step
 * again and read results(), which hands over what came in since it was last read. The store's
 * payment queue shows which transactions are still open, and the app controller holds the
 * purchases that arrived before a backend existed. A purchase stays in either place until the game
 * consumes it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "StoreBackendFixture.h"
#include "qzinternal/Billing/BillingBackendAppStore.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "store/StoreCatalogue.h"
#include "store/StorePaymentQueue.h"
#include "store/StorePrice.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/StandInSettings.h"

namespace dftest {
namespace {

using Strings = std::vector<std::string>;
using dfplatform::StorePaymentQueue;

// One product under two names: the game asks and is answered with the first, while the store's
// transactions and the controller's cache carry the second. A test that mixes them up would look
// for a purchase nobody reports.
const char* const kGold = "game.gold_pack_01";
const char* const kGoldStore = "premium.gold_pack_01";

// Formats the expected price with the current locale, so the comparisons hold on a machine with
// any regional setting.
std::string price(double amount) { return dfplatform::formatStorePrice(amount, FrameworkWrapper_getCurrentLocale()); }

using BillingBackendAppStoreTest = StoreBackendTest;

TEST_F(BillingBackendAppStoreTest, IdsMapBothWaysAndUnmappedIdsStayTheSame) {
  qzbridge::BillingBackendAppStore store("M", settings({kGold, "game.gold_pack_06"}, {{kGold, kGoldStore}}));
  struct Case {
    const char* id;
    const char* store;
  };
  // The second id is configured without a mapping and the empty one is not configured at all; both
  // have to come back unchanged in either direction.
  for (const Case& c : {Case{kGold, kGoldStore}, Case{"game.gold_pack_06", "game.gold_pack_06"}, Case{"", ""}}) {
    EXPECT_EQ(store.getStoreItemIdentifier(c.id), c.store) << c.id;
    EXPECT_EQ(store.getGameItemIdentifier(c.store), c.id) << c.store;
  }
}

TEST_F(BillingBackendAppStoreTest, StoreErrorCodesMapToBillingErrors) {
  struct Case {
    int store;
    int reported;
  };
  // Store codes 1 to 5 each have their own entry. The others tried here, 0, 6 and -1, fall back to
  // 7, which is also what store code 3 gives.
  for (const Case& c : {Case{1, 4}, Case{2, 0}, Case{3, 7}, Case{4, 2}, Case{5, 3}, Case{0, 7}, Case{6, 7}, Case{-1, 7}}) {
    EXPECT_EQ(qzbridge::BillingBackendAppStore::mapErrorCodes(c.store), c.reported) << c.store;
  }
}

TEST_F(BillingBackendAppStoreTest, ProductRecordsUseTheGameIdsAndOnlyThePendingRequestCompletes) {
  // Three items are configured, but the store does not know "game.unsold". It yields no record,
  // only a log line, so two records and one completion are expected.
  createStore(settings({kGold, "game.gold_pack_02", "game.unsold"}, {{kGold, kGoldStore}}));
  BillingManager_requestItemInformation(kStoreModule);
  LogCapture log;
  step(4);
  Strings heard = results();
  // Has to be an assertion that stops the test, because the sort below reaches two elements into
  // the list.
  ASSERT_EQ(heard.size(), 3u);
  // The store lists products in an order of its own; the completion comes last.
  std::sort(heard.begin(), heard.begin() + 2);
  EXPECT_EQ(heard, (Strings{"record " + std::string(kGold) + " Pouch of Gold " + price(1.99),
                            "record game.gold_pack_02 Bag of Gold " + price(4.99), "complete"}));
  EXPECT_TRUE(log.contains("Invalid Product Identifier: game.unsold")) << "unknown ids are named whatever the setting";
  // Once the products are in, each request is answered at once.
  BillingManager_requestItemInformation(kStoreModule);
  BillingManager_requestItemInformation(kStoreModule);
  step(2);
  EXPECT_EQ(results(), (Strings{"complete", "complete"}));
}

TEST_F(BillingBackendAppStoreTest, AFailedProductRequestCompletesEmptyAndPurchasesFailAsUnavailable) {
  // Switched on before the backend is created, so no product request can succeed first and fill
  // the list that the purchase below must find empty.
  dfplatform::StandInSettings::setFails(dfplatform::StandInSettings::Service::Store, true);
  LogCapture log;
  createStore(settings({kGold}));
  BillingManager_requestItemInformation(kStoreModule);
  step(4);
  EXPECT_EQ(results(), Strings{"complete"});
  BillingManager_requestPurchase(kStoreModule, kGold);
  step(2);
  EXPECT_EQ(results(), Strings{"failure " + std::string(kGold) + " 3"});
}

TEST_F(BillingBackendAppStoreTest, WithoutItemsTheBackendLogsAndEveryPurchaseFails) {
  // Capturing starts before the backend is created, since the expected text is logged by its
  // constructor.
  LogCapture log;
  createStore(settings({}));
  EXPECT_TRUE(log.contains("BillingBackendAppStore(MyBilling): ctor()\n    ERROR initializing the plugin\n    No items "
                           "configured, use billingmanager.managed.item.<item-number> or "
                           "billingmanager.consumable.item.<item-number> to configure items"));
  step(4);
  BillingManager_requestPurchase(kStoreModule, kGold);
  step(2);
  EXPECT_EQ(results(), Strings{"failure " + std::string(kGold) + " 3"});
}

// What the player answers at the store, and what the game hears.
TEST_F(BillingBackendAppStoreTest, EachStoreAnswerReachesTheGameAndOnlyPurchasesStayOpen) {
  struct Case {
    const char* answer;
    Strings heard;
    size_t open;
  };
  const std::string gold = kGold;
  // A digit is a store error code, and the number in the failure text is what mapErrorCodes()
  // makes of it: "1" is heard as 4 and "5" as 3. Only "buy" leaves a transaction open, while
  // "defer" is neither heard nor left open.
  const Case cases[] = {
      {"buy", {"success " + gold + " 1"}, 1}, {"cancel", {"failure " + gold + " 0"}, 0},
      {"defer", {}, 0},                       {"1", {"failure " + gold + " 4"}, 0},
      {"2", {"failure " + gold + " 0"}, 0},   {"3", {"failure " + gold + " 7"}, 0},
      {"4", {"failure " + gold + " 2"}, 0},   {"5", {"failure " + gold + " 3"}, 0},
      {"0", {"failure " + gold + " 7"}, 0},
  };
  createStore(settings({kGold}, {{kGold, kGoldStore}}));
  step(4);
  // Drops whatever the start-up delivered, so that the first case compares its own answer alone.
  results();
  for (const Case& c : cases) {
    answerPurchasesWith(c.answer);
    BillingManager_requestPurchase(kStoreModule, kGold);
    step(4);
    EXPECT_EQ(results(), c.heard) << c.answer;
    EXPECT_EQ(StorePaymentQueue::shared().openTransactions().size(), c.open) << c.answer;
    // Consuming closes the transaction that "buy" left open, without which the next case would
    // count it too. After the other answers there is nothing to close, and the queue has to stay
    // empty.
    BillingManager_consumePurchase(kStoreModule, kGold);
    step(2);
    EXPECT_TRUE(StorePaymentQueue::shared().openTransactions().empty()) << c.answer;
  }
}

TEST_F(BillingBackendAppStoreTest, TwoPurchasesOfOneProductAreHeldApartAndConsumedOldestFirst) {
  createStore(settings({kGold}, {{kGold, kGoldStore}}));
  step(4);
  BillingManager_requestPurchase(kStoreModule, kGold);
  BillingManager_requestPurchase(kStoreModule, kGold);
  step(4);
  const auto open = StorePaymentQueue::shared().openTransactions();
  ASSERT_EQ(open.size(), 2u);
  BillingManager_consumePurchase(kStoreModule, kGold);
  step(2);
  ASSERT_EQ(StorePaymentQueue::shared().openTransactions().size(), 1u);
  // What remains is the second of the two transactions, which proves that the first consume
  // finished the older one.
  EXPECT_EQ(StorePaymentQueue::shared().openTransactions()[0].transactionId, open[1].transactionId);
  // One purchase is left for two consumes; the surplus one has to pass without effect.
  BillingManager_consumePurchase(kStoreModule, kGold);
  BillingManager_consumePurchase(kStoreModule, kGold);
  step(2);
  EXPECT_TRUE(StorePaymentQueue::shared().openTransactions().empty());
}

TEST_F(BillingBackendAppStoreTest, ABackendReplacedWithoutDisposeHearsNothingMore) {
  createStore(settings({kGold}));
  step(4);
  // Creating the module again drops the first backend without its dispose.
  createStore(settings({kGold}));
  step(4);
  results();
  BillingManager_requestPurchase(kStoreModule, kGold);
  step(4);
  // Exactly one line: if the first backend still listened to the store, the same purchase would be
  // heard twice.
  EXPECT_EQ(results(), Strings{"success " + std::string(kGold) + " 1"});
}

TEST_F(BillingBackendAppStoreTest, EarlyPurchasesAreReportedOnceInArrivalOrderBeforeTheProducts) {
  launchController();
  using dfplatform::PaymentTransaction;
  // Handed to the controller while no backend exists. The same product comes twice, with another
  // between, so both a lost duplicate and a changed order would show.
  controller->paymentQueueUpdatedTransactions({{PaymentTransaction::kPurchased, kGoldStore, {}},
                                               {PaymentTransaction::kPurchased, "game.gold_pack_02", {}},
                                               {PaymentTransaction::kPurchased, kGoldStore, {}}});
  createStore(settings({kGold, "game.gold_pack_02"}, {{kGold, kGoldStore}}));
  BillingManager_requestItemInformation(kStoreModule);
  step(4);
  const Strings heard = results();
  ASSERT_GE(heard.size(), 3u);
  // Only the first three lines are compared one by one, because the product records behind them
  // come in the store's own order.
  EXPECT_EQ(Strings(heard.begin(), heard.begin() + 3),
            (Strings{"success " + std::string(kGold) + " 1", "success game.gold_pack_02 1",
                     "success " + std::string(kGold) + " 1"}));
  EXPECT_EQ(heard.back(), "complete");
  EXPECT_FALSE(controller->isPaymentObserver());
  // Until the game consumes an early purchase, that is until its grant is saved, it stays cached.
  EXPECT_EQ(controller->getCachedPayments(), (Strings{kGoldStore, "game.gold_pack_02", kGoldStore}));
  // One consume takes one cached payment, the oldest of that product. The second purchase of the
  // same pack stays cached until it is consumed itself.
  BillingManager_consumePurchase(kStoreModule, kGold);
  step(2);
  EXPECT_EQ(controller->getCachedPayments(), (Strings{"game.gold_pack_02", kGoldStore}));
  EXPECT_TRUE(results().empty());
}

// A stop after the report and before the grant is saved: the restart reports each purchase
// still cached, once, and a consumed one never again.
TEST_F(BillingBackendAppStoreTest, AnEarlyPurchaseNotYetGrantedIsReportedAgainAfterARestartOnce) {
  launchController();
  using dfplatform::PaymentTransaction;
  controller->paymentQueueUpdatedTransactions(
      {{PaymentTransaction::kPurchased, kGoldStore, {}}, {PaymentTransaction::kPurchased, "game.gold_pack_02", {}}});
  createStore(settings({kGold, "game.gold_pack_02"}, {{kGold, kGoldStore}}));
  step(4);
  results();
  BillingManager_consumePurchase(kStoreModule, "game.gold_pack_02");
  step(2);
  // The program stops here: the gold pack's grant was never saved.
  disposeStore();
  // A new controller after this one plays the restart, so the purchase can be reported again only
  // if the cache outlives the controller object.
  controller.reset();
  step(2);
  launchController();
  createStore(settings({kGold, "game.gold_pack_02"}, {{kGold, kGoldStore}}));
  step(4);
  Strings heard = results();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(Strings(heard.begin(), heard.begin() + 1), Strings{"success " + std::string(kGold) + " 1"});
  // The lines after the first may be anything except the purchase consumed before the stop.
  for (const std::string& line : heard) EXPECT_NE(line, "success game.gold_pack_02 1") << "consumed before the stop";
  BillingManager_consumePurchase(kStoreModule, kGold);
  step(2);
  EXPECT_TRUE(controller->getCachedPayments().empty());
}

TEST_F(BillingBackendAppStoreTest, RestoreReportsEachOwnedProductAndNothingAtTheEnd) {
  dfplatform::StoreCatalogue::setProducts({{"game.campaign", "Campaign", "", 2.99, false},
                                           {"game.map", "Map", "", 0.99, false},
                                           {".gold_pack_01", "Gold", "", 1.99, true}});
  createStore(settings({"game.campaign", "game.map", kGold}));
  step(4);
  // Buying and consuming all items first, and dropping those results after the loop, leaves only
  // the restore's own reports to compare.
  for (const char* item : {"game.campaign", "game.map", kGold}) {
    BillingManager_requestPurchase(kStoreModule, item);
    step(4);
    BillingManager_consumePurchase(kStoreModule, item);
    step(2);
  }
  results();
  BillingManager_requestRestoreTransactions(kStoreModule);
  step(6);
  EXPECT_EQ(results(), (Strings{"restored game.campaign 1", "restored game.map 1"}))
      << "consumables are not restored, and the end of the restore is not reported";
}

}  // namespace
}  // namespace dftest
