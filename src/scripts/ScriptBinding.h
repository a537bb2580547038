#pragma once

#include <lua.hpp>
#include <tolua++.h>

#include <cstddef>

#include "lua/LuaNumbers.h"
#include "lua/LuaObjects.h"

namespace dunefront {

// One Lua function of the game API, as a row: which table it lives in, how it is called, the
// arguments it takes, and the C function that does its work once the arguments have passed.
// The shared dispatcher (callBinding) tests the arguments by the row, raises the row's error
// text on a wrong one, and only then calls `run`, so `run` may read its arguments without
// testing them again.
//
// Argument letters, one per argument after the class table or the object:
//   n number   s string (nil passes and reads "")   b boolean (nil passes)   t table
//   N S B      the same, but the argument may be missing (a present value is still tested)
//   o          an optional number that is never refused: anything else reads as the default
// Rows are plain constant data: the dispatcher raises Lua errors with longjmp, so nothing with
// a destructor may be alive on its path, nor in `run` when it raises.
enum class BindingCall {
  // Called as Table.name(...) or Table:name(...): position 1 is the class table.
  ClassFunction,
  // Called as value:name(...): position 1 is the object, and a value whose object is gone raises
  // "invalid 'self' in function '<errorName>'".
  Method,
  // Called like a class function, but nothing is tested: placeholders that take anything.
  Unchecked,
};

enum class BindingExtras { Refused, Ignored };

// `run` answers the number of results it pushed, kNoValue for "no value of its own" (the
// caller then gets whatever lies on top: its last argument, or the class table), or, only in
// rows marked mayYield, lua_yield(L, 1) with the wait on top (see LuaEngine). A yield cannot be
// taken back once made, so the mark is the row's promise, not a check.
constexpr int kNoValue = -1000;

struct BindingRow {
  const char* module;
  const char* name;
  // What the wrong-argument text names: "#ferror in function '<errorName>'.".
  const char* errorName;
  BindingCall call;
  const char* args;
  BindingExtras extras;
  bool mayYield;
  lua_CFunction run;
};

// A group of rows, registered in its order. Each area of the API defines one.
struct BindingRows {
  const BindingRow* rows;
  size_t count;
  const BindingRow* begin() const { return rows; }
  const BindingRow* end() const { return rows + count; }
};

// The dispatcher; upvalue 1 is the row as light userdata.
int callBinding(lua_State* L);
// Puts the row's function into the table on top of the stack under the row's name.
void registerBinding(lua_State* L, const BindingRow& row);

// Conversions for `run`, positions counted from 1 (the class table or the object).
inline int argInt(lua_State* L, int index, int missing = -1) {
  return lua_gettop(L) < index ? missing : cocos2d::luaNumberToInt(lua_tonumber(L, index));
}
inline bool argBool(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
inline const char* argString(lua_State* L, int index) {
  const char* text = lua_tostring(L, index);
  return text != nullptr ? text : "";
}
// The lenient optional number of the letter 'o'.
inline int argOptionalInt(lua_State* L, int index, int fallback) {
  return lua_type(L, index) == LUA_TNUMBER ? cocos2d::luaNumberToInt(lua_tonumber(L, index)) : fallback;
}
template <class T>
T* argSelf(lua_State* L) {
  return static_cast<T*>(tolua_tousertype(L, 1, nullptr));
}

// Results.
inline int pushInt(lua_State* L, int value) {
  lua_pushnumber(L, value);
  return 1;
}
inline int pushBool(lua_State* L, bool value) {
  lua_pushboolean(L, value ? 1 : 0);
  return 1;
}
template <class T>
int pushObject(lua_State* L, T* object, const char* typeName) {
  cocos2d::LuaObjects::push(L, object, typeName);
  return 1;
}

// Raises `text` as the script error of the calling coroutine; never returns.
int raiseScriptError(lua_State* L, const char* text);

}  // namespace dunefront
