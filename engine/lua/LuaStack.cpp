/*
 * Owns one Lua state and runs scripts in it for the engine. Callers push arguments with the push
 * methods and then name a function or give a reference; the execute methods slide the function
 * under those arguments and hand over to call, the single place where script code is run under
 * lua_pcall. Files and strings are compiled by the script loader first and then take the same way.
 * Arguments wait on the shared Lua stack between these steps, so a push and its call must not be
 * separated by clean.
 */
#include "lua/LuaStack.h"

#include <tolua++.h>

#include "base/Log.h"
#include "lua/LuaNumbers.h"
#include "lua/LuaObjects.h"
#include "lua/LuaSandbox.h"
#include "lua/LuaScriptLoader.h"
#include "lua/LuaTraceback.h"

namespace cocos2d {
namespace {

// Reached only by errors raised outside a protected call. Lua 5.1 ends the process once this
// returns, so the log line is the last trace of the cause.
int panicHandler(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  log("Error: unprotected Lua error: %s", message != nullptr ? message : "(no message)");
  return 0;
}

// Switches on the actual type, so a numeric string such as "12" gives 0, although lua_tonumber
// would convert it.
int resultAsInt(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER:
      return luaNumberToInt(lua_tonumber(L, index));
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) ? 1 : 0;
    default:
      return 0;
  }
}

// Pushing through the C API does not grow the stack by itself, so room has to be reserved before
// values are pushed.
bool hasRoomFor(lua_State* L, int count) {
  if (lua_checkstack(L, count)) return true;
  log("Error: Lua stack overflow, value not pushed");
  return false;
}

// A module root is spliced into package.path, whose separators it must not contain.
bool isUsableRoot(const std::string& root) { return !root.empty() && root.find_first_of(";?") == std::string::npos; }

}  // namespace

std::unique_ptr<LuaStack> LuaStack::create() {
  lua_State* state = luaL_newstate();
  if (state == nullptr) {
    log("Error: cannot create the Lua state");
    return nullptr;
  }
  // Set before the libraries open, because they are opened with plain lua_call and an error there
  // would go straight to the panic handler.
  lua_atpanic(state, panicHandler);
  openSandboxedLibraries(state);
  LuaObjects::attachState(state);
  return std::unique_ptr<LuaStack>(new LuaStack(state));
}

LuaStack::LuaStack(lua_State* state) : _state(state) {}

LuaStack::~LuaStack() {
  // Must come before lua_close, while the state pointer is still valid.
  LuaObjects::detachState(_state);
  lua_close(_state);
}

void LuaStack::addSearchPath(const std::string& root) {
  if (!isUsableRoot(root)) {
    log("Error: module root '%s' refused", root.c_str());
    return;
  }
  std::string pattern = root;
  if (pattern.back() != '/') pattern += '/';
  pattern += "?.lua";

  pushPackageTable(_state);
  lua_pushliteral(_state, "path");
  lua_rawget(_state, -2);
  std::string path = lua_isstring(_state, -1) ? lua_tostring(_state, -1) : "";
  lua_pop(_state, 1);
  // The added separators make the search match whole templates only: "mods/?.lua" is not mistaken
  // for part of "oldmods/?.lua", and the first and last entries match like the others.
  const std::string padded = ";" + path + ";";
  if (padded.find(";" + pattern + ";") == std::string::npos) {
    path = path.empty() ? pattern : path + ";" + pattern;
    lua_pushliteral(_state, "path");
    lua_pushstring(_state, path.c_str());
    lua_rawset(_state, -3);
  }
  lua_pop(_state, 1);
  // The template only lets `require` form a file name; without this root findScriptFile would
  // answer Outside for it.
  addScriptRoot(_state, root);
}

void LuaStack::addLuaLoader(lua_CFunction loader) {
  if (loader == nullptr) return;
  pushPackageTable(_state);
  lua_pushliteral(_state, "loaders");
  lua_rawget(_state, -2);
  if (!lua_istable(_state, -1)) {
    log("Error: package.loaders is missing; loader not added");
    lua_pop(_state, 2);
    return;
  }
  const int loaders = lua_gettop(_state);
  // Moves entries up from the end, so none is overwritten before it is copied: { preload, A, B }
  // becomes { preload, loader, A, B }. A loader added later is therefore asked before those added
  // earlier.
  for (int i = static_cast<int>(lua_objlen(_state, loaders)); i >= 2; --i) {
    lua_rawgeti(_state, loaders, i);
    lua_rawseti(_state, loaders, i + 1);
  }
  lua_pushcfunction(_state, loader);
  lua_rawseti(_state, loaders, 2);
  lua_pop(_state, 2);
}

int LuaStack::executeString(const std::string& code, const std::string& chunkName) {
  const std::string& name = chunkName.empty() ? code : chunkName;
  if (loadScriptBuffer(_state, code.data(), code.size(), name.c_str()) != 0) {
    log("Error: %s", lua_tostring(_state, -1));
    lua_pop(_state, 1);
    return 0;
  }
  return call(0);
}

int LuaStack::executeScriptFile(const std::string& path) {
  int result = 0;
  runScriptFile(path, &result);
  return result;
}

bool LuaStack::runScriptFile(const std::string& path, int* result) {
  // Cleared first, so a file that cannot be loaded still leaves 0 in `result`.
  if (result != nullptr) *result = 0;
  if (loadScriptFile(_state, path) != 0) {
    log("Error: %s", lua_tostring(_state, -1));
    lua_pop(_state, 1);
    return false;
  }
  bool ran = false;
  const int value = call(0, &ran);
  if (result != nullptr) *result = value;
  return ran;
}

int LuaStack::executeGlobalFunction(const std::string& name, int numArgs) {
  if (numArgs < 0 || numArgs > lua_gettop(_state)) {
    log("Error: %d arguments for %s, but the stack holds %d", numArgs, name.c_str(), lua_gettop(_state));
    return 0;
  }
  if (!hasRoomFor(_state, 2)) {
    lua_pop(_state, numArgs);
    return 0;
  }
  lua_pushstring(_state, name.c_str());
  lua_rawget(_state, LUA_GLOBALSINDEX);
  // C functions are refused here, which keeps library functions such as `print` or `dofile` from
  // being called by name. The raw lookup above also bypasses any metatable on the globals.
  if (!lua_isfunction(_state, -1) || lua_iscfunction(_state, -1)) {
    log("Error: %s is not a script function", name.c_str());
    lua_pop(_state, numArgs + 1);
    return 0;
  }
  // lua_pcall expects the function below its arguments: with two arguments the stack a, b, f
  // becomes f, a, b.
  lua_insert(_state, -(numArgs + 1));
  return call(numArgs);
}

int LuaStack::executeFunctionByReference(int ref, int numArgs) {
  if (numArgs < 0 || numArgs > lua_gettop(_state)) {
    log("Error: %d arguments for reference %d, but the stack holds %d", numArgs, ref, lua_gettop(_state));
    return 0;
  }
  // Unlike a call by name, a reference may lead to a C function.
  if (!pushReference(ref) || !lua_isfunction(_state, -1)) {
    log("Error: reference %d is not a function", ref);
    lua_pop(_state, numArgs + 1);
    return 0;
  }
  lua_insert(_state, -(numArgs + 1));
  return call(numArgs);
}

int LuaStack::call(int numArgs, bool* ran) {
  if (ran != nullptr) *ran = false;
  // Absolute index of the function, where the traceback handler is then inserted. With top 3 and
  // two arguments it is 1: the handler takes 1, the function moves to 2 and the arguments to 3 and
  // 4.
  const int function = lua_gettop(_state) - numArgs;
  if (!hasRoomFor(_state, 2)) {
    lua_settop(_state, function - 1);
    return 0;
  }
  lua_pushcfunction(_state, luaTracebackHandler);
  lua_insert(_state, function);
  int result = 0;
  if (lua_pcall(_state, numArgs, 1, function) != 0) {
    const char* message = lua_tostring(_state, -1);
    log("Error: %s", message != nullptr ? message : "(error without a message)");
  } else {
    result = resultAsInt(_state, -1);
    if (ran != nullptr) *ran = true;
  }
  // lua_pcall has removed the function and its arguments and left one value, the result or the
  // message. That value and the handler go here, so the stack ends below where the function stood.
  // A chunk that returns nothing yields nil, hence 0.
  lua_pop(_state, 2);
  return result;
}

void LuaStack::pushInt(int value) {
  if (hasRoomFor(_state, 1)) lua_pushinteger(_state, value);
}

void LuaStack::pushFloat(float value) {
  if (hasRoomFor(_state, 1)) lua_pushnumber(_state, value);
}

void LuaStack::pushBoolean(bool value) {
  if (hasRoomFor(_state, 1)) lua_pushboolean(_state, value ? 1 : 0);
}

// The explicit length keeps zero bytes inside the value.
void LuaStack::pushString(const std::string& value) {
  if (hasRoomFor(_state, 1)) lua_pushlstring(_state, value.data(), value.size());
}

void LuaStack::pushNil() {
  if (hasRoomFor(_state, 1)) lua_pushnil(_state);
}

// No owner is passed, so this value is not tied to the life of a Ref.
void LuaStack::pushObject(void* object, const char* typeName) { LuaObjects::push(_state, object, nullptr, typeName); }

void* LuaStack::toObject(int index, const char* typeName) {
  if (typeName == nullptr) return nullptr;
  // Turns a relative index into an absolute one: with top 3, -1 becomes 3. Pseudo-indices such as
  // the registry stay negative and are rejected by the next check.
  if (index < 0 && index > LUA_REGISTRYINDEX) index = lua_gettop(_state) + index + 1;
  if (index <= 0 || index > lua_gettop(_state)) return nullptr;
  tolua_Error error;
  if (!tolua_isusertype(_state, index, typeName, 0, &error)) return nullptr;
  return tolua_tousertype(_state, index, nullptr);
}

// luaL_ref pops what it stores, so it gets a copy and the caller's value stays in place.
int LuaStack::reference(int index) {
  lua_pushvalue(_state, index);
  return luaL_ref(_state, LUA_REGISTRYINDEX);
}

// Lua may hand the freed number out again, so `ref` must not be used after this.
void LuaStack::unreference(int ref) { luaL_unref(_state, LUA_REGISTRYINDEX, ref); }

bool LuaStack::pushReference(int ref) {
  if (!hasRoomFor(_state, 1)) return false;
  // Covers LUA_REFNIL and LUA_NOREF, which are negative, and slot 0, which Lua 5.1 uses for its
  // own list of free references.
  if (ref <= 0) {
    lua_pushnil(_state);
    return false;
  }
  lua_rawgeti(_state, LUA_REGISTRYINDEX, ref);
  return !lua_isnil(_state, -1);
}

void LuaStack::clean() { lua_settop(_state, 0); }

void LuaStack::collectGarbage() { lua_gc(_state, LUA_GCCOLLECT, 0); }

}  // namespace cocos2d
