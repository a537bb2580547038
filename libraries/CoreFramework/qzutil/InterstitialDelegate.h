/*
 * Receives the ad results that the interstitial manager delivers from its native messages, each
 * with the id of the module it came from.
 */
#pragma once

#include <string>

namespace qzutil {

// A code the interstitial backend chooses; 1 means no ad could be had.
using InterstitialError = int;

class InterstitialDelegate {
 public:
  virtual ~InterstitialDelegate() {}
  virtual void onInterstitialReceived(const std::string& moduleId) = 0;
  // The amount is 0 when the message carried none or an unreadable one.
  virtual void onRewardedInterstitialReceived(const std::string& moduleId, int amount) = 0;
  virtual void onRewardedInterstitialFinished(const std::string& moduleId, int amount) = 0;
  virtual void onFailedToReceiveInterstitial(const std::string& moduleId, InterstitialError error) = 0;
  virtual void onPresentInterstitial(const std::string& moduleId) = 0;
  virtual void onInterstitialDismissed(const std::string& moduleId) = 0;
  virtual void onLeaveApplication(const std::string& moduleId) = 0;
};

}  // namespace qzutil
