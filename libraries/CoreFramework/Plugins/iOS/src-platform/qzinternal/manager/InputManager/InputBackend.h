#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A game-controller backend, polled once per frame. It reports devices and buttons to the input
// manager directly, not through the bridge.
class InputBackend : public Backend {
 public:
  virtual void update() = 0;
};

}  // namespace qzbridge
