#pragma once

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/ExpansionFileBridge.h"
#include "qzinternal/ExpansionFileConnector.h"

namespace qzinternal {

// An expansion-file module whose backend is a platform class; the backend answers the check
// with native message 0.
class ExpansionFileConnectorObjC : public BridgeConnector<ExpansionFileConnector, ExpansionFileBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void checkForExpansionFiles() override;
};

}  // namespace qzinternal
