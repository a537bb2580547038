/*
 * Carries cloud-save traffic both ways between the module's caller and its backend. Requests go
 * through atOnce, or immediate when an answer is needed, to the backend found by module id. Events
 * go through fire as a message number, the module id and a list of texts, with a bytes pointer
 * added for the snapshot records. Numbers and flags become text on the way out, and the texts
 * carry no names, so their order in each list is part of the contract with the receiver.
 */
#include "qzinternal/manager/CloudStorageManager/CloudStorageManager.h"

namespace qzbridge {
namespace {

// Builds the text list for both sides of a conflict, so that the local and remote records cannot
// drift apart in layout. For conflict "c1" on snapshot "s1" with text "Level 2", playtime 90 and
// timestamp 500, the list is {"c1", "s1", "Level 2", "90", "500"}.
std::vector<std::string> conflictSide(const std::string& conflictId, const std::string& snapshotId,
                                      const std::string& description, int64_t playtime, int64_t timestamp) {
  return {conflictId, snapshotId, description, std::to_string(playtime), std::to_string(timestamp)};
}

}  // namespace

void CloudStorageManager::login(const std::string& moduleId) {
  atOnce(moduleId, [](CloudStorageBackend& b) { b.login(); });
}

// The messages include a logout success but no logout failure, so a backend has no event of its
// own for a logout that fails.
void CloudStorageManager::logout(const std::string& moduleId) {
  atOnce(moduleId, [](CloudStorageBackend& b) { b.logout(); });
}

bool CloudStorageManager::isCloudStorageAvailable(const std::string& moduleId) {
  // The only request here that returns a value, hence immediate instead of atOnce.
  return immediate(moduleId, false, [](CloudStorageBackend& b) { return b.isCloudStorageAvailable(); });
}

void CloudStorageManager::showSnapshots(const std::string& moduleId, const std::string& title, bool flag1, bool flag2) {
  // Capturing by reference relies on the backend being called before this returns. If the call
  // were queued, title would have to be captured by value, as the caller's string could be gone by
  // then. The same holds for the other requests below.
  atOnce(moduleId, [&](CloudStorageBackend& b) { b.showSnapshots(title, flag1, flag2); });
}

void CloudStorageManager::loadSnapshots(const std::string& moduleId, bool flag) {
  atOnce(moduleId, [&](CloudStorageBackend& b) { b.loadSnapshots(flag); });
}

void CloudStorageManager::openSnapshot(const std::string& moduleId, const std::string& snapshotId, bool flag) {
  atOnce(moduleId, [&](CloudStorageBackend& b) { b.openSnapshot(snapshotId, flag); });
}

void CloudStorageManager::saveSnapshot(const std::string& moduleId, const std::string& snapshotId,
                                       const std::string& description, int64_t playtime, const Data& data) {
  // The playtime stays a 64-bit number on the way in; it turns into text only when a snapshot
  // record is fired back.
  atOnce(moduleId, [&](CloudStorageBackend& b) { b.saveSnapshot(snapshotId, description, playtime, data); });
}

void CloudStorageManager::deleteSnapshot(const std::string& moduleId, const std::string& snapshotId) {
  atOnce(moduleId, [&](CloudStorageBackend& b) { b.deleteSnapshot(snapshotId); });
}

void CloudStorageManager::resolveSnapshotConflict(const std::string& moduleId, const std::string& snapshotId,
                                                  const std::string& conflictId, const std::string& description,
                                                  int64_t playtime, const Data& data) {
  // The snapshot id comes before the conflict id here and in the backend's method. Both are
  // strings, so swapping them would still compile.
  atOnce(moduleId, [&](CloudStorageBackend& b) {
    b.resolveSnapshotConflict(snapshotId, conflictId, description, playtime, data);
  });
}

// A delivered image comes back through fireCreateNativeCoverImage. No message stands for a failed
// image request.
void CloudStorageManager::requestCoverImage(const std::string& moduleId, const std::string& snapshotId) {
  atOnce(moduleId, [&](CloudStorageBackend& b) { b.requestCoverImage(snapshotId); });
}

void CloudStorageManager::fireOnLoginSuccess(const std::string& moduleId) { fire(kLoginSuccess, moduleId); }

void CloudStorageManager::fireOnLoginFailure(const std::string& moduleId) { fire(kLoginFailure, moduleId); }

void CloudStorageManager::fireOnLogoutSuccess(const std::string& moduleId) { fire(kLogoutSuccess, moduleId); }

void CloudStorageManager::fireOnSnapshotUIClosed(const std::string& moduleId) { fire(kSnapshotUIClosed, moduleId); }

void CloudStorageManager::fireOnLoadSnapshotsSuccess(const std::string& moduleId,
                                                     const std::vector<std::string>& snapshotIds) {
  // The ids themselves are the argument list, with no count in front: three snapshots give three
  // texts, and an empty vector gives an empty list.
  fire(kLoadSnapshotsSuccess, moduleId, snapshotIds);
}

void CloudStorageManager::fireOnLoadSnapshotsFailure(const std::string& moduleId) {
  fire(kLoadSnapshotsFailure, moduleId);
}

void CloudStorageManager::fireOnOpenSnapshotSuccess(const std::string& moduleId, const std::string& snapshotId,
                                                    bool flag) {
  // The list holds only strings, so the flag travels as the text flagText makes of it, always in
  // second place after the snapshot id.
  fire(kOpenSnapshotSuccess, moduleId, {snapshotId, flagText(flag)});
}

void CloudStorageManager::fireOnOpenSnapshotFailure(const std::string& moduleId, const std::string& snapshotId) {
  fire(kOpenSnapshotFailure, moduleId, {snapshotId});
}

void CloudStorageManager::fireOnOpenSnapshotConflict(const std::string& moduleId, const std::string& snapshotId,
                                                     const std::string& conflictId) {
  // Snapshot id first, then conflict id: the reverse of conflictSide, which starts with the
  // conflict id. A receiver matching the two must read them from different positions.
  fire(kOpenSnapshotConflict, moduleId, {snapshotId, conflictId});
}

void CloudStorageManager::fireOnSaveSnapshotSuccess(const std::string& moduleId, const std::string& snapshotId) {
  fire(kSaveSnapshotSuccess, moduleId, {snapshotId});
}

// The failure names its snapshot, as the open and delete failures do, so the receiver can tell
// which request failed. It carries no reason.
void CloudStorageManager::fireOnSaveSnapshotFailure(const std::string& moduleId, const std::string& snapshotId) {
  fire(kSaveSnapshotFailure, moduleId, {snapshotId});
}

void CloudStorageManager::fireOnDeleteSnapshotSuccess(const std::string& moduleId, const std::string& snapshotId) {
  fire(kDeleteSnapshotSuccess, moduleId, {snapshotId});
}

void CloudStorageManager::fireOnDeleteSnapshotFailure(const std::string& moduleId, const std::string& snapshotId) {
  fire(kDeleteSnapshotFailure, moduleId, {snapshotId});
}

void CloudStorageManager::fireOnSnapshotSelected(const std::string& moduleId, const std::string& snapshotId,
                                                 bool flag) {
  // Laid out like kOpenSnapshotSuccess and kPendingSnapshotReceived, so only the message number
  // (13 here, 6 and 14 there) tells the three apart.
  fire(kSnapshotSelected, moduleId, {snapshotId, flagText(flag)});
}

void CloudStorageManager::fireOnPendingSnapshotReceived(const std::string& moduleId, const std::string& snapshotId,
                                                        bool flag) {
  fire(kPendingSnapshotReceived, moduleId, {snapshotId, flagText(flag)});
}

void CloudStorageManager::fireCreateNativeSnapshot(const std::string& moduleId, const std::string& snapshotId,
                                                   const std::string& description, int64_t playtime, int64_t timestamp,
                                                   const Data* data) {
  // Same order as conflictSide without the leading conflict id, so every text sits one place
  // earlier: playtime is third here and fourth there. The bytes travel beside the list as a
  // pointer, which is passed on without a check.
  fire(kCreateSnapshot, moduleId, {snapshotId, description, std::to_string(playtime), std::to_string(timestamp)}, data);
}

void CloudStorageManager::fireCreateNativeCoverImage(const std::string& moduleId, const std::string& snapshotId,
                                                     const Data* image) {
  // The image uses the same bytes slot as snapshot content, so the message number is what tells
  // the receiver to treat it as a cover.
  fire(kCreateCoverImage, moduleId, {snapshotId}, image);
}

void CloudStorageManager::fireCreateNativeConflictDataLocal(const std::string& moduleId, const std::string& conflictId,
                                                            const std::string& snapshotId,
                                                            const std::string& description, int64_t playtime,
                                                            int64_t timestamp, const Data* data) {
  // Fired as message 17. The remote side differs only in its number, 18, so mixing up the two
  // constants would swap the sides without any other sign.
  fire(kCreateConflictDataLocal, moduleId, conflictSide(conflictId, snapshotId, description, playtime, timestamp),
       data);
}

void CloudStorageManager::fireCreateNativeConflictDataRemote(const std::string& moduleId, const std::string& conflictId,
                                                             const std::string& snapshotId,
                                                             const std::string& description, int64_t playtime,
                                                             int64_t timestamp, const Data* data) {
  fire(kCreateConflictDataRemote, moduleId, conflictSide(conflictId, snapshotId, description, playtime, timestamp),
       data);
}

}  // namespace qzbridge
