#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A banner backend, as the ad bridge drives it.
class AdBackend : public Backend {
 public:
  virtual void requestAd() = 0;
  virtual void setAdVisibility(bool visible) = 0;
  virtual int getAdWidth() = 0;
  virtual int getAdHeight() = 0;
  virtual void startRemoveAdButtonAnimation() = 0;
  virtual void stopRemoveAdButtonAnimation(bool enableButton) = 0;
};

}  // namespace qzbridge
