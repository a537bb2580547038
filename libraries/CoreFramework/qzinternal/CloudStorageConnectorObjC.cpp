#include "qzinternal/CloudStorageConnectorObjC.h"

#include <climits>

#include "qzinternal/manager/CloudStorageManager/CloudStorageManagerEntryFunctions.h"
#include "qzutil/CCData.h"
#include "qzutil/CloudStorageConflictData.h"
#include "qzutil/CloudStorageManager.h"
#include "qzutil/CloudStorageSnapshot.h"

namespace qzinternal {

namespace {

// A save game larger than the bridge's int cannot cross it whole; a cut one would be another
// save game, so it is not sent.
bool fitsBridge(unsigned long size) { return size <= static_cast<unsigned long>(INT_MAX); }

const unsigned char* bytesOf(const char* data) { return reinterpret_cast<const unsigned char*>(data); }

}  // namespace

CloudStorageBridge& CloudStorageBridge::current() {
  static CloudStorageBridge table{&CloudStorageManager_configure,
                                  &CloudStorageManager_createModule,
                                  &CloudStorageManager_initModule,
                                  &CloudStorageManager_disposeModule,
                                  &CloudStorageManager_login,
                                  &CloudStorageManager_logout,
                                  &CloudStorageManager_isCloudStorageAvailable,
                                  &CloudStorageManager_showSnapshots,
                                  &CloudStorageManager_loadSnapshots,
                                  &CloudStorageManager_openSnapshot,
                                  &CloudStorageManager_saveSnapshot,
                                  &CloudStorageManager_deleteSnapshot,
                                  &CloudStorageManager_resolveSnapshotConflict,
                                  &CloudStorageManager_requestCoverImage};
  return table;
}

bool CloudStorageBridge::isBound() const {
  return hasBridgeLifecycle(*this) && login && logout && isCloudStorageAvailable && showSnapshots && loadSnapshots &&
         openSnapshot && saveSnapshot && deleteSnapshot && resolveSnapshotConflict && requestCoverImage;
}

void CloudStorageConnectorObjC::login() { call(&CloudStorageBridge::login); }

void CloudStorageConnectorObjC::logout() { call(&CloudStorageBridge::logout); }

bool CloudStorageConnectorObjC::isCloudStorageAvailable() { return ask(&CloudStorageBridge::isCloudStorageAvailable); }

void CloudStorageConnectorObjC::showSnapshots(const std::string& title, bool flag1, bool flag2) {
  call(&CloudStorageBridge::showSnapshots, title.c_str(), flag1, flag2);
}

void CloudStorageConnectorObjC::loadSnapshots(bool flag) { call(&CloudStorageBridge::loadSnapshots, flag); }

void CloudStorageConnectorObjC::openSnapshot(const std::string& name, bool create) {
  call(&CloudStorageBridge::openSnapshot, name.c_str(), create);
}

void CloudStorageConnectorObjC::saveSnapshot(const std::string& snapshotId, const std::string& description,
                                             int64_t playtime, unsigned long size, const char* bytes) {
  if (!fitsBridge(size)) return;
  call(&CloudStorageBridge::saveSnapshot, snapshotId.c_str(), description.c_str(), playtime, static_cast<int>(size),
       bytesOf(bytes));
}

void CloudStorageConnectorObjC::deleteSnapshot(const std::string& snapshotId) {
  call(&CloudStorageBridge::deleteSnapshot, snapshotId.c_str());
}

void CloudStorageConnectorObjC::resolveSnapshotConflict(qzutil::CloudStorageSnapshot* snapshot) {
  if (!snapshot || !snapshot->getConflictData()) return;
  qzutil::CCData* data = snapshot->getDataObject();
  const unsigned long size = data ? data->getSize() : 0;
  if (!fitsBridge(size)) return;
  call(&CloudStorageBridge::resolveSnapshotConflict, snapshot->getSnapshotIdentifier().c_str(),
       snapshot->getConflictData()->getConflictIdentifier().c_str(), snapshot->getDescription().c_str(),
       snapshot->getPlaytime(), static_cast<int>(size), bytesOf(data ? data->getData() : nullptr));
}

void CloudStorageConnectorObjC::requestCoverImage(qzutil::CloudStorageSnapshot* snapshot) {
  if (!snapshot) return;
  call(&CloudStorageBridge::requestCoverImage, snapshot->getSnapshotIdentifier().c_str());
}

}  // namespace qzinternal
