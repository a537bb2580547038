#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Ref.h"

namespace cocos2d {

class __Array;
class __String;
class __Dictionary;

// One entry of a __Dictionary: its key (a string or an integer, whichever the dictionary uses)
// and the object it maps to.
class DictElement {
 public:
  const char* getStrKey() const { return _strKey.c_str(); }
  intptr_t getIntKey() const { return _intKey; }
  Ref* getObject() const { return _object; }
  // The entry after this one in insertion order, or null.
  DictElement* next() const { return _next; }

 private:
  friend class __Dictionary;

  std::string _strKey;
  intptr_t _intKey = 0;
  Ref* _object = nullptr;
  DictElement* _prev = nullptr;
  DictElement* _next = nullptr;
};

// The legacy counted dictionary. Keys are all strings or all integers, fixed by the first
// insertion. It retains its values and iterates in insertion order; setting a key to a different
// object moves the key to the end, setting it to the object it already holds changes nothing.
class __Dictionary : public Ref {
 public:
  enum class KeyType { None, String, Int };

  __Dictionary() = default;
  ~__Dictionary() override;

  static __Dictionary* create();
  // A shallow copy: same keys, same order, the same objects retained once more.
  static __Dictionary* createWithDictionary(const __Dictionary* other);
  // Reads an XML property list whose root is a dictionary: nested dictionaries become
  // __Dictionary, arrays __Array and every scalar a __String; keys go in sorted order, since a
  // property list's dictionary has none. A missing or malformed file gives an empty dictionary
  // (FileUtils logs why), so a first start reads as "no settings yet".
  static __Dictionary* createWithContentsOfFile(const char* path);
  // Writes the dictionary as an XML property list; __String, __Integer, __Bool, __Array and
  // __Dictionary values are written, any other object is left out with a log line.
  bool writeToFile(const char* fullPath) const;

  bool init() { return true; }

  unsigned int count() const { return static_cast<unsigned int>(_strIndex.size() + _intIndex.size()); }
  KeyType getKeyType() const { return _keyType; }

  // Null when absent (or when asked with the other kind of key).
  Ref* objectForKey(const std::string& key) const;
  Ref* objectForKey(intptr_t key) const;
  // The value when it is a __String, else an empty string object.
  const __String* valueForKey(const std::string& key) const;
  const __String* valueForKey(intptr_t key) const;

  // Null objects, and keys of the kind this dictionary does not use, are refused with a log line.
  void setObject(Ref* object, const std::string& key);
  void setObject(Ref* object, intptr_t key);

  void removeObjectForKey(const std::string& key);
  void removeObjectForKey(intptr_t key);
  void removeObjectForElement(DictElement* element);
  // Keys given as __String (string dictionaries) or __Integer (int dictionaries).
  void removeObjectsForKeys(const __Array* keys);
  void removeAllObjects();

  // Keys in insertion order as __String or __Integer objects; null when empty.
  __Array* allKeys() const;
  __Array* allKeysForObject(const Ref* object) const;

  DictElement* firstElement() const { return _first; }

 private:
  DictElement* append(Ref* object);
  void unlink(DictElement* element);
  bool acceptKeyType(KeyType type, const char* what);

  KeyType _keyType = KeyType::None;
  DictElement* _first = nullptr;
  DictElement* _last = nullptr;
  std::unordered_map<std::string, std::unique_ptr<DictElement>> _strIndex;
  std::unordered_map<intptr_t, std::unique_ptr<DictElement>> _intIndex;
};

}  // namespace cocos2d

// Walks a dictionary in insertion order, assigning each entry to `element` (a DictElement*).
// The body may remove the current entry, not others.
#define CCDICT_FOREACH(dict, element)                                                        \
  for (::cocos2d::DictElement* dfNext_##element = (dict) ? (dict)->firstElement() : nullptr; \
       ((element) = dfNext_##element) != nullptr && ((dfNext_##element = (element)->next()), true);)
