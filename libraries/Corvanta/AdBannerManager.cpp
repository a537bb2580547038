#include "AdBannerManager.h"

#include "qzutil/AdManager.h"

namespace {

AdBannerManager builtIn;
AdBannerManager* current = &builtIn;

}  // namespace

cocos2d::Size AdBannerManager::getBannerSize() { return current->bannerSize(); }

void AdBannerManager::setInstance(AdBannerManager* manager) { current = manager != nullptr ? manager : &builtIn; }

void AdBannerManager::hideBanner() { qzutil::AdManager::sharedInstance()->setAdVisibility(false, ""); }
