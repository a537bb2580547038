#pragma once

#include <lua.hpp>

namespace cocos2d {

// Message handler for lua_pcall: turns the error value into text and appends the call
// stack at the point of the error. Works without the debug library, which scripts do not get.
int luaTracebackHandler(lua_State* L);

}  // namespace cocos2d
