#pragma once

#include "qzinternal/BillingBridge.h"
#include "qzinternal/BillingConnector.h"
#include "qzinternal/BridgeConnector.h"

namespace qzinternal {

// A billing module whose store backend is a platform class, reached through the billing bridge.
class BillingConnectorObjC : public BridgeConnector<BillingConnector, BillingBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void requestInAppPurchaseAvailable() override;
  void requestItemInformation() override;
  void requestRestoreTransactions() override;
  void requestPurchase(const std::string& itemId) override;
  void consumePurchase(const std::string& itemId) override;
};

}  // namespace qzinternal
