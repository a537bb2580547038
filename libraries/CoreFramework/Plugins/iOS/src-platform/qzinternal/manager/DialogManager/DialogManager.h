#pragma once

#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/DialogManager/DialogBackend.h"

namespace qzbridge {

// The dialog manager's bridge. Buttons come back as 0 (positive) and 1 (cancel).
class DialogManager : public BackendBridge<DialogBackend> {
 public:
  enum Message { kDialogButtonPressed };

  static bool requestDialog(const std::string& moduleId, int requestType);
  static bool checkShowDialog(const std::string& moduleId, int requestType);
  static void sendDialogButtonPressed(const std::string& moduleId, int button);

  static void fireOnDialogButtonPressed(const std::string& moduleId, int button);
};

}  // namespace qzbridge
