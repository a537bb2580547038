#include "plindor/util/Executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using plindor::Executor;

// A one-shot gate a task waits at until the test opens it.
class Gate {
 public:
  void open() {
    std::lock_guard<std::mutex> guard(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> guard(mutex_);
    changed_.wait(guard, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// What the tasks did, in the order they did it.
class Journal {
 public:
  void add(int entry) {
    std::lock_guard<std::mutex> guard(mutex_);
    entries_.push_back(entry);
  }
  std::vector<int> entries() {
    std::lock_guard<std::mutex> guard(mutex_);
    return entries_;
  }

 private:
  std::mutex mutex_;
  std::vector<int> entries_;
};

TEST(PlindorUtilExecutor, OneWorkerRunsTasksInTheOrderAdded) {
  Journal journal;
  {
    Executor executor(1);
    Gate allAdded;
    executor.add([&] {
      allAdded.wait();
      journal.add(1);
    });
    executor.add([&] { journal.add(2); });
    executor.add([&] { journal.add(3); });
    Gate done;
    executor.add([&] { done.open(); });
    allAdded.open();
    done.wait();
  }
  EXPECT_EQ(journal.entries(), (std::vector<int>{1, 2, 3}));
}

TEST(PlindorUtilExecutor, NextHandsOutWaitingTasksInOrder) {
  Executor executor(0);
  EXPECT_FALSE(static_cast<bool>(executor.next()));
  Journal journal;
  for (int i = 1; i <= 3; ++i) executor.add([&journal, i] { journal.add(i); });
  EXPECT_TRUE(executor.hasTasks());
  while (Executor::Task task = executor.next()) task();
  EXPECT_EQ(journal.entries(), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(executor.hasTasks());
}

TEST(PlindorUtilExecutor, NoTaskIsWaitingWhileTheLastOneRuns) {
  // The gates outlive the executor, whose destruction waits for the task still leaving them.
  Gate started;
  Gate release;
  Executor executor(1);
  executor.add([&] {
    started.open();
    release.wait();
  });
  started.wait();
  EXPECT_FALSE(executor.hasTasks());
  release.open();
}

// Opens the gate when the last copy of the task holding it is destroyed.
struct OpenOnDestruction {
  explicit OpenOnDestruction(Gate* gate) : gate(gate) {}
  ~OpenOnDestruction() { gate->open(); }
  Gate* gate;
};

TEST(PlindorUtilExecutor, DestructionDropsWaitingTasksAndWaitsForTheRunningOne) {
  std::atomic<bool> runningFinished{false};
  std::atomic<int> waitingRan{0};
  Gate started;
  Gate release;
  {
    Executor executor(1);
    executor.add([&] {
      started.open();
      release.wait();
      runningFinished = true;
    });
    started.wait();
    // Only dropping these two, which the destructor does before it waits, lets the running
    // task end.
    auto opener = std::make_shared<OpenOnDestruction>(&release);
    executor.add([&waitingRan, opener] { ++waitingRan; });
    executor.add([&waitingRan, opener] { ++waitingRan; });
    opener.reset();
  }
  EXPECT_TRUE(runningFinished);
  EXPECT_EQ(waitingRan, 0);
}

TEST(PlindorUtilExecutor, TasksAddedAfterJoinOnlyWait) {
  Executor executor(2);
  executor.join();
  std::atomic<int> ran{0};
  executor.add([&] { ++ran; });
  EXPECT_TRUE(executor.hasTasks());
  executor.next()();
  EXPECT_EQ(ran, 1);
}

TEST(PlindorUtilExecutor, SeveralWorkersRunEveryTaskOnce) {
  std::atomic<int> ran{0};
  std::promise<void> allDone;
  constexpr int kTasks = 200;
  {
    Executor executor(4);
    for (int i = 0; i < kTasks; ++i) {
      executor.add([&] {
        if (++ran == kTasks) allDone.set_value();
      });
    }
    allDone.get_future().wait();
  }
  EXPECT_EQ(ran, kTasks);
}

}  // namespace
