#pragma once

#include <string>
#include <vector>

#include "BridgeFixture.h"

namespace dftest {

// The two rewarded video modules on the real backend class over the ad-network stand-in, with
// the bridges' answers recorded as the interstitial manager would receive them.
class InterstitialBackendFixture : public BridgeTest {
 protected:
  static constexpr const char* kDaily = "UnityAdsDailyRewardInterstitial";
  static constexpr const char* kRewarded = "UnityAdsRewardedInterstitial";

  void SetUp() override;
  void TearDown() override;

  // createModule with the shipped settings of the module (placement and reward); false when the
  // bridge refused it.
  static bool create(const std::string& moduleId);
  static bool createWith(const std::string& moduleId, const std::vector<std::pair<std::string, std::string>>& settings);
  // create, initModule, and frames for the set-up and the network's initialisation.
  void start(const std::string& moduleId);

  // The interstitial callbacks so far, as "<module> <callback> <texts...>".
  std::vector<std::string> reports() const;
  void clearReports() { reported_ = deliveries().size(); }
  // Debug and error entries the backends wrote.
  std::vector<std::string> entries;

  // Seconds of frames on the stepped clock.
  void wait(float seconds);

 private:
  size_t reported_ = 0;
};

}  // namespace dftest
