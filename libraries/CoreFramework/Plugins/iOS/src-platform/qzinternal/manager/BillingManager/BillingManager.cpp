/*
 * Carries store traffic in both directions. Requests are queued to the module's backend and run
 * later, while the fire methods turn a backend's results into numbered messages for the configured
 * receiver. Results cross as a list of texts whose meaning depends on position, so the order in
 * each list is part of the contract with the receiver.
 */
#include "qzinternal/manager/BillingManager/BillingManager.h"

namespace qzbridge {

void BillingManager::requestInAppPurchaseAvailable(const std::string& moduleId) {
  // The backend is looked up now and called later; without one the request is dropped silently.
  queued(moduleId, [](BillingBackend& backend) { backend.requestInAppPurchaseAvailable(); });
}

void BillingManager::requestItemInformation(const std::string& moduleId) {
  queued(moduleId, [](BillingBackend& backend) { backend.requestItemInformation(); });
}

void BillingManager::requestRestoreTransactions(const std::string& moduleId) {
  queued(moduleId, [](BillingBackend& backend) { backend.requestRestoreTransactions(); });
}

void BillingManager::requestPurchase(const std::string& moduleId, const std::string& itemId) {
  // The item id is copied into the task, which outlives the caller's reference.
  queued(moduleId, [itemId](BillingBackend& backend) { backend.requestPurchase(itemId); });
}

void BillingManager::consumePurchase(const std::string& moduleId, const std::string& itemId) {
  queued(moduleId, [itemId](BillingBackend& backend) { backend.consumePurchase(itemId); });
}

void BillingManager::fireOnRequestPurchaseSuccess(const std::string& moduleId, const std::string& itemId,
                                                  int quantity) {
  // Numbers cross as decimal text: three of "coins" go out as message 0 with the texts "coins" and
  // "3".
  fire(kPurchaseSuccess, moduleId, {itemId, std::to_string(quantity)});
}

void BillingManager::fireOnRequestPurchaseFailure(const std::string& moduleId, const std::string& itemId,
                                                  int errorCode) {
  // Same shape as a success, but the second text is the error code; only the message id tells them
  // apart.
  fire(kPurchaseFailure, moduleId, {itemId, std::to_string(errorCode)});
}

void BillingManager::fireOnTransactionRestored(const std::string& moduleId, const std::string& itemId, int quantity) {
  fire(kTransactionRestored, moduleId, {itemId, std::to_string(quantity)});
}

void BillingManager::fireOnInAppPurchaseSupported(const std::string& moduleId, bool supported) {
  fire(kInAppPurchaseSupported, moduleId, {flagText(supported)});
}

void BillingManager::fireOnReceivedItemInformation(const std::string& moduleId) {
  // Carries the module id alone, with an empty text list.
  fire(kReceivedItemInformation, moduleId);
}

void BillingManager::fireCreateNativeItemInformation(const std::string& moduleId, const std::string& itemId,
                                                     const std::optional<std::string>& title,
                                                     const std::optional<std::string>& price) {
  // An unknown title still takes its place as an empty text, so the price stays third: "coins",
  // "", "0.99".
  fire(kCreateItemInformation, moduleId, {itemId, title.value_or(""), price.value_or("")});
}

}  // namespace qzbridge
