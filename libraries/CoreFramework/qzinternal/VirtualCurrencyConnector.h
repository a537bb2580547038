#pragma once

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class VirtualCurrencyManager;
}

namespace qzinternal {

// Base of every offer-wall module.
class VirtualCurrencyConnector : public AbstractBackendConnector<qzutil::VirtualCurrencyManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;

  // Opens the module's offer wall.
  virtual void requestOffers() = 0;
  // Asks for the currency earned since the last update.
  virtual void requestCurrencyUpdate() = 0;
};

}  // namespace qzinternal
