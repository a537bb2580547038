/*
 * Runs one full-screen ad module through request, time-out, ready and show, and turns the outcomes
 * into InterstitialManager events. requestInterstitial asks the subclass through
 * doRequestInterstitial; the answer comes at once or later through onInterstitialReceived,
 * endPendingRequest or cancelRequest. The first of these clears mHasPendingRequest, so a late ad
 * or time-out reports nothing more. An ad counts as ready only when both the module's own flag and
 * the source's hasInterstitialReady say so.
 */
#include "qzinternal/AbstractInterstitialBackend.h"

#include "base/Director.h"
#include "base/Scheduler.h"
#include "qzinternal/UnityAdsSettings.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"

namespace qzbridge {

AbstractInterstitialBackend::AbstractInterstitialBackend(const std::string& moduleId, const BackendData&)
    : mModuleIdentifier(moduleId) {}

AbstractInterstitialBackend::~AbstractInterstitialBackend() {
  // The timer is registered under the raw this, so it has to go before the object does. The
  // hasInstance test keeps a late destruction from calling getInstance when there is no director.
  if (mRequestTimer && cocos2d::Director::hasInstance()) {
    cocos2d::Director::getInstance()->getScheduler()->unschedule(kTimeoutKey, this);
  }
}

void AbstractInterstitialBackend::debugEntry(const std::string& operation,
                                             const std::vector<std::string>& lines) const {
  if (mEnableDebugLogs) writeBackendEntry(1, mLogTag + "(" + mModuleIdentifier + "): " + operation, lines);
}

void AbstractInterstitialBackend::stopRequestTimer() {
  if (!mRequestTimer) return;
  mRequestTimer = false;
  cocos2d::Director::getInstance()->getScheduler()->unschedule(kTimeoutKey, this);
}

void AbstractInterstitialBackend::requestInterstitial() {
  debugEntry("requestInterstitial:");
  if (!mHasInitializationCompleted) {
    mRequestAfterInitalization = true;
    return;
  }
  if (mHasPendingRequest) return;
  stopRequestTimer();
  // If the source has lost its ad since, the stale flag is cleared below and a new load starts.
  if (mHasInterstitialReady && hasInterstitialReady()) {
    generateSuccessCallback();
    return;
  }
  mHasInterstitialReady = false;
  // Set before the subclass is asked, because an answer may arrive inside doRequestInterstitial
  // and onInterstitialReceived ignores an ad that no request waits for.
  mHasPendingRequest = true;
  switch (doRequestInterstitial()) {
    case kRequestFailedAtOnce:
      mHasPendingRequest = false;
      InterstitialManager::fireOnFailedToReceiveInterstitial(mModuleIdentifier, 3);
      break;
    case kRequestReadyAtOnce:
      onInterstitialReceived();
      break;
    case kRequestUnderWay:
      // A callback inside doRequestInterstitial may already have ended the request; a timer
      // started then would have nothing left to time.
      if (mHasPendingRequest) {
        // A one-shot engine timer, so the time-out follows the frames' clock; the weak
        // reference lets a disposed module go without its timer firing into it.
        std::weak_ptr<AbstractInterstitialBackend> self = weak_from_this();
        mRequestTimer = true;
        cocos2d::Director::getInstance()->getScheduler()->schedule(
            [self](float) {
              if (auto backend = self.lock()) backend->cancelRequest();
            },
            this, 0.0f, 0, mRequestTimeout, false, kTimeoutKey);
      }
      break;
  }
}

void AbstractInterstitialBackend::cancelRequest() {
  debugEntry("cancelRequest:");
  stopRequestTimer();
  mRequestAfterInitalization = false;
  mHasInterstitialReady = false;
  // The flags above are dropped in every state, but only a pending request reports a failure.
  if (!mHasPendingRequest) return;
  mHasPendingRequest = false;
  InterstitialManager::fireOnFailedToReceiveInterstitial(mModuleIdentifier, 0);
}

// Sends no event itself; the caller reports the failure with its own code.
void AbstractInterstitialBackend::endPendingRequest() {
  stopRequestTimer();
  mHasPendingRequest = false;
  mHasInterstitialReady = false;
}

void AbstractInterstitialBackend::onInterstitialReceived() {
  stopRequestTimer();
  if (!mHasPendingRequest) return;
  mHasPendingRequest = false;
  mHasInterstitialReady = true;
  generateSuccessCallback();
}

void AbstractInterstitialBackend::generateSuccessCallback() {
  const int reward = getInterstitialReward();
  // A negative reward still counts as rewarded but is reported as 0: 5 gives 5, -3 gives 0, and 0
  // takes the plain event.
  if (reward != 0) {
    InterstitialManager::fireOnRewardedInterstitialReceived(mModuleIdentifier, reward > 0 ? reward : 0);
  } else {
    InterstitialManager::fireOnInterstitialReceived(mModuleIdentifier);
  }
}

bool AbstractInterstitialBackend::isInterstitialReady() {
  // A sequentially consistent load orders the answer as a full fence would, and ThreadSanitizer
  // can follow it (it cannot follow a stand-alone fence).
  const bool ready = mHasInterstitialReady.load(std::memory_order_seq_cst) && hasInterstitialReady();
  debugEntry("isInterstitialReady:", {std::string("    Has Interstitial: ") + (ready ? "YES" : "NO")});
  return ready;
}

void AbstractInterstitialBackend::showInterstitial() {
  debugEntry("showInterstitial:");
  if (!mHasInterstitialReady || !hasInterstitialReady()) {
    // A show that cannot start is reported as already dismissed, so a caller waiting for its end
    // is not left hanging.
    InterstitialManager::fireOnInterstitialDismissed(mModuleIdentifier);
    return;
  }
  // Cleared before the show, so one received ad is used for one show at most.
  mHasInterstitialReady = false;
  doShowInterstitial();
}

void AbstractInterstitialBackend::onInitalizationCompleted() {
  // Has to be set before the replay, or requestInterstitial would just put the request off again.
  mHasInitializationCompleted = true;
  if (!mRequestAfterInitalization) return;
  mRequestAfterInitalization = false;
  requestInterstitial();
}

}  // namespace qzbridge
