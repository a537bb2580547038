#pragma once

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/MoreGamesBridge.h"
#include "qzinternal/MoreGamesConnector.h"

namespace qzinternal {

// A more-games module whose page is a platform class; its play button comes back as native
// message 0.
class MoreGamesConnectorObjC : public BridgeConnector<MoreGamesConnector, MoreGamesBridge> {
 public:
  using BridgeConnector::BridgeConnector;
  void displayMoreGames() override;
};

}  // namespace qzinternal
