#pragma once

#include <memory>
#include <string>

#include "qzinternal/AbstractInterstitialBackend.h"

namespace qzbridge {

class InterstitialsDelegate;

// A rewarded (or plain) video of the ad network for one placement. The first module set up
// initialises the network, with its own game identifier; every module registers its placement
// with the one delegate that receives the network's callbacks.
class InterstitialBackendUnityAds : public AbstractInterstitialBackend {
 public:
  static constexpr const char* kClassName = "InterstitialBackendUnityAds";

  // Null, after an error entry, without a game identifier or a placement.
  static std::shared_ptr<Backend> create(const std::string& moduleId, const BackendData& data);
  InterstitialBackendUnityAds(const std::string& moduleId, const BackendData& data);

  void setup() override;
  void dispose() override;
  int getInterstitialReward() override { return mUseRewarded ? mRewardAmount : 0; }
  const std::string& getPlacement() const { return mInterstitialUnitId; }

  // The process-wide state: the delegate, the presenter and the placement table. Tests start
  // each case from a network never initialised.
  static std::shared_ptr<InterstitialsDelegate> sharedDelegate();
  static std::shared_ptr<InterstitialBackendUnityAds> backendForPlacement(const std::string& placement);
  static void resetShared();

 protected:
  RequestResult doRequestInterstitial() override;
  bool hasInterstitialReady() override;
  void doShowInterstitial() override;

 private:
  void alwaysEntry(const std::string& operation, const std::vector<std::string>& lines = {}) const;

  std::string mUnityGameID;
  std::string mInterstitialUnitId;
  bool mUseRewarded = false;
  int mRewardAmount = 0;
};

}  // namespace qzbridge
