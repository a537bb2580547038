#include "qzinternal/InputConnectorObjC.h"

#include "qzutil/InputManager.h"

namespace qzinternal {

// Unbound until the platform's game-controller bridge is built; the registration table then
// registers no input type over it.
InputBridge& InputBridge::current() {
  static InputBridge table;
  return table;
}

bool InputBridge::isBound() const { return hasBridgeLifecycle(*this) && update; }

void InputConnectorObjC::update() { call(&InputBridge::update); }

}  // namespace qzinternal
