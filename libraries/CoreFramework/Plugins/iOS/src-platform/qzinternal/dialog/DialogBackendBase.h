#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qzinternal/manager/DialogManager/DialogBackend.h"

namespace qzbridge {

// What the four alert backends share: the required texts, the system alert with a cancel and a
// positive button, the debug entries and the button report. A backend missing a text is not
// made (create answers null after one error entry), so the manager runs its dummy instead.
// Main thread only.
class DialogBackendBase : public DialogBackend, public std::enable_shared_from_this<DialogBackendBase> {
 public:
  void setup() override;
  void dispose() override;
  bool requestDialog(int requestType) override;
  bool checkShowDialog(int requestType) override;
  // Button numbers, as reported and as sendDialogButtonPressed takes them.
  static constexpr int kPositiveButton = 0;
  static constexpr int kCancelButton = 1;

  void sendDialogButtonPressed(int button) override;
  // The alert's own numbering: 0 the cancel button, 1 the positive one.
  void alertViewClickedButtonAtIndex(int index);

  const std::string& title() const { return mDialogTitle; }
  const std::string& message() const { return mDialogMessage; }

 protected:
  // logName heads the entries ("DialogBackendInfo"); the keys name the backend's settings.
  DialogBackendBase(std::string logName, const std::string& moduleId, const BackendData& data,
                    const std::string& debugKey, const std::string& titleKey, const std::string& messageKey,
                    const std::string& cancelKey);

  // The text under key, noting the missing line when there is none.
  std::string required(const BackendData& data, const std::string& key, const std::string& missingLine);
  void noteMissing(const std::string& missingLine, const std::string& key);
  // Null, with the error entry, when a required text is missing.
  template <class Backend>
  static std::shared_ptr<DialogBackend> madeIfComplete(std::shared_ptr<Backend> backend) {
    return backend->logIfIncomplete() ? nullptr : backend;
  }

  virtual bool mayShow(int requestType) = 0;
  virtual void onPositiveButtonClicked() = 0;
  virtual void onCancelButtonClicked() = 0;
  // The backend's own lines of the set-up entry.
  virtual std::string setupLines() const = 0;

  void report(int button) const;
  void debugLog(const std::string& operation, const std::string& lines = "") const;

  std::string mModuleIdentifier;
  bool mEnableDebugLogs = false;
  std::string mDialogTitle;
  std::string mDialogMessage;
  std::string mCancelButton;
  std::string mPositiveButton;

 private:
  bool logIfIncomplete() const;

  std::string mLogName;
  std::vector<std::string> mMissing;
};

}  // namespace qzbridge
