#include "qzinternal/BillingConnectorObjC.h"

#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"
#include "qzutil/BillingManager.h"

namespace qzinternal {

BillingBridge& BillingBridge::current() {
  static BillingBridge table{&BillingManager_configure,
                             &BillingManager_createModule,
                             &BillingManager_initModule,
                             &BillingManager_disposeModule,
                             &BillingManager_requestInAppPurchaseAvailable,
                             &BillingManager_requestItemInformation,
                             &BillingManager_requestRestoreTransactions,
                             &BillingManager_requestPurchase,
                             &BillingManager_consumePurchase};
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
