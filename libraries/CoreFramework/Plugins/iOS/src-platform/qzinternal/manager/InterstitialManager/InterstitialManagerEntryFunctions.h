#pragma once

// The interstitial bridge's entry functions, as the interstitial manager's platform connector
// calls them.
void InterstitialManager_configure(int receiverId);
bool InterstitialManager_createModule(const char* moduleId, const char* backendClassName);
void InterstitialManager_initModule(const char* moduleId);
void InterstitialManager_disposeModule(const char* moduleId);
void InterstitialManager_requestInterstitial(const char* moduleId);
bool InterstitialManager_isInterstitialReady(const char* moduleId);
void InterstitialManager_showInterstitial(const char* moduleId);
