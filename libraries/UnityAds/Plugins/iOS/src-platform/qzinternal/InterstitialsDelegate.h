#pragma once

#include <atomic>
#include <string>

#include "ads/AdsStandIn.h"

namespace qzbridge {

// The one receiver of the ad network's initialisation, load and show callbacks, which it routes
// by placement to the modules. Its ready flag is shared by every placement: set when any
// finishes loading, cleared when any fails to load or starts showing.
class InterstitialsDelegate : public dfplatform::AdsStandIn::InitializationListener,
                              public dfplatform::AdsStandIn::LoadListener,
                              public dfplatform::AdsStandIn::ShowListener {
 public:
  bool isInitialized() const { return isInitialized_; }
  void setIsInitialized(bool initialized) { isInitialized_ = initialized; }
  bool hasInterstitialReady() const { return hasInterstitialReady_; }
  void setHasInterstitialReady(bool ready) { hasInterstitialReady_ = ready; }

  // The network's load error as the interstitial manager's: invalid argument (2) → 2, no fill
  // (3) → 1, anything else → 3.
  static int mapLoadError(int networkError);

  void onInitializationComplete() override;
  void onInitializationFailed(int error, const std::string& message) override;
  void onAdLoaded(const std::string& placement) override;
  void onAdFailedToLoad(const std::string& placement, int error, const std::string& message) override;
  void onShowStart(const std::string& placement) override;
  void onShowComplete(const std::string& placement, dfplatform::AdsStandIn::FinishState state) override;
  void onShowFailed(const std::string& placement, int error, const std::string& message) override;

 private:
  std::atomic<bool> isInitialized_{false};
  std::atomic<bool> hasInterstitialReady_{false};
};

}  // namespace qzbridge
