#include <gtest/gtest.h>

#include <algorithm>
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

// A search clears the heap and reuses it; what it left behind, and the largest keys a search can
// make, must not disturb the next search's order.
TEST(OpenHeapTest, ClearedHeapKeepsOrderUpToTheLargestKeys) {
  // f = INT_MAX, column and row 0xfffe: the largest key of a search, just below kNone.
  const OpenHeap::Key largest = (OpenHeap::Key{0xffffffffu} << 32) | (OpenHeap::Key{0xfffe} << 16) | 0xfffe;
  ASSERT_LT(largest, OpenHeap::kNone);
  OpenHeap heap;
  std::mt19937 rng(11);
  for (int round = 0; round < 20; ++round) {
    std::vector<OpenHeap::Key> keys;
    for (int i = 0; i < 40 + round * 13; ++i) keys.push_back(largest - rng() % 3);
    for (int i = 0; i < round; ++i) keys.push_back(rng() % 5);
    for (OpenHeap::Key key : keys) heap.push(key);
    // Part of the keys left in the heap when it is cleared, as a search that found its target.
    std::sort(keys.begin(), keys.end());
    const size_t taken = keys.size() / (round % 3 + 1);
    for (size_t i = 0; i < taken; ++i) {
      ASSERT_FALSE(heap.empty());
      ASSERT_EQ(heap.top(), keys[i]) << "round " << round << ", key " << i;
      heap.pop();
    }
    EXPECT_EQ(heap.empty(), taken == keys.size());
    heap.clear();
    EXPECT_TRUE(heap.empty());
  }
}

}  // namespace
