#pragma once

#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/InputManager/InputBackend.h"

namespace qzbridge {

// The input manager's bridge: no callbacks, so the receiver id is ignored.
class InputManager : public BackendBridge<InputBackend> {
 public:
  static void configure(int) { BackendBridge::configure(0); }
  // The per-frame poll: one task per frame per module that has a backend.
  static void update(const std::string& moduleId);
};

}  // namespace qzbridge
