#pragma once

#include <lua.hpp>
#include <string>

namespace cocos2d {

// Reading script text into a state. Every path a script can name is resolved through
// FileUtils and must lie below a resource search path, the resource root or a module root
// added by the engine; binary chunks are refused because Lua 5.1 loads precompiled code
// without verifying it.
//
// The load functions follow lua_load: they return 0 with the compiled chunk on top of the
// stack, or an error code with the message on top. They never raise a Lua error, so a
// caller that does can first let its own C++ values go out of scope.
enum class ScriptLookup { Found, Missing, Outside };

// Trusts files below `root` for this state.
void addScriptRoot(lua_State* L, const std::string& root);

// Resolves a script name (relative names along the search paths) to a trusted full path.
// `probe` keeps FileUtils from logging a name that is not there.
ScriptLookup findScriptFile(lua_State* L, const std::string& name, bool probe, std::string* fullPath);

int loadScriptBuffer(lua_State* L, const char* data, size_t size, const char* chunkName);
// findScriptFile, then read and compile; the chunk is named after the full path.
int loadScriptFile(lua_State* L, const std::string& name);

// The package.loaders searcher for Lua modules; upvalue 1 is the package table whose
// "path" templates it tries in order.
int luaResourceSearcher(lua_State* L);

}  // namespace cocos2d
