#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A min-heap of packed open-list keys with four children per node: half the levels of a binary
// heap, and the four children of a node share a cache line.
class OpenHeap {
 public:
  using Key = uint64_t;

  bool empty() const { return keys_.empty(); }
  Key top() const { return keys_.front(); }
  void clear() { keys_.clear(); }

  void push(Key key) {
    size_t i = keys_.size();
    keys_.push_back(key);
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
    const Key last = keys_.back();
    keys_.pop_back();
    const size_t n = keys_.size();
    if (n == 0) return;
    Key* k = keys_.data();
    size_t i = 0;
    while (true) {
      const size_t first = 4 * i + 1;
      if (first >= n) break;
      size_t best = first;
      const size_t end = first + 4 < n ? first + 4 : n;
      for (size_t c = first + 1; c < end; ++c) {
        if (k[c] < k[best]) best = c;
      }
      if (k[best] >= last) break;
      k[i] = k[best];
      i = best;
    }
    k[i] = last;
  }

 private:
  std::vector<Key> keys_;
};
