#pragma once

namespace qzinternal {

// The dialog bridge's entry functions, as DialogConnectorObjC calls them (module id first).
struct DialogBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  bool (*requestDialog)(const char* moduleId, int requestType) = nullptr;
  bool (*checkShowDialog)(const char* moduleId, int requestType) = nullptr;
  void (*sendDialogButtonPressed)(const char* moduleId, int button) = nullptr;

  // The table new connectors are built with.
  static DialogBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
