/*
 * Turns the connector's C strings and raw byte pointers into the strings and Data that
 * CloudStorageManager takes. Every module id and other text is read as UTF-8 before the bridge is
 * called, and one unreadable text stops the whole call. Functions whose parameters are all texts
 * are passed to withTexts directly; the others use a lambda that carries the flags, numbers or
 * bytes past the text check.
 */
#include "qzinternal/manager/CloudStorageManager/CloudStorageManagerEntryFunctions.h"

#include "qzinternal/manager/CloudStorageManager/CloudStorageManager.h"
#include "qzinternal/manager/EntryFunctions.h"

using qzbridge::CloudStorageManager;
using qzbridge::withTexts;
using Text = const std::string&;

void CloudStorageManager_configure(int receiverId) { CloudStorageManager::configure(receiverId); }

// The collected settings are taken and cleared even when a text is unreadable and the result is
// false, so another attempt needs them collected again.
bool CloudStorageManager_createModule(const char* moduleId, const char* backendClassName) {
  return qzbridge::createModuleEntry<CloudStorageManager>(moduleId, backendClassName);
}

void CloudStorageManager_initModule(const char* moduleId) { qzbridge::initModuleEntry<CloudStorageManager>(moduleId); }

void CloudStorageManager_disposeModule(const char* moduleId) {
  // Naming CloudStorageManager as the bridge selects its own disposeModule, the one that disposes
  // at once.
  qzbridge::disposeModuleEntry<CloudStorageManager>(moduleId);
}

void CloudStorageManager_login(const char* moduleId) { withTexts(&CloudStorageManager::login, moduleId); }

void CloudStorageManager_logout(const char* moduleId) { withTexts(&CloudStorageManager::logout, moduleId); }

// A false can mean that the id was not valid UTF-8 as well as that the storage is unavailable.
bool CloudStorageManager_isCloudStorageAvailable(const char* moduleId) {
  return qzbridge::answerWithTexts(false, &CloudStorageManager::isCloudStorageAvailable, moduleId);
}

void CloudStorageManager_showSnapshots(const char* moduleId, const char* title, bool flag1, bool flag2) {
  withTexts([=](Text id, Text t) { CloudStorageManager::showSnapshots(id, t, flag1, flag2); }, moduleId, title);
}

void CloudStorageManager_loadSnapshots(const char* moduleId, bool flag) {
  withTexts([flag](Text id) { CloudStorageManager::loadSnapshots(id, flag); }, moduleId);
}

void CloudStorageManager_openSnapshot(const char* moduleId, const char* snapshotId, bool flag) {
  withTexts([flag](Text id, Text snapshot) { CloudStorageManager::openSnapshot(id, snapshot, flag); }, moduleId,
            snapshotId);
}

void CloudStorageManager_saveSnapshot(const char* moduleId, const char* snapshotId, const char* description,
                                      int64_t playtime, int length, const unsigned char* bytes) {
  withTexts(
      [&](Text id, Text snapshot, Text text) {
        // The bytes are copied only once all three texts have been read. A length of -1 or a null
        // pointer still sends the save on, with empty data.
        CloudStorageManager::saveSnapshot(id, snapshot, text, playtime, qzbridge::copyBytes(bytes, length));
      },
      moduleId, snapshotId, description);
}

void CloudStorageManager_deleteSnapshot(const char* moduleId, const char* snapshotId) {
  withTexts(&CloudStorageManager::deleteSnapshot, moduleId, snapshotId);
}

void CloudStorageManager_resolveSnapshotConflict(const char* moduleId, const char* snapshotId, const char* conflictId,
                                                 const char* description, int64_t playtime, int length,
                                                 const unsigned char* bytes) {
  withTexts(
      [&](Text id, Text snapshot, Text conflict, Text text) {
        // The copy lasts until this call returns, which is long enough because the backend is
        // called at once.
        CloudStorageManager::resolveSnapshotConflict(id, snapshot, conflict, text, playtime,
                                                     qzbridge::copyBytes(bytes, length));
      },
      moduleId, snapshotId, conflictId, description);
}

void CloudStorageManager_requestCoverImage(const char* moduleId, const char* snapshotId) {
  withTexts(&CloudStorageManager::requestCoverImage, moduleId, snapshotId);
}
