/*
 * Runs a change directly under the shared mutex, or collects changes in a vector that a later call
 * works through.
 */
#include "plindor/util/MutexHolder.h"

#include <utility>

namespace plindor {

void MutexHolder::runWriteAction(const Action& action) {
  Mutex::WriteLock lock = mutex_->createWriteLock();
  action();
}

void MutexHolder::enqueueWriteAction(const Action& action) {
  std::lock_guard<std::mutex> guard(queueLock_);
  queued_.push_back(action);
}

void MutexHolder::runEnqueuedWriteActions() {
  std::vector<Action> batch;
  {
    std::lock_guard<std::mutex> guard(queueLock_);
    // Swapping leaves queued_ empty, so additions made during the run cannot disturb the loop over
    // batch.
    batch.swap(queued_);
  }
  if (batch.empty()) return;
  Mutex::WriteLock lock = mutex_->createWriteLock();
  for (const Action& action : batch) action();
}

}  // namespace plindor
