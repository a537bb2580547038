/*
 * Converts between __Dictionary trees and the ValueMap form that FileUtils reads and writes as
 * property lists. Loading runs dictionaryFromMap, objectFromValue and arrayFromVector recursively
 * over the parsed values. Saving runs mapFromDictionary and valueFromObject recursively over the
 * objects, passing a depth count along so that a cyclic tree ends. Neither direction fails as a
 * whole over an entry it can't convert: the entry is left out and the rest goes on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/Array.h"
#include "base/Bool.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/String.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

namespace cocos2d {

namespace {

__Dictionary* dictionaryFromMap(const ValueMap& map);
__Array* arrayFromVector(const ValueVector& vector);

// Null means "nothing to store": both callers test for it and skip the entry. Scalars lose their
// type here, so a number or boolean arrives as the __String of its text.
Ref* objectFromValue(const Value& value) {
  switch (value.getType()) {
    case Value::Type::MAP:
      return dictionaryFromMap(value.asValueMap());
    case Value::Type::VECTOR:
      return arrayFromVector(value.asValueVector());
    case Value::Type::NONE:
    case Value::Type::INT_KEY_MAP:
      return nullptr;
    default:
      return __String::create(value.asString());
  }
}

__Dictionary* dictionaryFromMap(const ValueMap& map) {
  // Sorts pointers to the map's entries, so no key or nested value is copied. They stay valid
  // because the map isn't changed while they are in use.
  std::vector<const ValueMap::value_type*> entries;
  entries.reserve(map.size());
  for (const auto& entry : map) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

  __Dictionary* dict = __Dictionary::create();
  for (const auto* entry : entries) {
    if (Ref* object = objectFromValue(entry->second)) dict->setObject(object, entry->first);
  }
  return dict;
}

__Array* arrayFromVector(const ValueVector& vector) {
  __Array* array = __Array::createWithCapacity(static_cast<ssize_t>(vector.size()));
  for (const Value& value : vector) {
    if (Ref* object = objectFromValue(value)) array->addObject(object);
  }
  return array;
}

// Deeper than any real settings file; a dictionary that holds itself stops here instead of
// recursing without end.
constexpr int kMaxDepth = 64;

bool valueFromObject(const Ref* object, Value* out, int depth);

ValueMap mapFromDictionary(const __Dictionary* dict, int depth) {
  ValueMap map;
  const bool stringKeys = dict->getKeyType() != __Dictionary::KeyType::Int;
  for (DictElement* e = dict->firstElement(); e; e = e->next()) {
    // A property list has string keys, so integer key 7 is written as "7". Loading that file gives
    // a dictionary with string keys, where a lookup by the integer 7 finds nothing.
    const std::string key = stringKeys ? std::string(e->getStrKey()) : std::to_string(e->getIntKey());
    Value value;
    if (valueFromObject(e->getObject(), &value, depth + 1)) {
      map.emplace(key, std::move(value));
    } else {
      log("__Dictionary: left out key \"%s\": its value has no property-list form", key.c_str());
    }
  }
  return map;
}

bool valueFromObject(const Ref* object, Value* out, int depth) {
  // writeToFile starts at depth 0, so the root's own values are at depth 1 and those of a
  // dictionary or array inside it at depth 2. Values at depth 64 are still converted, and anything
  // at 65 is refused.
  if (depth > kMaxDepth) {
    log("__Dictionary: nesting deeper than %d levels is not written", kMaxDepth);
    return false;
  }
  if (const auto* s = dynamic_cast<const __String*>(object)) {
    *out = Value(s->_string);
  } else if (const auto* i = dynamic_cast<const __Integer*>(object)) {
    *out = Value(i->getValue());
  } else if (const auto* b = dynamic_cast<const __Bool*>(object)) {
    *out = Value(b->getValue());
  } else if (const auto* d = dynamic_cast<const __Dictionary*>(object)) {
    *out = Value(mapFromDictionary(d, depth));
  } else if (const auto* a = dynamic_cast<const __Array*>(object)) {
    ValueVector vector;
    for (Ref* item : *a) {
      Value value;
      // A refused item closes the gap: of three items with the middle one refused, the third is
      // written at index 1.
      if (valueFromObject(item, &value, depth + 1)) vector.push_back(std::move(value));
    }
    *out = Value(std::move(vector));
  } else {
    // Also reached for a null object, since dynamic_cast of null gives null in each test above.
    return false;
  }
  return true;
}

}  // namespace

__Dictionary* __Dictionary::createWithContentsOfFile(const char* path) {
  if (!path || !*path) {
    log("__Dictionary: no file name given");
    return create();
  }
  return dictionaryFromMap(FileUtils::getInstance()->getValueMapFromFile(path));
}

bool __Dictionary::writeToFile(const char* fullPath) const {
  if (!fullPath || !*fullPath) {
    log("__Dictionary: no file name given to write");
    return false;
  }
  return FileUtils::getInstance()->writeValueMapToFile(mapFromDictionary(this, 0), fullPath);
}

}  // namespace cocos2d
