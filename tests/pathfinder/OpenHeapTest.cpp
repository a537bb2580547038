#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <random>
#include <vector>

#include "pathfinder/OpenHeap.h"

namespace {

// The searches' expansion order is the order this heap hands keys out in, so it must be exactly
// that of a plain priority queue, repeats included, however pushes and pops interleave.
TEST(OpenHeapTest, PopsInKeyOrderHoweverPushesAndPopsInterleave) {
  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    OpenHeap heap;
    std::priority_queue<OpenHeap::Key, std::vector<OpenHeap::Key>, std::greater<OpenHeap::Key>> plain;
    // Few distinct keys in some rounds, so that equal keys meet often.
    const OpenHeap::Key spread = round % 2 == 0 ? 8 : 1u << 20;
    for (int op = 0; op < 300; ++op) {
      if (plain.empty() || rng() % 3 != 0) {
        const OpenHeap::Key key = rng() % spread;
        heap.push(key);
        plain.push(key);
        continue;
      }
      ASSERT_FALSE(heap.empty());
      ASSERT_EQ(heap.top(), plain.top());
      heap.pop();
      plain.pop();
    }
    while (!plain.empty()) {
      ASSERT_EQ(heap.top(), plain.top());
      heap.pop();
      plain.pop();
    }
    EXPECT_TRUE(heap.empty());
  }
}

}  // namespace
