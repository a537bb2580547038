#pragma once

#include <memory>
#include <optional>
#include <string>

#include "math/Size.h"
#include "qzinternal/manager/AdManager/AdBackend.h"

namespace dfplatform {
class AdsBannerView;
}

namespace qzbridge {

class AdBorder;
class AdsDelegate;

// The ad network's banner inside a banner frame with an offline house banner and, with a
// border strip, a remove-ads button. Not registered in this build's configuration: a build
// that gives a module this class and its settings gets a 320 × 50 or 728 × 90 point banner at
// the configured screen edge. Main thread only.
class AdBackendUnityAds : public AdBackend, public std::enable_shared_from_this<AdBackendUnityAds> {
 public:
  static constexpr const char* kClassName = "AdBackendUnityAds";

  // Null, after an error entry, without a placement or without a usable size.
  static std::shared_ptr<Backend> create(const std::string& moduleId, const BackendData& data);
  AdBackendUnityAds(const std::string& moduleId, const BackendData& data);

  // The banner for the space left on a screen of the given points and scale after the margins.
  static cocos2d::Size getAdSize(float screenWidth, float screenHeight, float scale, int marginX, int marginY);

  void setup() override;
  void dispose() override;
  void requestAd() override;
  void setAdVisibility(bool visible) override;
  int getAdWidth() override;
  int getAdHeight() override;
  void startRemoveAdButtonAnimation() override;
  void stopRemoveAdButtonAnimation(bool enableButton) override;

  // The network's banner callbacks, through the delegate.
  void onBannerLoaded();
  void onBannerShown();
  void onBannerError(int code, const std::string& message);
  // The network's banner error as the ad manager's: 3 → 2, 4 → 1, 5 → 3, anything else → 4.
  static int mapBannerError(int networkCode);

  AdBorder* getAdBorder() const { return mAdBorder; }
  static std::shared_ptr<AdsDelegate> sharedDelegate();
  static void resetShared();

 private:
  void debugEntry(const std::string& operation, const std::vector<std::string>& lines = {}) const;

  std::string mModuleIdentifier;
  bool mEnableDebugLogs = false;
  std::string mUnityGameID;
  std::string mAdIdentifier;
  std::string mAnchor;
  bool mBorderEnabled = false;
  int mBorderSize = 0;
  std::string mBorderColor;
  std::optional<std::string> mOfflineBannerUrl;
  AdBorder* mAdBorder = nullptr;
  cocos2d::Size mAdSize;
  int mScaledAdWidth = 0;
  int mScaledAdHeight = 0;
};

}  // namespace qzbridge
