/*
 * Reads the module id for each dialog call and forwards to DialogManager, with the integers passed
 * through unchecked. An unreadable id makes the bool functions return false and the others do
 * nothing further.
 */
#include "qzinternal/manager/DialogManager/DialogManagerEntryFunctions.h"

#include "qzinternal/manager/DialogManager/DialogManager.h"
#include "qzinternal/manager/EntryFunctions.h"

using qzbridge::DialogManager;
using Text = const std::string&;

void DialogManager_configure(int receiverId) { DialogManager::configure(receiverId); }

// Clears the collected settings whether or not the module is created.
bool DialogManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<DialogManager>(moduleId, backendClassName);
}

void DialogManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<DialogManager>(moduleId); }

void DialogManager_disposeModule(const char* moduleId) { qzbridge::disposeModuleEntry<DialogManager>(moduleId); }

bool DialogManager_requestDialog(const char* moduleId, int requestType) {
  // The false given here is returned without asking the bridge when the id is unreadable, so the
  // caller cannot tell that case from a refusal.
  return qzbridge::answerWithTexts(
      false, [requestType](Text id) { return DialogManager::requestDialog(id, requestType); }, moduleId);
}

bool DialogManager_checkShowDialog(const char* moduleId, int requestType) {
  return qzbridge::answerWithTexts(
      false, [requestType](Text id) { return DialogManager::checkShowDialog(id, requestType); }, moduleId);
}

void DialogManager_sendDialogButtonPressed(const char* moduleId, int button) {
  qzbridge::withTexts([button](Text id) { DialogManager::sendDialogButtonPressed(id, button); }, moduleId);
}
