#pragma once

#include <cstdint>
#include <string>

namespace qzutil {

// Hears which button of a module's dialog the player pressed. Indices are the backend's: the
// rate-me dialog reports 0 for rate and 1 for later, the info dialog 0 for the privacy policy
// and 1 for close.
class DialogDelegate {
 public:
  virtual ~DialogDelegate() {}
  virtual void onDialogButtonClicked(const std::string& moduleId, int32_t button) = 0;
};

}  // namespace qzutil
