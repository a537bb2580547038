#pragma once

#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A store backend, as the billing bridge drives it.
class BillingBackend : public Backend {
 public:
  virtual void requestInAppPurchaseAvailable() = 0;
  virtual void requestItemInformation() = 0;
  virtual void requestRestoreTransactions() = 0;
  virtual void requestPurchase(const std::string& itemId) = 0;
  virtual void consumePurchase(const std::string& itemId) = 0;
};

}  // namespace qzbridge
