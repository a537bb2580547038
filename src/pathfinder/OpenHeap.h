#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A min-heap of packed open-list keys with four children per node: half the levels of a binary
// heap, and the four children of a node share a cache line. Every slot past the last key holds
// kNone, and there are always slots for four children of every key, so a sift-down picks the
// smallest child without asking how many children a node has.
class OpenHeap {
 public:
  using Key = uint64_t;
  // Larger than any key: the searches' keys hold a column and a row below 0xffff.
  static constexpr Key kNone = ~Key{0};

  bool empty() const { return size_ == 0; }
  Key top() const { return keys_.front(); }
  void clear() {
    std::fill(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(size_), kNone);
    size_ = 0;
  }

  void push(Key key) {
    size_t i = size_++;
    if (keys_.size() < 4 * size_ + 1) keys_.resize(8 * size_ + 1, kNone);
    Key* k = keys_.data();
    while (i > 0) {
      const size_t parent = (i - 1) / 4;
      if (k[parent] <= key) break;
      k[i] = k[parent];
      i = parent;
    }
    k[i] = key;
  }

  void pop() {
    Key* k = keys_.data();
    const Key last = k[--size_];
    k[size_] = kNone;
    if (size_ == 0) return;
    size_t i = 0;
    while (true) {
      const Key* c = k + 4 * i + 1;
      // Selects, not branches: which child is smallest is a coin toss the predictor loses.
      const size_t low = c[1] < c[0] ? 1 : 0;
      const size_t high = c[3] < c[2] ? 3 : 2;
      const size_t best = c[high] < c[low] ? high : low;
      // Past the last key every child is kNone, which ends the walk.
      if (c[best] >= last) break;
      k[i] = c[best];
      i = 4 * i + 1 + best;
    }
    k[i] = last;
  }

 private:
  std::vector<Key> keys_ = std::vector<Key>(5, kNone);
  size_t size_ = 0;
};
