/*
 * Passes ad requests to the backend registered under a module id and turns that backend's events
 * into numbered messages with text arguments. Request and show calls go through queuedIfPresent,
 * while the readiness query returns its answer directly. Setup may be held back until the tracking
 * question is answered, so a backend can exist for a while before its setup has run.
 */
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"

#include "qzinternal/manager/InterstitialManager/TrackingAuthorization.h"

namespace qzbridge {

// Only kAuthorised takes the short path. Any other status, kDenied included, goes through request,
// and setup then follows from the completion, possibly after this method has returned.
void InterstitialManager::initModule(const std::string& moduleId) {
  if (TrackingAuthorization::status() == TrackingAuthorization::kAuthorised) {
    setupBackend(moduleId);
    return;
  }
  // Whatever the answer, the module is set up; the completion may come on any thread, so the
  // look-up waits for the main queue.
  TrackingAuthorization::request([moduleId](TrackingAuthorization::Status) {
    dfplatform::WrapperHooks::later([moduleId] {
      // The id is captured instead of the backend, so a module that can no longer be found when
      // this runs is skipped.
      if (auto backend = find(moduleId)) backend->setup();
    });
  });
}

void InterstitialManager::requestInterstitial(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](InterstitialBackend& backend) { backend.requestInterstitial(); });
}

bool InterstitialManager::isInterstitialReady(const std::string& moduleId) {
  return immediate(moduleId, false, [](InterstitialBackend& backend) { return backend.isInterstitialReady(); });
}

void InterstitialManager::showInterstitial(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](InterstitialBackend& backend) { backend.showInterstitial(); });
}

void InterstitialManager::fireOnInterstitialReceived(const std::string& moduleId) {
  fire(kInterstitialReceived, moduleId);
}

// The amount travels as decimal text, so 25 is sent as "25".
void InterstitialManager::fireOnRewardedInterstitialReceived(const std::string& moduleId, int amount) {
  fire(kRewardedInterstitialReceived, moduleId, {std::to_string(amount)});
}

void InterstitialManager::fireOnRewardedInterstitialFinished(const std::string& moduleId, int amount) {
  fire(kRewardedInterstitialFinished, moduleId, {std::to_string(amount)});
}

void InterstitialManager::fireOnFailedToReceiveInterstitial(const std::string& moduleId, int errorCode) {
  fire(kFailedToReceiveInterstitial, moduleId, {std::to_string(errorCode)});
}

void InterstitialManager::fireOnPresentInterstitial(const std::string& moduleId) {
  fire(kPresentInterstitial, moduleId);
}

void InterstitialManager::fireOnInterstitialDismissed(const std::string& moduleId) {
  fire(kInterstitialDismissed, moduleId);
}

void InterstitialManager::fireOnLeaveApplication(const std::string& moduleId) { fire(kLeaveApplication, moduleId); }

}  // namespace qzbridge
