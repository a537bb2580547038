#pragma once

#include <lua.hpp>

namespace cocos2d {

// Opens the libraries mission scripts may use and nothing more: no io, os or debug library
// (a script that could read the clock would run differently in a replay or after a resume);
// no C modules (package.loadlib,
// package.cpath and the C searchers are gone). require, dofile and loadfile read only
// through the resource search paths, and every loader refuses precompiled chunks.
// math.random and math.randomseed draw from LuaRandom, never from the C library's generator.
// print goes to the engine log. tolua++ is opened, without its ownership transfer, since Lua
// never frees an engine object.
void openSandboxedLibraries(lua_State* L);

// The package table the sandbox set up, pushed onto the stack; scripts cannot swap it.
void pushPackageTable(lua_State* L);

}  // namespace cocos2d
