#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "qzinternal/manager/BillingManager/BillingBackend.h"
#include "store/StoreTransaction.h"

namespace qzbridge {

class ProductRequest;

// The billing module's backend over the store: game item ids are mapped to store product ids
// and back, purchased and restored transactions stay open until the game consumes the item,
// and purchases the application controller caught before set-up are reported at set-up.
// Main thread only.
class BillingBackendAppStore : public BillingBackend,
                               public dfplatform::StoreObserver,
                               public std::enable_shared_from_this<BillingBackendAppStore> {
 public:
  BillingBackendAppStore(const std::string& moduleId, const BackendData& data);
  ~BillingBackendAppStore() override;

  void setup() override;
  void dispose() override;
  void requestInAppPurchaseAvailable() override;
  void requestItemInformation() override;
  void requestRestoreTransactions() override;
  void requestPurchase(const std::string& itemId) override;
  void consumePurchase(const std::string& itemId) override;

  std::string getStoreItemIdentifier(const std::string& gameItemId) const;
  std::string getGameItemIdentifier(const std::string& storeProductId) const;
  void productRequestFinished();
  static int mapErrorCodes(int storeErrorCode);

  void updatedTransactions(const std::vector<dfplatform::StoreTransaction>& transactions) override;

 private:
  void readItems(const BackendData& data, const std::string& prefix);
  void debugLog(const std::string& operation, const std::string& lines = "") const;

  std::string mModuleIdentifier;
  bool mEnableDebugLogs = false;
  bool mHasPendingItemInformationRequest = false;
  // Per store product id, the open transactions oldest first: two purchases of one product
  // are two transactions, and each consumption finishes one.
  std::map<std::string, std::deque<std::string>> mConsumableTransactions;
  // Per store product id, the purchases the application controller still caches: reported at
  // set-up, each leaves the cache when the game consumes it.
  std::map<std::string, int> mCachedPayments;
  std::map<std::string, std::string> mItemMappings;
  std::set<std::string> mItems;
  std::shared_ptr<ProductRequest> mProductRequest;
  bool mProductRequestActive = false;
  bool mObserving = false;
};

}  // namespace qzbridge
