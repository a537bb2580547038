/*
 * Starts the actions of a script that take time and tells the script when they end. A start forms
 * an id from the kind of action and its numbers, creates the task and stores it under that id with
 * a reference. At its end the task calls the matching finish method, which forms the id again;
 * finishAndRemoveTask then drops the entry and runs the Lua callback or, without one, reports the
 * handle. During the computer's turn a task is finished as soon as it has started. A start returns
 * false once it has finished its task in this way.
 */
#include <initializer_list>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "lua/LuaEngine.h"
#include "scripts/AsyncHandle.h"
#include "scripts/ScriptManager.h"
#include "scripts/tasks/ScriptAttackUnit.h"
#include "scripts/tasks/ScriptCaptureUnit.h"
#include "scripts/tasks/ScriptDetectMines.h"
#include "scripts/tasks/ScriptFortifyUnit.h"
#include "scripts/tasks/ScriptGlobalAbility.h"
#include "scripts/tasks/ScriptMoveCamera.h"
#include "scripts/tasks/ScriptMoveUnit.h"
#include "scripts/tasks/ScriptRemoveUnit.h"
#include "scripts/tasks/ScriptSkipSandstorm.h"
#include "scripts/tasks/ScriptSleep.h"
#include "scripts/tasks/ScriptSmokeTile.h"
#include "scripts/tasks/ScriptSupplyUnit.h"
#include "scripts/tasks/ScriptSwitchUnit.h"
#include "scripts/tasks/ScriptTransportLoadUnit.h"
#include "scripts/tasks/ScriptTransportUnloadUnit.h"

namespace velmora {
// Begins at 1 because a handle of 0 means "no handle" in the checks below.
int asyncHandle = 1;
}

namespace {

// The kind's prefix and the numbers in decimal with "_" between them; negatives keep their sign.
std::string taskId(const char* prefix, std::initializer_list<int> numbers) {
  // For "smokeTile_" with 7, 3 and 12 this gives smokeTile_7_3_12. The separator keeps pairs apart
  // that would otherwise run together: 1 and 23 become 1_23, 12 and 3 become 12_3.
  std::string id = prefix;
  bool first = true;
  for (int number : numbers) {
    if (!first) id += '_';
    id += std::to_string(number);
    first = false;
  }
  return id;
}

void logDuplicate(const std::string& id) {
  cocos2d::log("Warning: script task %s is already running; the second start is dropped", id.c_str());
}

}  // namespace

// Stores the task with a reference of its own. A taken id keeps its first task and still gives
// true, so true means that the id is in the table and not that this task was stored.
bool ScriptManager::addTask(const std::string& taskId, AbstractScriptTask* task) {
  if (task == nullptr) return false;
  if (tasks.count(taskId) != 0) return true;
  task->retain();
  tasks.emplace(taskId, task);
  return true;
}

// The starts ask this before they create anything, so a duplicate does not begin a second action.
bool ScriptManager::isTaskIdAvailable(const std::string& taskId) const { return tasks.count(taskId) == 0; }

void ScriptManager::finishAndRemoveTask(const std::string& taskId) {
  const auto entry = tasks.find(taskId);
  // A report for an id that is not in the table, such as a second one for the same task, has no
  // effect.
  if (entry == tasks.end()) return;
  AbstractScriptTask* task = entry->second;
  // Name and handle are read now because the release below may destroy the task.
  const std::string callback = task->getScriptCallbackName();
  const int handle = task->getTaskHandle();
  // The entry is gone before Lua runs, so the callback can start the same action again: one that
  // follows moveUnit_5 may move unit 5 once more without being taken for a duplicate.
  tasks.erase(entry);
  task->release();
  if (luaEngine == nullptr) return;
  // A callback takes precedence: the handle is reported only when no function was named.
  if (!callback.empty()) {
    luaEngine->executeFunction(callback);
  } else if (handle != 0) {
    luaEngine->fireHandleFinished(handle);
  }
}

// Asks the application context for the active player. Without a context, or with an entry that is
// no Player, the answer is false.
bool ScriptManager::isAIsTurn() const {
  Context* root = dunefront::Utility::getApplicationContext();
  auto* player = root != nullptr ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) : nullptr;
  return player != nullptr && player->getIsAI();
}

// Enters a task in the table and, if a Lua state waits for it, its handle with the engine. False
// means that the task had already ended and was not stored, so the caller must not finish it
// again.
bool ScriptManager::registerStarted(const std::string& taskId, AbstractScriptTask* task, int handle,
                                    lua_State* state) {
  if (task->isFinished()) {
    // Its report found no entry yet. The handle was never registered, so a coroutine waiting on
    // it goes on at the next pass; a callback runs from here.
    const std::string callback = task->getScriptCallbackName();
    if (!callback.empty() && luaEngine != nullptr) luaEngine->executeFunction(callback);
    return false;
  }
  addTask(taskId, task);
  // Only a handle that comes with a Lua state is watched; a start that names just a callback needs
  // no entry there.
  if (handle != 0 && state != nullptr && luaEngine != nullptr) luaEngine->addHandle(handle, state);
  return true;
}

// The common path of most starts. Nothing after make() sets the task going, so creating it has to
// start the action as well, and for that reason make runs only once the id is known to be free.
template <class Make>
bool ScriptManager::startTask(const std::string& taskId, Make make, int handle, lua_State* state, bool blocking) {
  if (!isTaskIdAvailable(taskId)) {
    logDuplicate(taskId);
    // The second start is dropped together with its callback, which will not run.
    return true;
  }
  AbstractScriptTask* task = make();
  // True is also the answer when no task could be made or when it ended during its creation; there
  // is nothing left to finish then.
  if (task == nullptr || !registerStarted(taskId, task, handle, state)) return true;
  // During a skip a blocking call is left to the skip's own loop, so it returns true with its task
  // still in the table. On the computer's turn that exception does not hold, and a blocking call
  // is finished here as well.
  if ((skippingCutscene && !blocking) || isAIsTurn()) {
    // Comes after registerStarted, because the report of the end looks for the entry. The task may
    // be released by that report, so it is not used afterwards.
    task->instantFinish();
    return false;
  }
  return true;
}

// Does not use startTask, because the movement is set going by a separate call that must come
// after the registration. The id holds a running number and no unit, so several camera moves can
// be under way side by side.
bool ScriptManager::moveCamera(int x, int y, float zoom, float duration, const std::string& callback, int handle,
                               lua_State* state, bool blocking) {
  const std::string id = taskId("moveCamera_", {cameraCounter});
  if (!isTaskIdAvailable(id)) {
    logDuplicate(id);
    return true;
  }
  ScriptMoveCamera* task = ScriptMoveCamera::createWithCoords(x, y, zoom, duration, this,
                                                              &ScriptManager::onMoveCameraFinished, callback,
                                                              cameraCounter, handle);
  // The counter is left as it was, so the next move takes the number this one did not use.
  if (task == nullptr) return false;
  // Raised only after the id and the task have both taken the number: with the counter at 4 the
  // entry is moveCamera_4, the task reports 4, and the next move gets 5.
  ++cameraCounter;
  registerStarted(id, task, handle, state);
  // A move that ends at once must already find its entry in the table.
  task->runCameraAction();
  if ((skippingCutscene && !blocking) || isAIsTurn()) {
    task->instantFinish();
    return false;
  }
  return true;
}

bool ScriptManager::removeUnit(int unitId, const std::string& callback, int handle, lua_State* state, bool blocking,
                               bool leaveDecoy) {
  return startTask(
      taskId("removeUnit_", {unitId}),
      [&] {
        // The lambda captures the arguments by reference, which holds because startTask calls it
        // before returning.
        return ScriptRemoveUnit::createWithUnitTarget(unitId, leaveDecoy, this, &ScriptManager::onRemoveUnitFinished,
                                                      callback, handle);
      },
      handle, state, blocking);
}

// The id contains the unit but not the tile: while unit 5 is moving, a second order to another
// tile is a duplicate and is dropped.
bool ScriptManager::moveUnit(int unitId, int x, int y, const std::string& callback, int handle, lua_State* state,
                             bool blocking) {
  return startTask(
      taskId("moveUnit_", {unitId}),
      [&] {
        return ScriptMoveUnit::createWithUnitTarget(unitId, x, y, this, &ScriptManager::onMoveUnitFinished, callback,
                                                    handle);
      },
      handle, state, blocking);
}

// The id contains both units in order, so attacker 3 on target 8 and attacker 8 on target 3 can be
// in progress at the same time, and one attacker may have a task for each of two targets.
bool ScriptManager::attackUnit(int attackerId, int targetId, const std::string& callback, int handle,
                               lua_State* state, bool blocking) {
  return startTask(
      taskId("attackUnit_", {attackerId, targetId}),
      [&] {
        return ScriptAttackUnit::createWithUnitIds(attackerId, targetId, this, &ScriptManager::onAttackUnitFinished,
                                                   callback, handle);
      },
      handle, state, blocking);
}

bool ScriptManager::captureUnit(int captorId, int targetId, const std::string& callback, int handle,
                                lua_State* state, bool blocking) {
  return startTask(
      taskId("captureUnit_", {captorId, targetId}),
      [&] {
        return ScriptCaptureUnit::createWithUnitIds(captorId, targetId, this, &ScriptManager::onCaptureUnitFinished,
                                                    callback, handle);
      },
      handle, state, blocking);
}

bool ScriptManager::detectMines(int unitId, const std::string& callback, int handle, lua_State* state,
                                bool blocking) {
  return startTask(
      taskId("detectMines_", {unitId}),
      [&] {
        return ScriptDetectMines::createWithUnitId(unitId, this, &ScriptManager::onDetectMinesFinished, callback,
                                                   handle);
      },
      handle, state, blocking);
}

// Supplier first, then the supplied unit; the same two units with their roles exchanged make a
// different task.
bool ScriptManager::supplyUnit(int supplierId, int suppliedId, const std::string& callback, int handle,
                               lua_State* state, bool blocking) {
  return startTask(
      taskId("supplyUnit_", {supplierId, suppliedId}),
      [&] {
        return ScriptSupplyUnit::createWithUnitIds(supplierId, suppliedId, this, &ScriptManager::onSupplyUnitFinished,
                                                   callback, handle);
      },
      handle, state, blocking);
}

// The ids enter the task id in the order given, and the finish method must receive them in that
// order or it looks for an entry that is not there.
bool ScriptManager::loadUnitIntoTransporter(int firstId, int secondId, const std::string& callback, int handle,
                                            lua_State* state, bool blocking) {
  return startTask(
      taskId("transportLoadUnit_", {firstId, secondId}),
      [&] {
        return ScriptTransportLoadUnit::createWithUnitIds(
            firstId, secondId, this, &ScriptManager::onLoadUnitIntoTransporterFinished, callback, handle);
      },
      handle, state, blocking);
}

// The tile is handed to the task but left out of the id, so unloading the same cargo from the same
// transporter to another tile is a duplicate until the first has ended.
bool ScriptManager::unloadUnitFromTransporter(int transporterId, int cargoId, int x, int y,
                                              const std::string& callback, int handle, lua_State* state,
                                              bool blocking) {
  return startTask(
      taskId("transportUnloadUnit_", {transporterId, cargoId}),
      [&] {
        return ScriptTransportUnloadUnit::createWithUnitIds(
            transporterId, cargoId, x, y, this, &ScriptManager::onUnloadUnitFromTransporterFinished, callback, handle);
      },
      handle, state, blocking);
}

bool ScriptManager::fortifyUnit(int unitId, const std::string& callback, int handle, lua_State* state,
                                bool blocking) {
  return startTask(
      taskId("fortifyUnit_", {unitId}),
      [&] {
        return ScriptFortifyUnit::createWithUnitTarget(unitId, this, &ScriptManager::onFortifyUnitFinished, callback,
                                                       handle);
      },
      handle, state, blocking);
}

// The index is part of the id, so two different switches of one unit count as two tasks.
bool ScriptManager::switchUnit(int unitId, int switchIndex, const std::string& callback, int handle,
                               lua_State* state, bool blocking) {
  return startTask(
      taskId("switchUnit_", {unitId, switchIndex}),
      [&] {
        return ScriptSwitchUnit::createWithUnitTarget(unitId, switchIndex, this, &ScriptManager::onSwitchUnitFinished,
                                                      callback, handle);
      },
      handle, state, blocking);
}

// The tile is part of the id here, so one unit may have tasks for two tiles, but not two for the
// same tile.
bool ScriptManager::smokeTile(int unitId, int x, int y, const std::string& callback, int handle, lua_State* state,
                              bool blocking) {
  return startTask(
      taskId("smokeTile_", {unitId, x, y}),
      [&] {
        return ScriptSmokeTile::createWithUnitId(unitId, x, y, this, &ScriptManager::onSmokeTileFinished, callback,
                                                 handle);
      },
      handle, state, blocking);
}

bool ScriptManager::spawnSandstorm(int sandstormId, int x, int y, int size, const std::string& callback, int handle,
                                   lua_State* state, bool blocking, bool instant) {
  // This prefix has no "_" at its end, so storm 2 at 5, 6 becomes spawnSandstorm2_5_6;
  // onSpawnSandstormFinished uses the same form. The size is not part of the id.
  const std::string id = taskId("spawnSandstorm", {sandstormId, x, y});
  if (!isTaskIdAvailable(id)) {
    logDuplicate(id);
    return true;
  }
  ScriptSkipSandstorm* task = ScriptSkipSandstorm::createWithUnitId(
      sandstormId, x, y, size, this, &ScriptManager::onSpawnSandstormFinished, callback, handle);
  if (task == nullptr || !registerStarted(id, task, handle, state)) return true;
  // Written out instead of using startTask for the sake of instant, which finishes the task at
  // once even for a blocking call.
  if ((skippingCutscene && !blocking) || instant || isAIsTurn()) {
    task->instantFinish();
    return false;
  }
  return true;
}

bool ScriptManager::sleep(float seconds, const std::string& callback, int handle) {
  const std::string id = taskId("sleep_", {sleepCounter});
  if (!isTaskIdAvailable(id)) {
    logDuplicate(id);
    return true;
  }
  // The task receives the counter value that is already in its id, and the counter moves on only
  // afterwards, so the number it reports leads back to its entry.
  ScriptSleep* task =
      ScriptSleep::createWithDuration(seconds, this, &ScriptManager::onSleepFinished, callback, sleepCounter, handle);
  ++sleepCounter;
  // The handle is not the engine's to watch: a delay reports by its callback only.
  addTask(id, task);
  // Runs only once the task is in the table, for even a delay of no length has to find its entry
  // when it reports.
  task->runSleepAction(this);
  // There is no blocking exception as in the other starts: a skip ends this delay at once.
  if (skippingCutscene || isAIsTurn()) {
    task->instantFinish();
    return false;
  }
  return true;
}

bool ScriptManager::runGlobalAbility(int abilityId, int x, int y, int param1, int param2, int param3, int param4,
                                     const std::string& callback, int handle, lua_State* state) {
  // Only the ability is part of the id. Until it has ended, a second run of the same ability is
  // dropped even with another tile or other parameters.
  const std::string id = taskId("runGlobalAbility", {abilityId});
  if (!isTaskIdAvailable(id)) {
    logDuplicate(id);
    return true;
  }
  ScriptGlobalAbility* task = ScriptGlobalAbility::create(abilityId, x, y, param1, param2, param3, param4, this,
                                                          &ScriptManager::onRunGlobalAbilityFinished, callback, handle);
  if (task == nullptr || !registerStarted(id, task, handle, state)) return true;
  // No cut-scene test: during a skip the ability runs until the skip's loop ends the task.
  if (isAIsTurn()) {
    task->instantFinish();
    return false;
  }
  return true;
}

// This and the finish methods below must use the prefix and the order of numbers of their start.
// If the two differ, the entry is not found: the task stays in the table, its callback does not
// run, and later starts with that id are dropped as duplicates.
void ScriptManager::onMoveCameraFinished(int cameraNumber) { finishAndRemoveTask(taskId("moveCamera_", {cameraNumber})); }
void ScriptManager::onRemoveUnitFinished(int unitId) { finishAndRemoveTask(taskId("removeUnit_", {unitId})); }
void ScriptManager::onMoveUnitFinished(int unitId) { finishAndRemoveTask(taskId("moveUnit_", {unitId})); }
void ScriptManager::onDetectMinesFinished(int unitId) { finishAndRemoveTask(taskId("detectMines_", {unitId})); }
void ScriptManager::onFortifyUnitFinished(int unitId) { finishAndRemoveTask(taskId("fortifyUnit_", {unitId})); }

void ScriptManager::onAttackUnitFinished(int attackerId, int targetId) {
  finishAndRemoveTask(taskId("attackUnit_", {attackerId, targetId}));
}

void ScriptManager::onCaptureUnitFinished(int captorId, int targetId) {
  finishAndRemoveTask(taskId("captureUnit_", {captorId, targetId}));
}

void ScriptManager::onSupplyUnitFinished(int supplierId, int suppliedId) {
  finishAndRemoveTask(taskId("supplyUnit_", {supplierId, suppliedId}));
}

void ScriptManager::onLoadUnitIntoTransporterFinished(int firstId, int secondId) {
  finishAndRemoveTask(taskId("transportLoadUnit_", {firstId, secondId}));
}

// Takes the two units and no tile, just as the id was formed at the start.
void ScriptManager::onUnloadUnitFromTransporterFinished(int transporterId, int cargoId) {
  finishAndRemoveTask(taskId("transportUnloadUnit_", {transporterId, cargoId}));
}

void ScriptManager::onSwitchUnitFinished(int unitId, int switchIndex) {
  finishAndRemoveTask(taskId("switchUnit_", {unitId, switchIndex}));
}

void ScriptManager::onSmokeTileFinished(int unitId, int x, int y) {
  finishAndRemoveTask(taskId("smokeTile_", {unitId, x, y}));
}

void ScriptManager::onSpawnSandstormFinished(int sandstormId, int x, int y) {
  finishAndRemoveTask(taskId("spawnSandstorm", {sandstormId, x, y}));
}

// Forms the same key as onDisplaySubtitleWithCallbackFinished, which fits because both kinds of
// delay draw on one counter.
void ScriptManager::onSleepFinished(int delayNumber) { finishAndRemoveTask(taskId("sleep_", {delayNumber})); }

void ScriptManager::onRunGlobalAbilityFinished(int abilityId) {
  finishAndRemoveTask(taskId("runGlobalAbility", {abilityId}));
}

// Hands the work to the unit's own schedule. It makes no entry in the task table, so the script
// has no callback or handle to learn of its end; attackUnitAOE works the same way.
void ScriptManager::camouflageUnit(int unitId) {
  if (Unit* unit = Unit::getUnitByID(unitId)) unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, 1, 0));
}

void ScriptManager::attackUnitAOE(int unitId, int x, int y) {
  // The target unit is null and the tile is given in its place, so the attack is aimed at a
  // position and needs nobody standing there.
  if (Unit* unit = Unit::getUnitByID(unitId)) unit->scheduleTask(CombatTaskData(TASK_ATTACK, unit, nullptr, false, x, y));
}

// Reads HexMap::currentMap directly and not the map the host holds. Without a map or a tile at
// that place the answer is false.
bool ScriptManager::hasSmoke(int x, int y) const {
  HexMap* map = HexMap::currentMap;
  HexTile* tile = map != nullptr ? map->getTile(x, y) : nullptr;
  return tile != nullptr && tile->hasSmoke();
}
