/*
 * Keeps integers and integer lists under string keys, and moves them to and from a savegame
 * together with a string-keyed dictionary. The block holds the values, then the dictionary
 * entries, then the integer lists, each part led by its count. Dictionary records carry no type
 * tag: the ending of the key tells both writer and reader what follows, so save leaves out entries
 * whose value does not match their key. load checks the counts against the bytes left and must
 * read the parts in the order save writes them.
 */
#include <utility>

#include "base/Array.h"
#include "base/Bool.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/Log.h"
#include "base/String.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "scripts/ScriptManager.h"

// The script's own stores and the host's block of the savegame's script section.

namespace {

using cocos2d::__Array;
using cocos2d::__Bool;
using cocos2d::__Dictionary;
using cocos2d::__Integer;
using cocos2d::__String;
using cocos2d::Ref;

// The kind is derived from the key and is not stored, so changing a suffix in kindOfKey makes
// entries saved under the old one unreadable.
enum class DictKind { None, String, Bool, Number, StringArray, NumberArray, BoolArray };

bool endsWith(const std::string& text, const char* ending) {
  const std::string tail(ending);
  // The size test comes first because the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The order of the tests does not affect the result, since no suffix is the ending of another.
// "crew_numberArray" fails the three scalar tests, passes the "Array" shortcut and gives
// NumberArray, while "crewArray" passes the shortcut but still ends as None.
DictKind kindOfKey(const std::string& key) {
  if (endsWith(key, "_string")) return DictKind::String;
  if (endsWith(key, "_bool")) return DictKind::Bool;
  if (endsWith(key, "_number")) return DictKind::Number;
  if (!endsWith(key, "Array")) return DictKind::None;
  if (endsWith(key, "_stringArray")) return DictKind::StringArray;
  if (endsWith(key, "_numberArray")) return DictKind::NumberArray;
  if (endsWith(key, "_boolArray")) return DictKind::BoolArray;
  return DictKind::None;
}

template <class T>
bool allOf(const __Array* list) {
  // An empty list passes for whichever type is asked, so it is saved as a bare count of 0.
  for (ssize_t i = 0; i < list->count(); ++i) {
    if (dynamic_cast<T*>(list->getObjectAtIndex(i)) == nullptr) return false;
  }
  return true;
}

// Whether the value is what its key's kind writes; anything else cannot be read back.
bool fitsKind(DictKind kind, Ref* value) {
  // A null value also fails here, because dynamic_cast turns null into null and each case tests
  // for that.
  const auto* list = dynamic_cast<__Array*>(value);
  switch (kind) {
    case DictKind::String:
      return dynamic_cast<__String*>(value) != nullptr;
    case DictKind::Bool:
      return dynamic_cast<__Bool*>(value) != nullptr;
    case DictKind::Number:
      return dynamic_cast<__Integer*>(value) != nullptr;
    case DictKind::StringArray:
      return list != nullptr && allOf<__String>(list);
    case DictKind::NumberArray:
      return list != nullptr && allOf<__Integer>(list);
    case DictKind::BoolArray:
      return list != nullptr && allOf<__Bool>(list);
    case DictKind::None:
      break;
  }
  return false;
}

// The static casts are unchecked, so the value must have passed fitsKind for the same kind. Kind
// None must not arrive here either: it would fall through to the list code and be cast to an
// array.
void writeEntry(DataOutputStream& out, DictKind kind, Ref* value) {
  switch (kind) {
    case DictKind::String:
      out.writeSizedString(static_cast<__String*>(value)->getCString());
      return;
    case DictKind::Bool:
      out.writeInt8(static_cast<__Bool*>(value)->getValue() ? 1 : 0);
      return;
    case DictKind::Number:
      out.writeInt32(static_cast<__Integer*>(value)->getValue());
      return;
    default:
      break;
  }
  const auto* list = static_cast<__Array*>(value);
  out.writeInt32(static_cast<int>(list->count()));
  for (ssize_t i = 0; i < list->count(); ++i) {
    Ref* element = list->getObjectAtIndex(i);
    if (kind == DictKind::StringArray) out.writeSizedString(static_cast<__String*>(element)->getCString());
    if (kind == DictKind::NumberArray) out.writeInt32(static_cast<__Integer*>(element)->getValue());
    if (kind == DictKind::BoolArray) out.writeInt8(static_cast<__Bool*>(element)->getValue() ? 1 : 0);
  }
}

// The least bytes one element of a list kind takes.
size_t smallestElement(DictKind kind) {
  if (kind == DictKind::BoolArray) return 1;
  // A number takes four bytes, and so does the length in front of a string, which is the whole
  // record when the string is empty.
  return 4;
}

// Null (with a log line) when the record cannot be read whole.
Ref* readEntry(DataInputStream& in, DictKind kind, const std::string& key) {
  switch (kind) {
    case DictKind::String:
      return __String::create(in.readSizedString());
    case DictKind::Bool:
      // A boolean is true for the byte 1 alone; other values read as false.
      return __Bool::create(in.readInt8() == 1);
    case DictKind::Number:
      return __Integer::create(in.readInt32());
    case DictKind::None:
      cocos2d::log("Script block refused: dictionary key %s names no kind", key.c_str());
      return nullptr;
    default:
      break;
  }
  const int count = in.readInt32();
  // Testing for a positive count first keeps a negative one from turning into a huge size_t. The
  // limit also bounds the capacity reserved below: with 20 bytes left, a number list may name 5
  // elements and 6 is refused. For strings this is just a lower bound, so a longer text can still
  // run out, which load notices through the stream's failed state.
  if (count > 0 && static_cast<size_t>(count) > in.getRemaining() / smallestElement(kind)) {
    cocos2d::log("Script block refused: list %s names %d elements beyond the %zu bytes left", key.c_str(), count,
                 in.getRemaining());
    return nullptr;
  }
  // A negative count gives an empty list, as the loop below does not run.
  __Array* list = __Array::createWithCapacity(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i) {
    if (kind == DictKind::StringArray) list->addObject(__String::create(in.readSizedString()));
    if (kind == DictKind::NumberArray) list->addObject(__Integer::create(in.readInt32()));
    if (kind == DictKind::BoolArray) list->addObject(__Bool::create(in.readInt8() == 1));
  }
  return list;
}

// Returns true when the caller must give up. load often calls it after a whole loop of reads,
// which relies on the stream staying failed once a read has run short.
bool refusedIfFailed(const DataInputStream& in, const char* what) {
  if (!in.hasFailed()) return false;
  cocos2d::log("Script block refused: %s is cut short", what);
  return true;
}

}  // namespace

void ScriptManager::storeValue(const std::string& key, int value) { storedValues[key] = value; }

int ScriptManager::getValue(const std::string& key) const {
  const auto found = storedValues.find(key);
  // A missing key gives -1, so a caller cannot tell it from a stored -1.
  return found == storedValues.end() ? -1 : found->second;
}

void ScriptManager::deleteValue(const std::string& key) { storedValues.erase(key); }

void ScriptManager::storeIntArray(const std::string& key, const std::vector<int>& values) { intArrays[key] = values; }

std::vector<int> ScriptManager::getIntArray(const std::string& key) const {
  const auto found = intArrays.find(key);
  // A missing key and a stored empty list look the same to the caller.
  return found == intArrays.end() ? std::vector<int>() : found->second;
}

void ScriptManager::deleteIntArray(const std::string& key) { intArrays.erase(key); }

void ScriptManager::save(DataOutputStream* out) const {
  out->writeInt32(static_cast<int>(storedValues.size()));
  for (const auto& entry : storedValues) {
    out->writeSizedString(entry.first);
    out->writeInt32(entry.second);
  }
  cocos2d::log("elements: %i", static_cast<int>(dictionary->count()));
  // Entries are filtered into this list before anything of the dictionary is written, because
  // their count goes first and must match the records that follow. The pointers are not retained;
  // the dictionary keeps the objects alive meanwhile.
  std::vector<std::pair<std::string, Ref*>> entries;
  cocos2d::DictElement* element = nullptr;
  CCDICT_FOREACH(dictionary, element) {
    const std::string key = element->getStrKey();
    if (fitsKind(kindOfKey(key), element->getObject())) {
      entries.emplace_back(key, element->getObject());
    } else {
      cocos2d::log("Script block: dictionary entry %s is of no kind it can be read back as; it is not saved",
                   key.c_str());
    }
  }
  out->writeInt32(static_cast<int>(entries.size()));
  for (const auto& entry : entries) {
    out->writeSizedString(entry.first);
    writeEntry(*out, kindOfKey(entry.first), entry.second);
  }
  // This part is written unconditionally, while load expects it from version 5 on, so the version
  // stored with the savegame must be at least 5.
  out->writeInt32(static_cast<int>(intArrays.size()));
  for (const auto& entry : intArrays) {
    out->writeSizedString(entry.first);
    out->writeInt32(static_cast<int>(entry.second.size()));
    for (int value : entry.second) out->writeInt32(value);
  }
}

bool ScriptManager::load(DataInputStream* in, int version) {
  // Everything is read before any store changes, so a refused block leaves the host as it was.
  std::map<std::string, int> values;
  const int valueCount = in->readInt32();
  if (refusedIfFailed(*in, "the value count")) return false;
  // A value takes at least 8 bytes: 4 for the key's length and 4 for the number. With 100 bytes
  // left, 12 values pass and 13 are refused before the loop starts.
  if (valueCount > 0 && static_cast<size_t>(valueCount) > in->getRemaining() / 8) {
    cocos2d::log("Script block refused: %d values cannot fit the %zu bytes left", valueCount, in->getRemaining());
    return false;
  }
  for (int i = 0; i < valueCount; ++i) {
    std::string key = in->readSizedString();
    const int value = in->readInt32();
    // emplace keeps the first of two equal keys.
    values.emplace(std::move(key), value);
  }
  if (refusedIfFailed(*in, "the value store")) return false;

  const int entryCount = in->readInt32();
  if (refusedIfFailed(*in, "the dictionary count")) return false;
  // A key's length and the smallest record, a boolean.
  if (entryCount > 0 && static_cast<size_t>(entryCount) > in->getRemaining() / 5) {
    cocos2d::log("Script block refused: %d dictionary entries cannot fit the %zu bytes left", entryCount,
                 in->getRemaining());
    return false;
  }
  // The read values stay alive in this array until they are set.
  __Array* read = __Array::create();
  std::vector<std::string> keys;
  for (int i = 0; i < entryCount; ++i) {
    std::string key = in->readSizedString();
    // Checked before the key is used, so that a truncated key is reported as cut short and not as
    // one that names no kind.
    if (refusedIfFailed(*in, "a dictionary key")) return false;
    Ref* value = readEntry(*in, kindOfKey(key), key);
    // A null value has already been logged by readEntry, and the short circuit avoids a second
    // line for it.
    if (value == nullptr || refusedIfFailed(*in, "a dictionary entry")) return false;
    // The array and keys grow in step; the final loop pairs them by index.
    read->addObject(value);
    keys.push_back(std::move(key));
  }

  std::map<std::string, std::vector<int>> lists;
  // Older blocks end after the dictionary, so reading a count here would take bytes that belong to
  // whatever follows.
  if (version >= 5) {
    const int listCount = in->readInt32();
    if (refusedIfFailed(*in, "the list count")) return false;
    if (listCount > 0 && static_cast<size_t>(listCount) > in->getRemaining() / 8) {
      cocos2d::log("Script block refused: %d lists cannot fit the %zu bytes left", listCount, in->getRemaining());
      return false;
    }
    for (int i = 0; i < listCount; ++i) {
      std::string key = in->readSizedString();
      const int length = in->readInt32();
      // The length is bounded before the inner loop so that a damaged number cannot make the
      // vector grow far beyond the data. A length read from a failed stream is caught after the
      // outer loop.
      if (length > 0 && static_cast<size_t>(length) > in->getRemaining() / 4) {
        cocos2d::log("Script block refused: list %s names %d numbers beyond the %zu bytes left", key.c_str(), length,
                     in->getRemaining());
        return false;
      }
      std::vector<int> list;
      for (int n = 0; n < length; ++n) list.push_back(in->readInt32());
      lists.emplace(std::move(key), std::move(list));
    }
    if (refusedIfFailed(*in, "the list store")) return false;
  }

  // From here on nothing can refuse the block. The values are replaced as a whole, whereas
  // dictionary entries are set one by one: a key in the block overwrites its old object, the last
  // of two equal keys wins, and keys the block does not name stay.
  storedValues = std::move(values);
  for (size_t i = 0; i < keys.size(); ++i)
    dictionary->setObject(read->getObjectAtIndex(static_cast<ssize_t>(i)), keys[i]);
  // The same version test as above; without it, an older block would replace the lists with an
  // empty map.
  if (version >= 5) intArrays = std::move(lists);
  return true;
}
