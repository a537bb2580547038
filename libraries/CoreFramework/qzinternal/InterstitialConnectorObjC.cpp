#include "qzinternal/InterstitialConnectorObjC.h"

#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "qzutil/InterstitialManager.h"

namespace qzinternal {

// The platform's interstitial bridge; tests swap in a recording table.
InterstitialBridge& InterstitialBridge::current() {
  static InterstitialBridge table{&InterstitialManager_configure,           &InterstitialManager_createModule,
                                  &InterstitialManager_initModule,          &InterstitialManager_disposeModule,
                                  &InterstitialManager_requestInterstitial, &InterstitialManager_isInterstitialReady,
                                  &InterstitialManager_showInterstitial};
  return table;
}

bool InterstitialBridge::isBound() const {
  return hasBridgeLifecycle(*this) && requestInterstitial && isInterstitialReady && showInterstitial;
}

void InterstitialConnectorObjC::requestInterstitial() { call(&InterstitialBridge::requestInterstitial); }

bool InterstitialConnectorObjC::isInterstitialReady() { return ask(&InterstitialBridge::isInterstitialReady); }

void InterstitialConnectorObjC::showInterstitial() { call(&InterstitialBridge::showInterstitial); }

}  // namespace qzinternal
