/*
 * Runs queued tasks on worker threads: add() appends to the deque and wakes one sleeper, and
 * worker() takes from the front. The queue and the stop flag change under one lock, which is
 * released before a task runs, so a task may itself add further tasks.
 */
#include "plindor/util/Executor.h"

#include <utility>

#include "base/AutoreleasePool.h"

namespace plindor {

Executor::Executor(size_t workerCount) {
  workers_.reserve(workerCount);
  // Threads start in the constructor's body, when the lock and the condition variable, declared
  // after workers_, already exist.
  for (size_t i = 0; i < workerCount; ++i) workers_.emplace_back(&Executor::worker, this);
}

Executor::~Executor() {
  clear();
  join();
}

void Executor::add(const Task& task) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    queue_.push_back(task);
  }
  wakeUp_.notify_one();
}

bool Executor::hasTasks() {
  std::lock_guard<std::mutex> guard(lock_);
  return !queue_.empty();
}

Executor::Task Executor::next() {
  std::lock_guard<std::mutex> guard(lock_);
  if (queue_.empty()) return Task();
  Task task = std::move(queue_.front());
  queue_.pop_front();
  return task;
}

void Executor::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  queue_.clear();
}

void Executor::join() {
  {
    // Set under the lock so a worker between its check and its wait cannot miss the wake-up.
    std::lock_guard<std::mutex> guard(lock_);
    stop_ = true;
  }
  wakeUp_.notify_all();
  for (std::thread& thread : workers_) {
    if (thread.joinable()) thread.join();
  }
  workers_.clear();
}

void Executor::worker() {
  cocos2d::ThreadHelper::createAutoreleasePool();
  while (true) {
    Task task;
    {
      std::unique_lock<std::mutex> guard(lock_);
      // The predicate is tested before sleeping, so a task added while no worker waited is still
      // found.
      wakeUp_.wait(guard, [this] { return stop_ || !queue_.empty(); });
      if (stop_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
    }
    task();
  }
}

}  // namespace plindor
