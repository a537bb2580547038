#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plindor {

// A fixed set of worker threads taking tasks in the order added; any thread may also take a
// waiting task with next() and run it itself. join() (or destruction) ends the workers for
// good: running tasks finish, waiting ones are not started. Neither may be called from a
// worker, which cannot wait for itself.
class Executor {
 public:
  using Task = std::function<void()>;

  explicit Executor(size_t workerCount);
  ~Executor();
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  // The task must be callable and must not throw.
  void add(const Task& task);
  bool hasTasks();
  // The first waiting task, or an empty callable.
  Task next();
  void clear();
  void join();

 private:
  void worker();

  std::atomic<bool> stop_{false};
  std::deque<Task> queue_;
  std::vector<std::thread> workers_;
  std::mutex lock_;
  std::condition_variable wakeUp_;
};

}  // namespace plindor
