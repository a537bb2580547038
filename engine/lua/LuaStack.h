#pragma once

#include <lua.hpp>
#include <memory>
#include <string>

namespace cocos2d {

// The one script state of the program and the ways the engine drives it. The state is
// sandboxed when it is made (see LuaSandbox): scripts are data, and so is the turn data of
// other players that names functions to call.
//
// Every execute* call runs protected: a failing chunk or function is logged as
// "Error: <message>" with a stack traceback and answered with 0; nothing is thrown and the
// stack is left as it was before the call's arguments were pushed. Main thread only.
class LuaStack {
 public:
  // Null only when the interpreter cannot allocate its state.
  static std::unique_ptr<LuaStack> create();
  ~LuaStack();
  LuaStack(const LuaStack&) = delete;
  LuaStack& operator=(const LuaStack&) = delete;

  lua_State* getLuaState() const { return _state; }

  // Makes `root` a module root for `require`: "root/?.lua" joins package.path (once) and
  // files below the root may be read by the script loaders.
  void addSearchPath(const std::string& root);
  // Inserts a searcher as entry 2 of package.loaders, right after the preload searcher.
  void addLuaLoader(lua_CFunction loader);

  // Chunk results as an int: a number truncated toward zero (clamped to the int range,
  // NaN gives 0), 1 for true, 0 for anything else and for every failure.
  int executeString(const std::string& code, const std::string& chunkName = "");
  // Reads through FileUtils, so a relative name is looked up along the resource search paths.
  int executeScriptFile(const std::string& path);
  // The same, telling a file that ran apart from one that is missing, refused or failed
  // (false); `result` gets the chunk's value as executeScriptFile answers it.
  bool runScriptFile(const std::string& path, int* result);
  // Calls the global Lua function `name` with the `numArgs` values on top of the stack,
  // which are consumed. Only functions written in Lua may be called by name.
  int executeGlobalFunction(const std::string& name, int numArgs = 0);
  // Calls the value behind a reference with the `numArgs` values on top of the stack.
  int executeFunctionByReference(int ref, int numArgs = 0);

  void pushInt(int value);
  void pushFloat(float value);
  void pushBoolean(bool value);
  void pushString(const std::string& value);
  void pushNil();
  // Pushes an engine object under a tolua++ type name, or nil for null. Lua gets no
  // ownership: the object is neither retained nor ever released or freed by the script.
  // Objects that are Refs go through LuaObjects::push, so their values die with them.
  void pushObject(void* object, const char* typeName);
  // The object at `index` when it is of type `typeName` (or derives from it), else null.
  void* toObject(int index, const char* typeName);

  // A registry reference to the value at `index` (kept alive until unreference);
  // LUA_REFNIL for nil.
  int reference(int index);
  void unreference(int ref);
  // Pushes the referenced value (nil for an unknown reference); false when it is nil.
  bool pushReference(int ref);

  // Empties the stack, e.g. after a caller left values behind.
  void clean();
  void collectGarbage();

 private:
  explicit LuaStack(lua_State* state);
  // Runs the function below its `numArgs` arguments; returns the result as an int.
  // `ran` tells a call that ran to its end from a failed one.
  int call(int numArgs, bool* ran = nullptr);

  lua_State* _state;
};

}  // namespace cocos2d
