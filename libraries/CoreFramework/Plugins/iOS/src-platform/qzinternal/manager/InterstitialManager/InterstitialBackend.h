#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A full-screen (rewarded) ad backend, as the interstitial bridge drives it.
class InterstitialBackend : public Backend {
 public:
  virtual void requestInterstitial() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
};

}  // namespace qzbridge
