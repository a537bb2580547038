#pragma once

#include "qzinternal/BillingConnector.h"

namespace qzinternal {

// A module without a store. It answers the availability question as a store that takes no
// payments would, a frame later, so the game goes on without purchases; nothing else is ever
// reported and it sells nothing.
class BillingBackendDummy : public BillingConnector {
 public:
  explicit BillingBackendDummy(const std::string& moduleId) : BillingConnector(moduleId, "dummy", "", PlatformData()) {}
  // The module's item settings are for the store it stands in for, not for the dummy.
  bool create() override { return true; }
  void requestInAppPurchaseAvailable() override;
  void requestItemInformation() override {}
  void requestRestoreTransactions() override {}
  void requestPurchase(const std::string&) override {}
  void consumePurchase(const std::string&) override {}
};

}  // namespace qzinternal
