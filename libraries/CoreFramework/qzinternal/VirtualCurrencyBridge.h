#pragma once

namespace qzinternal {

// The offer-wall bridge's entry functions, as VirtualCurrencyConnectorObjC calls them (module id
// first).
struct VirtualCurrencyBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*requestOffers)(const char* moduleId) = nullptr;
  void (*requestCurrencyUpdate)(const char* moduleId) = nullptr;

  // The table new connectors are built with.
  static VirtualCurrencyBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
