#pragma once

#include <string>
#include <vector>

#include "qzinternal/AbstractManager.h"
#include "qzinternal/CloudStorageConnector.h"
#include "qzutil/CloudStorageDelegate.h"
#include "qzutil/CloudStorageSnapshot.h"

namespace qzutil {

// Front of a cloud save-game service: login, listing, opening, saving, deleting and conflict
// resolution of snapshots. Results arrive as native messages and go to the delegates.
class CloudStorageManager
    : public qzinternal::AbstractManager<CloudStorageManager, qzinternal::CloudStorageConnector, CloudStorageDelegate> {
 public:
  enum Message {
    kLoginSuccess = 0,
    kLoginFailure = 1,
    kLogoutSuccess = 2,
    kSnapshotUIClosed = 3,
    kLoadSnapshotsSuccess = 4,
    kLoadSnapshotsFailure = 5,
    kOpenSnapshotSuccess = 6,
    kOpenSnapshotFailure = 7,
    kOpenSnapshotConflict = 8,
    kSaveSnapshotSuccess = 9,
    kSaveSnapshotFailure = 10,
    kDeleteSnapshotSuccess = 11,
    kDeleteSnapshotFailure = 12,
    kSnapshotSelected = 13,
    kPendingSnapshotReceived = 14,
    kCreateSnapshot = 15,
    kCreateCoverImage = 16,
    kCreateConflictDataLocal = 17,
    kCreateConflictDataRemote = 18,
  };

  CloudStorageManager();
  ~CloudStorageManager() override;

  void login(const std::string& moduleId);
  void logout(const std::string& moduleId);
  bool isCloudStorageAvailable(const std::string& moduleId);
  void showSnapshots(const std::string& title, bool flag1, bool flag2, const std::string& moduleId);
  void loadSnapshots(bool flag, const std::string& moduleId);
  const std::vector<CloudStorageSnapshot*>& getSnapshots(const std::string& moduleId);
  CloudStorageSnapshot* getSnapshot(const std::string& snapshotId, const std::string& moduleId);
  void createSnapshot(const std::string& name, const std::string& moduleId);
  void openSnapshot(const std::string& name, const std::string& moduleId);
  void openSnapshot(CloudStorageSnapshot* snapshot, const std::string& moduleId);
  void saveSnapshot(CloudStorageSnapshot* snapshot, const std::string& moduleId);
  void deleteSnapshot(CloudStorageSnapshot* snapshot, const std::string& moduleId);
  // Keeps the snapshot's data object as it is now; nothing without conflict data.
  void resolveSnapshotConflict(CloudStorageSnapshot* snapshot, const std::string& moduleId);
  void requestCoverImage(CloudStorageSnapshot* snapshot, const std::string& moduleId);
  CloudStorageSnapshot* getPendingSnapshot() const { return pending_; }

  qzinternal::CloudStorageConnector* createDummyConnector(const std::string& moduleId) override;
  bool onNativeCallback(int messageId, const std::string& moduleId, const std::vector<std::string>& arguments,
                        unsigned long dataLength, char* data) override;

 private:
  // The module a message needs, or null when the manager has none.
  qzinternal::CloudStorageConnector* moduleForMessage(const std::string& moduleId);
  bool receiveConflictData(bool local, const std::string& moduleId, const std::vector<std::string>& arguments,
                           unsigned long dataLength, char* data);

  CloudStorageSnapshot* pending_ = nullptr;
  std::vector<CloudStorageSnapshot*> noSnapshots_;
};

}  // namespace qzutil
