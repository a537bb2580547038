/*
 * Puts the process-wide store state (user defaults, payment queue, catalogue) back to empty around
 * each test and drives one billing module through the bridge's entry functions. A test builds its
 * settings, creates the module and then reads what the bridge recorded. Reading moves a cursor
 * forward, so each result is reported once.
 */
#include "StoreBackendFixture.h"

#include "LogCapture.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "store/StoreCatalogue.h"
#include "store/StorePaymentQueue.h"
#include "wrapper/UserDefaults.h"

namespace dftest {

void StoreBackendTest::SetUp() {
  BridgeTest::SetUp();
  dfplatform::UserDefaults::resetStandard();
  dfplatform::StorePaymentQueue::resetShared();
  dfplatform::StoreCatalogue::reset();
  qzbridge::registerBackendClasses();
}

// Disposes the module first and runs one step while the controller and bridge still exist; only
// then do they go. The shared store objects are reset last, after their users.
void StoreBackendTest::TearDown() {
  disposeStore();
  step();
  controller.reset();
  BridgeTest::TearDown();
  dfplatform::StorePaymentQueue::resetShared();
  dfplatform::StoreCatalogue::reset();
  dfplatform::UserDefaults::resetStandard();
}

// For example, items {"pack1", "pack2"} become the keys ending in item.0 and item.1, and a mapping
// {"gold", "pack1"} becomes billingmanager.map.items.gold = pack1.
qzbridge::BackendData StoreBackendTest::settings(const std::vector<std::string>& items,
                                                 const std::vector<std::pair<std::string, std::string>>& mappings) {
  qzbridge::BackendData data{{"appstore.debug.logs", "false"}};
  for (size_t i = 0; i < items.size(); ++i) data["billingmanager.consumable.item." + std::to_string(i)] = items[i];
  for (const auto& mapping : mappings) data["billingmanager.map.items." + mapping.first] = mapping.second;
  return data;
}

void StoreBackendTest::createStore(const qzbridge::BackendData& data) {
  // A failed assertion leaves only this function, so the module is not initialised but the calling
  // test runs on.
  ASSERT_TRUE(qzbridge::BillingManager::createModule(kStoreModule, "BillingBackendAppStore", data));
  BillingManager_initModule(kStoreModule);
}

void StoreBackendTest::disposeStore() { BillingManager_disposeModule(kStoreModule); }

void StoreBackendTest::launchController() {
  controller = std::make_unique<dfplatform::AppController>(dfplatform::AppController::Hooks{},
                                                           dataDir.file("pending_purchases.txt"));
  // Lives until the function returns, so it spans the whole launch below.
  LogCapture quiet;
  controller->didFinishLaunching(nullptr, nullptr, [] { return static_cast<cocos2d::Application*>(nullptr); });
}

std::vector<std::string> StoreBackendTest::results() {
  std::vector<std::string> out;
  // The cursor is a member and keeps its place between calls; a second call with nothing new
  // returns an empty list.
  for (; read_ < deliveries().size(); ++read_) {
    const Delivery& d = deliveries()[read_];
    std::string text;
    switch (d.message) {
      case qzbridge::BillingManager::kPurchaseSuccess:
        text = "success";
        break;
      case qzbridge::BillingManager::kPurchaseFailure:
        text = "failure";
        break;
      case qzbridge::BillingManager::kTransactionRestored:
        text = "restored";
        break;
      case qzbridge::BillingManager::kInAppPurchaseSupported:
        text = "supported";
        break;
      case qzbridge::BillingManager::kReceivedItemInformation:
        text = "complete";
        break;
      case qzbridge::BillingManager::kCreateItemInformation:
        text = "record";
        break;
      default:
        // An unlisted message still appears, by number, so an unexpected delivery makes a
        // comparison fail instead of vanishing.
        text = "message " + std::to_string(d.message);
    }
    for (const std::string& argument : d.texts) text += " " + argument;
    out.push_back(text);
  }
  return out;
}

void StoreBackendTest::answerPurchasesWith(const std::string& answer) {
  // Stored in the user defaults, which SetUp resets, so an answer holds for the current test only.
  dfplatform::UserDefaults::standard().setString("standin.store.answer", answer);
}

}  // namespace dftest
