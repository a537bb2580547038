/*
 * Lets scripts keep values in the ScriptManager under text keys: single integers, integer lists,
 * and a dictionary that remembers the kind of a value. storeToDict picks the kind, wraps the value
 * in a cocos2d object and files it under the key plus a suffix for that kind; readFromDict tries
 * the suffixes in a fixed order and unwraps the first match. Both functions must therefore use the
 * same suffixes. Without a host, writes are dropped and reads give a default.
 */
#include <string>
#include <vector>

#include "base/Array.h"
#include "base/Bool.h"
#include "base/Dictionary.h"
#include "base/Integer.h"
#include "base/String.h"
#include "scripts/MissionBindings.h"
#include "scripts/ScriptManager.h"

// The script's value store, list store and typed dictionary. A key may be a number (its text)
// or nil (the empty text).

namespace dunefront {
namespace {

using cocos2d::__Array;
using cocos2d::__Bool;
using cocos2d::__Integer;
using cocos2d::__String;

ScriptManager* host() { return ScriptManager::sharedInstance(); }

const int kValueIndex = 3;
// The kind tests look at no more of a table than this.
const int kTestedElements = 3;

// lua_isnumber also accepts a text that converts, such as "12", and lua_isstring accepts numbers.
// The order of the tests in storeToDict rests on this.
bool isNumber(lua_State* L, int index) { return lua_isnumber(L, index) != 0; }
bool isNilOrBool(lua_State* L, int index) { return lua_isnil(L, index) || lua_isboolean(L, index); }
bool isNilTextOrNumber(lua_State* L, int index) { return lua_isnil(L, index) || lua_isstring(L, index); }

template <class Test>
bool firstElementsPass(lua_State* L, int table, Test test) {
  // Positions past the end read as nil, which the number test refuses and the other two accept. So
  // {1, 2, 3} passes as numbers, while {true} and the empty table pass as flags. The table index
  // must be absolute, because the pushed element would shift a negative one.
  for (int i = 1; i <= kTestedElements; ++i) {
    lua_rawgeti(L, table, i);
    const bool passed = test(L, -1);
    lua_pop(L, 1);
    if (!passed) return false;
  }
  return true;
}

int tableLength(lua_State* L, int table) { return static_cast<int>(lua_objlen(L, table)); }

// An element that is no number becomes 0 instead of being skipped, so later ones keep their
// positions: {1, 2, 3, "x", 5} gives 1, 2, 3, 0, 5.
int elementAsInt(lua_State* L) { return isNumber(L, -1) ? cocos2d::luaNumberToInt(lua_tonumber(L, -1)) : 0; }

__Array* numberList(lua_State* L, int table) {
  __Array* list = __Array::create();
  for (int i = 1; i <= tableLength(L, table); ++i) {
    lua_rawgeti(L, table, i);
    list->addObject(__Integer::create(elementAsInt(L)));
    lua_pop(L, 1);
  }
  return list;
}

__Array* boolList(lua_State* L, int table) {
  __Array* list = __Array::create();
  for (int i = 1; i <= tableLength(L, table); ++i) {
    lua_rawgeti(L, table, i);
    // Lua's own truth rule applies: nil and false give false, anything else gives true, even 0.
    list->addObject(__Bool::create(lua_toboolean(L, -1) != 0));
    lua_pop(L, 1);
  }
  return list;
}

// An element that is no text and no number has no text to keep: it is stored empty.
__Array* textList(lua_State* L, int table) {
  __Array* list = __Array::create();
  for (int i = 1; i <= tableLength(L, table); ++i) {
    lua_rawgeti(L, table, i);
    // lua_tostring turns a number into text inside its stack slot. The slot holds a copy, so the
    // script's table keeps its number. The text belongs to Lua and has to be copied before the
    // pop.
    const char* text = lua_isstring(L, -1) ? lua_tostring(L, -1) : nullptr;
    list->addObject(__String::create(text != nullptr ? text : ""));
    lua_pop(L, 1);
  }
  return list;
}

void setEntry(cocos2d::Ref* value, const std::string& key, const char* suffix) {
  // Key "gold" with suffix "_number" is filed as "gold_number". Entries of another kind under the
  // same key are left in place.
  if (host()) host()->getDictionary()->setObject(value, key + suffix);
}

int storeToDict(lua_State* L) {
  const std::string key = argString(L, 2);
  const int type = lua_type(L, kValueIndex);
  // A nil is stored as false, so it reads back as false and not as nil.
  if (type == LUA_TNIL || type == LUA_TBOOLEAN) {
    setEntry(__Bool::create(lua_toboolean(L, kValueIndex) != 0), key, "_bool");
    return kNoValue;
  }
  if (type == LUA_TTABLE) {
    // The text test comes last because it accepts numbers too: {1, 2, 3} would pass it. A table
    // that passes no test, for example one that starts with another table, is not stored.
    if (firstElementsPass(L, kValueIndex, isNumber)) {
      setEntry(numberList(L, kValueIndex), key, "_numberArray");
    } else if (firstElementsPass(L, kValueIndex, isNilOrBool)) {
      setEntry(boolList(L, kValueIndex), key, "_boolArray");
    } else if (firstElementsPass(L, kValueIndex, isNilTextOrNumber)) {
      setEntry(textList(L, kValueIndex), key, "_stringArray");
    }
    return 0;
  }
  // Must precede the text test: the text "12" passes here and is stored as the integer 12.
  if (isNumber(L, kValueIndex)) {
    setEntry(__Integer::create(cocos2d::luaNumberToInt(lua_tonumber(L, kValueIndex))), key, "_number");
    return kNoValue;
  }
  if (type == LUA_TSTRING) {
    setEntry(__String::create(lua_tostring(L, kValueIndex)), key, "_string");
    return kNoValue;
  }
  return 0;
}

template <class T>
T* entry(const std::string& key, const char* suffix) {
  if (!host()) return nullptr;
  // A missing key gives a null object and a foreign type fails the cast; both come back as null,
  // and the reader moves on to the next kind.
  return dynamic_cast<T*>(host()->getDictionary()->objectForKey(key + suffix));
}

void pushList(lua_State* L, const __Array* list) {
  lua_createtable(L, static_cast<int>(list->count()), 0);
  for (ssize_t i = 0; i < list->count(); ++i) {
    cocos2d::Ref* element = list->getObjectAtIndex(i);
    if (auto* text = dynamic_cast<__String*>(element)) {
      lua_pushstring(L, text->getCString());
    } else if (auto* number = dynamic_cast<__Integer*>(element)) {
      lua_pushnumber(L, number->getValue());
    } else if (auto* flag = dynamic_cast<__Bool*>(element)) {
      lua_pushboolean(L, flag->getValue() ? 1 : 0);
    } else {
      lua_pushnil(L);
    }
    // The element lies on top with the table below it at -2. The call pops the element, so the
    // table is left as the result. List index 0 becomes Lua index 1.
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
}

// The first kind found answers; a key with no entry reads nil.
int readFromDict(lua_State* L) {
  const std::string key = argString(L, 2);
  if (auto* text = entry<__String>(key, "_string")) {
    lua_pushstring(L, text->getCString());
  } else if (auto* number = entry<__Integer>(key, "_number")) {
    lua_pushnumber(L, number->getValue());
  } else if (auto* flag = entry<__Bool>(key, "_bool")) {
    lua_pushboolean(L, flag->getValue() ? 1 : 0);
  } else if (auto* texts = entry<__Array>(key, "_stringArray")) {
    pushList(L, texts);
  } else if (auto* numbers = entry<__Array>(key, "_numberArray")) {
    pushList(L, numbers);
  } else if (auto* flags = entry<__Array>(key, "_boolArray")) {
    pushList(L, flags);
  } else {
    lua_pushnil(L);
  }
  return 1;
}

// key, count, table: the first count elements must be numbers; then the whole table is taken.
int storeIntArray(lua_State* L) {
  const int count = argInt(L, 3);
  // A count of 0 or less skips the test. With count 2 and {4, 5, "x"} the first two are verified,
  // then the whole table is stored as 4, 5, 0.
  if (count > 0) {
    tolua_Error error;
    if (tolua_isnumberarray(L, 4, count, 0, &error) == 0) {
      tolua_error(L, "#ferror in function 'ScriptManager.storeIntArray'.", &error);
      return 0;
    }
  }
  std::vector<int> values;
  for (int i = 1; i <= tableLength(L, 4); ++i) {
    lua_rawgeti(L, 4, i);
    values.push_back(elementAsInt(L));
    lua_pop(L, 1);
  }
  if (host()) host()->storeIntArray(argString(L, 2), values);
  return kNoValue;
}

int readIntArray(lua_State* L) {
  // Without a host the script receives an empty table, so it can loop over the result without a
  // nil test.
  const std::vector<int> values = host() ? host()->getIntArray(argString(L, 2)) : std::vector<int>();
  lua_createtable(L, static_cast<int>(values.size()), 0);
  for (size_t i = 0; i < values.size(); ++i) {
    lua_pushnumber(L, values[i]);
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  return 1;
}

int deleteIntArray(lua_State* L) {
  if (host()) host()->deleteIntArray(argString(L, 2));
  return kNoValue;
}

int storeValue(lua_State* L) {
  if (host()) host()->storeValue(argString(L, 2), argInt(L, 3));
  return kNoValue;
}

int deleteValue(lua_State* L) {
  if (host()) host()->deleteValue(argString(L, 2));
  return kNoValue;
}

int getValue(lua_State* L) { return pushInt(L, host() ? host()->getValue(argString(L, 2)) : -1); }

constexpr BindingCall kClass = BindingCall::ClassFunction;
constexpr BindingExtras kRefused = BindingExtras::Refused;
constexpr BindingExtras kIgnored = BindingExtras::Ignored;

// Takes the script name, the label and the function from one word, so the C++ function has to bear
// the script's name.
#define DF_ROW(name, args, extras) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, extras, false, name }

// Written out because its label differs from its name. The letters cover just the key; the value
// may be of several kinds and is examined in the function itself.
const BindingRow kRows[] = {
    {"ScriptManager", "storeToDict", "ScriptManager.setDictValue", kClass, "s", kIgnored, false, storeToDict},
    DF_ROW(readFromDict, "s", kIgnored),
    DF_ROW(storeIntArray, "snt", kIgnored),
    DF_ROW(readIntArray, "s", kIgnored),
    DF_ROW(deleteIntArray, "s", kIgnored),
    DF_ROW(storeValue, "sn", kRefused),
    DF_ROW(deleteValue, "s", kRefused),
    DF_ROW(getValue, "s", kRefused),
};

#undef DF_ROW

}  // namespace

const BindingRows kValueBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
