#pragma once

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/InputBridge.h"
#include "qzinternal/InputConnector.h"

namespace qzinternal {

// An input module whose backend is a platform class (the system's game controllers), reached
// through the input bridge. The backend reports its devices and their changes through the
// connector's fireOn… operations and the devices.
class InputConnectorObjC : public BridgeConnector<InputConnector, InputBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void update() override;
};

}  // namespace qzinternal
