/*
 * Receives the network's callbacks for all video placements and turns them into module state and
 * InterstitialManager events. Load and show callbacks look up their module with
 * backendForPlacement, and a placement whose module is gone produces no event. A single ready flag
 * serves all placements: a load sets it, while a failed load, a failed initialisation or the start
 * of a show clears it.
 */
#include "qzinternal/InterstitialsDelegate.h"

#include "qzinternal/InterstitialBackendUnityAds.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

// Errors not singled out become 3, the code the base class also sends for a request that fails at
// once.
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

// Until this is set, doRequestInterstitial fails instead of loading.
void InterstitialsDelegate::onInitializationComplete() { isInitialized_ = true; }

void InterstitialsDelegate::onInitializationFailed(int error, const std::string& message) {
  dfplatform::WrapperHooks::log(3, "Unity Ads initialisation failed (" + std::to_string(error) + "): " + message);
  isInitialized_ = false;
  hasInterstitialReady_ = false;
}

void InterstitialsDelegate::onAdLoaded(const std::string& placement) {
  // Set before the module is told: a listener may show the ad straight from the success event, and
  // showInterstitial asks for this flag.
  hasInterstitialReady_ = true;
  if (auto backend = InterstitialBackendUnityAds::backendForPlacement(placement)) backend->onInterstitialReceived();
}

void InterstitialsDelegate::onAdFailedToLoad(const std::string& placement, int error, const std::string&) {
  hasInterstitialReady_ = false;
  auto backend = InterstitialBackendUnityAds::backendForPlacement(placement);
  if (!backend) return;
  // The request ends before the event goes out, so a listener that asks again from inside it is
  // not ignored as still pending.
  backend->endPendingRequest();
  InterstitialManager::fireOnFailedToReceiveInterstitial(backend->getModuleIdentifier(), mapLoadError(error));
}

void InterstitialsDelegate::onShowStart(const std::string& placement) {
  hasInterstitialReady_ = false;
  if (auto backend = InterstitialBackendUnityAds::backendForPlacement(placement)) {
    InterstitialManager::fireOnPresentInterstitial(backend->getModuleIdentifier());
  }
}

void InterstitialsDelegate::onShowComplete(const std::string& placement, dfplatform::AdsStandIn::FinishState state) {
  auto backend = InterstitialBackendUnityAds::backendForPlacement(placement);
  if (!backend) return;
  // Only a video watched to its end pays; a skipped one ends like a show without reward.
  const bool watched = state == dfplatform::AdsStandIn::FinishState::Completed;
  // With a reward of 10, a watched video finishes with 10, while a skipped one counts as 0 and is
  // dismissed. A plain video has reward 0 and is dismissed either way.
  const int reward = watched ? backend->getInterstitialReward() : 0;
  if (reward >= 1) {
    InterstitialManager::fireOnRewardedInterstitialFinished(backend->getModuleIdentifier(), reward);
    // Returning here keeps a dismissal from following, so one completed show sends one closing
    // event.
    return;
  }
  if (!watched && backend->getInterstitialReward() >= 1) {
    dfplatform::WrapperHooks::log(3, "Unity Ads video " + backend->getModuleIdentifier() +
                                         " was skipped before its end: no reward");
  }
  InterstitialManager::fireOnInterstitialDismissed(backend->getModuleIdentifier());
}

void InterstitialsDelegate::onShowFailed(const std::string& placement, int error, const std::string& message) {
  auto backend = InterstitialBackendUnityAds::backendForPlacement(placement);
  if (!backend) return;
  dfplatform::WrapperHooks::log(3, "Unity Ads failed to show " + backend->getModuleIdentifier() + " (placement " +
                                       placement + ", error " + std::to_string(error) + "): " + message);
  // The one who asked for the show waits for its end; a failed show ends it without reward.
  InterstitialManager::fireOnInterstitialDismissed(backend->getModuleIdentifier());
}

}  // namespace qzbridge
