#pragma once

#include <cstddef>
#include <vector>

// The tile lists of the path finder and the sight and fire rules: element 0 holds the vector's
// used length, 1 + 2n, followed by n (column, row) pairs. Readers stop at element 0, not at the
// vector's size, so a list may carry spare capacity.
namespace CountedTileList {

// Number of pairs in the list; an empty vector or a broken count reads as none.
inline int size(const std::vector<int>& list) {
  if (list.empty()) return 0;
  int used = list[0];
  if (used > static_cast<int>(list.size())) used = static_cast<int>(list.size());
  return used > 1 ? (used - 1) / 2 : 0;
}

// Calls fn(column, row) for each pair in list order.
template <typename Fn>
void forEach(const std::vector<int>& list, Fn&& fn) {
  const int n = size(list);
  for (int i = 0; i < n; ++i) fn(list[1 + 2 * i], list[2 + 2 * i]);
}

inline bool contains(const std::vector<int>& list, int column, int row) {
  const int n = size(list);
  for (int i = 0; i < n; ++i) {
    if (list[1 + 2 * i] == column && list[2 + 2 * i] == row) return true;
  }
  return false;
}

// Appends the pair without looking for it and keeps the count in element 0.
inline void append(std::vector<int>& list, int column, int row) {
  if (list.empty()) list.push_back(1);
  const int used = 1 + 2 * size(list);
  list.resize(static_cast<std::size_t>(used));
  list.push_back(column);
  list.push_back(row);
  list[0] = used + 2;
}

// Appends the pair unless it is already listed; true when it was added.
inline bool add(std::vector<int>& list, int column, int row) {
  if (contains(list, column, row)) return false;
  append(list, column, row);
  return true;
}

}  // namespace CountedTileList
