/*
 * Implements an ordered list of counted pointers in which each slot, duplicates included, owns one
 * retain. Adding retains before the pointer is stored, and removing takes the pointer out before
 * it is released. The removal methods lean on the index check in removeObjectAtIndex, so an absent
 * object or an empty array needs no check of its own.
 */
#include "base/Array.h"

#include <algorithm>

namespace cocos2d {

__Array::~__Array() { removeAllObjects(); }

__Array* __Array::create() {
  auto* result = new __Array();
  result->autorelease();
  return result;
}

__Array* __Array::createWithCapacity(ssize_t capacity) {
  __Array* result = create();
  // The test also keeps a negative capacity from turning into a huge size_t.
  if (capacity > 0) result->_objects.reserve(static_cast<size_t>(capacity));
  return result;
}

__Array* __Array::createWithArray(const __Array* other) {
  __Array* result = create();
  result->addObjectsFromArray(other);
  return result;
}

Ref* __Array::getObjectAtIndex(ssize_t index) const {
  return validIndex(index) ? _objects[static_cast<size_t>(index)] : nullptr;
}

ssize_t __Array::getIndexOfObject(const Ref* object) const {
  if (!object) return kInvalidIndex;
  auto it = std::find(_objects.begin(), _objects.end(), object);
  return it == _objects.end() ? kInvalidIndex : static_cast<ssize_t>(it - _objects.begin());
}

// Equal means the same pointers in the same order; a null other is unequal.
bool __Array::isEqualToArray(const __Array* other) const { return other && other->_objects == _objects; }

void __Array::addObject(Ref* object) {
  if (!object) {
    log("__Array: refused to add a null object");
    return;
  }
  object->retain();
  _objects.push_back(object);
}

void __Array::addObjectsFromArray(const __Array* other) {
  if (!other) return;
  // A copy, so that adding an array to itself terminates.
  const std::vector<Ref*> items(other->_objects);
  for (Ref* object : items) addObject(object);
}

void __Array::insertObject(Ref* object, ssize_t index) {
  if (!object || index < 0 || index > count()) {
    log("__Array: refused to insert at %zd of %zd", index, count());
    return;
  }
  object->retain();
  _objects.insert(_objects.begin() + index, object);
}

// Retaining the new object before releasing the old one matters when both are the same object: its
// count can't touch zero in between.
void __Array::setObject(Ref* object, ssize_t index) {
  if (!object || !validIndex(index)) {
    log("__Array: refused to set at %zd of %zd", index, count());
    return;
  }
  object->retain();
  Ref* old = _objects[static_cast<size_t>(index)];
  _objects[static_cast<size_t>(index)] = object;
  old->release();
}

// An absent or null object gives kInvalidIndex, which removeObjectAtIndex ignores.
void __Array::removeObject(Ref* object) { removeObjectAtIndex(getIndexOfObject(object)); }

void __Array::removeObjectAtIndex(ssize_t index) {
  if (!validIndex(index)) return;
  Ref* object = _objects[static_cast<size_t>(index)];
  _objects.erase(_objects.begin() + index);
  // Released after removal, so a destructor that looks at this array sees it consistent.
  object->release();
}

// Removes one occurrence per entry of other: [a, a, b] minus [a] leaves [a, b]. The copy lets
// other be this very array, which shrinks during the loop.
void __Array::removeObjectsInArray(const __Array* other) {
  if (!other) return;
  const std::vector<Ref*> items(other->_objects);
  for (Ref* object : items) removeObject(object);
}

// On an empty array the index is -1, because count() is signed, and nothing happens.
void __Array::removeLastObject() { removeObjectAtIndex(count() - 1); }

// The swap empties the array before the first release, so a destructor that adds to or reads this
// array can't disturb the loop.
void __Array::removeAllObjects() {
  std::vector<Ref*> removed;
  removed.swap(_objects);
  for (Ref* object : removed) object->release();
}

void __Array::exchangeObjectAtIndex(ssize_t index1, ssize_t index2) {
  if (!validIndex(index1) || !validIndex(index2)) return;
  std::swap(_objects[static_cast<size_t>(index1)], _objects[static_cast<size_t>(index2)]);
}

void __Array::reverseObjects() { std::reverse(_objects.begin(), _objects.end()); }

}  // namespace cocos2d
