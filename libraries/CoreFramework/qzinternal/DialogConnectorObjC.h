#pragma once

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/DialogBridge.h"
#include "qzinternal/DialogConnector.h"

namespace qzinternal {

// A dialog module whose backend is a platform class, reached through the dialog bridge.
class DialogConnectorObjC : public BridgeConnector<DialogConnector, DialogBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  bool requestDialog(qzutil::DialogRequestType type) override;
  bool checkShowDialog(qzutil::DialogRequestType type) override;
  void sendDialogButtonPressed(int button) override;
};

}  // namespace qzinternal
