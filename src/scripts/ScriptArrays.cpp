#include "scripts/ScriptArrays.h"

#include "base/Array.h"
#include "lua/LuaObjects.h"

namespace dunefront {
namespace {

// The registry table from each handed-out Array value to its hold. Its keys are weak, so the
// table does not keep a value alive; once the value is collected its hold is unreachable too
// and its finaliser releases the list.
const char* const kHolds = "dunefront.arrayHolds";
const char* const kHoldType = "dunefront.arrayHold";

int releaseHold(lua_State* L) {
  auto** slot = static_cast<cocos2d::Ref**>(lua_touserdata(L, 1));
  if (slot != nullptr && *slot != nullptr) {
    cocos2d::Ref* list = *slot;
    *slot = nullptr;
    list->release();
  }
  return 0;
}

void pushHolds(lua_State* L) {
  lua_pushstring(L, kHolds);
  lua_rawget(L, LUA_REGISTRYINDEX);
  if (lua_istable(L, -1)) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_newtable(L);
  lua_pushstring(L, "__mode");
  lua_pushstring(L, "k");
  lua_rawset(L, -3);
  lua_setmetatable(L, -2);
  lua_pushstring(L, kHolds);
  lua_pushvalue(L, -2);
  lua_rawset(L, LUA_REGISTRYINDEX);
}

}  // namespace

int pushHeldArray(lua_State* L, const std::vector<cocos2d::Ref*>& objects) {
  cocos2d::__Array* list = cocos2d::__Array::createWithCapacity(static_cast<ssize_t>(objects.size()));
  for (cocos2d::Ref* object : objects) {
    if (object != nullptr) list->addObject(object);
  }
  cocos2d::LuaObjects::push(L, list, "Array");
  if (!lua_isuserdata(L, -1) || !lua_checkstack(L, 6)) return 1;
  const int value = lua_gettop(L);
  pushHolds(L);
  lua_pushvalue(L, value);
  auto** slot = static_cast<cocos2d::Ref**>(lua_newuserdata(L, sizeof(cocos2d::Ref*)));
  *slot = list;
  list->retain();
  if (luaL_newmetatable(L, kHoldType) != 0) {
    lua_pushstring(L, "__gc");
    lua_pushcfunction(L, releaseHold);
    lua_rawset(L, -3);
  }
  lua_setmetatable(L, -2);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  return 1;
}

}  // namespace dunefront
