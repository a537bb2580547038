/*
 * Wraps an unordered_map of Ref pointers so that each entry owns one reference. Entries gain it on
 * insert or copy and give it back on replace, erase, clear or destruction, while moves hand it
 * over without touching the counts. Releases come after the map is updated, because a release may
 * run a destructor that uses this same map. An object stored under two keys is held twice.
 */
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Macros.h"

namespace cocos2d {

// An unordered map whose values are engine objects it holds one reference to.
template <class K, class V>
class Map {
 public:
  using container = std::unordered_map<K, V>;
  using iterator = typename container::iterator;
  using const_iterator = typename container::const_iterator;

  Map() = default;
  Map(const Map& other) : _data(other._data) { retainAll(); }
  // The references move along with the entries. The source is emptied explicitly, since a leftover
  // pointer there would be released a second time.
  Map(Map&& other) noexcept : _data(std::move(other._data)) { other._data.clear(); }
  ~Map() { clear(); }

  Map& operator=(const Map& other) {
    if (this != &other) {
      // The new values are retained before the old ones are released, when copy goes out of scope.
      // An object in both maps therefore never drops to zero in between.
      Map copy(other);
      _data.swap(copy._data);
    }
    return *this;
  }
  Map& operator=(Map&& other) noexcept {
    if (this != &other) {
      Map taken(std::move(other));
      _data.swap(taken._data);
    }
    return *this;
  }

  // Assigning to an entry's value through a mutable iterator bypasses the reference counting; use
  // insert() to replace a value.
  iterator begin() { return _data.begin(); }
  const_iterator begin() const { return _data.begin(); }
  iterator end() { return _data.end(); }
  const_iterator end() const { return _data.end(); }

  size_t size() const { return _data.size(); }
  bool empty() const { return _data.empty(); }
  void reserve(size_t n) { _data.reserve(n); }

  // A snapshot, so the map may be changed while the caller walks the result.
  std::vector<K> keys() const {
    std::vector<K> result;
    result.reserve(_data.size());
    for (const auto& entry : _data) result.push_back(entry.first);
    return result;
  }
  // Scans the whole map and gives every key that holds the object.
  std::vector<K> keys(V object) const {
    std::vector<K> result;
    for (const auto& entry : _data) {
      if (entry.second == object) result.push_back(entry.first);
    }
    return result;
  }

  // Null when absent.
  V at(const K& key) const {
    auto it = _data.find(key);
    return it == _data.end() ? nullptr : it->second;
  }
  const_iterator find(const K& key) const { return _data.find(key); }
  iterator find(const K& key) { return _data.find(key); }
  bool contains(const K& key) const { return _data.find(key) != _data.end(); }

  // Replaces any value under the key.
  void insert(const K& key, V object) {
    CCASSERT(object != nullptr, "Map cannot hold null");
    if (!object) return;
    // Retained before the old value is released: inserting the same object again at count 1 goes
    // to 2 and back to 1 instead of being deleted.
    object->retain();
    auto it = _data.find(key);
    if (it == _data.end()) {
      _data.emplace(key, object);
      return;
    }
    V old = it->second;
    it->second = object;
    old->release();
  }

  size_t erase(const K& key) {
    auto it = _data.find(key);
    if (it == _data.end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(const_iterator position) {
    CCASSERT(position != _data.cend(), "Map erase at end()");
    if (position == _data.cend()) return _data.end();
    V object = position->second;
    // The entry has to be gone before the release, which may delete the object.
    iterator next = _data.erase(position);
    object->release();
    return next;
  }
  void erase(const std::vector<K>& keys) {
    for (const K& key : keys) erase(key);
  }

  void clear() {
    container removed;
    // Emptied by the swap first, so a destructor that looks at the map finds it empty, not half
    // released.
    removed.swap(_data);
    for (auto& entry : removed) entry.second->release();
  }

 private:
  void retainAll() {
    for (auto& entry : _data) entry.second->retain();
  }

  container _data;
};

}  // namespace cocos2d
