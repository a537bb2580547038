#pragma once

#include "math/Size.h"

// The ad banner of the shared menus. Screens that centre things keep them above its height.
class AdBannerManager {
 public:
  virtual ~AdBannerManager() = default;

  // The size of the banner on screen; zero when none is shown.
  static cocos2d::Size getBannerSize();
  // Always hides the banner, whatever the profile says about ads.
  static void hideBanner();

  // The banner module in use; null restores the built-in one, which never shows a banner.
  static void setInstance(AdBannerManager* manager);

 protected:
  virtual cocos2d::Size bannerSize() const { return cocos2d::Size(0, 0); }
};
