#pragma once

#include "qzinternal/AdConnector.h"

namespace qzinternal {

// A module without an ad network: every request is accepted, nothing is shown or reported,
// and the banner has no size.
class AdBackendDummy : public AdConnector {
 public:
  explicit AdBackendDummy(const std::string& moduleId) : AdConnector(moduleId, "dummy", "", PlatformData()) {}
  void requestAd() override {}
  void setAdVisibility(bool) override {}
  cocos2d::Size getAdDimension() override { return cocos2d::Size(0.0f, 0.0f); }
  void startRemoveAdButtonAnimation() override {}
  void stopRemoveAdButtonAnimation(bool) override {}
};

}  // namespace qzinternal
