#pragma once

#include <sys/types.h>

#include <vector>

#include "base/Ref.h"

namespace cocos2d {

// The legacy counted array: an ordered list of Ref* that retains what it holds. Lookups compare
// pointers, never contents.
class __Array : public Ref {
 public:
  static constexpr ssize_t kInvalidIndex = -1;

  __Array() = default;
  ~__Array() override;

  static __Array* create();
  static __Array* createWithCapacity(ssize_t capacity);
  // A shallow copy: the same objects, retained once more.
  static __Array* createWithArray(const __Array* other);

  bool init() { return true; }

  ssize_t count() const { return static_cast<ssize_t>(_objects.size()); }
  ssize_t capacity() const { return static_cast<ssize_t>(_objects.capacity()); }
  // Null when out of range.
  Ref* getObjectAtIndex(ssize_t index) const;
  Ref* getLastObject() const { return _objects.empty() ? nullptr : _objects.back(); }
  ssize_t getIndexOfObject(const Ref* object) const;
  bool containsObject(const Ref* object) const { return getIndexOfObject(object) != kInvalidIndex; }
  bool isEqualToArray(const __Array* other) const;

  // Null is refused.
  void addObject(Ref* object);
  void addObjectsFromArray(const __Array* other);
  // index may equal count() (append).
  void insertObject(Ref* object, ssize_t index);
  void setObject(Ref* object, ssize_t index);

  // The first occurrence.
  void removeObject(Ref* object);
  void removeObjectAtIndex(ssize_t index);
  void removeObjectsInArray(const __Array* other);
  void removeLastObject();
  void removeAllObjects();
  void exchangeObjectAtIndex(ssize_t index1, ssize_t index2);
  void reverseObjects();

  std::vector<Ref*>::const_iterator begin() const { return _objects.begin(); }
  std::vector<Ref*>::const_iterator end() const { return _objects.end(); }

 private:
  bool validIndex(ssize_t index) const { return index >= 0 && index < count(); }

  std::vector<Ref*> _objects;
};

}  // namespace cocos2d

// Walks an array front to back, assigning each element to `object` (a Ref* variable). Stops at a
// null array or when the array shrinks under the loop.
#define CCARRAY_FOREACH(array, object)                                                                      \
  for (ssize_t dfIndex_##object = 0; (array) && dfIndex_##object < (array)->count() &&                      \
                                     (((object) = (array)->getObjectAtIndex(dfIndex_##object)) != nullptr); \
       ++dfIndex_##object)

#define CCARRAY_FOREACH_REVERSE(array, object)                                    \
  for (ssize_t dfIndex_##object = (array) ? (array)->count() - 1 : -1;            \
       (array) && dfIndex_##object >= 0 && dfIndex_##object < (array)->count() && \
       (((object) = (array)->getObjectAtIndex(dfIndex_##object)) != nullptr);     \
       --dfIndex_##object)
