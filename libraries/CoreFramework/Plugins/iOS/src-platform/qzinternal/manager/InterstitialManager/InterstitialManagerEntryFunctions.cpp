/*
 * Forwards plain C-string calls to the static methods of InterstitialManager. Create, init and
 * dispose go through entry templates shared with other bridges, and the ad calls through helpers
 * that take the method's address and the text. No state is kept here: apart from configure, each
 * function names its module by id.
 */
#include "qzinternal/manager/InterstitialManager/InterstitialManagerEntryFunctions.h"

#include "qzinternal/manager/EntryFunctions.h"
#include "qzinternal/manager/InterstitialManager/InterstitialManager.h"

using qzbridge::InterstitialManager;

void InterstitialManager_configure(int receiverId) { InterstitialManager::configure(receiverId); }

bool InterstitialManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<InterstitialManager>(moduleId, backendClassName);
}

void InterstitialManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<InterstitialManager>(moduleId); }

void InterstitialManager_disposeModule(const char* moduleId) {
  qzbridge::disposeModuleEntry<InterstitialManager>(moduleId);
}

void InterstitialManager_requestInterstitial(const char* moduleId) {
  qzbridge::withTexts(&InterstitialManager::requestInterstitial, moduleId);
}

// Uses answerWithTexts where its neighbours use withTexts, because the caller needs the result
// back.
bool InterstitialManager_isInterstitialReady(const char* moduleId) {
  return qzbridge::answerWithTexts(false, &InterstitialManager::isInterstitialReady, moduleId);
}

void InterstitialManager_showInterstitial(const char* moduleId) {
  qzbridge::withTexts(&InterstitialManager::showInterstitial, moduleId);
}
