/*
 * Declares the ad bridge as free functions over C strings, ints and bools, so a caller needs none
 * of the manager's types. AdManager_configure alone takes no module id, only the receiver's
 * number.
 */
#pragma once

// The ad bridge's entry functions, as AdConnectorObjC calls them: module id first.
void AdManager_configure(int receiverId);
bool AdManager_createModule(const char* moduleId, const char* backendClassName);
void AdManager_initModule(const char* moduleId);
void AdManager_disposeModule(const char* moduleId);
void AdManager_requestAd(const char* moduleId);
void AdManager_setAdVisiblity(const char* moduleId, bool visible);
int AdManager_getAdWidth(const char* moduleId);
int AdManager_getAdHeight(const char* moduleId);
void AdManager_startRemoveAdButtonAnimation(const char* moduleId);
void AdManager_stopRemoveAdButtonAnimation(const char* moduleId, bool enableButton);
