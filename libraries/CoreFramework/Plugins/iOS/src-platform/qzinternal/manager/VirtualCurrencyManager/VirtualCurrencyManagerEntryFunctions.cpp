/*
 * Adapts C string arguments to VirtualCurrencyManager: module setup goes through the shared entry
 * templates, and the two requests go through withTexts.
 */
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyManagerEntryFunctions.h"

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/VirtualCurrencyManager/VirtualCurrencyManager.h"

using qzbridge::VirtualCurrencyManager;

void VirtualCurrencyManager_configure(int receiverId) { VirtualCurrencyManager::configure(receiverId); }

// Returns the template's result directly; it is the only function here that reports anything to
// its caller.
bool VirtualCurrencyManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<VirtualCurrencyManager>(moduleId, backendClassName);
}

void VirtualCurrencyManager_initModule(const char* moduleId) {
  qzbridge::initModuleEntry<VirtualCurrencyManager>(moduleId);
}

void VirtualCurrencyManager_disposeModule(const char* moduleId) {
  qzbridge::disposeModuleEntry<VirtualCurrencyManager>(moduleId);
}

// The request takes just the module id, so its address is passed as it is.
void VirtualCurrencyManager_requestOffers(const char* moduleId) {
  qzbridge::withTexts(&VirtualCurrencyManager::requestOffers, moduleId);
}

void VirtualCurrencyManager_requestCurrencyUpdate(const char* moduleId) {
  qzbridge::withTexts(&VirtualCurrencyManager::requestCurrencyUpdate, moduleId);
}
