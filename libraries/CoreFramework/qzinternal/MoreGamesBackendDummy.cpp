/*
 * Answers the request for a page by firing the play-button message at the manager's receiver under
 * this module's id.
 */
#include "qzinternal/MoreGamesBackendDummy.h"

#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/MoreGamesManager.h"

namespace qzinternal {

MoreGamesBackendDummy::MoreGamesBackendDummy(const std::string& moduleId)
    : MoreGamesConnector(moduleId, "dummy", "", PlatformData()) {}

void MoreGamesBackendDummy::displayMoreGames() {
  // Takes the same queue as a platform answer, with no arguments and no data block to free.
  NativeMessageHandler::fireNativeCallback(qzutil::MoreGamesManager::sharedInstance()->getReceiverId(),
                                           qzutil::MoreGamesManager::kMessagePlayButton, getModuleIdentifier(), {}, 0,
                                           nullptr);
}

}  // namespace qzinternal
