#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "plindor/util/Mutex.h"

namespace plindor {

// The part of an object whose state a shared mutex guards: changes run under that mutex at
// once, or are queued from any thread without waiting for it and run later in one batch.
// The queue's own lock is never held while the shared mutex is taken or an action runs.
class MutexHolder {
 public:
  using Action = std::function<void()>;

  explicit MutexHolder(std::shared_ptr<Mutex> mutex) : mutex_(std::move(mutex)) {}

  // Unlocks also when the action throws.
  void runWriteAction(const Action& action);
  Mutex::WriteLock createWriteLock() { return mutex_->createWriteLock(); }
  void enqueueWriteAction(const Action& action);
  // The actions queued so far, in order, under one holding of the shared mutex (not taken
  // when none is queued). Actions they queue wait for the next call; when one throws, the
  // rest of the batch is dropped and the exception passes on.
  void runEnqueuedWriteActions();

  void setMutex(std::shared_ptr<Mutex> mutex) { mutex_ = std::move(mutex); }
  std::shared_ptr<Mutex> getMutex() const { return mutex_; }

 private:
  std::mutex queueLock_;
  std::vector<Action> queued_;
  std::shared_ptr<Mutex> mutex_;
};

}  // namespace plindor
