#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WritableDir.h"
#include "wrapper/WrapperHooks.h"

namespace dftest {

// A private data directory, fresh user defaults, and hooks that keep the wrapper's deferred
// work and answers where the test can step and read them, frame by frame.
class WrapperFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs what the wrapper deferred so far (one frame of the main queue).
  void runFrame();

  WritableDir dataDir;
  std::vector<std::function<void()>> queued;
  std::vector<dfplatform::NativeAnswer> answers;
};

}  // namespace dftest
