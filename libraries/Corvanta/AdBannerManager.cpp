#include "AdBannerManager.h"

namespace {

AdBannerManager builtIn;
AdBannerManager* current = &builtIn;

}  // namespace

cocos2d::Size AdBannerManager::getBannerSize() { return current->bannerSize(); }

void AdBannerManager::setInstance(AdBannerManager* manager) { current = manager != nullptr ? manager : &builtIn; }

void AdBannerManager::showBanner() { current->show(); }

void AdBannerManager::hideBanner() { current->hide(); }
