#pragma once

#include <cstdint>

struct lua_State;

namespace cocos2d {

// The generator behind the scripts' math.random and math.randomseed. The C library's generator
// would make a mission's draws differ between a recorded run and its replay; this one starts
// from a fixed seed, is reseeded by the game from its own seed, and repeats bit for bit.
// Main thread only, like every Lua state.
class LuaRandom {
 public:
  static void seed(uint32_t seed);
  // In [0, 1).
  static double nextUnit();
  // Replaces math.random and math.randomseed in the state's math table.
  static void install(lua_State* L);
};

}  // namespace cocos2d
