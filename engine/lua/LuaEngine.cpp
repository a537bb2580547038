/*
 * Runs script functions as Lua coroutines and resumes the paused ones once their wait is over.
 * Arguments are queued first, then executeFunction hands them to a new coroutine; if it yields,
 * its registry reference and wait go into waitingThreads, which update walks. A script may close
 * or replace the state while it runs, so code that resumes a coroutine saves _generation
 * beforehand and, if it has changed, leaves the old coroutine, reference and map entries alone.
 */
#include "lua/LuaEngine.h"

#include "base/Log.h"
#include "lua/LuaNumbers.h"

namespace cocos2d {
namespace {

// Lua gives null here for an error value that is neither string nor number, such as a table. The
// text is copied, so it outlives the coroutine.
std::string errorText(lua_State* L) {
  const char* message = lua_tostring(L, -1);
  return message != nullptr ? message : "(error without a message)";
}

// Takes the last value yielded. Yielding nothing, or something that is not a number, counts as 0,
// a wait that ends at the next update with a positive delta.
double yieldedWait(lua_State* coroutine) {
  return lua_gettop(coroutine) > 0 ? static_cast<double>(lua_tonumber(coroutine, -1)) : 0.0;
}

}  // namespace

LuaEngine* LuaEngine::getInstance() {
  // Deliberately never deleted: it is reached from callbacks until exit.
  static LuaEngine* const instance = new LuaEngine();
  return instance;
}

LuaEngine::LuaEngine() : _stack(LuaStack::create()) {}

lua_State* LuaEngine::getLuaState() const { return _stack ? _stack->getLuaState() : nullptr; }

// Leaves the registry references unreleased because they vanish with the state, so both callers
// retire the stack right afterwards.
void LuaEngine::dropScheduled() {
  waitingThreads.clear();
  handles.clear();
  parameterQueue.clear();
  skipping = false;
  ++_generation;
}

void LuaEngine::retireStack() {
  if (!_stack) return;
  // A resume in progress still executes inside this state, so destroying it here would pull the
  // coroutine from under lua_resume.
  if (_resuming > 0) {
    _retired = std::move(_stack);
  } else {
    _stack.reset();
  }
}

bool LuaEngine::resetState() {
  dropScheduled();
  retireStack();
  _stack = LuaStack::create();
  return _stack != nullptr;
}

void LuaEngine::closeState() {
  dropScheduled();
  retireStack();
}

void LuaEngine::addSearchPath(const std::string& root) {
  if (_stack) _stack->addSearchPath(root);
}

void LuaEngine::addLuaLoader(lua_CFunction loader) {
  if (_stack) _stack->addLuaLoader(loader);
}

int LuaEngine::executeString(const std::string& code) { return _stack ? _stack->executeString(code) : 0; }

int LuaEngine::executeScriptFile(const std::string& path) { return _stack ? _stack->executeScriptFile(path) : 0; }

bool LuaEngine::runScriptFile(const std::string& path, int* result) {
  if (result != nullptr) *result = 0;
  if (!_stack) {
    log("Error: no script state to run %s", path.c_str());
    return false;
  }
  return _stack->runScriptFile(path, result);
}

// Does not use the parameter queue; queued arguments stay there for the next executeFunction.
int LuaEngine::executeGlobalFunction(const std::string& name, int numArgs) {
  return _stack ? _stack->executeGlobalFunction(name, numArgs) : 0;
}

// The queue is shared by all the add calls, and its order becomes the argument order of the next
// executeFunction.
void LuaEngine::addIntegerParameter(int value) {
  parameterQueue.push_back(std::make_unique<TypedParameter<int>>(value));
}

void LuaEngine::addFloatParameter(float value) {
  parameterQueue.push_back(std::make_unique<TypedParameter<float>>(value));
}

void LuaEngine::addStringParameter(const std::string& value) {
  parameterQueue.push_back(std::make_unique<TypedParameter<std::string>>(value));
}

void LuaEngine::queueObject(void* object, Ref* owner, const std::string& typeName) {
  parameterQueue.push_back(std::make_unique<ObjectParameterType>(object, owner, typeName));
}

void LuaEngine::addParameter(std::unique_ptr<LuaParameter> parameter) {
  if (parameter) parameterQueue.push_back(std::move(parameter));
}

void LuaEngine::addHandle(int handle, lua_State* coroutine) { handles.emplace(handle, coroutine); }

bool LuaEngine::isValidHandle(int handle) const { return handles.count(handle) != 0; }

// Resumes nothing itself: a coroutine waiting on the handle continues when an update pass finds
// the handle gone.
void LuaEngine::fireHandleFinished(int handle) { handles.erase(handle); }

int LuaEngine::pushQueuedParameters(lua_State* coroutine) {
  // Taken first: a push may run script code (a freed object's hook) that queues again.
  std::vector<std::unique_ptr<LuaParameter>> queue;
  queue.swap(parameterQueue);
  int count = 0;
  for (std::unique_ptr<LuaParameter>& entry : queue) {
    // LuaObjects::push asks for the same 8 slots, so once this check passes it leaves one value,
    // nil at worst, and the count stays equal to what lua_resume will take as arguments.
    if (!lua_checkstack(coroutine, 8)) {
      log("Error: %s", "Lua stack overflow, argument dropped");
      entry.reset();
      continue;
    }
    switch (entry->parameterType) {
      case LuaParameter::kInteger:
        lua_pushinteger(coroutine, static_cast<TypedParameter<int>*>(entry.get())->value);
        ++count;
        break;
      case LuaParameter::kFloat:
        lua_pushnumber(coroutine, static_cast<TypedParameter<float>*>(entry.get())->value);
        ++count;
        break;
      case LuaParameter::kString: {
        const std::string& text = static_cast<TypedParameter<std::string>*>(entry.get())->value;
        // Passing the size keeps zero bytes inside the text.
        lua_pushlstring(coroutine, text.data(), text.size());
        ++count;
        break;
      }
      case LuaParameter::kObject: {
        auto* object = static_cast<ObjectParameterType*>(entry.get());
        LuaObjects::push(coroutine, object->object, object->owner, object->typeName.c_str());
        ++count;
        break;
      }
      default:
        log("Error: %s", "Invalid Parameter type");
        break;
    }
    entry.reset();
  }
  return count;
}

int LuaEngine::resume(lua_State* coroutine, int numArgs) {
  ++_resuming;
  const int status = lua_resume(coroutine, numArgs);
  // Only the outermost resume frees a retired state: with two nested, the count goes 2, 1, 0 and
  // the release happens at 0. After this call a caller may not touch the coroutine until it has
  // compared generations.
  if (--_resuming == 0) _retired.reset();
  return status;
}

bool LuaEngine::executeFunction(const std::string& name) {
  lua_State* L = getLuaState();
  if (L == nullptr || _callDepth >= kMaxCallDepth || !lua_checkstack(L, 2)) {
    // Emptied on refusal too, or these arguments would be passed to the next function started.
    parameterQueue.clear();
    if (L == nullptr) {
      log("Error: Error executing function %s: no script state", name.c_str());
    } else {
      log("Error: Error executing function %s: calls nested deeper than %d", name.c_str(), kMaxCallDepth);
    }
    return false;
  }
  const unsigned generation = _generation;
  lua_State* coroutine = lua_newthread(L);
  // The reference keeps the garbage collector from taking the coroutine while it waits, and pops
  // it from the main stack. The same number is its key in waitingThreads.
  const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
  // Raw: a metamethod a script put on the globals would run here unprotected.
  lua_pushlstring(coroutine, name.data(), name.size());
  // An undefined name gives nil, which passes the check below and then fails in resume as an
  // ordinary script error.
  lua_rawget(coroutine, LUA_GLOBALSINDEX);
  // Only functions written in Lua start by name: a name read from a savegame or a peer's turn
  // must not reach dofile, loadstring or a binding.
  if (lua_iscfunction(coroutine, -1)) {
    parameterQueue.clear();
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    log("Error: Error executing function %s: %s is not a script function", name.c_str(), name.c_str());
    return false;
  }
  const int count = pushQueuedParameters(coroutine);
  // Counts nested starts only; resumes made by update do not add to it. At 32 the next start is
  // refused.
  ++_callDepth;
  const int status = resume(coroutine, count);
  --_callDepth;
  if (generation != _generation) {
    // The call closed its own state (the match ended): the reference went with it.
    return status == 0 || status == LUA_YIELD;
  }
  if (status == 0) {
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    return true;
  }
  if (status == LUA_YIELD) {
    waitingThreads.emplace(ref, yieldedWait(coroutine));
    return true;
  }
  log("Error: Error executing function %s: %s", name.c_str(), errorText(coroutine).c_str());
  luaL_unref(L, LUA_REGISTRYINDEX, ref);
  return false;
}

// Splits a stored wait by sign: 0 and 2.5 are seconds, -7 means handle 7. A countdown that drops
// below zero is resumed in the same pass, so it is not mistaken for a handle later.
bool LuaEngine::isHandleWait(double wait, int* handle) const {
  if (wait >= 0) return false;
  *handle = -luaNumberToInt(wait);
  return true;
}

void LuaEngine::resumeWaiting(int ref) {
  lua_State* L = getLuaState();
  const unsigned generation = _generation;
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
  lua_State* coroutine = lua_tothread(L, -1);
  lua_pop(L, 1);
  if (coroutine == nullptr) {
    waitingThreads.erase(ref);
    return;
  }
  // Clears the yielded wait; with no arguments passed, the yield returns nothing to the script.
  lua_settop(coroutine, 0);
  const int status = resume(coroutine, 0);
  if (generation != _generation) return;
  if (status == LUA_YIELD) {
    waitingThreads[ref] = yieldedWait(coroutine);
    return;
  }
  if (status != 0) log("Error: Lua Error on resuming thread: %s", errorText(coroutine).c_str());
  waitingThreads.erase(ref);
  luaL_unref(L, LUA_REGISTRYINDEX, ref);
}

void LuaEngine::update(float delta) {
  if (waitingThreads.empty() || getLuaState() == nullptr) return;
  const unsigned generation = _generation;
  auto entry = waitingThreads.begin();
  while (entry != waitingThreads.end()) {
    const int ref = entry->first;
    // The successor is kept as a key: a resume may add, erase or replace entries.
    auto successor = std::next(entry);
    const bool hasSuccessor = successor != waitingThreads.end();
    const int nextRef = hasSuccessor ? successor->first : 0;

    int handle = 0;
    bool due = false;
    if (isHandleWait(entry->second, &handle)) {
      due = handles.count(handle) == 0;
    } else {
      entry->second -= delta;
      // Strictly below zero: a wait of 0.5 with a delta of 0.25 goes to 0.25, 0, -0.25 and resumes
      // on the third pass.
      due = entry->second < 0 || skipping;
    }
    if (due) {
      resumeWaiting(ref);
      if (generation != _generation) return;
    }
    if (!hasSuccessor) break;
    // Finds the successor or, if it was erased, the next higher key. With keys 3, 5 and 8, if
    // resuming 3 erases 5, the pass goes on at 8; an entry added as 4 waits for the next pass.
    entry = waitingThreads.lower_bound(nextRef);
  }
}

// The zero delta leaves countdowns unchanged while the flag makes them due. A coroutine that
// yields again keeps its new wait, since the pass moves only to higher keys.
void LuaEngine::skipEngine() {
  skipping = true;
  update(0);
  skipping = false;
}

}  // namespace cocos2d
