#include "qzutil/WorkerThread.h"

namespace qzutil {

WorkerThread::~WorkerThread() {
  if (!started_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
  }
  wake_.notify_all();
  thread_.join();
}

void WorkerThread::init() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (started_) return;
  running_ = true;
  started_ = true;
  thread_ = std::thread(&WorkerThread::loop, this);
  // The first item is an empty marker: once it is taken, the loop is known to be running.
  queue_.emplace_back();
  wake_.notify_all();
  firstTaken_.wait(lock, [this] { return firstItemTaken_; });
}

void WorkerThread::scheduleFunction(std::function<void()> function) {
  if (!function) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(function));
  }
  wake_.notify_one();
}

void WorkerThread::loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (running_) {
    wake_.wait(lock, [this] { return !queue_.empty() || !running_; });
    // Stopping wins over queued work, so exit does not wait for requests nobody will read.
    while (running_ && !queue_.empty()) {
      std::function<void()> function = std::move(queue_.front());
      queue_.pop_front();
      if (!firstItemTaken_) {
        firstItemTaken_ = true;
        firstTaken_.notify_all();
      }
      if (!function) continue;
      lock.unlock();
      function();
      lock.lock();
    }
  }
}

}  // namespace qzutil
