/*
 * Supplies the texts of an alert that every request type may show, and opens a configured URL when
 * its positive button is pressed.
 */
#include "qzinternal/dialog/DialogBackendInfo.h"

#include "wrapper/FrameworkWrapper.h"

namespace qzbridge {

std::shared_ptr<DialogBackend> DialogBackendInfo::create(const std::string& moduleId, const BackendData& data) {
  return madeIfComplete(std::make_shared<DialogBackendInfo>(moduleId, data));
}

DialogBackendInfo::DialogBackendInfo(const std::string& moduleId, const BackendData& data)
    : DialogBackendBase("DialogBackendInfo", moduleId, data, "info.debug.logs", "info.title", "info.message",
                        "info.back.button") {
  // These two are noted the same way as the three base texts, and madeIfComplete looks at the
  // notes after this constructor has run, so the lack of any of the five makes create return null.
  mPositiveButton = required(data, "info.policy.button", "\n    Missing policy button text, use %@ to set a dialog title");
  mPolicyUrl = required(data, "info.policy.url", "\n    Missing policy url, use %@ to set a dialog title");
}

void DialogBackendInfo::onPositiveButtonClicked() {
  report(0);
  FrameworkWrapper_openURL(mPolicyUrl.c_str());
}

std::string DialogBackendInfo::setupLines() const {
  return "    Back Button: " + mCancelButton + "\n    Policy Button: " + mPositiveButton + "\n    Policy URL: " + mPolicyUrl +
         "\n";
}

}  // namespace qzbridge
