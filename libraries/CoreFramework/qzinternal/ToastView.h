#pragma once

#include <string>

namespace qzinternal {

// The transient message near the bottom edge that the platform shows for displayToast: a
// label over the running scene that fades out after its time. A new toast replaces the one
// still showing; without a running scene nothing is shown.
class ToastView {
 public:
  static void present(const std::string& text, int milliseconds);
};

}  // namespace qzinternal
