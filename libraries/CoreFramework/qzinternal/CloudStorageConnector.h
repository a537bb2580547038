#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "qzinternal/AbstractBackendConnector.h"

namespace qzutil {
class CloudStorageManager;
class CloudStorageSnapshot;
}  // namespace qzutil

namespace qzinternal {

// A cloud-storage module. Besides the requests it keeps the snapshots its backend reported,
// by identifier in byte order, and the list it hands out, rebuilt after a change.
class CloudStorageConnector : public AbstractBackendConnector<qzutil::CloudStorageManager> {
 public:
  using AbstractBackendConnector::AbstractBackendConnector;
  ~CloudStorageConnector() override;

  virtual void login() = 0;
  virtual void logout() = 0;
  virtual bool isCloudStorageAvailable() = 0;
  virtual void showSnapshots(const std::string& title, bool flag1, bool flag2) = 0;
  virtual void loadSnapshots(bool flag) = 0;
  virtual void openSnapshot(const std::string& name, bool create) = 0;
  virtual void saveSnapshot(const std::string& snapshotId, const std::string& description, int64_t playtime,
                            unsigned long size, const char* bytes) = 0;
  virtual void deleteSnapshot(const std::string& snapshotId) = 0;
  virtual void resolveSnapshotConflict(qzutil::CloudStorageSnapshot* snapshot) = 0;
  virtual void requestCoverImage(qzutil::CloudStorageSnapshot* snapshot) = 0;

  // The known snapshot updated, or a new one.
  qzutil::CloudStorageSnapshot* addSnapshot(const std::string& snapshotId, const std::string& description,
                                            int64_t playtime, int64_t timestamp);
  void addSnapshot(qzutil::CloudStorageSnapshot* snapshot);
  void removeSnapshot(const std::string& snapshotId);
  // Keeps only the listed snapshots; an empty list drops them all.
  void clearKnownSnapshots(const std::vector<std::string>& keep);
  // Every known snapshot but the service's "conflict://" copies, in identifier order.
  const std::vector<qzutil::CloudStorageSnapshot*>& getSnapshots();
  qzutil::CloudStorageSnapshot* getSnapshot(const std::string& snapshotId) const;

 private:
  std::map<std::string, qzutil::CloudStorageSnapshot*> known_;
  std::vector<qzutil::CloudStorageSnapshot*> list_;
  bool dirty_ = true;
};

// No cloud service: requests do nothing and it is never available.
class CloudStorageBackendDummy : public CloudStorageConnector {
 public:
  explicit CloudStorageBackendDummy(const std::string& moduleId)
      : CloudStorageConnector(moduleId, "dummy", "", PlatformData()) {}
  void login() override {}
  void logout() override {}
  bool isCloudStorageAvailable() override { return false; }
  void showSnapshots(const std::string&, bool, bool) override {}
  void loadSnapshots(bool) override {}
  void openSnapshot(const std::string&, bool) override {}
  void saveSnapshot(const std::string&, const std::string&, int64_t, unsigned long, const char*) override {}
  void deleteSnapshot(const std::string&) override {}
  void resolveSnapshotConflict(qzutil::CloudStorageSnapshot*) override {}
  void requestCoverImage(qzutil::CloudStorageSnapshot*) override {}
};

}  // namespace qzinternal
