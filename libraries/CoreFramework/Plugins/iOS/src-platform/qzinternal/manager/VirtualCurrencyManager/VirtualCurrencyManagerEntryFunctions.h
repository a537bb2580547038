/*
 * Plain functions through which a caller configures the bridge, creates, initializes and disposes
 * of a module, and asks for offers or a currency update.
 */
#pragma once

// The virtual-currency bridge's entry functions (module id first).
void VirtualCurrencyManager_configure(int receiverId);
bool VirtualCurrencyManager_createModule(const char* moduleId, const char* backendClassName);
void VirtualCurrencyManager_initModule(const char* moduleId);
void VirtualCurrencyManager_disposeModule(const char* moduleId);
void VirtualCurrencyManager_requestOffers(const char* moduleId);
void VirtualCurrencyManager_requestCurrencyUpdate(const char* moduleId);
