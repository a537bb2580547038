/*
 * Declares two requests going down to a virtual currency backend and two events coming back, all
 * static and addressed by module id.
 */
#pragma once

#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyBackend.h"

namespace qzbridge {

// The virtual-currency manager's bridge.
class VirtualCurrencyManager : public BackendBridge<VirtualCurrencyBackend> {
 public:
  // The values are 0 and 1 by position, so reordering them would change the numbers that are
  // fired.
  enum Message { kOfferwallClosed, kCurrencyUpdate };

  static void requestOffers(const std::string& moduleId);
  static void requestCurrencyUpdate(const std::string& moduleId);

  static void fireOnOfferwallClosed(const std::string& moduleId);
  static void fireOnCurrencyUpdate(const std::string& moduleId, int amount);
};

}  // namespace qzbridge
