#pragma once

#include <string>

#include "qzinternal/BridgeConnector.h"
#include "qzinternal/CloudStorageBridge.h"
#include "qzinternal/CloudStorageConnector.h"

namespace qzinternal {

// A cloud-storage module whose backend is a platform class: each request is one bridge call,
// and results come back as native messages. No such class ships in this build.
class CloudStorageConnectorObjC : public BridgeConnector<CloudStorageConnector, CloudStorageBridge> {
 public:
  using BridgeConnector::BridgeConnector;

  void login() override;
  void logout() override;
  bool isCloudStorageAvailable() override;
  void showSnapshots(const std::string& title, bool flag1, bool flag2) override;
  void loadSnapshots(bool flag) override;
  void openSnapshot(const std::string& name, bool create) override;
  void saveSnapshot(const std::string& snapshotId, const std::string& description, int64_t playtime,
                    unsigned long size, const char* bytes) override;
  void deleteSnapshot(const std::string& snapshotId) override;
  void resolveSnapshotConflict(qzutil::CloudStorageSnapshot* snapshot) override;
  void requestCoverImage(qzutil::CloudStorageSnapshot* snapshot) override;
};

}  // namespace qzinternal
