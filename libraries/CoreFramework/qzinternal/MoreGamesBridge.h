#pragma once

namespace qzinternal {

// The more-games bridge's entry functions, as MoreGamesConnectorObjC calls them.
struct MoreGamesBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*displayMoreGames)(const char* moduleId) = nullptr;

  // The table new connectors are built with.
  static MoreGamesBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
