/*
 * Declares the static face of the cloud-save bridge, which is used without an instance: each
 * function takes the module id first and works on the module stored under it. The first group of
 * functions carries requests towards the backend, and the fire functions carry its events back to
 * the configured receiver. Requests and events are not tied together by a request number, so a
 * receiver matches them by message, module id and, where present, snapshot or conflict id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qzinternal/manager/BackendBridge.h"
#include "qzinternal/manager/CloudStorageManager/CloudStorageBackend.h"

namespace qzbridge {

// The cloud-storage manager's bridge. Unlike the others it calls its backend at once, and its
// record callbacks (15 to 18) carry a snapshot's bytes. A backend fires the snapshot records
// before the events that name them, and the conflict sides before the conflict (8).
class CloudStorageManager : public BackendBridge<CloudStorageBackend> {
 public:
  // The values are implicit and count from 0, and they are what fire sends, so they form a
  // contract with the receiver. Inserting or removing an entry shifts every later one: a new entry
  // before kSnapshotSelected (13) would turn kCreateSnapshot from 15 into 16, the number now held
  // by kCreateCoverImage. New messages belong at the end.
  enum Message {
    kLoginSuccess,
    kLoginFailure,
    kLogoutSuccess,
    kSnapshotUIClosed,
    kLoadSnapshotsSuccess,
    kLoadSnapshotsFailure,
    kOpenSnapshotSuccess,
    kOpenSnapshotFailure,
    kOpenSnapshotConflict,
    kSaveSnapshotSuccess,
    kSaveSnapshotFailure,
    kDeleteSnapshotSuccess,
    kDeleteSnapshotFailure,
    kSnapshotSelected,
    kPendingSnapshotReceived,
    // From here on the messages are records that deliver content, where the ones above report what
    // happened.
    kCreateSnapshot,
    kCreateCoverImage,
    kCreateConflictDataLocal,
    kCreateConflictDataRemote,
  };

  // Disposed before the call returns.
  static void disposeModule(const std::string& moduleId) { disposeModuleAtOnce(moduleId); }

  static void login(const std::string& moduleId);
  static void logout(const std::string& moduleId);
  // Answers directly, with no event to follow.
  static bool isCloudStorageAvailable(const std::string& moduleId);
  static void showSnapshots(const std::string& moduleId, const std::string& title, bool flag1, bool flag2);
  static void loadSnapshots(const std::string& moduleId, bool flag);
  static void openSnapshot(const std::string& moduleId, const std::string& snapshotId, bool flag);
  static void saveSnapshot(const std::string& moduleId, const std::string& snapshotId, const std::string& description,
                           int64_t playtime, const Data& data);
  static void deleteSnapshot(const std::string& moduleId, const std::string& snapshotId);
  // The description, playtime and data are those of the snapshot that settles the conflict;
  // conflictId is the id announced by fireOnOpenSnapshotConflict.
  static void resolveSnapshotConflict(const std::string& moduleId, const std::string& snapshotId,
                                      const std::string& conflictId, const std::string& description, int64_t playtime,
                                      const Data& data);
  static void requestCoverImage(const std::string& moduleId, const std::string& snapshotId);

  // The functions from here on are for the backend to call, with the id of its own module.
  static void fireOnLoginSuccess(const std::string& moduleId);
  static void fireOnLoginFailure(const std::string& moduleId);
  static void fireOnLogoutSuccess(const std::string& moduleId);
  static void fireOnSnapshotUIClosed(const std::string& moduleId);
  // Carries ids only. Descriptions, times and bytes come from the fireCreateNativeSnapshot records
  // fired beforehand, one call per snapshot.
  static void fireOnLoadSnapshotsSuccess(const std::string& moduleId, const std::vector<std::string>& snapshotIds);
  static void fireOnLoadSnapshotsFailure(const std::string& moduleId);
  static void fireOnOpenSnapshotSuccess(const std::string& moduleId, const std::string& snapshotId, bool flag);
  static void fireOnOpenSnapshotFailure(const std::string& moduleId, const std::string& snapshotId);
  static void fireOnOpenSnapshotConflict(const std::string& moduleId, const std::string& snapshotId,
                                         const std::string& conflictId);
  static void fireOnSaveSnapshotSuccess(const std::string& moduleId, const std::string& snapshotId);
  static void fireOnSaveSnapshotFailure(const std::string& moduleId, const std::string& snapshotId);
  static void fireOnDeleteSnapshotSuccess(const std::string& moduleId, const std::string& snapshotId);
  static void fireOnDeleteSnapshotFailure(const std::string& moduleId, const std::string& snapshotId);
  static void fireOnSnapshotSelected(const std::string& moduleId, const std::string& snapshotId, bool flag);
  static void fireOnPendingSnapshotReceived(const std::string& moduleId, const std::string& snapshotId, bool flag);
  // Data is a pointer here, unlike the reference in saveSnapshot, so a record can be fired with
  // null in place of bytes.
  static void fireCreateNativeSnapshot(const std::string& moduleId, const std::string& snapshotId,
                                       const std::string& description, int64_t playtime, int64_t timestamp,
                                       const Data* data);
  static void fireCreateNativeCoverImage(const std::string& moduleId, const std::string& snapshotId, const Data* image);
  // The conflict id leads the parameters, ahead of the snapshot id, while
  // fireOnOpenSnapshotConflict takes them the other way round.
  static void fireCreateNativeConflictDataLocal(const std::string& moduleId, const std::string& conflictId,
                                                const std::string& snapshotId, const std::string& description,
                                                int64_t playtime, int64_t timestamp, const Data* data);
  static void fireCreateNativeConflictDataRemote(const std::string& moduleId, const std::string& conflictId,
                                                 const std::string& snapshotId, const std::string& description,
                                                 int64_t playtime, int64_t timestamp, const Data* data);
};

}  // namespace qzbridge
