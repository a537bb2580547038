#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lua/LuaObjects.h"
#include "lua/LuaParameter.h"
#include "lua/LuaStack.h"

namespace cocos2d {

// The script engine of the program and the scheduler of its coroutines. The engine lives for
// the whole run; its script state does not: a match asks for a fresh one (resetState) and
// closes it when it ends (closeState), so no coroutine, function or table of one match reaches
// the next.
//
// Every call into a script runs as a coroutine. A coroutine pauses by yielding one number: 0 or
// more waits that many seconds, -h waits until handle h is released. Paused coroutines wait in
// waitingThreads under their registry reference; update counts their time down by its delta
// (the engine scheduler's, never a clock) and resumes those whose wait is over.
// Main thread only; re-entrant: a running coroutine may start others, queue arguments and
// enter or release handles.
class LuaEngine {
 public:
  static LuaEngine* getInstance();

  LuaEngine(const LuaEngine&) = delete;
  LuaEngine& operator=(const LuaEngine&) = delete;

  // Null only when the interpreter could not be created or the state was closed; every call
  // below then answers 0, false or nothing.
  LuaStack* getLuaStack() const { return _stack.get(); }
  lua_State* getLuaState() const;

  // Closes the state with every waiting coroutine, handle and queued argument, and opens a
  // fresh sandboxed one. False when the interpreter cannot be created.
  bool resetState();
  // The same without opening a new state.
  void closeState();

  void addSearchPath(const std::string& root);
  void addLuaLoader(lua_CFunction loader);
  int executeString(const std::string& code);
  int executeScriptFile(const std::string& path);
  // Tells a file that ran from one that is missing, refused or failed (false).
  bool runScriptFile(const std::string& path, int* result = nullptr);
  int executeGlobalFunction(const std::string& name, int numArgs = 0);

  // Starts the global Lua function `name` as a new coroutine with the queued arguments, which
  // are consumed whatever happens. False when its first run ends in a script error, when the
  // name is not a function written in Lua, or when starts nest deeper than kMaxCallDepth.
  bool executeFunction(const std::string& name);
  void addIntegerParameter(int value);
  void addFloatParameter(float value);
  void addStringParameter(const std::string& value);
  // Objects are Refs (a unit, an array, an order record) seen as the bound type.
  template <class T>
  void addObjectParameter(T* object, const std::string& typeName) {
    queueObject(static_cast<void*>(object), static_cast<Ref*>(object), typeName);
  }
  // For tests: an entry of any type code.
  void addParameter(std::unique_ptr<LuaParameter> parameter);

  // A handle already present keeps its first coroutine.
  void addHandle(int handle, lua_State* coroutine);
  bool isValidHandle(int handle) const;
  void fireHandleFinished(int handle);

  // One pass over the waiting coroutines; called every frame by the engine scheduler.
  void update(float delta);
  // Resumes every coroutine that waits for time at once, and those whose handle is released.
  void skipEngine();

  // Starts nested deeper than this are refused: a callback that restarts its own task would
  // otherwise recurse through the C stack without bound.
  static constexpr int kMaxCallDepth = 32;

  const std::map<int, double>& getWaitingThreads() const { return waitingThreads; }
  size_t getQueuedParameterCount() const { return parameterQueue.size(); }
  bool isSkipping() const { return skipping; }

 private:
  LuaEngine();

  void queueObject(void* object, Ref* owner, const std::string& typeName);
  void dropScheduled();
  // Pushes the queue onto `coroutine` and empties it; answers the number of values pushed.
  int pushQueuedParameters(lua_State* coroutine);
  void resumeWaiting(int ref);
  bool isHandleWait(double wait, int* handle) const;

  // Resumes a coroutine of the current state, counting the resumes in progress.
  int resume(lua_State* coroutine, int numArgs);
  void retireStack();

  std::unique_ptr<LuaStack> _stack;
  // A state closed while one of its coroutines runs is freed once the outermost resume returns.
  std::unique_ptr<LuaStack> _retired;
  int _resuming = 0;
  // Changes with every state, so a pass stops when a script ends the match under it.
  unsigned _generation = 0;
  int _callDepth = 0;

  std::map<int, double> waitingThreads;
  std::vector<std::unique_ptr<LuaParameter>> parameterQueue;
  std::map<int, lua_State*> handles;
  bool skipping = false;
};

}  // namespace cocos2d
