/*
 * Declares the C-style calls for cloud saves, using only plain types and pointers. Texts are
 * null-terminated UTF-8; a call with an unreadable one reaches no backend, and the functions that
 * return bool then answer false.
 */
#pragma once

#include <cstdint>

// The cloud-storage bridge's entry functions, as the cloud-storage manager's platform connector
// calls them. Byte lengths are signed 32-bit values; a negative one is an empty buffer.
void CloudStorageManager_configure(int receiverId);
// Takes the settings collected so far for this module, so they must be in place before the call.
bool CloudStorageManager_createModule(const char* moduleId, const char* backendClassName);
void CloudStorageManager_initModule(const char* moduleId);
void CloudStorageManager_disposeModule(const char* moduleId);
void CloudStorageManager_login(const char* moduleId);
void CloudStorageManager_logout(const char* moduleId);
bool CloudStorageManager_isCloudStorageAvailable(const char* moduleId);
void CloudStorageManager_showSnapshots(const char* moduleId, const char* title, bool flag1, bool flag2);
void CloudStorageManager_loadSnapshots(const char* moduleId, bool flag);
void CloudStorageManager_openSnapshot(const char* moduleId, const char* snapshotId, bool flag);
// The caller keeps ownership of bytes and may release them after the return, since the function
// works on a copy. At least length bytes must be readable.
void CloudStorageManager_saveSnapshot(const char* moduleId, const char* snapshotId, const char* description,
                                      int64_t playtime, int length, const unsigned char* bytes);
void CloudStorageManager_deleteSnapshot(const char* moduleId, const char* snapshotId);
void CloudStorageManager_resolveSnapshotConflict(const char* moduleId, const char* snapshotId, const char* conflictId,
                                                 const char* description, int64_t playtime, int length,
                                                 const unsigned char* bytes);
void CloudStorageManager_requestCoverImage(const char* moduleId, const char* snapshotId);
