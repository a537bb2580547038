/*
 * Checks the order, shutdown and sharing of WorkerThread. Functions queued from the test thread
 * run on the worker, and promises tell the test when a given point has been reached. Captures by
 * reference stay valid because each test waits for its functions, or destroys the worker, before
 * its locals go.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "qzutil/WorkerThread.h"

namespace {

// A worker of the test's own, so its end can be watched (the shared one ends at exit).
struct OwnWorker {
  OwnWorker() {
    worker = new qzutil::WorkerThread();
    worker->init();
  }
  ~OwnWorker() {
    // destroy clears the pointer, so a worker released early is not released again here.
    if (worker) worker->release();
  }
  void destroy() {
    worker->release();
    worker = nullptr;
  }
  qzutil::WorkerThread* worker;
};

TEST(WorkerThreadTest, RunsFunctionsOneAfterAnotherInQueueOrder) {
  OwnWorker own;
  std::mutex mutex;
  std::vector<std::string> events;
  auto record = [&](const std::string& e) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(e);
  };
  std::promise<void> done;
  for (const char* name : {"a", "b", "c"}) {
    own.worker->scheduleFunction([&, name] {
      record(std::string(name) + " begins");
      record(std::string(name) + " ends");
    });
    // A null function between the real ones must neither crash the worker nor disturb the order.
    own.worker->scheduleFunction(nullptr);
  }
  // Queued last, so once it runs the earlier functions are done and events can be read without the
  // lock.
  own.worker->scheduleFunction([&] { done.set_value(); });
  done.get_future().wait();
  EXPECT_EQ(events, (std::vector<std::string>{"a begins", "a ends", "b begins", "b ends", "c begins", "c ends"}));
}

TEST(WorkerThreadTest, DestroyingWithQueuedWorkJoinsAndNeverRunsAFunctionTwice) {
  OwnWorker own;
  std::promise<void> started;
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::mutex mutex;
  std::vector<int> ran;
  own.worker->scheduleFunction([&, open] {
    started.set_value();
    open.wait();
    std::lock_guard<std::mutex> lock(mutex);
    ran.push_back(0);
  });
  for (int i = 1; i <= 5; ++i) {
    own.worker->scheduleFunction([&, i] {
      std::lock_guard<std::mutex> lock(mutex);
      ran.push_back(i);
    });
  }
  // Ensures function 0 is already running and so cannot be dropped; the gate has held 1 to 5 in
  // the queue behind it.
  started.get_future().wait();
  gate.set_value();
  own.destroy();
  // The running function finished; what had not started may have been dropped, in order.
  ASSERT_FALSE(ran.empty());
  // Index and value must match: {0, 1, 2} passes, while a gap as in {0, 2} or a repeat as in {0,
  // 0} fails.
  for (size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(ran[i], static_cast<int>(i));
}

TEST(WorkerThreadTest, SharedWorkerIsOneInstance) {
  EXPECT_EQ(qzutil::WorkerThread::sharedInstance(), qzutil::WorkerThread::sharedInstance());
}

}  // namespace
