#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "qzinternal/NativeMessageHandler.h"
#include "qzutil/Framework.h"

namespace {

using qzutil::Framework;

constexpr int kThreads = 6;
constexpr int kPostsPerThread = 500;

// Worker threads post while the main thread keeps running frames. Every post must run exactly
// once, on the main thread, and each thread's posts in the order it made them.
TEST(QueueThreadTest, PostsFromManyThreadsRunOnceInPerThreadOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::map<int, std::vector<int>> seen;
  bool allOnMain = true;
  std::atomic<int> finished{0};

  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < kPostsPerThread; ++i) {
        Framework::runOnGLThread([&, t, i] {
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          seen[t].push_back(i);
        });
      }
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) Framework::processFrameworkUpdates();
  for (auto& worker : workers) worker.join();
  Framework::processFrameworkUpdates();

  EXPECT_TRUE(allOnMain);
  ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads));
  for (const auto& [thread, order] : seen) {
    ASSERT_EQ(order.size(), static_cast<size_t>(kPostsPerThread)) << thread;
    for (int i = 0; i < kPostsPerThread; ++i) ASSERT_EQ(order[i], i) << thread;
  }
}

// A post made by another thread while the queue is running lands in the next frame.
TEST(QueueThreadTest, PostFromAnotherThreadDuringTheRunWaitsOneFrame) {
  int frame = 0;
  int ranInFrame = -1;
  Framework::runOnGLThread([&] {
    std::thread poster([&] { Framework::runOnGLThread([&] { ranInFrame = frame; }); });
    poster.join();
  });
  for (frame = 1; frame <= 3; ++frame) Framework::processFrameworkUpdates();
  EXPECT_EQ(ranInFrame, 2);
}

class CountingReceiver : public qzinternal::NativeMessageReceiverInterface {
 public:
  bool onNativeCallback(int messageId, const std::string&, const std::vector<std::string>&, unsigned long length,
                        char* data) override {
    total += messageId;
    bytes += static_cast<long>(length);
    if (data) ++blocks;
    return false;
  }
  long total = 0;
  long bytes = 0;
  int blocks = 0;
};

// Platform completion handlers fire from their own threads; the data blocks they hand over
// must all be delivered on the main thread and freed there.
TEST(QueueThreadTest, NativeCallbacksFromManyThreadsAreAllDelivered) {
  CountingReceiver receiver;
  const int id = qzinternal::NativeMessageHandler::registerMessageReceiver(&receiver);
  std::atomic<int> finished{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&] {
      for (int i = 1; i <= 100; ++i) {
        char* block = new char[4]{'d', 'a', 't', 'a'};
        qzinternal::NativeMessageHandler::fireNativeCallback(id, i, "", {"1"}, 4, block);
      }
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) Framework::processFrameworkUpdates();
  for (auto& worker : workers) worker.join();
  Framework::processFrameworkUpdates();
  qzinternal::NativeMessageHandler::unregisterMessageReceiver(id);

  EXPECT_EQ(receiver.total, kThreads * 5050L);
  EXPECT_EQ(receiver.bytes, kThreads * 400L);
  EXPECT_EQ(receiver.blocks, kThreads * 100);
}

}  // namespace
