#pragma once

#include <memory>
#include <string>

#include "2d/LayerColor.h"

namespace dfplatform {

// The ad network's banner on this desktop: a node of the banner's size that loads after the
// stand-in's latency. "standin.ads.banner" scripts the outcome: "fill" (default) or an error
// code; a loaded banner on screen reports that it was shown. Main thread only.
class AdsBannerView : public cocos2d::LayerColor {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void onBannerLoaded(AdsBannerView* view) = 0;
    virtual void onBannerShown(AdsBannerView* view) = 0;
    virtual void onBannerError(AdsBannerView* view, int code, const std::string& message) = 0;
  };

  static AdsBannerView* create(const std::string& placement, float width, float height);

  // Held weakly: a listener that is gone hears nothing.
  void setListener(std::weak_ptr<Listener> listener) { listener_ = std::move(listener); }
  void load();
  int getLoadCount() const { return loads_; }
  const std::string& getPlacement() const { return placement_; }

 private:
  explicit AdsBannerView(const std::string& placement) : placement_(placement) {}
  bool isOnScreen() const;

  std::string placement_;
  std::weak_ptr<Listener> listener_;
  int loads_ = 0;
};

}  // namespace dfplatform
