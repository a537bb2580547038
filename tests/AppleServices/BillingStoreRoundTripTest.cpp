/*
 * Runs the game's billing manager over the store backend and checks that a purchase is granted
 * once and then finished at the store. The fixture registers the backend type and a configuration
 * reader, startGame() brings up the controller and the manager with a recording delegate, and
 * stopGame() tears them down again. The store's open transactions outlive a reset of the payment
 * queue object, which lets a test stop and start the game around a purchase.
 */
#include <string>
#include <vector>

#include "StoreBackendFixture.h"
#include "qzinternal/BackendTypeRegistration.h"
#include "qzinternal/BillingConnectorObjC.h"
#include "qzinternal/ManagerConfiguration.h"
#include "qzutil/BillingManager.h"
#include "store/StorePaymentQueue.h"

namespace dftest {
namespace {

using Strings = std::vector<std::string>;
const char* const kGold = "game.gold_pack_01";

// Writes each callback as one line in the order of arrival. Availability is noted only when it is
// refused, and the end of a restore is left out, so an ordinary start adds no line.
class Heard : public qzutil::BillingDelegate {
 public:
  void onInAppPurchaseAvailable(const std::string&, bool available) override {
    if (!available) lines.push_back("unavailable");
  }
  void onPurchaseSuccess(const std::string&, const std::string& item) override { lines.push_back("success " + item); }
  void onPurchaseRestored(const std::string&, const std::string& item) override { lines.push_back("restored " + item); }
  void onRestoreTransactionsFinished(const std::string&) override {}
  void onPurchaseFailure(const std::string&, const std::string& item, qzutil::BillingError error) override {
    lines.push_back("failure " + item + " " + std::to_string(error));
  }
  void onReceivedProductInformation(const std::string&) override { lines.push_back("information"); }
  Strings lines;
};

// The game's billing manager over the store backend, configured as the game configures it.
class BillingStoreRoundTripTest : public StoreBackendTest {
 protected:
  // The backend type and the reader have to be in place before startGame() initialises the
  // manager, which is configured through them.
  void SetUp() override {
    StoreBackendTest::SetUp();
    qzinternal::registerBackendTypes({qzinternal::bridgeBackendType<qzutil::BillingManager, qzinternal::BillingConnectorObjC>(
        "appstore", "BillingBackendAppStore")});
    qzutil::BillingManager::setConfigurationReader([](qzutil::BillingManager* m) {
      qzinternal::applyDeclarations(
          m, {{kStoreModule, "appstore", {{"billingmanager.consumable.item.0", kGold}, {"appstore.debug.logs", "false"}}}});
    });
  }
  void TearDown() override {
    // The manager goes first, while the reader that configured it is still set.
    stopGame();
    qzutil::BillingManager::setConfigurationReader(nullptr);
    StoreBackendTest::TearDown();
  }
  qzutil::BillingManager* startGame() {
    launchController();
    qzutil::BillingManager* manager = qzutil::BillingManager::sharedInstance();
    manager->init();
    manager->addDelegate(&heard, "");
    manager->requestInAppPurchaseAvailable("");
    step(6);
    return manager;
  }
  void stopGame() {
    // The check lets TearDown() call this after a test that already stopped the game. The delegate
    // is removed before the manager is purged, because the recorder lives on in the fixture.
    if (qzutil::BillingManager::hasInstance()) {
      qzutil::BillingManager::sharedInstance()->removeDelegate(&heard, "");
      qzutil::BillingManager::purgeInstance();
    }
    step(2);
    controller.reset();
    dfplatform::StorePaymentQueue::resetShared();
  }

  Heard heard;
};

TEST_F(BillingStoreRoundTripTest, ATappedPurchaseIsGrantedAndThenFinishedAtTheStore) {
  qzutil::BillingManager* manager = startGame();
  manager->requestItemInformation("");
  step(4);
  EXPECT_EQ(manager->getAvailableItems("").at(kGold).title, "Pouch of Gold");
  manager->requestPurchase(kGold, "");
  step(8);
  EXPECT_EQ(heard.lines, (Strings{"information", std::string("success ") + kGold}));
  EXPECT_TRUE(dfplatform::StorePaymentQueue::shared().openTransactions().empty()) << "consumed, so finished";
}

TEST_F(BillingStoreRoundTripTest, APurchaseTheGameNeverConsumedIsGrantedOnceAtTheNextStart) {
  {
    // The store took the money, and the game was gone before it heard of it.
    dfplatform::StorePaymentQueue& store = dfplatform::StorePaymentQueue::shared();
    store.addPayment(kGold, 1);
    step(4);
    ASSERT_EQ(store.openTransactions().size(), 1u);
    // Throws away the queue object but not the paid transaction, which the next start has to find.
    dfplatform::StorePaymentQueue::resetShared();
  }
  startGame();
  // Nothing was requested in this run, so the single success line comes from the transaction left
  // open earlier.
  EXPECT_EQ(heard.lines, Strings{std::string("success ") + kGold});
  EXPECT_TRUE(dfplatform::StorePaymentQueue::shared().openTransactions().empty());
  stopGame();
  // The recorder outlives the stopped game, so the earlier grant has to be cleared before the
  // second start can be judged.
  heard.lines.clear();
  startGame();
  EXPECT_TRUE(heard.lines.empty()) << "granted once, never again";
}

}  // namespace
}  // namespace dftest
