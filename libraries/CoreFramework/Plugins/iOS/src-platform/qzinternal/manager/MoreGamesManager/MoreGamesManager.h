/*
 * Declares the bridge for more-games pages: one call down to a module's backend and one event back
 * up, both addressed by module id.
 */
#pragma once

#include <string>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesBackend.h"

namespace qzbridge {

// The more-games manager's bridge.
class MoreGamesManager : public BackendBridge<MoreGamesBackend> {
 public:
  enum Message { kPlayButtonClicked };

  static void displayMoreGames(const std::string& moduleId);
  static void fireOnPlayButtonClicked(const std::string& moduleId);
};

}  // namespace qzbridge
