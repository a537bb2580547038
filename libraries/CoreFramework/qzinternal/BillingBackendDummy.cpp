#include "qzinternal/BillingBackendDummy.h"

#include "qzinternal/BillingCallbacks.h"
#include "qzutil/BillingManager.h"

namespace qzinternal {

void BillingBackendDummy::requestInAppPurchaseAvailable() {
  qzutil::BillingManager::postMessage(kBillingInAppPurchaseAvailable, getModuleIdentifier(), {"0"});
}

}  // namespace qzinternal
