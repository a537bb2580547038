#pragma once

#include <memory>
#include <string>

#include "lua/LuaStack.h"

namespace cocos2d {

// The script engine of the program: one Lua state for its whole life, shared by every
// match, so global functions, tables and parked coroutines survive from one host to the
// next. Created on first use and never destroyed.
class LuaEngine {
 public:
  static LuaEngine* getInstance();

  LuaEngine(const LuaEngine&) = delete;
  LuaEngine& operator=(const LuaEngine&) = delete;

  // Null only when the interpreter could not be created; every call below then answers 0.
  LuaStack* getLuaStack() const { return _stack.get(); }
  lua_State* getLuaState() const;

  void addSearchPath(const std::string& root);
  void addLuaLoader(lua_CFunction loader);
  int executeString(const std::string& code);
  int executeScriptFile(const std::string& path);
  int executeGlobalFunction(const std::string& name, int numArgs = 0);

 private:
  LuaEngine();

  std::unique_ptr<LuaStack> _stack;
};

}  // namespace cocos2d
