#include "qzinternal/InterstitialConnectorObjC.h"

#include "qzutil/InterstitialManager.h"

namespace qzinternal {

// Unbound until the platform's rewarded-video backend lands: the registration table then
// registers no "unityads" type over it, and its modules stay dummies.
InterstitialBridge& InterstitialBridge::current() {
  static InterstitialBridge table;
  return table;
}

bool InterstitialBridge::isBound() const {
  return hasBridgeLifecycle(*this) && requestInterstitial && isInterstitialReady && showInterstitial;
}

void InterstitialConnectorObjC::requestInterstitial() { call(&InterstitialBridge::requestInterstitial); }

bool InterstitialConnectorObjC::isInterstitialReady() { return ask(&InterstitialBridge::isInterstitialReady); }

void InterstitialConnectorObjC::showInterstitial() { call(&InterstitialBridge::showInterstitial); }

}  // namespace qzinternal
