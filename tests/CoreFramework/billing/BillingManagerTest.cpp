/*
 * Checks how the billing manager passes requests down to its modules and reports back up to its
 * delegates. Requests show up as lines recorded by the bridge, while reports are sent in by the
 * fixture and read from a listener after a frame step. Purchases, item information and restores
 * depend on one availability state that the reports set. The manager is a shared instance holding
 * plain pointers to its delegates, so tests that loop over cases, or register a listener of their
 * own, have to mind when it is purged.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "BillingFixture.h"
#include "LogCapture.h"

namespace dftest {
namespace {

using qzutil::BillingManager;

// "Nowhere" is the module name that no test here declares; the log line must match in full.
constexpr const char* kNotFound = "Error: Module Nowhere not found in module list";

class BillingManagerTest : public BillingTest {};

TEST_F(BillingManagerTest, TheThreeStoreRequestsWaitForAnAvailabilityReportThatSaysYes) {
  struct Case {
    const char* name;
    std::vector<std::string> report;  // empty: no report at all
    bool reachesTheStore;
  };
  // The argument counts as yes when the whole text is a number other than zero: "2" opens the
  // gate, while "x" and "1 " with its trailing space do not.
  const Case cases[] = {
      {"no report", {}, false}, {"\"0\"", {"0"}, false}, {"\"1\"", {"1"}, true},
      {"\"2\"", {"2"}, true},   {"\"x\"", {"x"}, false}, {"\"1 \"", {"1 "}, false},
  };
  for (const Case& c : cases) {
    // Passing false leaves out the fixture's own availability report, so the row alone decides the
    // state.
    BillingManager* manager = startStore(false);
    if (!c.report.empty()) report(qzinternal::kBillingInAppPurchaseAvailable, "Store", c.report);
    // Drops what was recorded while starting, so that the comparison below sees the three requests
    // alone.
    bridge.clearCalls();
    manager->requestPurchase("pack1", "");
    manager->requestItemInformation("Store");
    manager->requestRestoreTransactions("");
    const std::vector<std::string> expected =
        c.reachesTheStore ? std::vector<std::string>{"BillingManager_requestPurchase Store pack1",
                                                     "BillingManager_requestItemInformation Store",
                                                     "BillingManager_requestRestoreTransactions Store"}
                          : std::vector<std::string>{};
    EXPECT_EQ(bridge.lines(), expected) << c.name;
    EXPECT_EQ(manager->isInAppPurchaseAvailable(), c.reachesTheStore) << c.name;
    // Without the purge, a yes from one row would still hold in the next.
    BillingManager::purgeInstance();
  }
}

TEST_F(BillingManagerTest, TheLatestAvailabilityReportOfAnyModuleDecides) {
  // Availability is one state for the whole manager, not one per module. Store says yes, then
  // Other says no, and a purchase addressed to Store is blocked as well.
  BillingManager* manager = start({{"Store", kPlatformType, {}}, {"Other", kPlatformType, {}}});
  report(qzinternal::kBillingInAppPurchaseAvailable, "Store", {"1"});
  report(qzinternal::kBillingInAppPurchaseAvailable, "Other", {"0"});
  manager->requestPurchase("pack1", "Store");
  EXPECT_TRUE(bridge.lines("BillingManager_requestPurchase").empty());
  EXPECT_EQ(listener.heard(), (std::vector<std::string>{"available Store 1", "available Other 0"}));
}

TEST_F(BillingManagerTest, BeforeInitEveryRequestIsDroppedSilently) {
  // Declares the module without calling init(), which the fixture's start() would do.
  declare<BillingManager>({{"Store", kPlatformType, {{"billingmanager.consumable.item.0", "pack1"}}}});
  BillingManager* manager = BillingManager::sharedInstance();
  manager->addDelegate(&listener, "");
  LogCapture log;
  manager->requestInAppPurchaseAvailable("");
  // Even an undeclared module causes no log line here, although the same request after init() logs
  // an error.
  manager->requestInAppPurchaseAvailable("Nowhere");
  manager->requestItemInformation("");
  manager->requestRestoreTransactions("");
  manager->requestPurchase("pack1", "");
  EXPECT_FALSE(manager->isItemEnabled("pack1", ""));
  EXPECT_FALSE(manager->isItemConsumable("pack1", ""));
  EXPECT_TRUE(manager->getAvailableItems("").empty());
  // Two frames pass so that an answer merely delayed would still be caught.
  step(2);
  EXPECT_TRUE(bridge.calls().empty());
  EXPECT_TRUE(listener.heard().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(BillingManagerTest, AvailabilityForAnUndeclaredModuleIsNoAFrameLater) {
  // Starts with availability reported as yes, so that the later change to no can be seen.
  BillingManager* manager = startStore();
  LogCapture log;
  manager->requestInAppPurchaseAvailable("Nowhere");
  EXPECT_EQ(log.lines(), std::vector<std::string>{kNotFound});
  EXPECT_TRUE(listener.heard().empty()) << "answered before the frame";
  // The state changes with the delivery of the answer, not with the request, so it is still yes at
  // this point.
  EXPECT_TRUE(manager->isInAppPurchaseAvailable());
  step();
  EXPECT_EQ(listener.heard(), std::vector<std::string>{"available Nowhere 0"});
  // The no for an unknown module acts like a report from a real one and closes the gate for Store
  // too.
  EXPECT_FALSE(manager->isInAppPurchaseAvailable());
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(BillingManagerTest, AvailabilityReachesTheModule) {
  BillingManager* manager = startStore(false);
  manager->requestInAppPurchaseAvailable("");
  // The empty module id resolves to the one declared module. The manager makes up no answer for
  // it: delegates hear nothing until the store reports.
  EXPECT_EQ(bridge.lines(), std::vector<std::string>{"BillingManager_requestInAppPurchaseAvailable Store"});
  step(2);
  EXPECT_TRUE(listener.heard().empty());
}

TEST_F(BillingManagerTest, TheDummySaysNoOnceAFrameLaterAndNothingElseEver) {
  // The settings list an item on purpose: the dummy must ignore it, as the empty item list below
  // shows.
  BillingManager* manager =
      start({{"MyBilling", "dummy", {{"billingmanager.consumable.item.0", "pack1"}}}});
  EXPECT_EQ(manager->getModuleType(""), "dummy");
  manager->requestInAppPurchaseAvailable("");
  EXPECT_TRUE(listener.heard().empty());
  step();
  EXPECT_EQ(listener.heard(), std::vector<std::string>{"available MyBilling 0"});
  manager->requestPurchase("pack1", "");
  manager->requestItemInformation("");
  manager->requestRestoreTransactions("");
  // Several frames go by to show that neither the first answer is repeated nor a late one to the
  // other requests arrives.
  step(5);
  EXPECT_EQ(listener.heard(), std::vector<std::string>{"available MyBilling 0"});
  EXPECT_TRUE(manager->getAvailableItems("").empty()) << "the dummy sells nothing";
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(BillingManagerTest, AStoreTheBridgeCannotCreateBecomesTheDummy) {
  // The answer has to be set before start(), because the module is created while the manager
  // starts. The replacement keeps the declared name "Store", so callers can go on using it, but it
  // has no items and answers availability with no.
  bridge.answer("BillingManager_createModule", 0);
  BillingManager* manager = start({{"Store", kPlatformType, {{"billingmanager.consumable.item.0", "pack1"}}}});
  EXPECT_EQ(manager->getModuleType("Store"), "dummy");
  EXPECT_FALSE(manager->isItemEnabled("pack1", ""));
  manager->requestInAppPurchaseAvailable("");
  step();
  EXPECT_EQ(listener.heard(), std::vector<std::string>{"available Store 0"});
}

TEST_F(BillingManagerTest, BoughtAndRestoredItemsReachEveryDelegateBeforeTheyAreConsumedOnce) {
  struct Case {
    qzinternal::BillingCallbacks message;
    const char* operation;
  };
  for (const Case& c : {Case{qzinternal::kBillingPurchaseSuccess, "success"},
                        Case{qzinternal::kBillingPurchaseRestored, "restored"}}) {
    startStore();
    // The two listeners and the bridge observer write into this one log. Separate logs would show
    // that each event happened, but not that both delegates heard of the item before it was
    // consumed.
    auto log = std::make_shared<std::vector<std::string>>();
    BillingListener first("first", log), second("second", log);
    BillingManager::sharedInstance()->addDelegate(&first, "");
    BillingManager::sharedInstance()->addDelegate(&second, "");
    bridge.setObserver([log](const BridgeCall& call) { log->push_back(call.line()); });
    report(c.message, "Store", {"pack1", "3"});
    // The report has already stepped one frame; two more would bring out a second consumption.
    step(2);
    const std::string heard = std::string(c.operation) + " Store pack1";
    EXPECT_EQ(*log, (std::vector<std::string>{"first: " + heard, "second: " + heard,
                                              "BillingManager_consumePurchase Store pack1"}))
        << c.operation;
    bridge.setObserver(nullptr);
    // The two listeners live only as long as this round of the loop, so the manager that points to
    // them must go first.
    BillingManager::purgeInstance();
    listener.clear();
  }
}

TEST_F(BillingManagerTest, ReportsWithoutALiveModule) {
  struct Case {
    qzinternal::BillingCallbacks message;
    std::vector<std::string> arguments;
    std::vector<std::string> heard;
  };
  // A purchase that no module can complete is turned into a failure with code 4, so the game still
  // gets an answer for "pack1". The other three messages are dropped after the log line.
  const Case cases[] = {
      {qzinternal::kBillingPurchaseSuccess, {"pack1", "1"}, {"failure Nowhere pack1 4"}},
      {qzinternal::kBillingPurchaseRestored, {"pack1", "1"}, {}},
      {qzinternal::kBillingRestoreFinished, {}, {}},
      {qzinternal::kBillingItemInformationRecord, {"pack1", "Gold", "1 €"}, {}},
  };
  for (const Case& c : cases) {
    BillingManager* manager = startStore();
    LogCapture log;
    report(c.message, "Nowhere", c.arguments);
    EXPECT_EQ(listener.heard(), c.heard) << c.message;
    EXPECT_EQ(log.lines(), std::vector<std::string>{kNotFound}) << c.message;
    // An item of an unknown module must not be consumed through the live store by mistake.
    EXPECT_TRUE(bridge.calls().empty()) << "nothing consumed";
    EXPECT_TRUE(manager->getAvailableItems("").empty());
    BillingManager::purgeInstance();
    listener.clear();
  }
}

TEST_F(BillingManagerTest, MessagesWithoutModuleLookupNeverLog) {
  startStore();
  struct Case {
    int message;
    std::vector<std::string> arguments;
    const char* heard;  // null: nothing
  };
  // These messages are passed on under the name they carry, whether or not such a module exists.
  // The failure code is read as a number: "-7" goes through as it is, while "x" or a missing
  // argument gives 0. Missing availability means no. The numbers 7 and -1 match no message and are
  // ignored.
  const Case cases[] = {
      {qzinternal::kBillingPurchaseFailure, {"pack1", "2"}, "failure Nowhere pack1 2"},
      {qzinternal::kBillingPurchaseFailure, {"pack1", "x"}, "failure Nowhere pack1 0"},
      {qzinternal::kBillingPurchaseFailure, {"pack1", "-7"}, "failure Nowhere pack1 -7"},
      {qzinternal::kBillingPurchaseFailure, {"pack1"}, "failure Nowhere pack1 0"},
      {qzinternal::kBillingInAppPurchaseAvailable, {"1"}, "available Nowhere 1"},
      {qzinternal::kBillingInAppPurchaseAvailable, {}, "available Nowhere 0"},
      {qzinternal::kBillingItemInformationComplete, {}, "information Nowhere"},
      {7, {"pack1"}, nullptr},
      {-1, {}, nullptr},
  };
  for (const Case& c : cases) {
    // One manager serves all rows, so the listener is emptied for each of them.
    listener.clear();
    LogCapture log;
    report(c.message, "Nowhere", c.arguments);
    EXPECT_EQ(listener.heard(), c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{})
        << c.message;
    EXPECT_TRUE(log.lines().empty()) << c.message;
  }
}

TEST_F(BillingManagerTest, TheEndOfARestoreReachesTheDelegatesOfALiveModule) {
  startStore();
  // Unlike a purchase, the end of a restore names no item, so nothing is consumed.
  report(qzinternal::kBillingRestoreFinished, "Store");
  EXPECT_EQ(listener.heard(), std::vector<std::string>{"restoreFinished Store"});
  EXPECT_TRUE(bridge.calls().empty());
}

TEST_F(BillingManagerTest, AModulesOwnDelegatesHearItsPurchases) {
  BillingManager* manager = start({{"Store", kPlatformType, {}}, {"Other", kPlatformType, {}}});
  BillingListener own;
  // Delegates added under a module's name take the place of those added under the empty name for
  // that module. The fixture's listener therefore hears only of Other, yet both purchases are
  // consumed.
  manager->addDelegate(&own, "Store");
  report(qzinternal::kBillingPurchaseSuccess, "Store", {"pack1", "1"});
  report(qzinternal::kBillingPurchaseSuccess, "Other", {"pack2", "1"});
  EXPECT_EQ(own.heard(), std::vector<std::string>{"success Store pack1"});
  EXPECT_EQ(listener.heard(), std::vector<std::string>{"success Other pack2"});
  EXPECT_EQ(bridge.lines("BillingManager_consumePurchase"),
            (std::vector<std::string>{"BillingManager_consumePurchase Store pack1",
                                      "BillingManager_consumePurchase Other pack2"}));
  // `own` ends with this test body, before TearDown runs, so the manager is purged here while the
  // pointer still holds.
  BillingManager::purgeInstance();
}

// Leaves the game while it hears of a purchase, taking the manager with it.
class Quitter : public BillingListener {
 public:
  // Notes the purchase first, then destroys the manager in the middle of its own delivery. The
  // note survives because the log belongs to the listener.
  void onPurchaseSuccess(const std::string& m, const std::string& item) override {
    BillingListener::onPurchaseSuccess(m, item);
    BillingManager::purgeInstance();
  }
};

TEST_F(BillingManagerTest, ADelegateThatPurgesTheManagerLeavesThePurchaseOpen) {
  BillingManager* manager = startStore();
  Quitter quitter;
  manager->addDelegate(&quitter, "");
  report(qzinternal::kBillingPurchaseSuccess, "Store", {"pack1", "1"});
  // From here on `manager` points to a destroyed object; only the static check may be used.
  EXPECT_FALSE(BillingManager::hasInstance());
  EXPECT_EQ(quitter.heard(), std::vector<std::string>{"success Store pack1"});
  // Consumption comes after the delegates, and the manager must notice that it is gone before that
  // step. The purchase stays unconsumed.
  EXPECT_TRUE(bridge.lines("BillingManager_consumePurchase").empty());
}

TEST_F(BillingManagerTest, TheStoreTypeIsOfferedOnlyOverABoundBridge) {
  // Calls the row's available() afresh each time, so the answer follows the bridge that is bound
  // at that moment. A missing row is reported as a failure of its own, not just as a no.
  auto storeRowAvailable = [] {
    for (const auto& row : qzinternal::backendTypeRegistrations()) {
      if (row.backendType == "appstore") return row.available();
    }
    ADD_FAILURE() << "no appstore row";
    return false;
  };
  EXPECT_TRUE(storeRowAvailable()) << "over the recording bridge";
  qzinternal::BillingBridge unbound;
  // Swaps an empty bridge into the shared place and keeps the recording one in the local variable.
  std::swap(unbound, qzinternal::BillingBridge::current());
  EXPECT_FALSE(storeRowAvailable()) << "the shipped table, until the store backend lands";
  // Puts the recording bridge back for whatever runs later. The check before it is an EXPECT,
  // which does not leave the test when it fails, so this line is still reached.
  std::swap(unbound, qzinternal::BillingBridge::current());
}

}  // namespace
}  // namespace dftest
