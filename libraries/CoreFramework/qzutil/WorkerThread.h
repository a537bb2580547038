#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "base/Ref.h"
#include "qzutil/CCSingleton.h"

namespace qzutil {

// The framework's one background thread: queued functions run there one at a time, in the
// order they were queued. Destroying the worker stops it and joins the thread; functions still
// waiting are dropped without being called. It must not be destroyed by one of its own functions.
class WorkerThread : public CCSingleton<WorkerThread, true>, public cocos2d::Ref {
 public:
  WorkerThread() = default;
  ~WorkerThread() override;
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Starts the thread once; returns when the thread is running its loop.
  void init();

  // Callable from any thread; an empty function is ignored.
  void scheduleFunction(std::function<void()> function);

 private:
  void loop();

  bool running_ = false;
  bool started_ = false;
  bool firstItemTaken_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable firstTaken_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace qzutil
