/*
 * Sets up the backend tests and turns recorded bridge deliveries into readable lines. Settings go
 * in through the wrapper's dictionary, modules are created and started through the manager's entry
 * functions, and time passes only by stepping frames. Script values and shared backend state are
 * cleared before and after each test, as both outlive a fixture object.
 */
#include "InterstitialFixture.h"

#include <cmath>

#include "ads/AdsStandIn.h"
#include "qzinternal/InterstitialBackendUnityAds.h"
#include "qzinternal/manager/BackendRegistry.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"
#include "wrapper/FrameworkWrapper.h"
#include "wrapper/UserDefaults.h"
#include "wrapper/WrapperHooks.h"

namespace dftest {

namespace {

// A new script key used by a test has to be added here, or its value stays set for the tests that
// follow.
const char* const kStandInKeys[] = {"standin.ads.fail", "standin.ads.load", "standin.ads.latency", "standin.ads.show"};

std::string callbackName(int message) {
  switch (message) {
    case qzbridge::InterstitialManager::kInterstitialReceived:
      return "received";
    case qzbridge::InterstitialManager::kRewardedInterstitialReceived:
      return "rewarded-received";
    case qzbridge::InterstitialManager::kRewardedInterstitialFinished:
      return "rewarded-finished";
    case qzbridge::InterstitialManager::kFailedToReceiveInterstitial:
      return "failed";
    case qzbridge::InterstitialManager::kPresentInterstitial:
      return "present";
    case qzbridge::InterstitialManager::kInterstitialDismissed:
      return "dismissed";
    default:
      // An unexpected message keeps its number, so a failed comparison shows which one arrived.
      return "message " + std::to_string(message);
  }
}

}  // namespace

void InterstitialBackendFixture::SetUp() {
  BridgeTest::SetUp();
  for (const char* key : kStandInKeys) dfplatform::UserDefaults::standard().remove(key);
  qzbridge::registerBackendClasses();
  qzbridge::InterstitialBackendUnityAds::resetShared();
  dfplatform::AdsStandIn::reset();
  dfplatform::WrapperHooks::setLogSink([this](int, const char* text) { entries.push_back(text); });
}

void InterstitialBackendFixture::TearDown() {
  qzbridge::InterstitialBackendUnityAds::resetShared();
  dfplatform::AdsStandIn::reset();
  BridgeTest::TearDown();
  for (const char* key : kStandInKeys) dfplatform::UserDefaults::standard().remove(key);
}

bool InterstitialBackendFixture::createWith(const std::string& moduleId,
                                            const std::vector<std::pair<std::string, std::string>>& settings) {
  // createModule is not handed the settings as arguments; it finds them in this dictionary, which
  // must be filled first.
  FrameworkWrapper_initDictionary();
  for (const auto& [key, value] : settings) FrameworkWrapper_insertInDictionary(key.c_str(), value.c_str());
  return InterstitialManager_createModule(moduleId.c_str(), qzbridge::InterstitialBackendUnityAds::kClassName);
}

bool InterstitialBackendFixture::create(const std::string& moduleId) {
  const bool daily = moduleId == kDaily;
  return createWith(moduleId, {{"unityads.game.id", "1234567"},
                               {"unityads.ad.unit.id", daily ? "Daily_Reward_iOS" : "Rewarded_iOS"},
                               {"unityads.use.rewarded.interstitial", "true"},
                               {"unityads.reward.amount", daily ? "1" : "200"},
                               {"unityads.debug.logs", "none"}});
}

void InterstitialBackendFixture::start(const std::string& moduleId) {
  // A failed ASSERT returns from this function only; the calling test carries on.
  ASSERT_TRUE(create(moduleId));
  InterstitialManager_initModule(moduleId.c_str());
  step(3);
}

std::vector<std::string> InterstitialBackendFixture::reports() const {
  std::vector<std::string> lines;
  // Clearing moves reported_ forward and erases nothing, so reading starts at that mark. A failure
  // with text "3" becomes "UnityAdsRewardedInterstitial failed 3".
  for (size_t k = reported_; k < deliveries().size(); ++k) {
    const Delivery& delivery = deliveries()[k];
    std::string line = delivery.moduleId + " " + callbackName(delivery.message);
    for (const std::string& text : delivery.texts) line += " " + text;
    lines.push_back(line);
  }
  return lines;
}

void InterstitialBackendFixture::wait(float seconds) {
  // Rounds up to whole frames, so a wait is not cut short: 2.5 frames' worth of seconds steps 3.
  step(static_cast<int>(std::ceil(seconds / cocos2d::HeadlessDriver::DEFAULT_DT)));
}

}  // namespace dftest
