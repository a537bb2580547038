#pragma once

namespace qzinternal {

// The input bridge's entry functions, as InputConnectorObjC calls them (module id first).
struct InputBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*update)(const char* moduleId) = nullptr;

  // The table new connectors are built with.
  static InputBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
