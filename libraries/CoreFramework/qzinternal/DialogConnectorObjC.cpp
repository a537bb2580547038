/*
 * Connects dialog modules to the platform's C entry functions: the requests go through the bridge
 * table by member pointer, with the request type passed as a plain int.
 */
#include "qzinternal/DialogConnectorObjC.h"

#include "qzinternal/manager/DialogManager/DialogManagerEntryFunctions.h"
#include "qzutil/DialogManager.h"

namespace qzinternal {

DialogBridge& DialogBridge::current() {
  // The entries are matched to the fields of DialogBridge by position. requestDialog and
  // checkShowDialog have the same signature, so swapping them would still compile.
  static DialogBridge table{&DialogManager_configure,     &DialogManager_createModule,
                            &DialogManager_initModule,    &DialogManager_disposeModule,
                            &DialogManager_requestDialog, &DialogManager_checkShowDialog,
                            &DialogManager_sendDialogButtonPressed};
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
