/*
 * Builds a banner from a module's settings, puts the network's banner view into an AdBorder frame
 * and reports the results to AdManager. create constructs the module and checks it; setup then
 * makes the frame, the delegate and the view, and requestAd loads an ad into that view. The
 * network's callbacks come back through the delegate to onBannerLoaded, onBannerShown and
 * onBannerError, which send events only while the frame exists and is visible. The delegate sits
 * in one process-wide slot, so a later setup replaces the one before.
 */
#include "qzinternal/AdBackendUnityAds.h"

#include <cmath>

#include "ads/AdsStandIn.h"
#include "qzinternal/AdsDelegate.h"
#include "qzinternal/UnityAdsSettings.h"
#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/AdManager/shared/AdBorder.h"
#include "wrapper/ScreenFacts.h"

namespace qzbridge {

namespace {

// Made on first use and shared by the modules of this class. The slot owns the delegate and the
// delegate owns its backend, so a backend lives at least until its delegate leaves the slot and is
// let go.
std::shared_ptr<AdsDelegate>& delegateSlot() {
  static std::shared_ptr<AdsDelegate> delegate;
  return delegate;
}

const char* yesNo(bool flag) { return flag ? "YES" : "NO"; }

}  // namespace

cocos2d::Size AdBackendUnityAds::getAdSize(float screenWidth, float screenHeight, float scale, int marginX,
                                           int marginY) {
  // The margins are in pixels but the result is in points, so they are subtracted in pixels and
  // the rest divided by the scale. A 768-point width at scale 2 with a margin of 100 leaves
  // floor((1536 - 100) / 2) = 718 points, too narrow for the 728-point banner.
  const float pixelWidth = screenWidth * scale;
  const float pixelHeight = screenHeight * scale;
  const float availableWidth = std::floor((pixelWidth - static_cast<float>(marginX)) / scale);
  const float availableHeight = std::floor((pixelHeight - static_cast<float>(marginY)) / scale);
  // The large banner may take a fifth of the available height at most, so it needs about 450
  // points. 1024 × 768 qualifies (153.6 against 90); 844 × 390 is wide enough but too low (78
  // against 90) and gets the small one.
  if (availableWidth >= 728.0f && 0.2f * availableHeight >= 90.0f) return cocos2d::Size(728.0f, 90.0f);
  return cocos2d::Size(320.0f, 50.0f);
}

int AdBackendUnityAds::mapBannerError(int networkCode) {
  switch (networkCode) {
    case 3:
      return 2;
    case 4:
      return 1;
    case 5:
      return 3;
    default:
      return 4;
  }
}

std::shared_ptr<Backend> AdBackendUnityAds::create(const std::string& moduleId, const BackendData& data) {
  // The constructor works out the size that is checked here, so the object comes first. A rejected
  // one is just let go: setup has not run, so it has no frame or delegate to clean up.
  auto backend = std::make_shared<AdBackendUnityAds>(moduleId, data);
  const bool noPlacement = backend->mAdIdentifier.empty();
  // A screen scale of 0, for example, makes both sizes 0 through the constructor's
  // multiplications.
  const bool noSize = backend->mScaledAdWidth == 0 || backend->mScaledAdHeight == 0;
  if (!noPlacement && !noSize) return backend;
  std::string error = "    ERROR initializing the plugin";
  if (noPlacement) {
    error +=
        "\n    Missing ad identifier that fits the current screen resolution, use either unityads.banner.id, "
        "unityads.tablet.id or unityads.leaderboard.id to set a valid identifier";
  }
  if (noSize) error += "\n    Failed to determine the correct ad size";
  writeBackendEntry(4, std::string(kClassName) + "(" + moduleId + "): ctor()", {error});
  return nullptr;
}

AdBackendUnityAds::AdBackendUnityAds(const std::string& moduleId, const BackendData& data)
    : mModuleIdentifier(moduleId) {
  mEnableDebugLogs = readBoolSetting(data, "unityads.debug.logs", false);
  mUnityGameID = readStringSetting(data, "unityads.game.id");
  mAdIdentifier = readStringSetting(data, "unityads.ad.unit.id");
  mBorderEnabled = readBoolSetting(data, "unityads.border.enabled", false);
  // Border and margins exclude each other: with the border on, the x and y settings are ignored
  // and getAdSize gets the full screen; with it off, the border size is 0 whatever the settings
  // say.
  mBorderSize = mBorderEnabled ? readIntSetting(data, "unityads.border.size", 16) : 0;
  const int marginX = mBorderEnabled ? 0 : readIntSetting(data, "unityads.border.x", 0);
  const int marginY = mBorderEnabled ? 0 : readIntSetting(data, "unityads.border.y", 0);
  mAnchor = readStringSetting(data, "unityads.anchor", "top|center");
  mBorderColor = readStringSetting(data, "unityads.border.colorARGB", "0xFF000000");
  // Without the setting the optional stays unset, which setup logs as "(none)".
  if (data.count("unityads.offlinebanner.url"))
    mOfflineBannerUrl = readStringSetting(data, "unityads.offlinebanner.url");

  const dfplatform::ScreenFacts::Size screen = dfplatform::ScreenFacts::sizeInPoints();
  const float scale = dfplatform::ScreenFacts::scale();
  mAdSize = getAdSize(screen.width, screen.height, scale, marginX, marginY);
  // With a strip the frame spans the screen's width and the strip adds to the height. At 390
  // points wide, scale 3 and a border of 16, the 320 × 50 banner gives 1170 × 198 pixels; without
  // a strip it gives 960 × 150.
  if (mBorderEnabled && mBorderSize >= 1) {
    mScaledAdWidth = static_cast<int>(screen.width * scale);
    mScaledAdHeight = static_cast<int>((mAdSize.height + static_cast<float>(mBorderSize)) * scale);
  } else {
    mScaledAdWidth = static_cast<int>(mAdSize.width * scale);
    mScaledAdHeight = static_cast<int>(mAdSize.height * scale);
  }
}

void AdBackendUnityAds::debugEntry(const std::string& operation, const std::vector<std::string>& lines) const {
  if (mEnableDebugLogs)
    writeBackendEntry(1, std::string(kClassName) + "(" + mModuleIdentifier + "): " + operation, lines);
}

void AdBackendUnityAds::setup() {
  mAdBorder = AdBorder::createWithSize(mAdSize, mAnchor, mBorderColor, mBorderEnabled ? mBorderSize : 0,
                                       mOfflineBannerUrl, mModuleIdentifier);
  // The module's own reference to the frame, given back by the release in dispose.
  if (mAdBorder) mAdBorder->retain();
  // shared_from_this works only once a shared_ptr owns the module, as it does after create, so
  // setup must not be called from the constructor.
  auto delegate = std::make_shared<AdsDelegate>(std::static_pointer_cast<AdBackendUnityAds>(shared_from_this()));
  // The former delegate loses the slot's reference here; if that was its last, its destructor
  // drops its banner view.
  delegateSlot() = delegate;
  dfplatform::AdsStandIn::initialize(mUnityGameID, false, delegate);
  delegate->createBannerView(mAdIdentifier, mAdSize.width, mAdSize.height);
  debugEntry("init()",
             {"    Ad Identifier: " + mAdIdentifier,
              "    Ad Size: " + std::to_string(mAdSize.width) + "x" + std::to_string(mAdSize.height),
              "    Ad Size (Device): " + std::to_string(mScaledAdWidth) + "x" + std::to_string(mScaledAdHeight),
              "    Ad alignment: " + mAnchor, std::string("    Border enabled: ") + yesNo(mBorderEnabled),
              "    Border size: " + std::to_string(mBorderSize), "    Border color: " + mBorderColor,
              "    Offline Banner " + mOfflineBannerUrl.value_or("(none)"),
              "    SDK Version: " + dfplatform::AdsStandIn::version()});
}

void AdBackendUnityAds::dispose() {
  debugEntry("dispose()");
  // The view loses its listener and its parent before the frame is released. Once mAdBorder is
  // null, later banner callbacks and visibility changes do nothing beyond their debug entry, and a
  // second dispose has no frame to release.
  if (std::shared_ptr<AdsDelegate> delegate = delegateSlot()) delegate->dropAdView();
  if (mAdBorder) {
    mAdBorder->removeFromParent();
    mAdBorder->release();
    mAdBorder = nullptr;
  }
  mModuleIdentifier.clear();
}

void AdBackendUnityAds::requestAd() {
  debugEntry("requestAd()");
  std::shared_ptr<AdsDelegate> delegate = delegateSlot();
  // Null before setup, after the view was dropped, or when none could be made. The frame is still
  // shown and told of the failure, and the request fails at once with 3.
  dfplatform::AdsBannerView* view = delegate ? delegate->getAdView() : nullptr;
  if (mAdBorder) {
    // The frame gets its view and becomes visible before the load starts, because onBannerLoaded
    // sends no success event for a hidden frame.
    mAdBorder->setAdView(view);
    mAdBorder->setVisible(true);
  }
  if (view) {
    view->load();
    return;
  }
  if (mAdBorder) mAdBorder->adFailed();
  AdManager::fireOnRequestAdFailure(mModuleIdentifier, 3);
}

void AdBackendUnityAds::setAdVisibility(bool visible) {
  debugEntry("setAdVisibility()", {std::string("    Visibility: ") + yesNo(visible)});
  // An unchanged visibility ends here, so repeated calls with true do not start repeated loads;
  // only the step from hidden to shown asks for a new ad.
  if (!mAdBorder || visible == mAdBorder->isVisible()) return;
  if (visible) {
    std::shared_ptr<AdsDelegate> delegate = delegateSlot();
    if (delegate && delegate->getAdView()) delegate->getAdView()->load();
  }
  mAdBorder->setVisible(visible);
}

// In device pixels rather than points, border strip included, and fixed since construction.
int AdBackendUnityAds::getAdWidth() {
  debugEntry("getAdWidth()");
  return mScaledAdWidth;
}

int AdBackendUnityAds::getAdHeight() {
  debugEntry("getAdHeight()");
  return mScaledAdHeight;
}

void AdBackendUnityAds::startRemoveAdButtonAnimation() {
  debugEntry("startRemoveAdButtonAnimation()");
  if (mAdBorder) mAdBorder->startRemoveAdButtonAnimation();
}

void AdBackendUnityAds::stopRemoveAdButtonAnimation(bool enableButton) {
  debugEntry("stopRemoveAdButtonAnimation()", {std::string("    Reenable Button: ") + yesNo(enableButton)});
  if (mAdBorder) mAdBorder->stopRemoveAdButtonAnimation(enableButton);
}

void AdBackendUnityAds::onBannerLoaded() {
  debugEntry("bannerViewDidLoad()");
  if (!mAdBorder) return;
  // The frame learns of the ad even while hidden; only the event depends on visibility.
  mAdBorder->adReceived();
  if (mAdBorder->isVisible()) AdManager::fireOnRequestAdSuccess(mModuleIdentifier);
}

void AdBackendUnityAds::onBannerShown() {
  debugEntry("bannerViewDidShow()");
  if (mAdBorder && mAdBorder->isVisible()) AdManager::fireOnPresentAd(mModuleIdentifier);
}

void AdBackendUnityAds::onBannerError(int code, const std::string& message) {
  debugEntry("bannerViewDidError()", {"    Error Code: " + std::to_string(code), "    Error: " + message});
  if (!mAdBorder) return;
  // The frame takes the failure before the event goes out, so this call cannot undo what a
  // listener starts in response.
  mAdBorder->adFailed();
  if (mAdBorder->isVisible()) AdManager::fireOnRequestAdFailure(mModuleIdentifier, mapBannerError(code));
}

std::shared_ptr<AdsDelegate> AdBackendUnityAds::sharedDelegate() { return delegateSlot(); }

// Lets go of the slot's reference only; a delegate held nowhere else is destroyed and drops its
// view on the way.
void AdBackendUnityAds::resetShared() { delegateSlot().reset(); }

}  // namespace qzbridge
