#include "qzinternal/DialogConnectorObjC.h"

#include "qzutil/DialogManager.h"

namespace qzinternal {

// Unbound until the platform's dialog bridge is built; the registration table then registers
// no dialog type over it.
DialogBridge& DialogBridge::current() {
  static DialogBridge table;
  return table;
}

bool DialogBridge::isBound() const {
  return hasBridgeLifecycle(*this) && requestDialog && checkShowDialog && sendDialogButtonPressed;
}

bool DialogConnectorObjC::requestDialog(qzutil::DialogRequestType type) {
  return ask(&DialogBridge::requestDialog, static_cast<int>(type));
}

bool DialogConnectorObjC::checkShowDialog(qzutil::DialogRequestType type) {
  return ask(&DialogBridge::checkShowDialog, static_cast<int>(type));
}

void DialogConnectorObjC::sendDialogButtonPressed(int button) { call(&DialogBridge::sendDialogButtonPressed, button); }

}  // namespace qzinternal
