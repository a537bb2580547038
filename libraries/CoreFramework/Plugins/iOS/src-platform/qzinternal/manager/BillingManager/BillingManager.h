#pragma once

#include <optional>
#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/BillingManager/BillingBackend.h"

namespace qzbridge {

// The billing manager's bridge. Message 3 (end of a restore) is the manager's, but no store
// result here produces it, so the bridge has no operation for it.
class BillingManager : public BackendBridge<BillingBackend> {
 public:
  enum Message {
    kPurchaseSuccess = 0,
    kPurchaseFailure = 1,
    kTransactionRestored = 2,
    kInAppPurchaseSupported = 4,
    kReceivedItemInformation = 5,
    kCreateItemInformation = 6,
  };

  static void requestInAppPurchaseAvailable(const std::string& moduleId);
  static void requestItemInformation(const std::string& moduleId);
  static void requestRestoreTransactions(const std::string& moduleId);
  static void requestPurchase(const std::string& moduleId, const std::string& itemId);
  static void consumePurchase(const std::string& moduleId, const std::string& itemId);

  static void fireOnRequestPurchaseSuccess(const std::string& moduleId, const std::string& itemId, int quantity);
  static void fireOnRequestPurchaseFailure(const std::string& moduleId, const std::string& itemId, int errorCode);
  static void fireOnTransactionRestored(const std::string& moduleId, const std::string& itemId, int quantity);
  static void fireOnInAppPurchaseSupported(const std::string& moduleId, bool supported);
  static void fireOnReceivedItemInformation(const std::string& moduleId);
  // A store may know no title or price; they then cross as empty texts.
  static void fireCreateNativeItemInformation(const std::string& moduleId, const std::string& itemId,
                                              const std::optional<std::string>& title,
                                              const std::optional<std::string>& price);
};

}  // namespace qzbridge
