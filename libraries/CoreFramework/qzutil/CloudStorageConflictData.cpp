/*
 * Stores both sides of a snapshot conflict through one shared setter, which takes over the bytes
 * passed in and keeps a counted reference to the object wrapping them.
 */
#include "qzutil/CloudStorageConflictData.h"

namespace qzutil {

CloudStorageConflictData* CloudStorageConflictData::create(const std::string& conflictId) {
  auto* record = new CloudStorageConflictData();
  record->init(conflictId);
  record->autorelease();
  return record;
}

bool CloudStorageConflictData::init(const std::string& conflictId) {
  conflictId_ = conflictId;
  return true;
}

CloudStorageConflictData::~CloudStorageConflictData() {
  if (local_.data) local_.data->release();
  if (remote_.data) remote_.data->release();
}

void CloudStorageConflictData::set(Version& version, const std::string& description, int64_t playtime,
                                   int64_t timestamp, unsigned long size, char* bytes) {
  version.description = description;
  version.playtime = playtime;
  version.timestamp = timestamp;
  // The old block goes even when no new bytes come, and the pointer is cleared so the destructor
  // cannot release it twice.
  if (version.data) version.data->release();
  version.data = nullptr;
  if (size > 0 && bytes) {
    // Adopts the bytes without copying, so the caller must not free them afterwards. The object
    // arrives autoreleased and needs the retain below to outlive that.
    version.data = CCData::create(size, bytes, false);
    version.data->retain();
  }
}

void CloudStorageConflictData::setLocalData(const std::string& description, int64_t playtime, int64_t timestamp,
                                            unsigned long size, char* bytes) {
  set(local_, description, playtime, timestamp, size, bytes);
}

void CloudStorageConflictData::setRemoteData(const std::string& description, int64_t playtime, int64_t timestamp,
                                             unsigned long size, char* bytes) {
  set(remote_, description, playtime, timestamp, size, bytes);
}

}  // namespace qzutil
