#pragma once

#include "qzinternal/VirtualCurrencyConnector.h"

namespace qzinternal {

// A module without an offer wall: requests are taken and nothing ever answers.
class VirtualCurrencyBackendDummy : public VirtualCurrencyConnector {
 public:
  explicit VirtualCurrencyBackendDummy(const std::string& moduleId)
      : VirtualCurrencyConnector(moduleId, "dummy", "", PlatformData()) {}
  void requestOffers() override {}
  void requestCurrencyUpdate() override {}
};

}  // namespace qzinternal
