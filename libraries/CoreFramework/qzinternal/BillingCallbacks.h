#pragma once

namespace qzinternal {

// Native messages of the billing manager, as its backends report them.
enum BillingCallbacks {
  kBillingPurchaseSuccess = 0,
  kBillingPurchaseFailure = 1,
  kBillingPurchaseRestored = 2,
  kBillingRestoreFinished = 3,
  kBillingInAppPurchaseAvailable = 4,
  kBillingItemInformationComplete = 5,
  kBillingItemInformationRecord = 6,
};

}  // namespace qzinternal
