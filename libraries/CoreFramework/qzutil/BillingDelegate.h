/*
 * Declares the listener interface for purchase results; each call names the module, and the calls
 * about a single purchase also name the item.
 */
#pragma once

#include <string>

#include "qzutil/BillingError.h"

namespace qzutil {

class BillingDelegate {
 public:
  virtual ~BillingDelegate() {}
  virtual void onInAppPurchaseAvailable(const std::string& moduleId, bool available) = 0;
  virtual void onPurchaseSuccess(const std::string& moduleId, const std::string& itemId) = 0;
  virtual void onPurchaseRestored(const std::string& moduleId, const std::string& itemId) = 0;
  // Carries no item id: restored items are named one by one through onPurchaseRestored.
  virtual void onRestoreTransactionsFinished(const std::string& moduleId) = 0;
  virtual void onPurchaseFailure(const std::string& moduleId, const std::string& itemId, BillingError error) = 0;
  virtual void onReceivedProductInformation(const std::string& moduleId) = 0;
};

}  // namespace qzutil
