/*
 * Takes the connector's C-string calls and passes them to MoreGamesManager, using the shared entry
 * templates for the module's life cycle and withTexts for the display call. Only createModule
 * returns a result, so a display request does not tell the caller whether it reached a backend.
 */
#include "qzinternal/manager/MoreGamesManager/MoreGamesManagerEntryFunctions.h"

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/MoreGamesManager/MoreGamesManager.h"

using qzbridge::MoreGamesManager;

void MoreGamesManager_configure(int receiverId) { MoreGamesManager::configure(receiverId); }

bool MoreGamesManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<MoreGamesManager>(moduleId, backendClassName);
}

void MoreGamesManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<MoreGamesManager>(moduleId); }

void MoreGamesManager_disposeModule(const char* moduleId) { qzbridge::disposeModuleEntry<MoreGamesManager>(moduleId); }

void MoreGamesManager_displayMoreGames(const char* moduleId) {
  qzbridge::withTexts(&MoreGamesManager::displayMoreGames, moduleId);
}
