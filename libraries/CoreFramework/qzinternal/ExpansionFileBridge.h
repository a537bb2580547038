#pragma once

namespace qzinternal {

// The expansion-file bridge's entry functions, as ExpansionFileConnectorObjC calls them.
struct ExpansionFileBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*checkForExpansionFiles)(const char* moduleId) = nullptr;

  // The table new connectors are built with.
  static ExpansionFileBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
