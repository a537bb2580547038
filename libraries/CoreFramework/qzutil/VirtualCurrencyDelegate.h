/*
 * Receives the two offer-wall events, each tagged with the module it came from.
 */
#pragma once

#include <string>

namespace qzutil {

class VirtualCurrencyDelegate {
 public:
  virtual ~VirtualCurrencyDelegate() {}
  virtual void onCurrencyUpdate(const std::string& moduleId, int amount) = 0;
  virtual void onOfferwallClosed(const std::string& moduleId) = 0;
};

}  // namespace qzutil
