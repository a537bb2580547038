#include "qzinternal/InterstitialBackendDummy.h"

#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/InterstitialManager.h"

namespace qzinternal {

void InterstitialBackendDummy::requestInterstitial() {
  qzutil::InterstitialManager::postMessage(qzutil::InterstitialManager::kMessageFailed, getModuleIdentifier(), {"1"});
}

void InterstitialBackendDummy::showInterstitial() {
  qzutil::InterstitialManager::postMessage(qzutil::InterstitialManager::kMessageDismissed, getModuleIdentifier(), {});
}

}  // namespace qzinternal
