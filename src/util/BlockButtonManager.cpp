/*
 * Keeps the blocked tags in a plain vector searched from the front, with addBlockedButton refusing
 * duplicates so that removeBlockedButton need erase only one entry.
 */
#include "util/BlockButtonManager.h"

#include <algorithm>

BlockButtonManager* BlockButtonManager::instance_ = nullptr;

BlockButtonManager* BlockButtonManager::sharedInstance() {
  if (instance_ == nullptr) instance_ = new BlockButtonManager();
  return instance_;
}

void BlockButtonManager::purgeInstance() {
  if (instance_ == nullptr) return;
  BlockButtonManager* gone = instance_;
  // Cleared before the release, so sharedInstance can no longer hand out the old object.
  instance_ = nullptr;
  gone->release();
}

void BlockButtonManager::addBlockedButton(int tag) {
  if (!isInBlockedList(tag)) blockedTags_.push_back(tag);
}

void BlockButtonManager::removeBlockedButton(int tag) {
  auto found = std::find(blockedTags_.begin(), blockedTags_.end(), tag);
  if (found != blockedTags_.end()) blockedTags_.erase(found);
}

bool BlockButtonManager::isInBlockedList(int tag) const {
  return std::find(blockedTags_.begin(), blockedTags_.end(), tag) != blockedTags_.end();
}
