#pragma once

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/InterstitialBridge.h"
#include "qzinternal/InterstitialConnector.h"

namespace qzinternal {

// An interstitial module whose backend is a platform class, reached through the bridge.
class InterstitialConnectorObjC : public BridgeConnector<InterstitialConnector, InterstitialBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void requestInterstitial() override;
  bool isInterstitialReady() override;
  void showInterstitial() override;
};

}  // namespace qzinternal
