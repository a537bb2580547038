/*
 * Exposes AdManager as free functions taking C strings. Module creation, setup and disposal go
 * through the shared entry templates; the other calls with a module id go through withTexts or
 * answerWithTexts, which hand AdManager std::string ids. The two size getters pass 0 as their
 * default answer.
 */
#include "qzinternal/manager/AdManager/AdManagerEntryFunctions.h"

#include "qzinternal/manager/AdManager/AdManager.h"
#include "qzinternal/manager/EntryFunctions.h"

using qzbridge::AdManager;
using qzbridge::withTexts;

void AdManager_configure(int receiverId) { AdManager::configure(receiverId); }

bool AdManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<AdManager>(moduleId, backendClassName);
}

void AdManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<AdManager>(moduleId); }

void AdManager_disposeModule(const char* moduleId) { qzbridge::disposeModuleEntry<AdManager>(moduleId); }

void AdManager_requestAd(const char* moduleId) { withTexts(&AdManager::requestAd, moduleId); }

// The name is spelled as the header declares it; a change has to reach both and the callers.
void AdManager_setAdVisiblity(const char* moduleId, bool visible) {
  // The flag travels in the lambda's capture, which leaves the module id as the only argument for
  // withTexts to convert.
  withTexts([visible](const std::string& id) { AdManager::setAdVisibility(id, visible); }, moduleId);
}

int AdManager_getAdWidth(const char* moduleId) {
  return qzbridge::answerWithTexts(0, &AdManager::getAdWidth, moduleId);
}

int AdManager_getAdHeight(const char* moduleId) {
  return qzbridge::answerWithTexts(0, &AdManager::getAdHeight, moduleId);
}

void AdManager_startRemoveAdButtonAnimation(const char* moduleId) {
  withTexts(&AdManager::startRemoveAdButtonAnimation, moduleId);
}

void AdManager_stopRemoveAdButtonAnimation(const char* moduleId, bool enableButton) {
  withTexts([enableButton](const std::string& id) { AdManager::stopRemoveAdButtonAnimation(id, enableButton); },
            moduleId);
}
