#pragma once

namespace qzinternal {

// The billing bridge's entry functions, as BillingConnectorObjC calls them (module id first).
struct BillingBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*requestInAppPurchaseAvailable)(const char* moduleId) = nullptr;
  void (*requestItemInformation)(const char* moduleId) = nullptr;
  void (*requestRestoreTransactions)(const char* moduleId) = nullptr;
  void (*requestPurchase)(const char* moduleId, const char* itemId) = nullptr;
  void (*consumePurchase)(const char* moduleId, const char* itemId) = nullptr;

  // The table new connectors are built with.
  static BillingBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
