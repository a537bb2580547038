#include "qzinternal/VirtualCurrencyConnectorObjC.h"

#include "qzutil/VirtualCurrencyManager.h"

namespace qzinternal {

// Unbound: no offer-wall backend exists on this platform, so no type is registered over it.
VirtualCurrencyBridge& VirtualCurrencyBridge::current() {
  static VirtualCurrencyBridge table;
  return table;
}

bool VirtualCurrencyBridge::isBound() const {
  return hasBridgeLifecycle(*this) && requestOffers && requestCurrencyUpdate;
}

void VirtualCurrencyConnectorObjC::requestOffers() { call(&VirtualCurrencyBridge::requestOffers); }

void VirtualCurrencyConnectorObjC::requestCurrencyUpdate() { call(&VirtualCurrencyBridge::requestCurrencyUpdate); }

}  // namespace qzinternal
