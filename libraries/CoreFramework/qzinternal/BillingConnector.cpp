#include "qzinternal/BillingConnector.h"

#include "qzutil/BillingManager.h"

namespace qzinternal {

const char* const BillingConnector::kConsumableItemKey = "billingmanager.consumable.item";
const char* const BillingConnector::kManagedItemKey = "billingmanager.managed.item";

bool BillingConnector::create() {
  const auto settings = qzutil::BillingManager::sharedInstance()->getBackendData(getModuleIdentifier());
  items_.clear();
  listItems(settings, kConsumableItemKey, true);
  listItems(settings, kManagedItemKey, false);
  return AbstractBackendConnector::create();
}

void BillingConnector::listItems(const std::map<std::string, std::string>& settings, const std::string& key,
                                 bool consumable) {
  for (int index = 0;; ++index) {
    auto found = settings.find(key + "." + std::to_string(index));
    if (found == settings.end() || found->second.empty()) return;
    // An id listed twice keeps its first entry.
    items_.emplace(found->second, qzutil::PurchaseItem(found->second, consumable));
  }
}

bool BillingConnector::isItemEnabled(const std::string& itemId) { return items_.count(itemId) > 0; }

bool BillingConnector::isItemConsumable(const std::string& itemId) {
  auto found = items_.find(itemId);
  return found != items_.end() && found->second.consumable;
}

void BillingConnector::onAddItemInformation(const std::string& itemId, const std::string& title,
                                            const std::string& price) {
  auto found = items_.find(itemId);
  if (found == items_.end()) return;
  found->second.title = title;
  found->second.price = price;
}

}  // namespace qzinternal
