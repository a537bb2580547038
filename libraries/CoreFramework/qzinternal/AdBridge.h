#pragma once

namespace qzinternal {

// The ad bridge's entry functions, as AdConnectorObjC calls them (module id first).
struct AdBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*requestAd)(const char* moduleId) = nullptr;
  void (*setAdVisiblity)(const char* moduleId, bool visible) = nullptr;
  int (*getAdWidth)(const char* moduleId) = nullptr;
  int (*getAdHeight)(const char* moduleId) = nullptr;
  void (*startRemoveAdButtonAnimation)(const char* moduleId) = nullptr;
  void (*stopRemoveAdButtonAnimation)(const char* moduleId, bool enableButton) = nullptr;

  // The table new connectors are built with.
  static AdBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
