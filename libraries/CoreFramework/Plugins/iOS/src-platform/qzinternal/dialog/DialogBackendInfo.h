#pragma once

#include <memory>
#include <string>

#include "qzinternal/dialog/DialogBackendBase.h"

namespace qzbridge {

// The information alert: the game's information text, a back button and a button that opens
// the privacy page. Button numbers: 0 the policy button, 1 back.
class DialogBackendInfo : public DialogBackendBase {
 public:
  static std::shared_ptr<DialogBackend> create(const std::string& moduleId, const BackendData& data);
  DialogBackendInfo(const std::string& moduleId, const BackendData& data);

 protected:
  bool mayShow(int) override { return true; }
  void onPositiveButtonClicked() override;
  void onCancelButtonClicked() override { report(1); }
  std::string setupLines() const override;

 private:
  std::string mPolicyUrl;
};

}  // namespace qzbridge
