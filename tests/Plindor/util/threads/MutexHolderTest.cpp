/*
 * Checks that write actions run under a mutex that several holders can share, either at once with
 * runWriteAction() or queued from any thread and run later by runEnqueuedWriteActions(). A run
 * takes the queued actions as one batch, in order, on the calling thread. Whether the mutex is
 * held is always asked from a separate thread, since it is recursive and its owner could lock it
 * again.
 */
#include "plindor/util/MutexHolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "plindor/util/Mutex.h"

namespace {

using plindor::Mutex;
using plindor::MutexHolder;

// Whether another thread could take the mutex right now.
bool isFreeForOthers(const std::shared_ptr<Mutex>& mutex) {
  // The launch policy forces a real second thread; a deferred call would run on the caller's
  // thread, where the lock succeeds even while held. get() waits for the answer, so capturing by
  // reference is fine.
  return std::async(std::launch::async,
                    [&mutex] {
                      Mutex::StlMutex& stl = mutex->getStlMutex();
                      if (!stl.try_lock()) return false;
                      stl.unlock();
                      return true;
                    })
      .get();
}

TEST(PlindorUtilMutexHolder, ActionsQueuedFromThreadsRunInOrderUnderTheSharedMutex) {
  const auto mutex = Mutex::create();
  MutexHolder holder(mutex);
  std::vector<std::string> ran;
  std::vector<bool> held;
  // Each thread is joined before the next one starts, which makes the queue order predictable.
  for (const char* name : {"first", "second", "third"}) {
    std::thread([&, name] {
      holder.enqueueWriteAction([&, name] {
        ran.push_back(name);
        held.push_back(!isFreeForOthers(mutex));
      });
    }).join();
  }
  EXPECT_TRUE(ran.empty());
  // The actions run here on the test's own thread, so the two vectors need no lock.
  holder.runEnqueuedWriteActions();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(held, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(isFreeForOthers(mutex));
}

TEST(PlindorUtilMutexHolder, NothingQueuedDoesNotTakeTheSharedMutex) {
  const auto mutex = Mutex::create();
  MutexHolder holder(mutex);
  int runs = 0;
  holder.enqueueWriteAction([&] { ++runs; });
  holder.runEnqueuedWriteActions();

  // Held by this thread while another one runs the drained queue, so that run can only return
  // early if it leaves the mutex alone.
  Mutex::WriteLock lock = mutex->createWriteLock();
  auto second = std::async(std::launch::async, [&] { holder.runEnqueuedWriteActions(); });
  // The result is kept and checked only after unlocking. Otherwise a run that did wait for the
  // mutex would block the test for good.
  const bool returned = second.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  lock.unlock();
  second.wait();
  EXPECT_TRUE(returned) << "an empty run waited for the shared mutex";
  EXPECT_EQ(runs, 1);
}

TEST(PlindorUtilMutexHolder, AnActionQueuedByAnActionRunsOnTheNextCall) {
  MutexHolder holder(Mutex::create());
  std::vector<int> ran;
  holder.enqueueWriteAction([&] {
    ran.push_back(1);
    // Goes into the next batch, not the one being run, so an action that queues itself again
    // cannot keep a run going forever.
    holder.enqueueWriteAction([&] { ran.push_back(2); });
    // The mutex is recursive: an action may take it again.
    holder.runWriteAction([&] { ran.push_back(10); });
  });
  holder.runEnqueuedWriteActions();
  EXPECT_EQ(ran, (std::vector<int>{1, 10}));
  holder.runEnqueuedWriteActions();
  EXPECT_EQ(ran, (std::vector<int>{1, 10, 2}));
}

TEST(PlindorUtilMutexHolder, HoldersOfOneMutexExcludeEachOther) {
  const auto mutex = Mutex::create();
  MutexHolder first(mutex);
  MutexHolder second(mutex);
  std::atomic<bool> insideFirst{false};
  std::atomic<bool> overlapped{false};
  // Declared outside the action because it can only be joined after it: a join inside would wait
  // for a thread that is itself waiting for this mutex.
  std::thread other;
  first.runWriteAction([&] {
    insideFirst = true;
    other = std::thread([&] { second.runWriteAction([&] { overlapped = insideFirst.load(); }); });
    // Gives the other thread time to try; it may only get in after this action.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Cleared while the mutex is still held, so the second holder can read true only if it got in
    // too early.
    insideFirst = false;
  });
  other.join();
  EXPECT_FALSE(overlapped);
}

TEST(PlindorUtilMutexHolder, AThrowingActionReleasesTheMutexAndDropsTheRestOfItsBatch) {
  const auto mutex = Mutex::create();
  MutexHolder holder(mutex);
  std::vector<int> ran;
  holder.enqueueWriteAction([&] { ran.push_back(1); });
  holder.enqueueWriteAction([] { throw std::runtime_error("write failed"); });
  holder.enqueueWriteAction([&] { ran.push_back(3); });
  EXPECT_THROW(holder.runEnqueuedWriteActions(), std::runtime_error);
  EXPECT_TRUE(isFreeForOthers(mutex));
  // The failed batch has already left the queue, so this second run finds nothing: action 3 is
  // lost and action 1 is not repeated.
  holder.runEnqueuedWriteActions();
  EXPECT_EQ(ran, (std::vector<int>{1}));

  EXPECT_THROW(holder.runWriteAction([] { throw std::runtime_error("again"); }), std::runtime_error);
  EXPECT_TRUE(isFreeForOthers(mutex));
}

TEST(PlindorUtilMutexHolder, SetMutexSwitchesWhichLockGuards) {
  const auto a = Mutex::create();
  const auto b = Mutex::create();
  MutexHolder holder(a);
  holder.setMutex(b);
  EXPECT_EQ(holder.getMutex(), b);
  // Both start with the opposite of the expected result, so the test fails if the action never
  // runs.
  bool aFree = false;
  bool bFree = true;
  holder.runWriteAction([&] {
    aFree = isFreeForOthers(a);
    bFree = isFreeForOthers(b);
  });
  EXPECT_TRUE(aFree);
  EXPECT_FALSE(bFree);
}

}  // namespace
