#pragma once

#include <lua.hpp>

namespace cocos2d {

class Ref;

// Engine objects handed to scripts. A script value never owns its object, so a script may keep
// one past the object's life (a unit kept after its death, a list kept across a pause). Every
// push is remembered; when the object is freed, each value made for it, under every type name
// it was pushed as, is voided: its pointer becomes null, so a binding sees an invalid 'self'
// instead of freed memory, and the state forgets the value, so a new object at the same
// address gets a fresh one. Main thread only.
namespace LuaObjects {

// Called by LuaStack for each state it creates and before it closes one.
void attachState(lua_State* L);
void detachState(lua_State* L);

// Pushes `object` (the pointer the bindings read back) under `typeName`; `owner` is the same
// object as a Ref. Nil for a null object or a type the state does not know.
void push(lua_State* L, void* object, Ref* owner, const char* typeName);

template <class T>
void push(lua_State* L, T* object, const char* typeName) {
  push(L, static_cast<void*>(object), static_cast<Ref*>(object), typeName);
}

}  // namespace LuaObjects

}  // namespace cocos2d
