/*
 * Exposes BillingManager as free functions on C strings. The lifecycle calls use the shared entry
 * templates, and each store request passes through withTexts to the method of the same name.
 */
#include "qzinternal/manager/BillingManager/BillingManagerEntryFunctions.h"

#include "qzinternal/manager/BillingManager/BillingManager.h"
#include "qzinternal/manager/EntryFunctions.h"

using qzbridge::BillingManager;
using qzbridge::withTexts;

// Results are sent to this receiver from now on; backends of an earlier configuration leave the
// table and are disposed.
void BillingManager_configure(int receiverId) { BillingManager::configure(receiverId); }

bool BillingManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<BillingManager>(moduleId, backendClassName);
}

void BillingManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<BillingManager>(moduleId); }

void BillingManager_disposeModule(const char* moduleId) { qzbridge::disposeModuleEntry<BillingManager>(moduleId); }

void BillingManager_requestInAppPurchaseAvailable(const char* moduleId) {
  // None of the request methods is overloaded, so their addresses can be passed without a lambda.
  withTexts(&BillingManager::requestInAppPurchaseAvailable, moduleId);
}

void BillingManager_requestItemInformation(const char* moduleId) {
  withTexts(&BillingManager::requestItemInformation, moduleId);
}

void BillingManager_requestRestoreTransactions(const char* moduleId) {
  withTexts(&BillingManager::requestRestoreTransactions, moduleId);
}

void BillingManager_requestPurchase(const char* moduleId, const char* itemId) {
  // Both arguments are strings, so a swapped order would still compile: the module id must come
  // first.
  withTexts(&BillingManager::requestPurchase, moduleId, itemId);
}

void BillingManager_consumePurchase(const char* moduleId, const char* itemId) {
  withTexts(&BillingManager::consumePurchase, moduleId, itemId);
}
