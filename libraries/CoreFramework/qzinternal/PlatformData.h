#pragma once

namespace qzinternal {

// How a connector reaches its backend. Kind 1 is this build's platform bridge; kind 3 means no
// bridge (dummies and backends written in C++). Kinds 0 and 2 belong to other platforms.
struct PlatformData {
  static constexpr int kBridge = 1;
  static constexpr int kNoBridge = 3;

  int bridgeKind = kNoBridge;
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  // The bridge collects a module's settings into a fresh dictionary just before createModule.
  void (*initDictionary)() = nullptr;
  void (*insertInDictionary)(const char* key, const char* value) = nullptr;
};

}  // namespace qzinternal
