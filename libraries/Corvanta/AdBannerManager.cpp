#include "AdBannerManager.h"

#include "qzutil/AdManager.h"

namespace {

AdBannerManager builtIn;
AdBannerManager* current = &builtIn;

}  // namespace

cocos2d::Size AdBannerManager::getBannerSize() { return current->bannerSize(); }

void AdBannerManager::setInstance(AdBannerManager* manager) { current = manager != nullptr ? manager : &builtIn; }

void AdBannerManager::showBanner() { current->show(); }

// The module in use takes its banner down and the ad manager stops showing one, whatever the
// profile says about ads.
void AdBannerManager::hideBanner() {
  current->hide();
  qzutil::AdManager::sharedInstance()->setAdVisibility(false, "");
}
