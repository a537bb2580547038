#pragma once

#include <map>
#include <string>

#include "qzinternal/AbstractBackendConnector.h"
#include "qzutil/PurchaseItem.h"

namespace qzutil {
class BillingManager;
}

namespace qzinternal {

// Base of every billing connector: the module's item list, read from its settings when the
// module is created, and the store's descriptions of those items.
class BillingConnector : public AbstractBackendConnector<qzutil::BillingManager> {
 public:
  using Items = std::map<std::string, qzutil::PurchaseItem>;

  static const char* const kConsumableItemKey;
  static const char* const kManagedItemKey;

  using AbstractBackendConnector::AbstractBackendConnector;

  // Lists "<consumable key>.N", then "<managed key>.N", each from N = 0 up to the first
  // missing or empty value, before the backend itself is created.
  bool create() override;

  virtual void requestInAppPurchaseAvailable() = 0;
  virtual void requestItemInformation() = 0;
  virtual void requestRestoreTransactions() = 0;
  virtual void requestPurchase(const std::string& itemId) = 0;
  virtual void consumePurchase(const std::string& itemId) = 0;
  virtual bool isItemEnabled(const std::string& itemId);
  virtual bool isItemConsumable(const std::string& itemId);

  Items getAvailableItems() const { return items_; }
  // The store's title and price for a listed item; a record for any other id is dropped.
  void onAddItemInformation(const std::string& itemId, const std::string& title, const std::string& price);

 private:
  void listItems(const std::map<std::string, std::string>& settings, const std::string& key, bool consumable);

  Items items_;
};

}  // namespace qzinternal
