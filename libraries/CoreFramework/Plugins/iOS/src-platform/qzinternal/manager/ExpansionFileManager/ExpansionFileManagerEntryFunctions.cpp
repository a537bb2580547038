/*
 * Forwards the connector's expansion-file calls to ExpansionFileManager once their texts have been
 * read as UTF-8.
 */
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManagerEntryFunctions.h"

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/ExpansionFileManager/ExpansionFileManager.h"

using qzbridge::ExpansionFileManager;

void ExpansionFileManager_configure(int receiverId) { ExpansionFileManager::configure(receiverId); }

// Returns false for an unreadable id or class name, and the collected settings are used up even
// then.
bool ExpansionFileManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<ExpansionFileManager>(moduleId, backendClassName);
}

void ExpansionFileManager_initModule(const char* moduleId) {
  qzbridge::initModuleEntry<ExpansionFileManager>(moduleId);
}

void ExpansionFileManager_disposeModule(const char* moduleId) {
  qzbridge::disposeModuleEntry<ExpansionFileManager>(moduleId);
}

void ExpansionFileManager_checkForExpansionFiles(const char* moduleId) {
  // Returns once the check is queued; the result comes later through fireOnExpansionFileAvailable.
  qzbridge::withTexts(&ExpansionFileManager::checkForExpansionFiles, moduleId);
}
