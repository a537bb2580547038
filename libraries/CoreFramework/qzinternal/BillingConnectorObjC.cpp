#include "qzinternal/BillingConnectorObjC.h"

#include "qzutil/BillingManager.h"

namespace qzinternal {

// Unbound until the platform's store backend lands: the registration table then registers no
// "appstore" type over it, "MyBilling" stays the dummy and purchases are unavailable.
BillingBridge& BillingBridge::current() {
  static BillingBridge table;
  return table;
}

bool BillingBridge::isBound() const {
  return hasBridgeLifecycle(*this) && requestInAppPurchaseAvailable && requestItemInformation &&
         requestRestoreTransactions && requestPurchase && consumePurchase;
}

void BillingConnectorObjC::requestInAppPurchaseAvailable() { call(&BillingBridge::requestInAppPurchaseAvailable); }

void BillingConnectorObjC::requestItemInformation() { call(&BillingBridge::requestItemInformation); }

void BillingConnectorObjC::requestRestoreTransactions() { call(&BillingBridge::requestRestoreTransactions); }

void BillingConnectorObjC::requestPurchase(const std::string& itemId) {
  call(&BillingBridge::requestPurchase, itemId.c_str());
}

void BillingConnectorObjC::consumePurchase(const std::string& itemId) {
  call(&BillingBridge::consumePurchase, itemId.c_str());
}

}  // namespace qzinternal
