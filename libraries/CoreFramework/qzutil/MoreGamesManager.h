#pragma once

#include "qzinternal/AbstractManager.h"
#include "qzinternal/MoreGamesConnector.h"
#include "qzutil/MoreGamesDelegate.h"

namespace qzutil {

// Front of a page of further games whose play button leads into the game; the game uses it as
// the gate of its start-up.
class MoreGamesManager
    : public qzinternal::AbstractManager<MoreGamesManager, qzinternal::MoreGamesConnector, MoreGamesDelegate> {
 public:
  static constexpr int kMessagePlayButton = 0;

  MoreGamesManager();

  void displayMoreGames(const std::string& moduleId);

  qzinternal::MoreGamesConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;
};

}  // namespace qzutil
