#include "qzinternal/InterstitialsDelegate.h"

#include "qzinternal/InterstitialBackendUnityAds.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

int InterstitialsDelegate::mapLoadError(int networkError) {
  switch (networkError) {
    case dfplatform::AdsStandIn::kLoadInvalidArgument:
      return 2;
    case dfplatform::AdsStandIn::kLoadNoFill:
      return 1;
    default:
      return 3;
  }
}

void InterstitialsDelegate::onInitializationComplete() { isInitialized_ = true; }

void InterstitialsDelegate::onInitializationFailed(int error, const std::string& message) {
  dfplatform::WrapperHooks::log(3, "Unity Ads initialisation failed (" + std::to_string(error) + "): " + message);
  isInitialized_ = false;
  hasInterstitialReady_ = false;
}

void InterstitialsDelegate::onAdLoaded(const std::string& placement) {
  hasInterstitialReady_ = true;
  if (auto backend = InterstitialBackendUnityAds::backendForPlacement(placement)) backend->onInterstitialReceived();
}

void InterstitialsDelegate::onAdFailedToLoad(const std::string& placement, int error, const std::string&) {
  hasInterstitialReady_ = false;
  auto backend = InterstitialBackendUnityAds::backendForPlacement(placement);
  if (!backend) return;
  backend->endPendingRequest();
  InterstitialManager::fireOnFailedToReceiveInterstitial(backend->getModuleIdentifier(), mapLoadError(error));
}

void InterstitialsDelegate::onShowStart(const std::string& placement) {
  hasInterstitialReady_ = false;
  if (auto backend = InterstitialBackendUnityAds::backendForPlacement(placement)) {
    InterstitialManager::fireOnPresentInterstitial(backend->getModuleIdentifier());
  }
}

void InterstitialsDelegate::onShowComplete(const std::string& placement, dfplatform::AdsStandIn::FinishState) {
  // A skipped video pays as a watched one: the finish state is not looked at.
  auto backend = InterstitialBackendUnityAds::backendForPlacement(placement);
  if (!backend) return;
  const int reward = backend->getInterstitialReward();
  if (reward >= 1) {
    InterstitialManager::fireOnRewardedInterstitialFinished(backend->getModuleIdentifier(), reward);
  } else {
    InterstitialManager::fireOnInterstitialDismissed(backend->getModuleIdentifier());
  }
}

void InterstitialsDelegate::onShowFailed(const std::string& placement, int error, const std::string& message) {
  auto backend = InterstitialBackendUnityAds::backendForPlacement(placement);
  if (!backend) return;
  dfplatform::WrapperHooks::log(3, "Unity Ads failed to load " + backend->getModuleIdentifier() + " (placement " +
                                       placement + ", error " + std::to_string(error) + "): " + message);
}

}  // namespace qzbridge
