/*
 * Runs the shared course of an alert: the constructor collects the texts and remembers the absent
 * ones, requestDialog asks mayShow and puts up the system alert, and the answer reaches one of two
 * virtual button handlers. A press forwarded through sendDialogButtonPressed ends in the same
 * handlers but arrives in the reverse numbering. The subclass handlers pass the outcome on with
 * report.
 */
#include "qzinternal/dialog/DialogBackendBase.h"

#include "qzinternal/manager/BackendDebugLog.h"
#include "qzinternal/manager/DialogManager/DialogManager.h"
#include "wrapper/BackendDictionary.h"
#include "wrapper/SystemDialog.h"
#include "wrapper/WrapperHooks.h"

namespace qzbridge {

// mPositiveButton stays empty here; a subclass fills it in its own constructor. An absent text
// does not stop construction, so the missing lines of both constructors gather in one error entry.
DialogBackendBase::DialogBackendBase(std::string logName, const std::string& moduleId, const BackendData& data,
                                     const std::string& debugKey, const std::string& titleKey,
                                     const std::string& messageKey, const std::string& cancelKey)
    : mModuleIdentifier(moduleId),
      mEnableDebugLogs(dfplatform::BackendDictionary::getBoolean(debugKey, data, false)),
      mLogName(std::move(logName)) {
  mDialogTitle = required(data, titleKey, "\n    Missing dialog title, use %@ to set a dialog title");
  mDialogMessage = required(data, messageKey, "\n    Missing dialog message, use %@ to set a dialog title");
  mCancelButton = required(data, cancelKey, "\n    Missing dialog back button text, use %@ to set a dialog title");
}

std::string DialogBackendBase::required(const BackendData& data, const std::string& key,
                                        const std::string& missingLine) {
  auto found = data.find(key);
  // A key that is present with an empty text counts as given; an absent key is what gets noted.
  if (found != data.end()) return found->second;
  noteMissing(missingLine, key);
  return {};
}

void DialogBackendBase::noteMissing(const std::string& missingLine, const std::string& key) {
  // The first %@ gives way to the key: with info.title, "use %@ to set" becomes "use info.title to
  // set".
  std::string line = missingLine;
  const size_t at = line.find("%@");
  if (at != std::string::npos) line.replace(at, 2, key);
  mMissing.push_back(line);
}

bool DialogBackendBase::logIfIncomplete() const {
  if (mMissing.empty()) return false;
  std::string text = mLogName + "(" + mModuleIdentifier + "): ctor()\n    ERROR initializing the plugin";
  for (const std::string& line : mMissing) text += line;
  dfplatform::WrapperHooks::log(4, text);
  return true;
}

void DialogBackendBase::debugLog(const std::string& operation, const std::string& lines) const {
  if (!mEnableDebugLogs) return;
  writeBackendDebugLog(mLogName + "(" + mModuleIdentifier + "): " + operation + "()\n" + lines);
}

void DialogBackendBase::setup() {
  debugLog("init", "    Title: " + mDialogTitle + "\n    Message: " + mDialogMessage + "\n" + setupLines());
}

void DialogBackendBase::dispose() { debugLog("dispose"); }

bool DialogBackendBase::checkShowDialog(int requestType) {
  debugLog("checkShowDialog", "    Request Type: " + std::to_string(requestType) + "\n");
  return mayShow(requestType);
}

bool DialogBackendBase::requestDialog(int requestType) {
  debugLog("requestDialog", "    Request Type: " + std::to_string(requestType) + "\n");
  if (!checkShowDialog(requestType)) return false;
  // shared_from_this needs a shared_ptr to own the backend already, which make_shared in each
  // create provides. The callback holds it weakly, so a waiting alert does not keep the backend
  // alive, and an answer after its release is dropped.
  std::weak_ptr<DialogBackendBase> self = shared_from_this();
  // The alert's first button is its positive one, so "1" is the alert's index 1.
  dfplatform::SystemDialog::ask(mDialogTitle, mDialogMessage, mPositiveButton, mCancelButton,
                                [self](const std::string& answer) {
                                  if (auto backend = self.lock()) backend->alertViewClickedButtonAtIndex(answer == "1" ? 1 : 0);
                                });
  // True means the alert was asked for; which button was pressed comes through the callback.
  return true;
}

void DialogBackendBase::alertViewClickedButtonAtIndex(int index) {
  debugLog("alertView:clickedButtonAtIndex", "    Button: " + std::to_string(index) + "\n");
  if (index == 1) {
    onPositiveButtonClicked();
  } else if (index == 0) {
    onCancelButtonClicked();
  }
}

void DialogBackendBase::sendDialogButtonPressed(int button) {
  debugLog("sendDialogButtonPressed", "    Button: " + std::to_string(button) + "\n");
  // Here 0 is the positive button and 1 cancel, the opposite of the alert's indexes. Other numbers
  // reach no handler and cause no report.
  if (button != kPositiveButton && button != kCancelButton) return;
  // One numbering for every backend, the one they report: a forwarded back button never buys.
  if (button == kPositiveButton) {
    onPositiveButtonClicked();
  } else {
    onCancelButtonClicked();
  }
}

void DialogBackendBase::report(int button) const { DialogManager::fireOnDialogButtonPressed(mModuleIdentifier, button); }

}  // namespace qzbridge
