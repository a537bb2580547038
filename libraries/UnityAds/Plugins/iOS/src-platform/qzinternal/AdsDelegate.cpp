/*
 * Keeps the network's banner view retained from createBannerView to dropAdView and passes its
 * events to the backend. The destructor drops the view too, so a replaced delegate leaves no
 * banner behind.
 */
#include "qzinternal/AdsDelegate.h"

#include "qzinternal/AdBackendUnityAds.h"

namespace qzbridge {

AdsDelegate::~AdsDelegate() { dropAdView(); }

void AdsDelegate::createBannerView(const std::string& placement, float width, float height) {
  if (adView_) return;
  adView_ = dfplatform::AdsBannerView::create(placement, width, height);
  if (!adView_) return;
  adView_->retain();
  // A weak reference, so the view does not keep its delegate alive; it is empty unless a
  // shared_ptr already owns the delegate.
  adView_->setListener(weak_from_this());
}

void AdsDelegate::dropAdView() {
  if (!adView_) return;
  adView_->setListener({});
  adView_->removeFromParent();
  adView_->release();
  adView_ = nullptr;
}

void AdsDelegate::onBannerLoaded(dfplatform::AdsBannerView*) {
  if (backend_) backend_->onBannerLoaded();
}

void AdsDelegate::onBannerShown(dfplatform::AdsBannerView*) {
  if (backend_) backend_->onBannerShown();
}

void AdsDelegate::onBannerError(dfplatform::AdsBannerView*, int code, const std::string& message) {
  if (backend_) backend_->onBannerError(code, message);
}

}  // namespace qzbridge
