#pragma once

#include <string>

#include "base/Ref.h"
#include "math/Size.h"
#include "qzutil/AdDelegate.h"
#include "qzutil/BillingDelegate.h"
#include "qzutil/CCSingleton.h"

// The game's one contact with the banner-ad manager: it requests, shows and hides banners, tells
// the screens how much room a banner takes at the bottom, and turns a press on a banner's
// remove-ads button into that purchase, logged when the store answers. Players who bought the
// removal of ads see none of it.
class AdBannerManager : public cocos2d::Ref,
                        public qzutil::AdDelegate,
                        public qzutil::BillingDelegate,
                        public qzutil::CCSingleton<AdBannerManager, true> {
 public:
  AdBannerManager() = default;
  ~AdBannerManager() override = default;

  // Registers for the reports of every banner module.
  void init();

  static void requestAds(bool show);
  static void showBanner();
  // Also for players without ads.
  static void hideBanner();
  // Zero for players without ads; otherwise the default module's banner, asked for until it
  // reports a size and then kept.
  static cocos2d::Size getBannerSize();
  static bool isBannerVisible();
  static bool hasReceivedAds() { return receivedAds_; }

  // A module that stands in for the banner (a test's fixed banner): it answers the measure and
  // takes the requests to show and hide; null restores the ad manager's.
  static void setInstance(AdBannerManager* manager);

  void onAdReceived(const std::string& moduleId) override;
  void onAdFailed(const std::string&, qzutil::AdError) override {}
  void onPresentAd(const std::string&) override {}
  void onAdDismissed(const std::string&) override {}
  void onLeaveApplication(const std::string&) override {}
  void onRemoveAdButtonPressed(const std::string& moduleId) override;

  // The store's answer to a press of the remove-ads button; the grant is the purchase
  // delegate's.
  void onInAppPurchaseAvailable(const std::string&, bool) override {}
  void onPurchaseSuccess(const std::string& moduleId, const std::string& itemId) override;
  void onPurchaseRestored(const std::string&, const std::string&) override {}
  void onRestoreTransactionsFinished(const std::string&) override {}
  void onPurchaseFailure(const std::string& moduleId, const std::string& itemId, qzutil::BillingError error) override;
  void onReceivedProductInformation(const std::string&) override {}

 protected:
  virtual cocos2d::Size bannerSize() const;
  virtual void show() {}
  virtual void hide() {}

 private:
  void logRemoveAdsResult(const std::string& itemId, bool bought);

  // Presses of the remove-ads button the store has not answered yet.
  int pendingRemoveAds_ = 0;
  static cocos2d::Size bannerSize_;
  static bool receivedAds_;
};
