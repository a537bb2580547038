/*
 * Sells configured items through the App Store payment queue and reports the outcomes to
 * BillingManager under the module's id. The constructor reads the items and id mappings, then
 * setup() starts observing the queue, reports cached payments and requests the product data.
 * requestPurchase() queues a payment only for a product that request knows, and the result comes
 * back through updatedTransactions(). A bought or restored transaction is held unfinished until
 * consumePurchase() is called for its item. Game ids are used towards BillingManager and store ids
 * towards the queue, so each call translates at the border.
 */
#include "qzinternal/Billing/BillingBackendAppStore.h"

#include <vector>

#include "controller/AppController.h"
#include "qzinternal/Billing/ProductRequest.h"
#include "qzinternal/manager/BackendDebugLog.h"
#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "store/StorePaymentQueue.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

namespace {

constexpr const char* kMappingPrefix = "billingmanager.map.items.";
constexpr const char* kConsumableKey = "billingmanager.consumable.item";
constexpr const char* kManagedKey = "billingmanager.managed.item";

}  // namespace

BillingBackendAppStore::BillingBackendAppStore(const std::string& moduleId, const BackendData& data)
    : mModuleIdentifier(moduleId),
      mEnableDebugLogs(dfplatform::BackendDictionary::getBoolean("appstore.debug.logs", data, false)) {
  const std::string prefix = kMappingPrefix;
  // The rest of the key after the prefix is the game id: "billingmanager.map.items.coins" with
  // value "shop.coins" maps coins to shop.coins.
  for (const auto& entry : data) {
    if (entry.first.compare(0, prefix.size(), prefix) == 0) mItemMappings[entry.first.substr(prefix.size())] = entry.second;
  }
  // The mappings must be complete before this, since readItems() translates each id through them.
  readItems(data, kConsumableKey);
  readItems(data, kManagedKey);
  if (mItems.empty()) {
    dfplatform::WrapperHooks::log(4, "BillingBackendAppStore(" + mModuleIdentifier +
                                         "): ctor()\n    ERROR initializing the plugin\n    No items configured, use " +
                                         kManagedKey + ".<item-number> or " + kConsumableKey +
                                         ".<item-number> to configure items");
  }
}

// A backend dropped without dispose (a module created again) must not stay an observer.
BillingBackendAppStore::~BillingBackendAppStore() {
  if (!mObserving) return;
  if (dfplatform::StorePaymentQueue* queue = dfplatform::StorePaymentQueue::sharedIfOpen()) queue->removeObserver(this);
}

// Counts up from 0 and stops at the first missing number: with entries .0, .1 and .3, the last is
// not read.
void BillingBackendAppStore::readItems(const BackendData& data, const std::string& prefix) {
  for (int n = 0;; ++n) {
    auto found = data.find(prefix + "." + std::to_string(n));
    if (found == data.end()) return;
    mItems.insert(getStoreItemIdentifier(found->second));
  }
}

void BillingBackendAppStore::debugLog(const std::string& operation, const std::string& lines) const {
  if (!mEnableDebugLogs) return;
  writeBackendDebugLog("BillingBackendAppStore(" + mModuleIdentifier + "): " + operation + "()\n" + lines);
}

// An id without a mapping is its own store id, so mappings are needed only where the two differ.
std::string BillingBackendAppStore::getStoreItemIdentifier(const std::string& gameItemId) const {
  auto found = mItemMappings.find(gameItemId);
  return found == mItemMappings.end() ? gameItemId : found->second;
}

// Searches the mappings by value. If two game ids share a store id, the first one met in iteration
// order is returned; an unmapped id comes back unchanged.
std::string BillingBackendAppStore::getGameItemIdentifier(const std::string& storeProductId) const {
  for (const auto& mapping : mItemMappings) {
    if (mapping.second == storeProductId) return mapping.first;
  }
  return storeProductId;
}

// Translates store errors into the codes that fireOnRequestPurchaseFailure() passes on. Codes not
// listed here become 7, and 3 is also what requestPurchase() reports for an unknown product.
int BillingBackendAppStore::mapErrorCodes(int storeErrorCode) {
  switch (storeErrorCode) {
    case dfplatform::StoreTransaction::kClientInvalid:
      return 4;
    case dfplatform::StoreTransaction::kPaymentCancelled:
      return 0;
    case dfplatform::StoreTransaction::kPaymentNotAllowed:
      return 2;
    case dfplatform::StoreTransaction::kProductNotAvailable:
      return 3;
    default:
      return 7;
  }
}

// Needs an object already owned by a shared_ptr, because shared_from_this() is used below; it
// cannot run from the constructor.
void BillingBackendAppStore::setup() {
  dfplatform::StorePaymentQueue::shared().addObserver(this);
  mObserving = true;
  if (dfplatform::AppController* controller = dfplatform::AppController::sharedInstance()) {
    controller->removePaymentListener();
    // Read, not taken: each entry leaves the controller's file when its consumption says the
    // grant is saved, so a stop before that reports it again at the next start.
    for (const std::string& productId : controller->getCachedPayments()) {
      // Counted before the report, so a listener that consumes the item at once already finds it.
      // Two cached payments for one product give a count of 2 and two reports of quantity 1.
      ++mCachedPayments[productId];
      BillingManager::fireOnRequestPurchaseSuccess(mModuleIdentifier, getGameItemIdentifier(productId), 1);
    }
  }
  // Set before the request is created, so that a finish reported during creation would not be
  // overwritten.
  mProductRequestActive = true;
  mProductRequest = ProductRequest::createWithModuleIdentifier(mModuleIdentifier, mItems, mEnableDebugLogs,
                                                               shared_from_this());
  if (mEnableDebugLogs) {
    std::string lines = "    Item Count: " + std::to_string(mItems.size()) + "\n";
    for (const std::string& item : mItems) lines += "      Item: " + item + "\n";
    lines += "    Item Mappings:\n";
    for (const auto& mapping : mItemMappings) lines += "      " + mapping.first + " => " + mapping.second + "\n";
    debugLog("init", lines);
  }
}

// The log line comes first because it contains the module id, which is cleared at the end.
// Clearing mObserving keeps the destructor from removing the observer again.
void BillingBackendAppStore::dispose() {
  debugLog("dispose");
  if (mObserving) {
    if (dfplatform::StorePaymentQueue* queue = dfplatform::StorePaymentQueue::sharedIfOpen()) queue->removeObserver(this);
  }
  mObserving = false;
  mProductRequest.reset();
  mModuleIdentifier.clear();
}

void BillingBackendAppStore::requestInAppPurchaseAvailable() {
  debugLog("requestInAppPurchaseAvailable");
  BillingManager::fireOnInAppPurchaseSupported(mModuleIdentifier, dfplatform::StorePaymentQueue::canMakePayments());
}

// While the product request runs, the answer is put off until productRequestFinished(). The mark
// is a flag, not a count, so several early calls get one answer.
void BillingBackendAppStore::requestItemInformation() {
  debugLog("requestItemInformation");
  if (!mProductRequestActive) {
    BillingManager::fireOnReceivedItemInformation(mModuleIdentifier);
  } else {
    mHasPendingItemInformationRequest = true;
  }
}

void BillingBackendAppStore::requestRestoreTransactions() {
  debugLog("requestRestoreTransactions");
  dfplatform::StorePaymentQueue::shared().restoreCompletedTransactions();
}

void BillingBackendAppStore::productRequestFinished() {
  mProductRequestActive = false;
  if (mHasPendingItemInformationRequest) {
    // Cleared before the callback, so a request made from inside it is not lost or answered twice;
    // with the request no longer active, it is answered directly.
    mHasPendingItemInformationRequest = false;
    BillingManager::fireOnReceivedItemInformation(mModuleIdentifier);
  }
}

void BillingBackendAppStore::requestPurchase(const std::string& itemId) {
  const std::string storeId = getStoreItemIdentifier(itemId);
  debugLog("requestPurchase", "    Item Identifier: " + storeId + "\n");
  // Without a product request, or when it holds no such product, the purchase fails at once and
  // nothing enters the queue.
  if (mProductRequest && mProductRequest->getProduct(storeId)) {
    dfplatform::StorePaymentQueue::shared().addPayment(storeId, 1);
  } else {
    BillingManager::fireOnRequestPurchaseFailure(mModuleIdentifier, getGameItemIdentifier(storeId), 3);
  }
}

// Finishes one purchase of the item per call, the oldest held one first once the cached ones are
// used up. A call with nothing to consume does nothing.
void BillingBackendAppStore::consumePurchase(const std::string& itemId) {
  const std::string storeId = getStoreItemIdentifier(itemId);
  debugLog("consumePurchase", "    Item Identifier: " + storeId + "\n");
  // Cached purchases were reported first, so they are consumed first.
  auto cached = mCachedPayments.find(storeId);
  if (cached != mCachedPayments.end()) {
    // The count drops even if finishing fails below, so a later call moves on to the next
    // purchase: 2 becomes 1, and at 0 the entry is removed.
    if (--cached->second <= 0) mCachedPayments.erase(cached);
    dfplatform::AppController* controller = dfplatform::AppController::sharedInstance();
    if (!controller || !controller->finishCachedPayment(storeId)) {
      dfplatform::WrapperHooks::log(4, "BillingBackendAppStore(" + mModuleIdentifier + "): cached purchase of " +
                                           storeId + " could not be finished; it is reported again next start");
    }
    return;
  }
  auto found = mConsumableTransactions.find(storeId);
  // An entry exists only while its list has an id, which is why front() can be read without a test
  // for empty.
  if (found == mConsumableTransactions.end()) return;
  // Copied because pop_front() destroys the string in the list.
  const std::string transactionId = found->second.front();
  found->second.pop_front();
  if (found->second.empty()) mConsumableTransactions.erase(found);
  dfplatform::StorePaymentQueue::shared().finishTransaction(transactionId);
}

// Handles every state change the queue delivers. Purchasing is only logged, bought and restored
// items are reported and held, and failed ones are reported and finished.
void BillingBackendAppStore::updatedTransactions(const std::vector<dfplatform::StoreTransaction>& transactions) {
  using dfplatform::StoreTransaction;
  std::string lines;
  for (const StoreTransaction& transaction : transactions) {
    const std::string gameItem = getGameItemIdentifier(transaction.productId);
    switch (transaction.state) {
      case StoreTransaction::kPurchasing:
        lines += "    State SKPaymentTransactionStatePurchasing\n";
        break;
      case StoreTransaction::kPurchased:
      case StoreTransaction::kRestored: {
        const bool restored = transaction.state == StoreTransaction::kRestored;
        lines += restored ? "    State SKPaymentTransactionStateRestored\n" : "    State SKPaymentTransactionStatePurchased\n";
        lines += "    Item: " + transaction.productId + "\n";
        if (restored) {
          BillingManager::fireOnTransactionRestored(mModuleIdentifier, gameItem, transaction.quantity);
        } else {
          BillingManager::fireOnRequestPurchaseSuccess(mModuleIdentifier, gameItem, transaction.quantity);
        }
        auto& held = mConsumableTransactions[transaction.productId];
        bool known = false;
        // The queue can deliver an unfinished transaction more than once. Its id is held only
        // once, so the list matches the number of transactions left to finish.
        for (const std::string& id : held) known = known || id == transaction.transactionId;
        if (!known) held.push_back(transaction.transactionId);
        break;
      }
      case StoreTransaction::kFailed:
        lines += "    State SKPaymentTransactionStateFailed\n";
        lines += "    Item: " + transaction.productId + "\n";
        lines += "    Transation Error Code: " + std::to_string(transaction.errorCode) + "\n";
        lines += "    Error Description: " + transaction.errorText + "\n";
        BillingManager::fireOnRequestPurchaseFailure(mModuleIdentifier, gameItem, mapErrorCodes(transaction.errorCode));
        // A failed payment grants nothing and will not be consumed, so it leaves the queue here.
        dfplatform::StorePaymentQueue::shared().finishTransaction(transaction.transactionId);
        break;
      default:
        break;
    }
  }
  debugLog("paymentQueue:updatedTransactions", lines);
}

}  // namespace qzbridge
