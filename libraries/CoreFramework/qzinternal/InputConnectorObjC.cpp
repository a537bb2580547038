#include "qzinternal/InputConnectorObjC.h"

#include "qzinternal/manager/InputManager/InputManagerEntryFunctions.h"
#include "qzutil/InputManager.h"

namespace qzinternal {

// The platform's input bridge; tests swap in a recording table.
InputBridge& InputBridge::current() {
  static InputBridge table{&InputManager_configure, &InputManager_createModule, &InputManager_initModule,
                           &InputManager_disposeModule, &InputManager_update};
  return table;
}

bool InputBridge::isBound() const { return hasBridgeLifecycle(*this) && update; }

void InputConnectorObjC::update() { call(&InputBridge::update); }

}  // namespace qzinternal
