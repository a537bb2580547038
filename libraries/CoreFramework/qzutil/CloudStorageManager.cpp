/*
 * Forwards cloud-save requests to a module and turns the messages that come back into snapshot
 * updates and delegate calls. Data messages create snapshots, covers and conflict records in the
 * module without telling delegates; later result messages name a snapshot by id, and it is looked
 * up there. A result whose snapshot the module does not know reaches no delegate. Byte blocks
 * change owner on the way, and the return value of onNativeCallback reports whether that happened.
 */
#include "qzutil/CloudStorageManager.h"

#include "platform/Image.h"
#include "qzutil/CCData.h"
#include "qzutil/CloudStorageConflictData.h"
#include "qzutil/Convert.h"
#include "renderer/Texture2D.h"

namespace qzutil {

CloudStorageManager::CloudStorageManager() : AbstractManager("CloudStorageManager") { readConfiguration(); }

// Gives back the reference taken when a pending snapshot was received.
CloudStorageManager::~CloudStorageManager() {
  if (pending_) pending_->release();
  pending_ = nullptr;
}

void CloudStorageManager::login(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->login();
}

void CloudStorageManager::logout(const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->logout();
}

// False covers both a missing module and a module that reports the storage as unavailable.
bool CloudStorageManager::isCloudStorageAvailable(const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  return module && module->isCloudStorageAvailable();
}

void CloudStorageManager::showSnapshots(const std::string& title, bool flag1, bool flag2,
                                        const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->showSnapshots(title, flag1, flag2);
}

void CloudStorageManager::loadSnapshots(bool flag, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->loadSnapshots(flag);
}

const std::vector<CloudStorageSnapshot*>& CloudStorageManager::getSnapshots(const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  // The result is a reference, so the empty answer must be a member; a temporary would be gone
  // when the caller reads it.
  return module ? module->getSnapshots() : noSnapshots_;
}

CloudStorageSnapshot* CloudStorageManager::getSnapshot(const std::string& snapshotId, const std::string& moduleId) {
  auto* module = moduleForRequest(moduleId);
  return module ? module->getSnapshot(snapshotId) : nullptr;
}

void CloudStorageManager::createSnapshot(const std::string& name, const std::string& moduleId) {
  // Creating and opening share one module call; only the second argument tells them apart, true
  // here and false in openSnapshot.
  if (auto* module = moduleForRequest(moduleId)) module->openSnapshot(name, true);
}

void CloudStorageManager::openSnapshot(const std::string& name, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->openSnapshot(name, false);
}

void CloudStorageManager::openSnapshot(CloudStorageSnapshot* snapshot, const std::string& moduleId) {
  if (!snapshot) return;
  // The snapshot's identifier serves as the name for the overload above.
  openSnapshot(snapshot->getSnapshotIdentifier(), moduleId);
}

void CloudStorageManager::saveSnapshot(CloudStorageSnapshot* snapshot, const std::string& moduleId) {
  if (!snapshot) return;
  auto* module = moduleForRequest(moduleId);
  if (!module) return;
  // A snapshot without data is still sent, as size 0 with a null pointer.
  CCData* data = snapshot->getDataObject();
  module->saveSnapshot(snapshot->getSnapshotIdentifier(), snapshot->getDescription(), snapshot->getPlaytime(),
                       data ? data->getSize() : 0, data ? data->getData() : nullptr);
}

void CloudStorageManager::deleteSnapshot(CloudStorageSnapshot* snapshot, const std::string& moduleId) {
  if (!snapshot) return;
  if (auto* module = moduleForRequest(moduleId)) module->deleteSnapshot(snapshot->getSnapshotIdentifier());
}

void CloudStorageManager::resolveSnapshotConflict(CloudStorageSnapshot* snapshot, const std::string& moduleId) {
  // Without a conflict record there is nothing to resolve, so the module is not even looked up.
  if (!snapshot || !snapshot->getConflictData()) return;
  if (auto* module = moduleForRequest(moduleId)) module->resolveSnapshotConflict(snapshot);
}

void CloudStorageManager::requestCoverImage(CloudStorageSnapshot* snapshot, const std::string& moduleId) {
  if (auto* module = moduleForRequest(moduleId)) module->requestCoverImage(snapshot);
}

qzinternal::CloudStorageConnector* CloudStorageManager::createDummyConnector(const std::string& moduleId) {
  return new qzinternal::CloudStorageBackendDummy(moduleId);
}

// The lookup for incoming messages, where the request methods use moduleForRequest. Null before
// initialization, so callers must test the result.
qzinternal::CloudStorageConnector* CloudStorageManager::moduleForMessage(const std::string& moduleId) {
  if (!isInitialized()) return nullptr;
  return getModule(moduleId, true);
}

namespace {

int64_t number(const std::vector<std::string>& arguments, size_t index) {
  // A missing or malformed number reads as 0.
  return index < arguments.size() ? convertOrZero<int64_t>(arguments[index]) : 0;
}

bool flag(const std::vector<std::string>& arguments, size_t index) {
  return index < arguments.size() && isFlagSet(arguments[index]);
}

std::string text(const std::vector<std::string>& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : std::string();
}

// Returns a texture whose one reference belongs to the caller, or null when there are no bytes or
// either decoding step fails.
cocos2d::Texture2D* decodeCover(unsigned long size, const char* data) {
  if (size == 0 || !data) return nullptr;
  auto* image = new cocos2d::Image();
  cocos2d::Texture2D* texture = nullptr;
  if (image->initWithImageData(reinterpret_cast<const unsigned char*>(data), static_cast<ssize_t>(size))) {
    texture = new cocos2d::Texture2D();
    if (!texture->initWithImage(image)) {
      texture->release();
      texture = nullptr;
    }
  }
  // The image is only a step on the way to the texture and is released on success and failure
  // alike.
  image->release();
  return texture;
}

}  // namespace

// Stores one side of a conflict. The arguments are the conflict id, the snapshot id, the
// description, the playtime and the timestamp, in that order. Returns true when the record took
// over the bytes.
bool CloudStorageManager::receiveConflictData(bool local, const std::string& moduleId,
                                              const std::vector<std::string>& arguments, unsigned long dataLength,
                                              char* data) {
  auto* module = moduleForMessage(moduleId);
  CloudStorageSnapshot* snapshot = module ? module->getSnapshot(text(arguments, 1)) : nullptr;
  if (!snapshot) return false;
  const std::string conflictId = text(arguments, 0);
  CloudStorageConflictData* conflict = snapshot->getConflictData();
  // The local and remote messages of one conflict share a record by id, whichever comes first. A
  // different id starts a new record, so sides of two conflicts are never mixed.
  if (!conflict || conflict->getConflictIdentifier() != conflictId) {
    conflict = CloudStorageConflictData::create(conflictId);
    snapshot->setConflictData(conflict);
  }
  // Must match the condition under which the record adopts the bytes; otherwise they would be
  // freed twice or not at all.
  const bool taken = dataLength > 0 && data;
  if (local) {
    conflict->setLocalData(text(arguments, 2), number(arguments, 3), number(arguments, 4), dataLength, data);
  } else {
    conflict->setRemoteData(text(arguments, 2), number(arguments, 3), number(arguments, 4), dataLength, data);
  }
  // Bytes the record did not take are left to the handler.
  return taken;
}

// Returns true only when a snapshot or conflict record has taken over data; on false the block is
// still the message handler's.
bool CloudStorageManager::onNativeCallback(int messageId, const std::string& moduleIdentifier,
                                           const std::vector<std::string>& arguments, unsigned long dataLength,
                                           char* data) {
  // Copied because a delegate may destroy whatever the caller's string belongs to, while the
  // lambdas below go on using it.
  const std::string moduleId = moduleIdentifier;
  const std::vector<CloudStorageDelegate*> delegates = getDelegates(moduleId);
  auto tell = [&](auto call) { deliverToDelegates(delegates, call); };
  // The snapshot a message names, among those its module knows; held while delegates run.
  auto known = [&](size_t index) -> CloudStorageSnapshot* {
    auto* module = moduleForMessage(moduleId);
    return module ? module->getSnapshot(text(arguments, index)) : nullptr;
  };
  // Skips delivery for an unknown snapshot. The extra reference keeps the object alive if a
  // delegate's action makes the module drop it.
  auto tellAbout = [&](CloudStorageSnapshot* snapshot, auto call) {
    if (!snapshot) return;
    snapshot->retain();
    tell([&](CloudStorageDelegate* d) { call(d, snapshot); });
    snapshot->release();
  };
  switch (messageId) {
    case kLoginSuccess:
      tell([&](CloudStorageDelegate* d) { d->onLoginSuccess(moduleId); });
      break;
    case kLoginFailure:
      tell([&](CloudStorageDelegate* d) { d->onLoginFailure(moduleId); });
      break;
    case kLogoutSuccess:
      // Done before delivery, so delegates that query the module see its state after the logout.
      if (auto* module = moduleForMessage(moduleId)) module->clearKnownSnapshots({});
      tell([&](CloudStorageDelegate* d) { d->onLogoutSuccess(moduleId); });
      break;
    case kSnapshotUIClosed:
      tell([&](CloudStorageDelegate* d) { d->onSnapshotUIClosed(moduleId); });
      break;
    case kLoadSnapshotsSuccess: {
      auto* module = moduleForMessage(moduleId);
      if (!module) break;
      module->clearKnownSnapshots(arguments);
      // A copy, because a delegate may change the module's own list during delivery. Each entry is
      // retained for the same time, so the releases below match the same objects.
      const std::vector<CloudStorageSnapshot*> list = module->getSnapshots();
      for (CloudStorageSnapshot* s : list) s->retain();
      tell([&](CloudStorageDelegate* d) { d->onLoadSnapshotsSuccess(moduleId, list); });
      for (CloudStorageSnapshot* s : list) s->release();
      break;
    }
    case kLoadSnapshotsFailure:
      tell([&](CloudStorageDelegate* d) { d->onLoadSnapshotsFailure(moduleId); });
      break;
    case kOpenSnapshotSuccess: {
      // Read before delivery; a missing second argument counts as false.
      const bool f = flag(arguments, 1);
      tellAbout(known(0), [&](CloudStorageDelegate* d, CloudStorageSnapshot* s) {
        d->onOpenSnapshotSuccess(moduleId, s, f);
      });
      break;
    }
    case kOpenSnapshotFailure:
      tell([&](CloudStorageDelegate* d) { d->onOpenSnapshotFailure(moduleId, text(arguments, 0)); });
      break;
    case kOpenSnapshotConflict: {
      CloudStorageSnapshot* snapshot = known(0);
      // The conflict data must have arrived first and carry the id in the second argument. If the
      // record holds id a and the message names b, the report is dropped.
      const bool matches = snapshot && snapshot->getConflictData() &&
                           snapshot->getConflictData()->getConflictIdentifier() == text(arguments, 1);
      if (!matches) break;
      tellAbout(snapshot, [&](CloudStorageDelegate* d, CloudStorageSnapshot* s) { d->onOpenSnapshotConflict(moduleId, s); });
      break;
    }
    case kSaveSnapshotSuccess:
      tellAbout(known(0), [&](CloudStorageDelegate* d, CloudStorageSnapshot* s) { d->onSaveSnapshotSuccess(moduleId, s); });
      break;
    case kSaveSnapshotFailure:
      tell([&](CloudStorageDelegate* d) { d->onSaveSnapshotFailure(moduleId, text(arguments, 0)); });
      break;
    case kDeleteSnapshotSuccess: {
      CloudStorageSnapshot* snapshot = known(0);
      if (!snapshot) break;
      // Retained before the removal, since the module's reference may be the last one and
      // delegates still receive the object.
      snapshot->retain();
      // The module needs no null test here: the lookup above found the snapshot through it.
      moduleForMessage(moduleId)->removeSnapshot(snapshot->getSnapshotIdentifier());
      tell([&](CloudStorageDelegate* d) { d->onDeleteSnapshotSuccess(moduleId, snapshot); });
      snapshot->release();
      break;
    }
    case kDeleteSnapshotFailure:
      tell([&](CloudStorageDelegate* d) { d->onDeleteSnapshotFailure(moduleId, text(arguments, 0)); });
      break;
    case kSnapshotSelected: {
      const bool f = flag(arguments, 1);
      tellAbout(known(0), [&](CloudStorageDelegate* d, CloudStorageSnapshot* s) { d->onSnapshotSelected(moduleId, s, f); });
      break;
    }
    case kPendingSnapshotReceived: {
      if (pending_) pending_->release();
      pending_ = known(0);
      // The reference lets the pending snapshot outlive its place in the module's list.
      if (pending_) pending_->retain();
      break;
    }
    case kCreateSnapshot: {
      auto* module = moduleForMessage(moduleId);
      if (!module) break;
      CloudStorageSnapshot* snapshot =
          module->addSnapshot(text(arguments, 0), text(arguments, 1), number(arguments, 2), number(arguments, 3));
      // Freshly announced contents make an earlier conflict record obsolete.
      snapshot->setConflictData(nullptr);
      if (dataLength > 0 && data) {
        // The snapshot adopts the block without a copy, hence the true result, which stops the
        // handler from treating it as its own.
        snapshot->setData(dataLength, data, false);
        return true;
      }
      snapshot->setData(0, nullptr, false);
      break;
    }
    case kCreateCoverImage: {
      // Checked first, so no image is decoded when there is no module to hold the snapshot.
      if (!moduleForMessage(moduleId)) break;
      cocos2d::Texture2D* texture = decodeCover(dataLength, data);
      // The snapshot is informed even when decoding failed, with a null texture.
      if (CloudStorageSnapshot* snapshot = known(0)) snapshot->onImageDataReceived(texture);
      // Drops the reference from decodeCover; whoever wants the texture longer must hold its own.
      if (texture) texture->release();
      break;
    }
    case kCreateConflictDataLocal:
      return receiveConflictData(true, moduleId, arguments, dataLength, data);
    case kCreateConflictDataRemote:
      return receiveConflictData(false, moduleId, arguments, dataLength, data);
    // Unknown message ids are ignored and leave the data with the handler.
    default:
      break;
  }
  return false;
}

}  // namespace qzutil
