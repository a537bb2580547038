#pragma once

#include "qzinternal/AdBridge.h"
#include "qzinternal/AdConnector.h"
#include "qzinternal/BridgeConnector.h"

namespace qzinternal {

// An ad module whose backend is a platform class, reached through the ad bridge.
class AdConnectorObjC : public BridgeConnector<AdConnector, AdBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void requestAd() override;
  void setAdVisibility(bool visible) override;
  cocos2d::Size getAdDimension() override;
  void startRemoveAdButtonAnimation() override;
  void stopRemoveAdButtonAnimation(bool enableButton) override;
};

}  // namespace qzinternal
