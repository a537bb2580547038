/*
 * Gives mission scripts their unit, camera, storm and ability calls. Each bound function reads its
 * Lua arguments from index 2 on, as index 1 holds the class table, and passes them to the shared
 * ScriptManager or SandstormHandler. Callback-style functions hand over a function name and handle
 * 0; handle-style ones hand over an empty name, a fresh handle and the Lua state, then finish
 * through answer or waitOn, which may yield the coroutine. The row table at the end ties each
 * function to its Lua name, its argument letters and whether it can yield, so a changed argument
 * list has to be changed in both places.
 */
#include "scripts/TaskBindings.h"

#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/units/Unit.h"
#include "scripts/AsyncHandle.h"
#include "scripts/ScriptManager.h"

// Callback style: the last string names the global function run when the action has ended.
// Handle style: a fresh handle per call; a blocking call whose task runs waits on it and then
// returns nothing, every other call returns the handle.

namespace dunefront {
namespace {

// May be null, so every use tests it first. Without it the callback-style functions do nothing and
// still return normally to the script.
ScriptManager* host() { return ScriptManager::sharedInstance(); }

// lua_tonumber gives 0 for a value that is no number, and the cast narrows Lua's number to the
// float the host takes.
float argFloat(lua_State* L, int index) { return static_cast<float>(lua_tonumber(L, index)); }

// An optional flag that counts only as a boolean.
bool optionalFlag(lua_State* L, int index, bool fallback) {
  // Lua's own truth rule would count the number 0 as true. Here a 1 as removeUnit's fourth
  // argument still gives false, and a nil after smokeTile's tile still gives true.
  return lua_type(L, index) == LUA_TBOOLEAN ? lua_toboolean(L, index) != 0 : fallback;
}

int waitOn(lua_State* L, int handle) {
  // The minus sign tells a handle from a time: ScriptManager.wait yields its seconds unnegated, so
  // waiting on handle 7 yields -7 while a pause of 7 seconds yields 7.
  lua_pushnumber(L, -handle);
  // Must be returned straight from the bound function: after a resume Lua does not come back into
  // this C code, so nothing placed after the yield would run.
  return lua_yield(L, 1);
}

// Without a host nothing starts: a blocking call goes on at the scheduler's next pass.
int answer(lua_State* L, int handle, bool started, bool blocking) {
  // Both conditions count. A call that does not block lets the script carry on beside its task,
  // and a blocking one whose task did not start has no end to wait for.
  if (blocking && started) return waitOn(L, handle);
  return pushInt(L, handle);
}

int moveUnit(lua_State* L) {
  // The 0, nullptr and false are the unused handle-style arguments: no handle, no coroutine to
  // wake and no blocking. The script goes on at once.
  if (host()) host()->moveUnit(argInt(L, 2), argInt(L, 3), argInt(L, 4), argString(L, 5), 0, nullptr, false);
  return kNoValue;
}

int attackUnit(lua_State* L) {
  if (host()) host()->attackUnit(argInt(L, 2), argInt(L, 3), argString(L, 4), 0, nullptr, false);
  return kNoValue;
}

int captureUnit(lua_State* L) {
  if (host()) host()->captureUnit(argInt(L, 2), argInt(L, 3), argString(L, 4), 0, nullptr, false);
  return kNoValue;
}

int supplyUnit(lua_State* L) {
  if (host()) host()->supplyUnit(argInt(L, 2), argInt(L, 3), argString(L, 4), 0, nullptr, false);
  return kNoValue;
}

int loadUnitIntoTransporter(lua_State* L) {
  if (host()) host()->loadUnitIntoTransporter(argInt(L, 2), argInt(L, 3), argString(L, 4), 0, nullptr, false);
  return kNoValue;
}

int unloadUnitFromTransporter(lua_State* L) {
  // Four numbers sit at indexes 2 to 5, so the function name is at 6.
  if (host())
    host()->unloadUnitFromTransporter(argInt(L, 2), argInt(L, 3), argInt(L, 4), argInt(L, 5), argString(L, 6), 0,
                                      nullptr, false);
  return kNoValue;
}

int removeUnit(lua_State* L) {
  // The optional boolean comes after the name, past the letters "ns" of the row. That is why the
  // row has kIgnored, as do the others that read an optional argument.
  if (host()) host()->removeUnit(argInt(L, 2), argString(L, 3), 0, nullptr, false, optionalFlag(L, 4, false));
  return kNoValue;
}

// Nothing reports the end; a cut-scene skip ends it in its finishing loop, not at its start.
int detectMines(lua_State* L) {
  if (host()) host()->detectMines(argInt(L, 2), "", 0, L, true);
  return kNoValue;
}

int moveUnitEx(lua_State* L) {
  const bool blocking = argBool(L, 5);
  // The handle is drawn before the host is called because the task is started with it, and the
  // same number is later yielded or returned.
  const int handle = velmora::nextAsyncHandle();
  // A missing host counts as started, and the short circuit keeps the null pointer from being
  // used. A blocking call then yields all the same, and any other call returns its handle.
  const bool started = !host() || host()->moveUnit(argInt(L, 2), argInt(L, 3), argInt(L, 4), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int attackUnitEx(lua_State* L) {
  const bool blocking = argBool(L, 4);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->attackUnit(argInt(L, 2), argInt(L, 3), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int captureUnitEx(lua_State* L) {
  const bool blocking = argBool(L, 4);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->captureUnit(argInt(L, 2), argInt(L, 3), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int supplyUnitEx(lua_State* L) {
  const bool blocking = argBool(L, 4);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->supplyUnit(argInt(L, 2), argInt(L, 3), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int loadUnitIntoTransporterEx(lua_State* L) {
  const bool blocking = argBool(L, 4);
  const int handle = velmora::nextAsyncHandle();
  const bool started =
      !host() || host()->loadUnitIntoTransporter(argInt(L, 2), argInt(L, 3), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int unloadUnitFromTransporterEx(lua_State* L) {
  // The boolean follows four numbers, so it is at index 6 here and not at 4 or 5 as in the calls
  // with two or three.
  const bool blocking = argBool(L, 6);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->unloadUnitFromTransporter(argInt(L, 2), argInt(L, 3), argInt(L, 4),
                                                                    argInt(L, 5), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int removeUnitEx(lua_State* L) {
  const bool blocking = argBool(L, 3);
  const int handle = velmora::nextAsyncHandle();
  const bool started =
      !host() || host()->removeUnit(argInt(L, 2), "", handle, L, blocking, optionalFlag(L, 4, false));
  return answer(L, handle, started, blocking);
}

int fortifyUnit(lua_State* L) {
  const bool blocking = argBool(L, 3);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->fortifyUnit(argInt(L, 2), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int switchUnit(lua_State* L) {
  const bool blocking = argBool(L, 4);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->switchUnit(argInt(L, 2), argInt(L, 3), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

// Blocks unless a boolean false follows the tile.
int smokeTile(lua_State* L) {
  const bool blocking = optionalFlag(L, 5, true);
  const int handle = velmora::nextAsyncHandle();
  const bool started = !host() || host()->smokeTile(argInt(L, 2), argInt(L, 3), argInt(L, 4), "", handle, L, blocking);
  return answer(L, handle, started, blocking);
}

int camouflageUnit(lua_State* L) {
  // Takes neither a handle nor a function name, so a script gets nothing from this call that it
  // could wait on.
  if (host()) host()->camouflageUnit(argInt(L, 2));
  return kNoValue;
}

// The tile's y is checked as a string, which a number passes, and read as a number.
int attackUnitAOE(lua_State* L) {
  if (host()) host()->attackUnitAOE(argInt(L, 2), argInt(L, 3), argInt(L, 4));
  return kNoValue;
}

// Without a host the answer is false and the arguments are not read.
int hasSmoke(lua_State* L) { return pushBool(L, host() != nullptr && host()->hasSmoke(argInt(L, 2), argInt(L, 3))); }

int moveCamera(lua_State* L) {
  if (host())
    host()->moveCamera(argInt(L, 2), argInt(L, 3), argFloat(L, 4), argFloat(L, 5), argString(L, 6), 0, nullptr,
                       false);
  return kNoValue;
}

// A blocking glide always waits, also when it could not start or ended at once.
int moveCameraEx(lua_State* L) {
  const bool blocking = argBool(L, 6);
  const int handle = velmora::nextAsyncHandle();
  // The result of the start is dropped here, so this function decides about waiting itself instead
  // of going through answer.
  if (host())
    host()->moveCamera(argInt(L, 2), argInt(L, 3), argFloat(L, 4), argFloat(L, 5), "", handle, L, blocking);
  if (blocking) return waitOn(L, handle);
  return pushInt(L, handle);
}

int sleep(lua_State* L) {
  // Does not pause the caller, unlike ScriptManager.wait: the script runs on, and the function
  // name goes to the host with the seconds.
  if (host()) host()->sleep(argFloat(L, 2), argString(L, 3), 0);
  return kNoValue;
}

// Never waits; the answer is the storm's id.
int spawnSandstorm(lua_State* L) {
  SandstormHandler* storms = SandstormHandler::sharedInstance();
  // The id is fetched before the spawn because it is both passed to the host and returned. The
  // handle drawn next goes to the host alone.
  const int id = storms->getSandstormId(-1);
  const int handle = velmora::nextAsyncHandle();
  if (host())
    host()->spawnSandstorm(id, argInt(L, 2), argInt(L, 3), argInt(L, 4), "", handle, L, optionalFlag(L, 5, false),
                           optionalFlag(L, 6, false));
  return pushInt(L, id);
}

int moveSandstorm(lua_State* L) {
  // The storm calls that change an existing storm go straight to the handler, so they do not
  // depend on a ScriptManager being there.
  SandstormHandler::sharedInstance()->moveSandstorm(argInt(L, 2), argInt(L, 3), argInt(L, 4), true, false);
  return kNoValue;
}

int deleteSandstorm(lua_State* L) {
  SandstormHandler::sharedInstance()->deleteSandstorm(argInt(L, 2));
  return kNoValue;
}

int changeSandstormSize(lua_State* L) {
  SandstormHandler::sharedInstance()->changeSandstormSize(argInt(L, 2), argInt(L, 3));
  return kNoValue;
}

// a, b, c, ability id, x, y, d: b, the next unit id, a and d become the ability's parameters;
// c is not used. Always waits, and returns nothing.
int runAbility(lua_State* L) {
  const int handle = velmora::nextAsyncHandle();
  // The order changes on the way: runAbility(1, 2, 3, 4, 5, 6, 7) passes ability 4, x 5, y 6, then
  // 2, the next unit id, 1 and 7. The 3 at index 4 is never read.
  if (host())
    host()->runGlobalAbility(argInt(L, 5), argInt(L, 6), argInt(L, 7), argInt(L, 3), Unit::getNextUnitID(),
                             argInt(L, 2), argInt(L, 8), "", handle, L);
  return waitOn(L, handle);
}

constexpr BindingCall kClass = BindingCall::ClassFunction;
constexpr BindingExtras kIgnored = BindingExtras::Ignored;
constexpr BindingExtras kRefused = BindingExtras::Refused;

// One word serves as Lua name, label and C++ function, so renaming a function here also renames it
// for the mission scripts.
#define DF_TASK_ROW(name, args, extras, yields) \
  { "ScriptManager", #name, "ScriptManager." #name, kClass, args, extras, yields, name }

// The letters stand for the arguments from index 2 on: n a number, s a string, b a boolean. "nnnb"
// thus puts the boolean at index 5, where moveUnitEx reads it. The last column is true for exactly
// the functions that can reach waitOn.
const BindingRow kRows[] = {
    DF_TASK_ROW(moveUnit, "nnns", kRefused, false),
    DF_TASK_ROW(attackUnit, "nns", kRefused, false),
    DF_TASK_ROW(captureUnit, "nns", kRefused, false),
    DF_TASK_ROW(supplyUnit, "nns", kRefused, false),
    DF_TASK_ROW(loadUnitIntoTransporter, "nns", kRefused, false),
    DF_TASK_ROW(unloadUnitFromTransporter, "nnnns", kRefused, false),
    DF_TASK_ROW(removeUnit, "ns", kIgnored, false),
    DF_TASK_ROW(detectMines, "n", kRefused, false),
    DF_TASK_ROW(moveUnitEx, "nnnb", kRefused, true),
    DF_TASK_ROW(attackUnitEx, "nnb", kRefused, true),
    DF_TASK_ROW(captureUnitEx, "nnb", kRefused, true),
    DF_TASK_ROW(supplyUnitEx, "nnb", kRefused, true),
    DF_TASK_ROW(loadUnitIntoTransporterEx, "nnb", kRefused, true),
    DF_TASK_ROW(unloadUnitFromTransporterEx, "nnnnb", kRefused, true),
    DF_TASK_ROW(removeUnitEx, "nb", kIgnored, true),
    DF_TASK_ROW(fortifyUnit, "nb", kRefused, true),
    DF_TASK_ROW(switchUnit, "nnb", kRefused, true),
    DF_TASK_ROW(smokeTile, "nnn", kIgnored, true),
    DF_TASK_ROW(camouflageUnit, "n", kRefused, false),
    DF_TASK_ROW(attackUnitAOE, "nns", kRefused, false),
    DF_TASK_ROW(hasSmoke, "nn", kRefused, false),
    DF_TASK_ROW(moveCamera, "nnnns", kRefused, false),
    DF_TASK_ROW(moveCameraEx, "nnnnb", kRefused, true),
    DF_TASK_ROW(sleep, "ns", kRefused, false),
    DF_TASK_ROW(spawnSandstorm, "nnn", kIgnored, false),
    DF_TASK_ROW(moveSandstorm, "nnn", kIgnored, false),
    DF_TASK_ROW(deleteSandstorm, "n", kIgnored, false),
    DF_TASK_ROW(changeSandstormSize, "nn", kIgnored, false),
    DF_TASK_ROW(runAbility, "nnnnnnn", kIgnored, true),
};

#undef DF_TASK_ROW

}  // namespace

// The count comes from the array, so a new row needs no other change. The extern declaration in
// the header makes this const object visible to other files.
const BindingRows kTaskBindings = {kRows, sizeof kRows / sizeof kRows[0]};

}  // namespace dunefront
