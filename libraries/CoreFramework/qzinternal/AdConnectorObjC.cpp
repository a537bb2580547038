#include "qzinternal/AdConnectorObjC.h"

#include "qzinternal/manager/AdManager/AdManagerEntryFunctions.h"
#include "qzutil/AdManager.h"

namespace qzinternal {

// The platform's ad bridge; tests swap in a recording table.
AdBridge& AdBridge::current() {
  static AdBridge table{&AdManager_configure,
                        &AdManager_createModule,
                        &AdManager_initModule,
                        &AdManager_disposeModule,
                        &AdManager_requestAd,
                        &AdManager_setAdVisiblity,
                        &AdManager_getAdWidth,
                        &AdManager_getAdHeight,
                        &AdManager_startRemoveAdButtonAnimation,
                        &AdManager_stopRemoveAdButtonAnimation};
  return table;
}

bool AdBridge::isBound() const {
  return hasBridgeLifecycle(*this) && requestAd && setAdVisiblity && getAdWidth && getAdHeight &&
         startRemoveAdButtonAnimation && stopRemoveAdButtonAnimation;
}

void AdConnectorObjC::requestAd() { call(&AdBridge::requestAd); }

void AdConnectorObjC::setAdVisibility(bool visible) { call(&AdBridge::setAdVisiblity, visible); }

cocos2d::Size AdConnectorObjC::getAdDimension() {
  // Asked in a fixed order, width then height.
  const int width = ask(&AdBridge::getAdWidth);
  const int height = ask(&AdBridge::getAdHeight);
  return cocos2d::Size(static_cast<float>(width), static_cast<float>(height));
}

void AdConnectorObjC::startRemoveAdButtonAnimation() { call(&AdBridge::startRemoveAdButtonAnimation); }

void AdConnectorObjC::stopRemoveAdButtonAnimation(bool enableButton) {
  call(&AdBridge::stopRemoveAdButtonAnimation, enableButton);
}

}  // namespace qzinternal
