#include "lua/LuaEngine.h"

namespace cocos2d {

LuaEngine* LuaEngine::getInstance() {
  // Deliberately never deleted: coroutines parked in the state may be resumed until exit.
  static LuaEngine* const instance = new LuaEngine();
  return instance;
}

LuaEngine::LuaEngine() : _stack(LuaStack::create()) {}

lua_State* LuaEngine::getLuaState() const { return _stack ? _stack->getLuaState() : nullptr; }

void LuaEngine::addSearchPath(const std::string& root) {
  if (_stack) _stack->addSearchPath(root);
}

void LuaEngine::addLuaLoader(lua_CFunction loader) {
  if (_stack) _stack->addLuaLoader(loader);
}

int LuaEngine::executeString(const std::string& code) { return _stack ? _stack->executeString(code) : 0; }

int LuaEngine::executeScriptFile(const std::string& path) { return _stack ? _stack->executeScriptFile(path) : 0; }

int LuaEngine::executeGlobalFunction(const std::string& name, int numArgs) {
  return _stack ? _stack->executeGlobalFunction(name, numArgs) : 0;
}

}  // namespace cocos2d
