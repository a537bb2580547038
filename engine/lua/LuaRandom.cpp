#include "lua/LuaRandom.h"

#include <lua.hpp>

#include <cmath>
#include <random>

namespace cocos2d {
namespace {

// mt19937's output is fixed by the C++ standard, so every build draws the same numbers.
std::mt19937& generator() {
  static std::mt19937 state(0u);
  return state;
}

// math.random with Lua 5.1's arguments: none gives [0,1), m gives [1,m], m and n give [m,n].
int scriptRandom(lua_State* L) {
  const double r = LuaRandom::nextUnit();
  switch (lua_gettop(L)) {
    case 0:
      lua_pushnumber(L, r);
      return 1;
    case 1: {
      const int upper = luaL_checkint(L, 1);
      luaL_argcheck(L, 1 <= upper, 1, "interval is empty");
      lua_pushnumber(L, std::floor(r * upper) + 1);
      return 1;
    }
    case 2: {
      const int lower = luaL_checkint(L, 1);
      const int upper = luaL_checkint(L, 2);
      luaL_argcheck(L, lower <= upper, 2, "interval is empty");
      lua_pushnumber(L, std::floor(r * (static_cast<double>(upper) - lower + 1)) + lower);
      return 1;
    }
    default:
      return luaL_error(L, "wrong number of arguments");
  }
}

int scriptRandomSeed(lua_State* L) {
  const double seed = luaL_checknumber(L, 1);
  // Out-of-range and fractional seeds wrap the way the C library's srand((int)x) would not
  // promise; fmod keeps the conversion defined for any finite number.
  const double wrapped = std::isfinite(seed) ? std::fmod(std::floor(seed), 4294967296.0) : 0.0;
  LuaRandom::seed(static_cast<uint32_t>(static_cast<int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped)));
  return 0;
}

}  // namespace

void LuaRandom::seed(uint32_t seed) { generator().seed(seed); }

double LuaRandom::nextUnit() { return static_cast<double>(generator()()) / 4294967296.0; }

void LuaRandom::install(lua_State* L) {
  lua_getglobal(L, LUA_MATHLIBNAME);
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return;
  }
  lua_pushcfunction(L, scriptRandom);
  lua_setfield(L, -2, "random");
  lua_pushcfunction(L, scriptRandomSeed);
  lua_setfield(L, -2, "randomseed");
  lua_pop(L, 1);
}

}  // namespace cocos2d
