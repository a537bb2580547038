#pragma once

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class InterstitialManager;
}

namespace qzinternal {

// Base of every interstitial module. Results come back later as native messages.
class InterstitialConnector : public AbstractBackendConnector<qzutil::InterstitialManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;

  virtual void requestInterstitial() = 0;
  virtual bool isInterstitialReady() = 0;
  virtual void showInterstitial() = 0;
};

}  // namespace qzinternal
