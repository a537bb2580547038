#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "PeakResident.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

// A second measurement in the same process starts from what is live, not from the heap the
// first freed: 48 MB of small blocks, freed behind a block that stays, remain resident until
// the allocator gives them back.
TEST(PeakResidentTest, FreedHeapDoesNotCarryIntoTheNextPeak) {
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator holds freed memory back on purpose";
  ASSERT_TRUE(benchsupport::resetPeakResident());
  const double start = benchsupport::peakResidentMb();
  ASSERT_GT(start, 0.0);

  constexpr size_t kBlock = 16 * 1024;
  constexpr int kBlocks = 3072;
  std::vector<char*> blocks;
  for (int i = 0; i < kBlocks; ++i) {
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    std::memset(block, i & 0x7f, kBlock);
    blocks.push_back(block);
  }
  char* pin = static_cast<char*>(std::malloc(64));
  ASSERT_NE(pin, nullptr);
  long sum = 0;
  for (char* block : blocks) sum += block[kBlock - 1];
  EXPECT_GT(sum, 0);
  for (char* block : blocks) std::free(block);
  const double withFirst = benchsupport::peakResidentMb();
  EXPECT_GT(withFirst, start + 40.0);

  ASSERT_TRUE(benchsupport::resetPeakResident());
  EXPECT_LT(benchsupport::peakResidentMb(), start + 16.0);
  std::free(pin);
}

}  // namespace
