/*
 * Builds the restricted library set of a new Lua state. openSandboxedLibraries opens the libraries
 * first and then replaces or removes single entries, so the order counts: an override set before
 * its library opens would be overwritten. The replacement loaders pass their text or file name to
 * the script loader and turn its return code into what Lua callers expect, nil plus a message or a
 * raised error. The package table is also kept in the registry, where pushPackageTable finds it
 * again.
 */
#include "lua/LuaSandbox.h"

#include <tolua++.h>

#include "base/Log.h"
#include "lua/LuaRandom.h"
#include "lua/LuaScriptLoader.h"

namespace cocos2d {
namespace {

// Registry key of the package table, which stays reachable here after a script assigns something
// else to the global 'package'.
const char* const kPackageKey = "cocos2d.lua.package";

// These functions raise Lua errors, so they keep no C++ object with a destructor alive:
// the C build of Lua unwinds with longjmp.

int safeLoadString(lua_State* L) {
  size_t size = 0;
  const char* code = luaL_checklstring(L, 1, &size);
  // Without a name the code itself is the chunk name; loadScriptBuffer recognises that case by the
  // missing '@' or '='.
  const char* chunkName = luaL_optstring(L, 2, code);
  if (loadScriptBuffer(L, code, size, chunkName) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

// load(reader [, chunkname]): the pieces are gathered first so the first byte can be checked.
int safeLoad(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  const char* chunkName = luaL_optstring(L, 2, "=(load)");
  // Fixes the reader at index 1 and the name at 2. The buffer may leave pieces on the stack while
  // it grows, so the loop reaches the reader by its absolute index, and chunkName stays valid
  // because its string is not popped.
  lua_settop(L, 2);
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (;;) {
    lua_pushvalue(L, 1);
    lua_call(L, 0, 1);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      break;
    }
    if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
    if (lua_objlen(L, -1) == 0) {
      lua_pop(L, 1);
      break;
    }
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  size_t size = 0;
  const char* code = lua_tolstring(L, -1, &size);
  if (loadScriptBuffer(L, code, size, chunkName) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int safeLoadFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  if (loadScriptFile(L, name) == 0) return 1;
  lua_pushnil(L);
  lua_insert(L, -2);
  return 2;
}

int safeDoFile(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  // With only the name left, whatever lies above index 1 after the call is a result: three results
  // make the top 4, and 3 is returned.
  lua_settop(L, 1);
  // The temporary std::string made from the name is destroyed when the condition ends, before
  // lua_error unwinds.
  if (loadScriptFile(L, name) != 0) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - 1;
}

int logPrint(lua_State* L) {
  const int count = lua_gettop(L);
  lua_getglobal(L, "tostring");
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (int i = 1; i <= count; ++i) {
    lua_pushvalue(L, count + 1);
    lua_pushvalue(L, i);
    lua_call(L, 1, 1);
    if (!lua_isstring(L, -1)) return luaL_error(L, "'tostring' must return a string to 'print'");
    if (i > 1) luaL_addchar(&buffer, '\t');
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  log("%s", lua_tostring(L, -1));
  return 0;
}

void openLibrary(lua_State* L, lua_CFunction open, const char* name) {
  lua_pushcfunction(L, open);
  lua_pushstring(L, name);
  lua_call(L, 1, 0);
}

void setGlobalFunction(lua_State* L, const char* name, lua_CFunction function) {
  lua_pushstring(L, name);
  lua_pushcfunction(L, function);
  lua_rawset(L, LUA_GLOBALSINDEX);
}

// `table` must be an absolute index: two values are pushed before the rawset, which would shift a
// relative one.
void clearField(lua_State* L, int table, const char* name) {
  lua_pushstring(L, name);
  lua_pushnil(L);
  lua_rawset(L, table);
}

// package.loaders becomes { preload, resource searcher }.
void restrictPackage(lua_State* L) {
  lua_getglobal(L, LUA_LOADLIBNAME);
  const int package = lua_gettop(L);
  clearField(L, package, "loadlib");
  clearField(L, package, "cpath");
  lua_pushliteral(L, "path");
  lua_pushliteral(L, "?.lua");
  lua_rawset(L, package);

  lua_pushliteral(L, "loaders");
  lua_rawget(L, package);
  const int loaders = lua_gettop(L);
  // Lua 5.1 itself sets up four loaders, so entries 4, 3 and 2 are cleared and the preload
  // searcher at 1 stays.
  for (int i = static_cast<int>(lua_objlen(L, loaders)); i >= 2; --i) {
    lua_pushnil(L);
    lua_rawseti(L, loaders, i);
  }
  lua_pushvalue(L, package);
  lua_pushcclosure(L, luaResourceSearcher, 1);
  lua_rawseti(L, loaders, 2);
  lua_pop(L, 1);

  lua_pushstring(L, kPackageKey);
  lua_pushvalue(L, package);
  lua_rawset(L, LUA_REGISTRYINDEX);
  lua_pop(L, 1);
}

void restrictTolua(lua_State* L) {
  lua_getglobal(L, "tolua");
  if (lua_istable(L, -1)) clearField(L, lua_gettop(L), "takeownership");
  lua_pop(L, 1);
}

}  // namespace

void openSandboxedLibraries(lua_State* L) {
  openLibrary(L, luaopen_base, "");
  openLibrary(L, luaopen_package, LUA_LOADLIBNAME);
  openLibrary(L, luaopen_table, LUA_TABLIBNAME);
  openLibrary(L, luaopen_string, LUA_STRLIBNAME);
  openLibrary(L, luaopen_math, LUA_MATHLIBNAME);
  LuaRandom::install(L);
  restrictPackage(L);
  setGlobalFunction(L, "loadstring", safeLoadString);
  setGlobalFunction(L, "load", safeLoad);
  setGlobalFunction(L, "loadfile", safeLoadFile);
  setGlobalFunction(L, "dofile", safeDoFile);
  setGlobalFunction(L, "print", logPrint);
  tolua_open(L);
  restrictTolua(L);
}

void pushPackageTable(lua_State* L) {
  lua_pushstring(L, kPackageKey);
  lua_rawget(L, LUA_REGISTRYINDEX);
}

}  // namespace cocos2d
