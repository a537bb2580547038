#pragma once

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// An alert-dialog backend, as the dialog bridge drives it.
class DialogBackend : public Backend {
 public:
  virtual bool requestDialog(int requestType) = 0;
  virtual bool checkShowDialog(int requestType) = 0;
  virtual void sendDialogButtonPressed(int button) = 0;
};

}  // namespace qzbridge
