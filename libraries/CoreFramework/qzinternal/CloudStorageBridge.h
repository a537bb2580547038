#pragma once

#include <cstdint>

namespace qzinternal {

// The cloud-storage bridge's entry functions, as CloudStorageConnectorObjC calls them. Every
// request takes the module id first; a byte buffer follows its length (the bridge's int).
struct CloudStorageBridge {
  void (*configure)(int receiverId) = nullptr;
  bool (*createModule)(const char* moduleId, const char* backendClassName) = nullptr;
  void (*initModule)(const char* moduleId) = nullptr;
  void (*disposeModule)(const char* moduleId) = nullptr;
  void (*login)(const char* moduleId) = nullptr;
  void (*logout)(const char* moduleId) = nullptr;
  bool (*isCloudStorageAvailable)(const char* moduleId) = nullptr;
  void (*showSnapshots)(const char* moduleId, const char* title, bool flag1, bool flag2) = nullptr;
  void (*loadSnapshots)(const char* moduleId, bool flag) = nullptr;
  void (*openSnapshot)(const char* moduleId, const char* snapshotId, bool create) = nullptr;
  void (*saveSnapshot)(const char* moduleId, const char* snapshotId, const char* description, int64_t playtime,
                       int length, const unsigned char* bytes) = nullptr;
  void (*deleteSnapshot)(const char* moduleId, const char* snapshotId) = nullptr;
  void (*resolveSnapshotConflict)(const char* moduleId, const char* snapshotId, const char* conflictId,
                                  const char* description, int64_t playtime, int length,
                                  const unsigned char* bytes) = nullptr;
  void (*requestCoverImage)(const char* moduleId, const char* snapshotId) = nullptr;

  // The table new connectors are built with.
  static CloudStorageBridge& current();
  bool isBound() const;
};

}  // namespace qzinternal
