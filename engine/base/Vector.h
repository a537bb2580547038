/*
 * Wraps std::vector so that the list itself keeps its elements alive: each slot of _data stands
 * for one retain() made by this list. Methods that add an object retain it before storing it, and
 * those that remove one take it out of _data before release(), because a release can run a
 * destructor that reaches back into the list. Copying, moving, assigning and destroying are built
 * from retainAll, swapContents and clear, which keep the count at one per slot. Order is kept,
 * duplicates are allowed, and pushBack, insert and replace refuse null.
 */
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Macros.h"

namespace cocos2d {

// An ordered list of engine objects that holds one reference to every element it contains,
// taken when an element goes in and given back when it leaves (erase, clear, replace,
// destruction). Copies retain too.
template <class T>
class Vector {
  // Only pointerness is checked here. A pointee without retain() and release() fails to compile
  // once the members calling them are instantiated.
  static_assert(std::is_pointer<T>::value, "cocos2d::Vector holds pointers to Ref subclasses");

 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;
  using reverse_iterator = typename std::vector<T>::reverse_iterator;
  using const_reverse_iterator = typename std::vector<T>::const_reverse_iterator;

  Vector() = default;
  explicit Vector(ssize_t capacity) { reserve(capacity); }
  Vector(std::initializer_list<T> list) {
    for (T object : list) pushBack(object);
  }
  Vector(const Vector& other) : _data(other._data) { retainAll(); }
  // The references travel with the pointers, so nothing is retained, and the emptied source has
  // nothing to release.
  Vector(Vector&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
  ~Vector() { clear(); }

  // The copy retains the new elements before the old ones are released at the end of the block, so
  // an object in both lists never loses its last reference on the way.
  Vector& operator=(const Vector& other) {
    if (this != &other) {
      Vector copy(other);
      swapContents(copy);
    }
    return *this;
  }
  Vector& operator=(Vector&& other) noexcept {
    if (this != &other) {
      Vector taken(std::move(other));
      swapContents(taken);
    }
    return *this;
  }

  // Writing another pointer through a mutable iterator skips retain and release; use replace() for
  // that. Reordering the elements is fine.
  iterator begin() { return _data.begin(); }
  const_iterator begin() const { return _data.begin(); }
  iterator end() { return _data.end(); }
  const_iterator end() const { return _data.end(); }
  const_iterator cbegin() const { return _data.cbegin(); }
  const_iterator cend() const { return _data.cend(); }
  reverse_iterator rbegin() { return _data.rbegin(); }
  const_reverse_iterator rbegin() const { return _data.rbegin(); }
  reverse_iterator rend() { return _data.rend(); }
  const_reverse_iterator rend() const { return _data.rend(); }
  const_reverse_iterator crbegin() const { return _data.crbegin(); }
  const_reverse_iterator crend() const { return _data.crend(); }

  // Zero and negative sizes are ignored, so a negative one cannot become a huge size_t.
  void reserve(ssize_t n) {
    if (n > 0) _data.reserve(static_cast<size_t>(n));
  }
  ssize_t capacity() const { return static_cast<ssize_t>(_data.capacity()); }
  ssize_t size() const { return static_cast<ssize_t>(_data.size()); }
  bool empty() const { return _data.empty(); }
  void shrinkToFit() { _data.shrink_to_fit(); }

  // Position of the first occurrence, or -1.
  ssize_t getIndex(T object) const {
    auto it = std::find(_data.begin(), _data.end(), object);
    return it == _data.end() ? -1 : static_cast<ssize_t>(it - _data.begin());
  }
  const_iterator find(T object) const { return std::find(_data.begin(), _data.end(), object); }
  iterator find(T object) { return std::find(_data.begin(), _data.end(), object); }
  bool contains(T object) const { return find(object) != _data.end(); }

  // Out of range is a caller bug: asserted in debug, null in release.
  T at(ssize_t index) const {
    CCASSERT(index >= 0 && index < size(), "Vector index out of range");
    if (index < 0 || index >= size()) return nullptr;
    return _data[static_cast<size_t>(index)];
  }
  T front() const { return _data.empty() ? nullptr : _data.front(); }
  T back() const { return _data.empty() ? nullptr : _data.back(); }

  // Compares the pointers slot by slot, not the objects behind them.
  bool equals(const Vector& other) const { return _data == other._data; }
  bool operator==(const Vector& other) const { return equals(other); }
  bool operator!=(const Vector& other) const { return !equals(other); }

  void pushBack(T object) {
    CCASSERT(object != nullptr, "Vector cannot hold null");
    if (!object) return;
    object->retain();
    _data.push_back(object);
  }
  void pushBack(const Vector& other) {
    // Copied first, so appending a vector to itself works.
    std::vector<T> items(other._data);
    for (T object : items) pushBack(object);
  }
  // An index equal to size() appends: with three elements, 0 to 3 are accepted.
  void insert(ssize_t index, T object) {
    CCASSERT(object != nullptr, "Vector cannot hold null");
    CCASSERT(index >= 0 && index <= size(), "Vector insert position out of range");
    if (!object || index < 0 || index > size()) return;
    object->retain();
    _data.insert(_data.begin() + index, object);
  }
  void popBack() {
    if (_data.empty()) return;
    T last = _data.back();
    _data.pop_back();
    last->release();
  }

  // Removes the first occurrence, or every occurrence when removeAll is set.
  void eraseObject(T object, bool removeAll = false) {
    if (removeAll) {
      // Releases wait until the loop is over, since a destructor that changed _data would
      // invalidate the iterator. Erasing A from [A, B, A] leaves [B] and releases A twice, once
      // per slot.
      std::vector<T> removed;
      for (auto it = _data.begin(); it != _data.end();) {
        if (*it == object) {
          removed.push_back(*it);
          it = _data.erase(it);
        } else {
          ++it;
        }
      }
      for (T gone : removed) gone->release();
      return;
    }
    auto it = find(object);
    if (it != _data.end()) erase(it);
  }
  iterator erase(iterator position) {
    CCASSERT(position != _data.end(), "Vector erase at end()");
    if (position == _data.end()) return _data.end();
    T object = *position;
    // The position is kept as an offset, so the returned iterator is made after the release.
    // Erasing index 1 of [A, B, C] returns the position of C.
    const auto offset = position - _data.begin();
    _data.erase(position);
    // Released after removal: the element's destructor may look at this vector.
    object->release();
    return _data.begin() + offset;
  }
  iterator erase(iterator first, iterator last) {
    std::vector<T> removed(first, last);
    const auto offset = first - _data.begin();
    _data.erase(first, last);
    for (T gone : removed) gone->release();
    return _data.begin() + offset;
  }
  iterator erase(ssize_t index) {
    CCASSERT(index >= 0 && index < size(), "Vector index out of range");
    if (index < 0 || index >= size()) return _data.end();
    return erase(_data.begin() + index);
  }

  void clear() {
    // The list is already empty when the first release runs, so a destructor looking here finds no
    // dying elements. The swap also gives away the buffer, so reserved capacity does not outlive a
    // clear().
    std::vector<T> removed;
    removed.swap(_data);
    for (T gone : removed) gone->release();
  }

  // Trades the first occurrences; if either object is absent nothing moves.
  void swap(T object1, T object2) {
    const ssize_t i1 = getIndex(object1);
    const ssize_t i2 = getIndex(object2);
    if (i1 < 0 || i2 < 0) return;
    std::swap(_data[static_cast<size_t>(i1)], _data[static_cast<size_t>(i2)]);
  }
  void swap(ssize_t index1, ssize_t index2) {
    if (index1 < 0 || index1 >= size() || index2 < 0 || index2 >= size()) return;
    std::swap(_data[static_cast<size_t>(index1)], _data[static_cast<size_t>(index2)]);
  }
  void replace(ssize_t index, T object) {
    CCASSERT(object != nullptr, "Vector cannot hold null");
    if (!object || index < 0 || index >= size()) return;
    // Retaining first matters when an object replaces itself: releasing first could destroy it.
    object->retain();
    T old = _data[static_cast<size_t>(index)];
    _data[static_cast<size_t>(index)] = object;
    old->release();
  }
  void reverse() { std::reverse(_data.begin(), _data.end()); }

 private:
  // For pointers just copied in raw; a second call would count each of them twice.
  void retainAll() {
    for (T object : _data) object->retain();
  }
  void swapContents(Vector& other) noexcept { _data.swap(other._data); }

  std::vector<T> _data;
};

}  // namespace cocos2d
