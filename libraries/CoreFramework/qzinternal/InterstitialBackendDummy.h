#pragma once

#include "qzinternal/InterstitialConnector.h"

namespace qzinternal {

// A module without an ad network. It answers as a network with no ad would, a frame later:
// every request fails with error 1 and a show is dismissed at once, so whoever waits goes on.
class InterstitialBackendDummy : public InterstitialConnector {
 public:
  explicit InterstitialBackendDummy(const std::string& moduleId)
      : InterstitialConnector(moduleId, "dummy", "", PlatformData()) {}
  void requestInterstitial() override;
  bool isInterstitialReady() override { return false; }
  void showInterstitial() override;
};

}  // namespace qzinternal
