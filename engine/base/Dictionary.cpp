/*
 * Keeps counted objects under string or integer keys and remembers their insertion order. An
 * element sits in two structures: a hash index that owns it and finds it by key, and a linked list
 * that gives the order for copying, listing keys and clearing. Insertions and removals must update
 * both. The dictionary holds one retain per element, taken in append and given back by the removal
 * methods.
 */
#include "base/Dictionary.h"

#include "base/Array.h"
#include "base/Integer.h"
#include "base/String.h"

namespace cocos2d {

__Dictionary::~__Dictionary() { removeAllObjects(); }

__Dictionary* __Dictionary::create() {
  auto* result = new __Dictionary();
  result->autorelease();
  return result;
}

__Dictionary* __Dictionary::createWithDictionary(const __Dictionary* other) {
  __Dictionary* result = create();
  if (!other) return result;
  // Walking the list rather than the index gives the copy the same order. The objects themselves
  // are shared and retained again.
  for (DictElement* e = other->_first; e; e = e->_next) {
    if (other->_keyType == KeyType::String) {
      result->setObject(e->_object, e->_strKey);
    } else {
      result->setObject(e->_object, e->_intKey);
    }
  }
  return result;
}

Ref* __Dictionary::objectForKey(const std::string& key) const {
  auto it = _strIndex.find(key);
  return it == _strIndex.end() ? nullptr : it->second->_object;
}

Ref* __Dictionary::objectForKey(intptr_t key) const {
  auto it = _intIndex.find(key);
  return it == _intIndex.end() ? nullptr : it->second->_object;
}

// A missing key, or a value that isn't a __String, gives a string created on the spot instead of
// null. Use objectForKey to tell whether the key exists.
const __String* __Dictionary::valueForKey(const std::string& key) const {
  const auto* s = dynamic_cast<const __String*>(objectForKey(key));
  return s ? s : __String::create("");
}

const __String* __Dictionary::valueForKey(intptr_t key) const {
  const auto* s = dynamic_cast<const __String*>(objectForKey(key));
  return s ? s : __String::create("");
}

// The first accepted key fixes the type for later insertions. Removing entries, even all of them,
// doesn't reset it.
bool __Dictionary::acceptKeyType(KeyType type, const char* what) {
  if (_keyType == KeyType::None || _keyType == type) {
    _keyType = type;
    return true;
  }
  log("__Dictionary: refused %s key in a dictionary of %s keys", what,
      _keyType == KeyType::String ? "string" : "integer");
  return false;
}

// Retains the object and links the element at the end, but sets no key. The caller must fill in
// the key and give the element to an index, which then owns it.
DictElement* __Dictionary::append(Ref* object) {
  auto* element = new DictElement();
  object->retain();
  element->_object = object;
  element->_prev = _last;
  if (_last) {
    _last->_next = element;
  } else {
    _first = element;
  }
  _last = element;
  return element;
}

// Only mends the list: the element is neither deleted nor released, and its neighbours or the list
// ends are joined around it.
void __Dictionary::unlink(DictElement* element) {
  if (element->_prev) {
    element->_prev->_next = element->_next;
  } else {
    _first = element->_next;
  }
  if (element->_next) {
    element->_next->_prev = element->_prev;
  } else {
    _last = element->_prev;
  }
  element->_prev = element->_next = nullptr;
}

void __Dictionary::setObject(Ref* object, const std::string& key) {
  if (!object) {
    log("__Dictionary: refused a null object for key \"%s\"", key.c_str());
    return;
  }
  if (!acceptKeyType(KeyType::String, "a string")) return;
  auto it = _strIndex.find(key);
  // Storing the same object again changes nothing and keeps its place, whereas a different object
  // under an old key moves to the end of the order.
  if (it != _strIndex.end() && it->second->_object == object) return;
  // Retained before the old entry goes: the new object may be owned only by the old one.
  object->retain();
  if (it != _strIndex.end()) removeObjectForKey(key);
  DictElement* element = append(object);
  element->_strKey = key;
  _strIndex[key].reset(element);
  // Drops the temporary retain, leaving the one taken by append.
  object->release();
}

void __Dictionary::setObject(Ref* object, intptr_t key) {
  if (!object) {
    log("__Dictionary: refused a null object for key %jd", static_cast<intmax_t>(key));
    return;
  }
  if (!acceptKeyType(KeyType::Int, "an integer")) return;
  auto it = _intIndex.find(key);
  if (it != _intIndex.end() && it->second->_object == object) return;
  // Guards the new object while the old entry is removed, as in the string version.
  object->retain();
  if (it != _intIndex.end()) removeObjectForKey(key);
  DictElement* element = append(object);
  element->_intKey = key;
  _intIndex[key].reset(element);
  object->release();
}

void __Dictionary::removeObjectForKey(const std::string& key) {
  auto it = _strIndex.find(key);
  if (it == _strIndex.end()) return;
  // Taking the element out of the index keeps it alive through the erase, the unlinking and the
  // release; it is deleted on return.
  std::unique_ptr<DictElement> element = std::move(it->second);
  _strIndex.erase(it);
  unlink(element.get());
  // Released last: the value's destructor may look at this dictionary.
  element->_object->release();
}

void __Dictionary::removeObjectForKey(intptr_t key) {
  auto it = _intIndex.find(key);
  if (it == _intIndex.end()) return;
  std::unique_ptr<DictElement> element = std::move(it->second);
  _intIndex.erase(it);
  unlink(element.get());
  element->_object->release();
}

void __Dictionary::removeObjectForElement(DictElement* element) {
  if (!element) return;
  if (_keyType == KeyType::String) {
    // The key is copied so that the argument doesn't refer to a string inside the element being
    // destroyed.
    removeObjectForKey(std::string(element->_strKey));
  } else {
    removeObjectForKey(element->_intKey);
  }
}

void __Dictionary::removeObjectsForKeys(const __Array* keys) {
  if (!keys) return;
  // Key objects of other classes are skipped, and a key of the type this dictionary doesn't use
  // finds nothing in its empty index.
  for (Ref* key : *keys) {
    if (auto* s = dynamic_cast<__String*>(key)) {
      removeObjectForKey(s->_string);
    } else if (auto* i = dynamic_cast<__Integer*>(key)) {
      removeObjectForKey(static_cast<intptr_t>(i->getValue()));
    }
  }
}

void __Dictionary::removeAllObjects() {
  std::unordered_map<std::string, std::unique_ptr<DictElement>> strIndex;
  std::unordered_map<intptr_t, std::unique_ptr<DictElement>> intIndex;
  // The local maps now own the elements, so the _next links stay valid until the walk ends and the
  // elements are deleted on return.
  strIndex.swap(_strIndex);
  intIndex.swap(_intIndex);
  DictElement* element = _first;
  _first = _last = nullptr;
  // Released in insertion order, once the dictionary already reads as empty.
  while (element) {
    DictElement* next = element->_next;
    element->_object->release();
    element = next;
  }
}

namespace {

Ref* keyObject(const DictElement* e, __Dictionary::KeyType type) {
  if (type == __Dictionary::KeyType::String) return __String::create(e->getStrKey());
  return __Integer::create(static_cast<int>(e->getIntKey()));
}

}  // namespace

// An empty dictionary gives null, not an empty array. The key objects are created anew on every
// call, so comparing them by pointer with earlier ones fails.
__Array* __Dictionary::allKeys() const {
  if (count() == 0) return nullptr;
  __Array* keys = __Array::createWithCapacity(count());
  for (DictElement* e = _first; e; e = e->_next) keys->addObject(keyObject(e, _keyType));
  return keys;
}

// Matches by pointer, not by content, and scans the whole list because one object may be stored
// under several keys. Without a match the result is null.
__Array* __Dictionary::allKeysForObject(const Ref* object) const {
  __Array* keys = nullptr;
  for (DictElement* e = _first; e; e = e->_next) {
    if (e->_object != object) continue;
    if (!keys) keys = __Array::create();
    keys->addObject(keyObject(e, _keyType));
  }
  return keys;
}

}  // namespace cocos2d
