#include "qzinternal/CloudStorageConnector.h"

#include <algorithm>

#include "qzutil/CloudStorageManager.h"
#include "qzutil/CloudStorageSnapshot.h"

namespace qzinternal {

namespace {

const std::string kConflictPrefix = "conflict://";

}  // namespace

CloudStorageConnector::~CloudStorageConnector() {
  for (auto& entry : known_) entry.second->release();
}

qzutil::CloudStorageSnapshot* CloudStorageConnector::addSnapshot(const std::string& snapshotId,
                                                                 const std::string& description, int64_t playtime,
                                                                 int64_t timestamp) {
  dirty_ = true;
  auto found = known_.find(snapshotId);
  if (found != known_.end()) {
    found->second->updateSnapshot(description, playtime, timestamp);
    return found->second;
  }
  auto* snapshot = new qzutil::CloudStorageSnapshot(getModuleIdentifier(), snapshotId, description, playtime, timestamp);
  known_.emplace(snapshotId, snapshot);
  return snapshot;
}

void CloudStorageConnector::addSnapshot(qzutil::CloudStorageSnapshot* snapshot) {
  if (!snapshot) return;
  dirty_ = true;
  snapshot->retain();
  qzutil::CloudStorageSnapshot*& slot = known_[snapshot->getSnapshotIdentifier()];
  if (slot) slot->release();
  slot = snapshot;
}

void CloudStorageConnector::removeSnapshot(const std::string& snapshotId) {
  auto found = known_.find(snapshotId);
  if (found == known_.end()) return;
  dirty_ = true;
  qzutil::CloudStorageSnapshot* snapshot = found->second;
  known_.erase(found);
  snapshot->release();
}

void CloudStorageConnector::clearKnownSnapshots(const std::vector<std::string>& keep) {
  if (keep.empty()) {
    auto all = std::move(known_);
    known_.clear();
    dirty_ = true;
    for (auto& entry : all) entry.second->release();
    return;
  }
  std::vector<std::string> drop;
  for (const auto& entry : known_) {
    if (std::find(keep.begin(), keep.end(), entry.first) == keep.end()) drop.push_back(entry.first);
  }
  for (const std::string& id : drop) removeSnapshot(id);
}

const std::vector<qzutil::CloudStorageSnapshot*>& CloudStorageConnector::getSnapshots() {
  if (!dirty_) return list_;
  list_.clear();
  for (const auto& entry : known_) {
    if (entry.first.compare(0, kConflictPrefix.size(), kConflictPrefix) != 0) list_.push_back(entry.second);
  }
  dirty_ = false;
  return list_;
}

qzutil::CloudStorageSnapshot* CloudStorageConnector::getSnapshot(const std::string& snapshotId) const {
  auto found = known_.find(snapshotId);
  return found == known_.end() ? nullptr : found->second;
}

}  // namespace qzinternal
