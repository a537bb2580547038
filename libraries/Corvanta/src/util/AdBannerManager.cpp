#include "util/AdBannerManager.h"

#include "gamedata/Analytics.h"
#include "gamedata/PlayerProfile.h"
#include "qzutil/AdManager.h"
#include "qzutil/BillingManager.h"
#include "qzutil/FrameworkConstants.h"

// A size of zero means "not known yet"; see getBannerSize.
cocos2d::Size AdBannerManager::bannerSize_(0.0f, 0.0f);
bool AdBannerManager::receivedAds_ = false;

namespace {

// Empty: the default module.
const std::string kDefaultModule;

// A test's banner in place of the ad manager's.
AdBannerManager* standIn = nullptr;

bool playerHasAds() { return dunefront::PlayerProfile::sharedInstance()->hasAds(); }

}  // namespace

void AdBannerManager::init() { qzutil::AdManager::sharedInstance()->addDelegate(this, kDefaultModule); }

void AdBannerManager::setInstance(AdBannerManager* manager) { standIn = manager; }

void AdBannerManager::requestAds(bool show) {
  if (!playerHasAds()) return;
  // The ad is requested even when show is false, so it can load while the banner stays hidden.
  qzutil::AdManager::sharedInstance()->requestAd(kDefaultModule);
  if (show) {
    showBanner();
  } else {
    hideBanner();
  }
}

void AdBannerManager::showBanner() {
  if (standIn) {
    standIn->show();
    return;
  }
  if (!playerHasAds()) return;
  qzutil::AdManager::sharedInstance()->setAdVisibility(true, kDefaultModule);
}

void AdBannerManager::hideBanner() {
  if (standIn) {
    standIn->hide();
    return;
  }
  // No check for ads here: a banner already on screen must still go away once the player has
  // bought their removal.
  qzutil::AdManager::sharedInstance()->setAdVisibility(false, kDefaultModule);
}

cocos2d::Size AdBannerManager::getBannerSize() {
  if (standIn) return standIn->bannerSize();
  if (!playerHasAds()) return cocos2d::Size(0.0f, 0.0f);
  // Only a zero in both directions is asked for again, so an early call before the banner has a
  // size does not fix zero for good.
  if (bannerSize_.width == 0.0f && bannerSize_.height == 0.0f) {
    bannerSize_ = qzutil::AdManager::sharedInstance()->getAdDimension(kDefaultModule);
  }
  return bannerSize_;
}

cocos2d::Size AdBannerManager::bannerSize() const { return cocos2d::Size(0.0f, 0.0f); }

bool AdBannerManager::isBannerVisible() { return qzutil::AdManager::sharedInstance()->getAdVisibility(kDefaultModule); }

void AdBannerManager::onAdReceived(const std::string&) { receivedAds_ = true; }

void AdBannerManager::onRemoveAdButtonPressed(const std::string&) {
  qzutil::AdManager::sharedInstance()->startRemoveAdButtonAnimation(kDefaultModule);
  qzutil::BillingManager* billing = qzutil::BillingManager::sharedInstance();
  // The purchase is logged when the store answers, so a cancelled or failed one is not counted
  // as bought.
  billing->addDelegate(this, kDefaultModule);
  // Counted before the request, so an answer that arrives during the call already finds its press.
  ++pendingRemoveAds_;
  billing->requestPurchase(qzutil::FrameworkConstants::PURCHASE_ID_REMOVE_ADS, kDefaultModule);
}

void AdBannerManager::onPurchaseSuccess(const std::string&, const std::string& itemId) {
  logRemoveAdsResult(itemId, true);
}

void AdBannerManager::onPurchaseFailure(const std::string&, const std::string& itemId, qzutil::BillingError) {
  logRemoveAdsResult(itemId, false);
}

void AdBannerManager::logRemoveAdsResult(const std::string& itemId, bool bought) {
  // Answers for other items, or without an open press, are ignored. After two presses the count is
  // 2, and a failure followed by a success logs both and brings it back to 0.
  if (pendingRemoveAds_ <= 0 || itemId != qzutil::FrameworkConstants::PURCHASE_ID_REMOVE_ADS) return;
  --pendingRemoveAds_;
  dunefront::Analytics::logInappPurchase(true, bought ? "Remove_Ads" : "Remove_Ads_Failed");
}
