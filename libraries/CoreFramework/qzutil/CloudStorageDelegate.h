/*
 * Declares the callbacks through which cloud-storage results reach the game. All but the
 * destructor are pure virtual, so an implementer must supply each one, even with an empty body.
 */
#pragma once

#include <string>
#include <vector>

namespace qzutil {

class CloudStorageSnapshot;

// What the cloud-storage manager reports. Snapshots belong to the manager's module; a delegate
// retains what it keeps.
class CloudStorageDelegate {
 public:
  virtual ~CloudStorageDelegate() {}
  virtual void onLoginSuccess(const std::string& moduleId) = 0;
  virtual void onLoginFailure(const std::string& moduleId) = 0;
  virtual void onLogoutSuccess(const std::string& moduleId) = 0;
  // The manager holds a reference to each listed snapshot only while the callbacks run, and the
  // vector is its local copy; keep neither by address.
  virtual void onLoadSnapshotsSuccess(const std::string& moduleId,
                                      const std::vector<CloudStorageSnapshot*>& snapshots) = 0;
  virtual void onLoadSnapshotsFailure(const std::string& moduleId) = 0;
  virtual void onOpenSnapshotSuccess(const std::string& moduleId, CloudStorageSnapshot* snapshot, bool flag) = 0;
  virtual void onOpenSnapshotFailure(const std::string& moduleId, const std::string& text) = 0;
  // Sent only when the snapshot carries a conflict record with the reported id, so its conflict
  // data is present on arrival.
  virtual void onOpenSnapshotConflict(const std::string& moduleId, CloudStorageSnapshot* snapshot) = 0;
  virtual void onSaveSnapshotSuccess(const std::string& moduleId, CloudStorageSnapshot* snapshot) = 0;
  virtual void onSaveSnapshotFailure(const std::string& moduleId, const std::string& text) = 0;
  // The snapshot has already been removed from the module by now.
  virtual void onDeleteSnapshotSuccess(const std::string& moduleId, CloudStorageSnapshot* snapshot) = 0;
  virtual void onDeleteSnapshotFailure(const std::string& moduleId, const std::string& text) = 0;
  virtual void onSnapshotSelected(const std::string& moduleId, CloudStorageSnapshot* snapshot, bool flag) = 0;
  virtual void onSnapshotUIClosed(const std::string& moduleId) = 0;
};

}  // namespace qzutil
