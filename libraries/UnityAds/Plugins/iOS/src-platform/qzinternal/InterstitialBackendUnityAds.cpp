/*
 * Loads and shows one video placement of the network on top of the base class's request rules.
 * create turns down incomplete settings; setup initialises the network if no module has yet and
 * enters the module in a process-wide table under its placement. Loads and shows name the shared
 * InterstitialsDelegate as receiver, and it finds the module again through backendForPlacement. A
 * module therefore has to be set up before an answer can reach it.
 */
#include "qzinternal/InterstitialBackendUnityAds.h"

#include <map>

#include "ads/AdsStandIn.h"
#include "qzinternal/InterstitialsDelegate.h"
#include "qzinternal/UnityAdsSettings.h"

namespace qzbridge {

namespace {

// The table is keyed by placement, so of two modules with the same ad unit the one set up last
// receives the callbacks.
struct SharedState {
  std::shared_ptr<InterstitialsDelegate> delegate;
  // Weak, so a disposed module receives nothing more.
  std::map<std::string, std::weak_ptr<InterstitialBackendUnityAds>> backends;
};

SharedState& shared() {
  static SharedState state;
  return state;
}

const char* const kGameIdKey = "unityads.game.id";
const char* const kAdUnitKey = "unityads.ad.unit.id";

}  // namespace

std::shared_ptr<Backend> InterstitialBackendUnityAds::create(const std::string& moduleId, const BackendData& data) {
  const std::string gameId = readStringSetting(data, kGameIdKey);
  const std::string adUnit = readStringSetting(data, kAdUnitKey);
  // Both settings are checked before returning, so one entry names everything that is missing.
  if (gameId.empty() || adUnit.empty()) {
    std::string error = "    ERROR initializing the plugin";
    if (gameId.empty()) {
      error +=
          std::string("\n    Missing Unity Ads Android Game ID, use  ") + kGameIdKey + " to set a valid identifier";
    }
    if (adUnit.empty()) {
      error += std::string("\n    Missing Unity Ads Ad Unit ID, use ") + kAdUnitKey + " to set a valid identifier";
    }
    writeBackendEntry(4, std::string(kClassName) + "(" + moduleId + "): ctor()", {error});
    return nullptr;
  }
  return std::make_shared<InterstitialBackendUnityAds>(moduleId, data);
}

InterstitialBackendUnityAds::InterstitialBackendUnityAds(const std::string& moduleId, const BackendData& data)
    : AbstractInterstitialBackend(moduleId, data) {
  // The base class's debugEntry relies on these two members, which start out empty and false.
  mLogTag = kClassName;
  mEnableDebugLogs = readBoolSetting(data, "unityads.debug.logs", false);
  mUnityGameID = readStringSetting(data, kGameIdKey);
  mInterstitialUnitId = readStringSetting(data, kAdUnitKey);
  mUseRewarded = readBoolSetting(data, "unityads.use.rewarded.interstitial", false);
  mRewardAmount = readIntSetting(data, "unityads.reward.amount", 0);
}

// The same format as debugEntry, but written whether or not debug logs are on.
void InterstitialBackendUnityAds::alwaysEntry(const std::string& operation,
                                              const std::vector<std::string>& lines) const {
  writeBackendEntry(1, mLogTag + "(" + mModuleIdentifier + "): " + operation, lines);
}

void InterstitialBackendUnityAds::setup() {
  debugEntry("init()", {"    Android Game ID: " + mUnityGameID, "    Ad Unit ID: " + mInterstitialUnitId,
                        std::string("    Use Rewarded: ") + (mUseRewarded ? "YES" : "NO"),
                        "    Reward amount: " + std::to_string(mRewardAmount),
                        "    SDK Version: " + dfplatform::AdsStandIn::version()});
  SharedState& state = shared();
  if (!state.delegate) {
    state.delegate = std::make_shared<InterstitialsDelegate>();
    dfplatform::AdsStandIn::initialize(mUnityGameID, false, state.delegate);
  }
  state.backends[mInterstitialUnitId] = std::static_pointer_cast<InterstitialBackendUnityAds>(shared_from_this());
  // Comes last because it may replay an early request at once, which needs the delegate, and whose
  // answer needs the table entry. It does not wait for the network: a request made before the
  // delegate has heard of a finished initialisation fails at once with 3.
  onInitalizationCompleted();
}

// The table entry stays, but it is weak and yields null once the module's last owner lets go.
void InterstitialBackendUnityAds::dispose() { debugEntry("dispose()"); }

AbstractInterstitialBackend::RequestResult InterstitialBackendUnityAds::doRequestInterstitial() {
  alwaysEntry("doRequestInterstitial()");
  std::shared_ptr<InterstitialsDelegate> delegate = shared().delegate;
  if (!delegate || !delegate->isInitialized()) return kRequestFailedAtOnce;
  // The placement comes back in the delegate's callback and leads to this module. An answer that
  // arrives inside load does no harm to the result below, since the base class checks the pending
  // flag again before it starts the timer.
  dfplatform::AdsStandIn::load(mInterstitialUnitId, delegate);
  return kRequestUnderWay;
}

bool InterstitialBackendUnityAds::hasInterstitialReady() {
  // The delegate has one flag for all placements; the base class combines it with the module's own
  // flag, which needs a load of this very placement.
  std::shared_ptr<InterstitialsDelegate> delegate = shared().delegate;
  const bool ready = delegate && delegate->hasInterstitialReady();
  alwaysEntry("hasInterstitialReady()", {std::string("    hasInterstitialReady: ") + (ready ? "YES" : "NO")});
  return ready;
}

void InterstitialBackendUnityAds::doShowInterstitial() {
  std::shared_ptr<InterstitialsDelegate> delegate = shared().delegate;
  if (!delegate || !delegate->hasInterstitialReady()) return;
  // Shown over the window's top layer as it is at the time of the show (the notification node),
  // so a scene change since set-up cannot leave a stale presenter.
  dfplatform::AdsStandIn::show(nullptr, mInterstitialUnitId, delegate);
}

std::shared_ptr<InterstitialsDelegate> InterstitialBackendUnityAds::sharedDelegate() { return shared().delegate; }

std::shared_ptr<InterstitialBackendUnityAds> InterstitialBackendUnityAds::backendForPlacement(
    const std::string& placement) {
  auto found = shared().backends.find(placement);
  // Null for an unknown placement and for a module already gone, so callers must test it. The
  // locked pointer keeps the module alive while the caller uses it.
  return found == shared().backends.end() ? nullptr : found->second.lock();
}

// Drops the delegate and the table together, so the next setup initialises the network again.
void InterstitialBackendUnityAds::resetShared() { shared() = SharedState(); }

}  // namespace qzbridge
