/*
 * Runs one purchase from the game-facing manager through the connector's function table to a
 * backend and back, and checks the order of events. The fixture points the shared table at the
 * bridge functions and declares one module whose backend is made by class name. Requests go down
 * to the scripted store, which answers through the bridge's fire functions, and the listener notes
 * what comes back up. Backend calls and listener calls land in one journal, so a single list shows
 * both directions. Table, class registry and configuration reader are shared state, so the fixture
 * resets them afterwards.
 */
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "FakeBackends.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/BillingConnectorObjC.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzutil/BillingManager.h"

namespace dftest {
namespace {

constexpr const char* kStore = "MyBilling";

// A store that answers the way a real one does: yes to payments, one record per product, and a
// purchase that goes through, held open until consumed.
class ScriptedStore : public FakeBillingBackend {
 public:
  ScriptedStore(const std::string& moduleId, const qzbridge::BackendData& data)
      : FakeBillingBackend(moduleId, data), moduleId_(moduleId) {}
  // The base call comes first in these overrides, so the request's journal line precedes the
  // answer it triggers.
  void requestInAppPurchaseAvailable() override {
    FakeBillingBackend::requestInAppPurchaseAvailable();
    qzbridge::BillingManager::fireOnInAppPurchaseSupported(moduleId_, true);
  }
  void requestItemInformation() override {
    FakeBillingBackend::requestItemInformation();
    // The record is fired before the closing message, so the item is known by the time listeners
    // hear that information arrived.
    qzbridge::BillingManager::fireCreateNativeItemInformation(moduleId_, "pack1", std::string("Gold"), std::nullopt);
    qzbridge::BillingManager::fireOnReceivedItemInformation(moduleId_);
  }
  void requestPurchase(const std::string& item) override {
    FakeBillingBackend::requestPurchase(item);
    qzbridge::BillingManager::fireOnRequestPurchaseSuccess(moduleId_, item, 1);
  }

 private:
  std::string moduleId_;
};

// Notes each answer in the backends' journal, so that it is ordered with their calls.
class JournalListener : public qzutil::BillingDelegate {
 public:
  void onInAppPurchaseAvailable(const std::string& m, bool available) override {
    heard(m + " heard available " + (available ? "1" : "0"));
  }
  void onPurchaseSuccess(const std::string& m, const std::string& item) override { heard(m + " heard success " + item); }
  void onPurchaseRestored(const std::string&, const std::string&) override {}
  void onRestoreTransactionsFinished(const std::string&) override {}
  void onPurchaseFailure(const std::string& m, const std::string& item, qzutil::BillingError error) override {
    // The error is written as its number, which works because the type converts to an integer
    // without a cast.
    heard(m + " heard failure " + item + " " + std::to_string(error));
  }
  void onReceivedProductInformation(const std::string& m) override { heard(m + " heard information"); }

 private:
  static void heard(const std::string& line) { BackendJournal::get().lines.push_back(line); }
};

// The connector's table bound to the platform's billing bridge, as it will be once the store
// backend lands.
qzinternal::BillingBridge platformBridge() {
  // The entries are matched by position, so their order must follow the members of the table; two
  // functions of the same signature could trade places without a compile error.
  return {&BillingManager_configure,
          &BillingManager_createModule,
          &BillingManager_initModule,
          &BillingManager_disposeModule,
          &BillingManager_requestInAppPurchaseAvailable,
          &BillingManager_requestItemInformation,
          &BillingManager_requestRestoreTransactions,
          &BillingManager_requestPurchase,
          &BillingManager_consumePurchase};
}

class BridgesBillingRoundTripTest : public BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // The table is reached by reference and shared, so the old value is kept for TearDown before
    // it is overwritten.
    saved_ = qzinternal::BillingBridge::current();
    qzinternal::BillingBridge::current() = platformBridge();
    qzbridge::BackendRegistry::registerClass<ScriptedStore>("ScriptedStore");
    qzinternal::registerBackendTypes(
        {qzinternal::bridgeBackendType<qzutil::BillingManager, qzinternal::BillingConnectorObjC>("roundtrip.store",
                                                                                                "ScriptedStore")});
    qzutil::BillingManager::setConfigurationReader([](qzutil::BillingManager* m) {
      // The key lists pack1 as a consumable item. The test makes no consume call itself, yet
      // expects one in the journal.
      qzinternal::applyDeclarations(m, {{kStore, "roundtrip.store", {{"billingmanager.consumable.item.0", "pack1"}}}});
    });
  }
  void TearDown() override {
    // The manager goes first, while the class and the table it works through are still in place.
    // The check covers a test that has already purged it.
    if (qzutil::BillingManager::hasInstance()) qzutil::BillingManager::purgeInstance();
    qzutil::BillingManager::setConfigurationReader(nullptr);
    qzbridge::BackendRegistry::unregisterClass("ScriptedStore");
    qzinternal::BillingBridge::current() = saved_;
    BridgeTest::TearDown();
  }

 private:
  qzinternal::BillingBridge saved_;
};

TEST_F(BridgesBillingRoundTripTest, APurchaseThroughTheBridgeIsHeardAndThenConsumed) {
  qzutil::BillingManager* manager = qzutil::BillingManager::sharedInstance();
  JournalListener listener;
  manager->init();
  manager->addDelegate(&listener, "");
  manager->requestInAppPurchaseAvailable("");
  // One frame carries the request down to the store and a second carries its answer up to the
  // listener.
  step(2);
  manager->requestItemInformation("");
  step(2);
  manager->requestPurchase("pack1", "");
  // A third frame is needed here: request, then success, then the consume call that follows the
  // success.
  step(3);
  EXPECT_EQ(journal(), (std::vector<std::string>{
                           "MyBilling setup",
                           "MyBilling requestInAppPurchaseAvailable",
                           "MyBilling heard available 1",
                           "MyBilling requestItemInformation",
                           "MyBilling heard information",
                           "MyBilling requestPurchase 'pack1'",
                           "MyBilling heard success pack1",
                           "MyBilling consumePurchase 'pack1'",
                       }));
  const auto items = manager->getAvailableItems("");
  EXPECT_EQ(items.at("pack1").title, "Gold");
  EXPECT_EQ(items.at("pack1").price, "") << "a missing price crosses as the empty text";
  // Purged here rather than left to TearDown, because the listener is a local and is still
  // registered as a delegate.
  qzutil::BillingManager::purgeInstance();
}

}  // namespace
}  // namespace dftest
