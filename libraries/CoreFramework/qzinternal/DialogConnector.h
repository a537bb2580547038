#pragma once

#include "qzinternal/AbstractBackendConnector.h"
#include "qzutil/DialogRequestType.h"

namespace qzutil {
class DialogManager;
}

namespace qzinternal {

// Base of every dialog module.
class DialogConnector : public AbstractBackendConnector<qzutil::DialogManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;

  // True when the dialog will be shown.
  virtual bool requestDialog(qzutil::DialogRequestType type) = 0;
  // True when the module would show a dialog of that type now.
  virtual bool checkShowDialog(qzutil::DialogRequestType type) = 0;
  // Acts as if the player had pressed that button of the module's dialog.
  virtual void sendDialogButtonPressed(int button) = 0;
};

}  // namespace qzinternal
