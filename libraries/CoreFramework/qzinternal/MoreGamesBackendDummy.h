#pragma once

#include "qzinternal/MoreGamesConnector.h"

namespace qzinternal {

// Stands in for a page of further games: the player "presses play" at once, one frame later.
class MoreGamesBackendDummy : public MoreGamesConnector {
 public:
  explicit MoreGamesBackendDummy(const std::string& moduleId);
  void displayMoreGames() override;
};

}  // namespace qzinternal
