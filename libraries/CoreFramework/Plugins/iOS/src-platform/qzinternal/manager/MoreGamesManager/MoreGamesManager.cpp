/*
 * Queues the request to show the page for a module's backend and reports a play-button click back
 * as a message.
 */
#include "qzinternal/manager/MoreGamesManager/MoreGamesManager.h"

namespace qzbridge {

void MoreGamesManager::displayMoreGames(const std::string& moduleId) {
  queuedIfPresent(moduleId, [](MoreGamesBackend& backend) { backend.displayMoreGames(); });
}

void MoreGamesManager::fireOnPlayButtonClicked(const std::string& moduleId) { fire(kPlayButtonClicked, moduleId); }

}  // namespace qzbridge
