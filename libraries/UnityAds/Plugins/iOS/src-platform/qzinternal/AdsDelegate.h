#pragma once

#include <memory>
#include <string>

#include "ads/AdsBannerView.h"
#include "ads/AdsStandIn.h"

namespace qzbridge {

class AdBackendUnityAds;

// The receiver of the network's banner callbacks for the banner backend that made it last; it
// holds the network's one banner view and hands its callbacks to that backend.
class AdsDelegate : public dfplatform::AdsBannerView::Listener,
                    public dfplatform::AdsStandIn::InitializationListener,
                    public std::enable_shared_from_this<AdsDelegate> {
 public:
  explicit AdsDelegate(std::shared_ptr<AdBackendUnityAds> backend) : backend_(std::move(backend)) {}
  ~AdsDelegate() override;

  // Makes the banner view when there is none yet, with this delegate as its listener.
  void createBannerView(const std::string& placement, float width, float height);
  dfplatform::AdsBannerView* getAdView() const { return adView_; }
  // Clears the view's listener, takes it off the screen and lets it go.
  void dropAdView();

  void onBannerLoaded(dfplatform::AdsBannerView* view) override;
  void onBannerShown(dfplatform::AdsBannerView* view) override;
  void onBannerError(dfplatform::AdsBannerView* view, int code, const std::string& message) override;
  // Both outcomes of the initialisation are ignored.
  void onInitializationComplete() override {}
  void onInitializationFailed(int, const std::string&) override {}

 private:
  dfplatform::AdsBannerView* adView_ = nullptr;
  std::shared_ptr<AdBackendUnityAds> backend_;
};

}  // namespace qzbridge
