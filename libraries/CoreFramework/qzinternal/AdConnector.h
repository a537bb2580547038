#pragma once

#include <string>

#include "math/Size.h"
#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class AdManager;
}

namespace qzinternal {

// Base of every ad connector. Every ad backend learns the engine's scale factor from its
// settings, so create stores it there before the module is created.
class AdConnector : public AbstractBackendConnector<qzutil::AdManager> {
 public:
  static const char* const kScaleFactorKey;

  using AbstractBackendConnector::AbstractBackendConnector;

  bool create() override;

  virtual void requestAd() = 0;
  virtual void setAdVisibility(bool visible) = 0;
  // In device pixels.
  virtual cocos2d::Size getAdDimension() = 0;
  virtual void startRemoveAdButtonAnimation() = 0;
  virtual void stopRemoveAdButtonAnimation(bool enableButton) = 0;
};

}  // namespace qzinternal
