/*
 * Passes dialog requests to the module's backend and button presses back to the receiver. The two
 * queries need an answer and use immediate, while a button press is queued.
 */
#include "qzinternal/manager/DialogManager/DialogManager.h"

namespace qzbridge {

bool DialogManager::requestDialog(const std::string& moduleId, int requestType) {
  return immediate(moduleId, false,
                   [requestType](DialogBackend& backend) { return backend.requestDialog(requestType); });
}

bool DialogManager::checkShowDialog(const std::string& moduleId, int requestType) {
  return immediate(moduleId, false,
                   [requestType](DialogBackend& backend) { return backend.checkShowDialog(requestType); });
}

void DialogManager::sendDialogButtonPressed(const std::string& moduleId, int button) {
  // Captured by value, because the task can run after this function has returned.
  queued(moduleId, [button](DialogBackend& backend) { backend.sendDialogButtonPressed(button); });
}

void DialogManager::fireOnDialogButtonPressed(const std::string& moduleId, int button) {
  // The button goes out as text, so cancel arrives as "1".
  fire(kDialogButtonPressed, moduleId, {std::to_string(button)});
}

}  // namespace qzbridge
