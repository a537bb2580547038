#pragma once

#include "qzinternal/DialogConnector.h"

namespace qzinternal {

// A module without a dialog: it never shows one.
class DialogBackendDummy : public DialogConnector {
 public:
  explicit DialogBackendDummy(const std::string& moduleId) : DialogConnector(moduleId, "dummy", "", PlatformData()) {}
  bool requestDialog(qzutil::DialogRequestType) override { return false; }
  bool checkShowDialog(qzutil::DialogRequestType) override { return false; }
  void sendDialogButtonPressed(int) override {}
};

}  // namespace qzinternal
