#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "wrapper/ThreadInfo.h"
#include "wrapper/WrapperHooks.h"

namespace {

using dfplatform::NativeAnswer;
using dfplatform::WrapperHooks;

// HTTP completions answer from worker threads while the main thread may install or reset the
// hooks; every answer reaches either the sink that was installed at that moment or nobody.
TEST(WrapperHooksThreadTest, AnswersFromWorkersWhileTheSinkIsReplaced) {
  std::atomic<int> first{0};
  std::atomic<int> second{0};
  WrapperHooks::setAnswerSink([&](const NativeAnswer&) { ++first; });

  constexpr int kThreads = 4;
  constexpr int kAnswersEach = 500;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t] {
      for (int i = 0; i < kAnswersEach; ++i) WrapperHooks::answer({t + 1, i, {"200"}, {'x'}});
    });
  }
  for (int i = 0; i < 50; ++i) {
    WrapperHooks::setAnswerSink([&](const NativeAnswer&) { ++second; });
    WrapperHooks::setAnswerSink([&](const NativeAnswer&) { ++first; });
  }
  for (auto& worker : workers) worker.join();
  WrapperHooks::reset();
  EXPECT_EQ(first + second, kThreads * kAnswersEach);
}

}  // namespace

namespace {

TEST(ThreadInfoTest, MainThreadIsTheUiThread) {
  dfplatform::ThreadInfo::markMainThread();
  EXPECT_TRUE(dfplatform::ThreadInfo::isRunningOnMainThread());
  EXPECT_EQ(dfplatform::ThreadInfo::describeCurrentThread(), "UI Thread");
  std::string other;
  bool onMain = true;
  std::thread worker([&] {
    onMain = dfplatform::ThreadInfo::isRunningOnMainThread();
    other = dfplatform::ThreadInfo::describeCurrentThread();
  });
  worker.join();
  EXPECT_FALSE(onMain);
  EXPECT_EQ(other.rfind("Thread ", 0), 0u) << other;
}

}  // namespace
