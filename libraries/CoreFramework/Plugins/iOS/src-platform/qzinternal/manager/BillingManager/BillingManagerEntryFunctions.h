#pragma once

// The billing bridge's entry functions, as the billing manager's platform connector calls them.
void BillingManager_configure(int receiverId);
bool BillingManager_createModule(const char* moduleId, const char* backendClassName);
void BillingManager_initModule(const char* moduleId);
void BillingManager_disposeModule(const char* moduleId);
void BillingManager_requestInAppPurchaseAvailable(const char* moduleId);
void BillingManager_requestItemInformation(const char* moduleId);
void BillingManager_requestRestoreTransactions(const char* moduleId);
void BillingManager_requestPurchase(const char* moduleId, const char* itemId);
void BillingManager_consumePurchase(const char* moduleId, const char* itemId);
