#pragma once

#include <optional>
#include <string>

#include "2d/Node.h"

namespace qzbridge {

// The house banner that stands in while no ad is loaded; a touch on it opens its page.
class QZOfflineBanner : public cocos2d::Node {
 public:
  // Our own games page when no address is given.
  static constexpr const char* kDefaultUrl = "https://games.dunefront.invalid/";

  // An image that cannot be loaded leaves the banner empty, at the size the image was made for.
  static QZOfflineBanner* createWithImage(const std::string& imageName, const cocos2d::Size& imageSize,
                                          const std::optional<std::string>& url);

  const std::string& getUrl() const { return mOfflineBannerUrl; }
  bool isTouchEnabled() const { return mTouchEnabled; }
  void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }
  // The touch handler: opens the page.
  void onTouched();

 private:
  std::string mOfflineBannerUrl;
  bool mTouchEnabled = false;
};

}  // namespace qzbridge
