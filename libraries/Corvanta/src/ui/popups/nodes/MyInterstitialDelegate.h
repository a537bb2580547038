#pragma once

#include <string>

#include "qzutil/InterstitialDelegate.h"

// An interstitial listener for contents that only care about rewarded videos: the plain
// interstitial's answers are heard and dropped.
class MyInterstitialDelegate : public qzutil::InterstitialDelegate {
 public:
  void onInterstitialReceived(const std::string&) override {}
  void onPresentInterstitial(const std::string&) override {}
  void onInterstitialDismissed(const std::string&) override {}
  void onLeaveApplication(const std::string&) override {}
};
