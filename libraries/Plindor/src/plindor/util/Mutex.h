#pragma once

#include <memory>
#include <mutex>

namespace plindor {

// A recursive mutex shared by the objects whose state it guards.
class Mutex {
 public:
  using StlMutex = std::recursive_mutex;
  using WriteLock = std::unique_lock<StlMutex>;

  static std::shared_ptr<Mutex> create();

  StlMutex& getStlMutex() { return mutex_; }
  // Locked now, unlocked when the lock object ends.
  WriteLock createWriteLock() { return WriteLock(mutex_); }

 private:
  Mutex() = default;

  StlMutex mutex_;
};

}  // namespace plindor
