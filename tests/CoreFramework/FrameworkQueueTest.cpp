/*
 * Exercises the static Framework's frame pass, processFrameworkUpdates, which runs the functions
 * posted with runOnGLThread and then the input and sound hooks. The tests post lambdas that append
 * to a shared trace, run frames by hand and compare the order. Queue and hooks belong to the
 * process rather than to a test, so the fixture empties them on both sides of each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "qzutil/Framework.h"

namespace {

using qzutil::Framework;

class FrameworkQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { drain(); }
  // The hooks go first, since they may capture locals of a test body that has already ended, and
  // drain() would call them.
  void TearDown() override {
    Framework::setInputUpdateFunction(nullptr);
    Framework::setSoundUpdateFunction(nullptr);
    drain();
  }
  // Earlier tests of the process may have left posts behind; two frames run them all.
  static void drain() {
    Framework::processFrameworkUpdates();
    Framework::processFrameworkUpdates();
  }
  std::vector<std::string> trace;
};

TEST_F(FrameworkQueueTest, PostsRunNextFrameInOrderThenInputThenSound) {
  Framework::setInputUpdateFunction([this] { trace.push_back("input"); });
  Framework::setSoundUpdateFunction([this] { trace.push_back("sound"); });
  Framework::runOnGLThread([this] { trace.push_back("first"); });
  Framework::runOnGLThread([this] { trace.push_back("second"); });
  // Posting alone runs nothing, even on the calling thread.
  EXPECT_TRUE(trace.empty());
  Framework::processFrameworkUpdates();
  EXPECT_EQ(trace, (std::vector<std::string>{"first", "second", "input", "sound"}));
  trace.clear();
  Framework::processFrameworkUpdates();
  // Posts are used up by one frame, while hooks stay and run again.
  EXPECT_EQ(trace, (std::vector<std::string>{"input", "sound"}));
}

TEST_F(FrameworkQueueTest, PostFromARunningFunctionWaitsOneFrame) {
  Framework::runOnGLThread([this] {
    trace.push_back("outer");
    Framework::runOnGLThread([this] {
      trace.push_back("inner");
      Framework::runOnGLThread([this] { trace.push_back("innermost"); });
    });
  });
  // The trace is not cleared between frames, so each expected list repeats the earlier entries.
  const std::vector<std::vector<std::string>> frames = {{"outer"}, {"outer", "inner"}, {"outer", "inner", "innermost"}};
  for (const auto& expected : frames) {
    Framework::processFrameworkUpdates();
    EXPECT_EQ(trace, expected);
  }
}

TEST_F(FrameworkQueueTest, NestedPassIsRefused) {
  dftest::LogCapture log;
  Framework::runOnGLThread([this] {
    Framework::runOnGLThread([this] { trace.push_back("posted"); });
    Framework::processFrameworkUpdates();
    trace.push_back("outer");
  });
  Framework::processFrameworkUpdates();
  // Had the inner pass run the queue, "posted" would stand before "outer".
  EXPECT_EQ(trace, std::vector<std::string>{"outer"});
  EXPECT_TRUE(log.contains("called from inside a queued function"));
  Framework::processFrameworkUpdates();
  EXPECT_EQ(trace, (std::vector<std::string>{"outer", "posted"}));
}

TEST_F(FrameworkQueueTest, HooksCanBeRemovedAndFramesRunOnlyTheQueue) {
  int input = 0;
  Framework::setInputUpdateFunction([&input] { ++input; });
  Framework::processFrameworkUpdates();
  Framework::setInputUpdateFunction(nullptr);
  Framework::runOnGLThread([this] { trace.push_back("queued"); });
  Framework::processFrameworkUpdates();
  EXPECT_EQ(input, 1);
  EXPECT_EQ(trace, std::vector<std::string>{"queued"});
}

TEST_F(FrameworkQueueTest, HookMayReplaceItselfWhileRunning) {
  int calls = 0;
  Framework::setSoundUpdateFunction([&calls] {
    ++calls;
    Framework::setSoundUpdateFunction(nullptr);
  });
  Framework::processFrameworkUpdates();
  Framework::processFrameworkUpdates();
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameworkQueueTest, EmptyFunctionIsRefusedWithALogLine) {
  dftest::LogCapture log;
  Framework::runOnGLThread(Framework::Function());
  // The refusal happens when posting, so the frame below finds nothing to call.
  EXPECT_EQ(Framework::getPendingFunctionCount(), 0u);
  EXPECT_TRUE(log.contains("Warning: runOnGLThread was given an empty function"));
  Framework::processFrameworkUpdates();
}

TEST_F(FrameworkQueueTest, CapturedStateIsDestroyedAfterTheRun) {
  auto token = std::make_shared<int>(5);
  std::weak_ptr<int> watch = token;
  Framework::runOnGLThread([token] {});
  // From here the queued lambda holds the last reference, so watch shows when the queue destroys
  // it.
  token.reset();
  EXPECT_FALSE(watch.expired());
  Framework::processFrameworkUpdates();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
