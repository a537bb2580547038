#include "lua/LuaObjects.h"

#include <tolua++.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"

namespace cocos2d {
namespace LuaObjects {
namespace {

const char* const kMainStateKey = "cocos2d.lua.mainState";

struct Pushed {
  lua_State* state;
  void* object;
};

std::unordered_map<Ref*, std::vector<Pushed>>& pushedObjects() {
  static auto* objects = new std::unordered_map<Ref*, std::vector<Pushed>>();
  return *objects;
}

// Coroutines share their main state's registry, where the values live; the main state is the
// one that outlives them.
lua_State* mainStateOf(lua_State* L) {
  lua_pushstring(L, kMainStateKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* main = static_cast<lua_State*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return main;
}

void voidKey(lua_State* L, int valueTable, void* key) {
  lua_pushlightuserdata(L, key);
  lua_rawget(L, valueTable);
  if (void** slot = static_cast<void**>(lua_touserdata(L, -1))) *slot = nullptr;
  lua_pop(L, 1);
  lua_pushlightuserdata(L, key);
  lua_pushnil(L);
  lua_rawset(L, valueTable);
}

// tolua++ keeps its values in tables named "tolua_ubox", one per class root and one in the
// registry; tolua.cast makes values of further types. Every such table is visited, so no value
// of the object survives under any type.
void voidValues(lua_State* L, void* object, Ref* owner) {
  if (!lua_checkstack(L, 8)) return;
  lua_pushstring(L, "tolua_ubox");
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) {
    voidKey(L, lua_gettop(L), object);
    voidKey(L, lua_gettop(L), owner);
  }
  lua_pop(L, 1);
  lua_pushnil(L);
  while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
    if (lua_istable(L, -1)) {
      lua_pushstring(L, "tolua_ubox");
      lua_rawget(L, -2);
      if (lua_istable(L, -1)) {
        voidKey(L, lua_gettop(L), object);
        voidKey(L, lua_gettop(L), owner);
      }
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }
}

void objectFreed(Ref* owner) {
  auto& objects = pushedObjects();
  auto found = objects.find(owner);
  if (found == objects.end()) return;
  const std::vector<Pushed> values = std::move(found->second);
  objects.erase(found);
  for (const Pushed& pushed : values) voidValues(pushed.state, pushed.object, owner);
}

}  // namespace

void attachState(lua_State* L) {
  Ref::setScriptObjectFreedHook(objectFreed);
  lua_pushstring(L, kMainStateKey);
  lua_pushlightuserdata(L, L);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

void detachState(lua_State* L) {
  auto& objects = pushedObjects();
  for (auto it = objects.begin(); it != objects.end();) {
    auto& values = it->second;
    values.erase(std::remove_if(values.begin(), values.end(), [L](const Pushed& p) { return p.state == L; }),
                 values.end());
    it = values.empty() ? objects.erase(it) : std::next(it);
  }
}

void push(lua_State* L, void* object, Ref* owner, const char* typeName) {
  // tolua++ works with a few slots of its own on top of the value it leaves.
  if (!lua_checkstack(L, 8)) {
    log("Error: Lua stack overflow, value not pushed");
    return;
  }
  if (object == nullptr || typeName == nullptr) {
    lua_pushnil(L);
    return;
  }
  // tolua++ pushes nothing at all for a type it does not know, which would shift every later
  // argument.
  luaL_getmetatable(L, typeName);
  const bool known = lua_istable(L, -1);
  lua_pop(L, 1);
  if (!known) {
    log("Error: object pushed under the unregistered type '%s'", typeName);
    lua_pushnil(L);
    return;
  }
  tolua_pushusertype(L, object, typeName);
  if (owner == nullptr) return;
  lua_State* main = mainStateOf(L);
  if (main == nullptr) return;
  std::vector<Pushed>& values = pushedObjects()[owner];
  const bool pushedBefore =
      std::any_of(values.begin(), values.end(), [&](const Pushed& p) { return p.state == main && p.object == object; });
  if (!pushedBefore) values.push_back({main, object});
  owner->markAsScriptObject();
}

}  // namespace LuaObjects
}  // namespace cocos2d
