#pragma once

#include "math/Size.h"

// The ad banner of the shared menus. Screens that centre things keep them above its height.
class AdBannerManager {
 public:
  virtual ~AdBannerManager() = default;

  // The size of the banner on screen; zero when none is shown.
  static cocos2d::Size getBannerSize();
  // The banner module in use; null restores the built-in one, which never shows a banner.
  static void setInstance(AdBannerManager* manager);

  // Asks the module to show or hide its banner; the built-in one has none to show. Hiding
  // also stops the ad manager showing one, whatever the profile says about ads.
  static void showBanner();
  static void hideBanner();

 protected:
  virtual cocos2d::Size bannerSize() const { return cocos2d::Size(0, 0); }
  virtual void show() {}
  virtual void hide() {}
};
