/*
 * Sets the requests a cloud-save backend must answer, with snapshots named by text ids and their
 * content passed as Data. Most requests return nothing, so a backend reports their outcome through
 * CloudStorageManager's fire functions.
 */
#pragma once

#include <cstdint>
#include <string>

#include "qzinternal/manager/Backend.h"

namespace qzbridge {

// A cloud store of saved games as snapshots. Every request is answered on the caller's thread.
class CloudStorageBackend : public Backend {
 public:
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual bool isCloudStorageAvailable() = 0;
  virtual void showSnapshots(const std::string& title, bool flag1, bool flag2) = 0;
  virtual void loadSnapshots(bool flag) = 0;
  virtual void openSnapshot(const std::string& snapshotId, bool flag) = 0;
  // On the entry-function path, data is a temporary that ends with the call, so a backend that
  // finishes saving later must keep its own copy.
  virtual void saveSnapshot(const std::string& snapshotId, const std::string& description, int64_t playtime,
                            const Data& data) = 0;
  virtual void deleteSnapshot(const std::string& snapshotId) = 0;
  virtual void resolveSnapshotConflict(const std::string& snapshotId, const std::string& conflictId,
                                       const std::string& description, int64_t playtime, const Data& data) = 0;
  virtual void requestCoverImage(const std::string& snapshotId) = 0;
};

}  // namespace qzbridge
