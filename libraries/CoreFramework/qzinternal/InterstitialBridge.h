#pragma once

namespace qzinternal {

// The interstitial bridge's entry functions, as InterstitialConnectorObjC calls them (module id
// first).
struct InterstitialBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*requestInterstitial)(const char* moduleId) = nullptr;
  bool (*isInterstitialReady)(const char* moduleId) = nullptr;
  void (*showInterstitial)(const char* moduleId) = nullptr;

  // The table new connectors are built with.
  static InterstitialBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
