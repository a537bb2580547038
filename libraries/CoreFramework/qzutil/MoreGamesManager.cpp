#include "qzutil/MoreGamesManager.h"

#include "qzinternal/MoreGamesBackendDummy.h"

namespace qzutil {

MoreGamesManager::MoreGamesManager() : AbstractManager("MoreGamesManager") { readConfiguration(); }

void MoreGamesManager::displayMoreGames(const std::string& moduleId) {
  if (qzinternal::MoreGamesConnector* module = moduleForRequest(moduleId)) module->displayMoreGames();
}

qzinternal::MoreGamesConnector* MoreGamesManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::MoreGamesBackendDummy(moduleId);
}

bool MoreGamesManager::onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>&,
                                        unsigned long, char*) {
  if (messageId != kMessagePlayButton) return false;
  // The delegate that starts the game purges this manager from inside the call, so nothing
  // after the delivery may touch a member.
  const std::string module = moduleId;
  deliverToDelegates(getDelegates(module), [&module](MoreGamesDelegate* d) { d->onPlayButtonClicked(module); });
  return false;
}

}  // namespace qzutil
