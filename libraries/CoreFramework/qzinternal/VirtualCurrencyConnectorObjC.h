#pragma once

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/VirtualCurrencyBridge.h"
#include "qzinternal/VirtualCurrencyConnector.h"

namespace qzinternal {

// An offer-wall module whose backend is a platform class, reached through the bridge.
class VirtualCurrencyConnectorObjC : public BridgeConnector<VirtualCurrencyConnector, VirtualCurrencyBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void requestOffers() override;
  void requestCurrencyUpdate() override;
};

}  // namespace qzinternal
