/*
 * Checks the choice between standard and HD graphics against a table of screen height, memory, GL
 * state and texture size, and checks that the running machine reports some memory. The decision
 * takes its facts as arguments, so no device or GL context is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ios/DeviceUtils.h"

namespace {

constexpr uint64_t kMiB = 1ull << 20;

TEST(HdSupportTest, DecisionTable) {
  struct HdCase {
    const char* label;
    dunefront::HdFacts facts;
    bool basicOnly;
    bool hd;
  };
  // Rows come in pairs around each limit: 512 MiB is refused and 513 passes, 11 MiB is refused and
  // 10 passes, 2047 is refused and 2048 passes. A zero for memory or texture size passes as well.
  const HdCase cases[] = {
      {"320 high is standard", {320, 1024 * kMiB, true, 4096}, false, false},
      {"640 high, 1 GiB, 4096", {640, 1024 * kMiB, true, 4096}, false, true},
      {"512 MiB is too little", {640, 512 * kMiB, true, 4096}, false, false},
      {"11 MiB is too little", {640, 11 * kMiB, true, 4096}, false, false},
      {"10 MiB does not disqualify", {640, 10 * kMiB, true, 4096}, false, true},
      {"513 MiB is enough", {640, 513 * kMiB, true, 4096}, false, true},
      {"unknown memory does not disqualify", {640, 0, true, 4096}, false, true},
      {"texture size 2047 is too small", {640, 1024 * kMiB, true, 2047}, false, false},
      {"texture size 2048 is enough", {640, 1024 * kMiB, true, 2048}, false, true},
      {"texture size 0 is unknown", {640, 1024 * kMiB, true, 0}, false, true},
      {"a GL error skips the texture test", {640, 1024 * kMiB, false, 1024}, false, true},
      {"basic only looks at the height", {640, 512 * kMiB, true, 1024}, true, true},
      {"basic only, 320 high", {320, 4096 * kMiB, true, 8192}, true, false},
  };
  for (const HdCase& c : cases) {
    EXPECT_EQ(dunefront::decideHdSupport(c.facts, c.basicOnly), c.hd) << c.label;
  }
}

TEST(HdSupportTest, MachineReportsItsMemory) { EXPECT_GT(dunefront::physicalMemoryBytes(), 0u); }

}  // namespace
