#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// An offer wall and currency account, as the virtual-currency bridge drives it.
class VirtualCurrencyBackend : public Backend {
 public:
  virtual void requestOffers() = 0;
  virtual void requestCurrencyUpdate() = 0;
};

}  // namespace qzbridge
