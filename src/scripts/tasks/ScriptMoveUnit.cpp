/*
 * Moves a unit to a tile or near it, then refills it as for a new turn. The initialiser finds a
 * path, stores it in the unit's context and schedules the movement. The unit's movement-finished
 * event ends the task, and the end steps refill the unit and record that refill before the host is
 * told.
 */
#include "scripts/tasks/ScriptMoveUnit.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/UnitMovement.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "scripts/ScriptManager.h"

ScriptMoveUnit* ScriptMoveUnit::createWithUnitTarget(int unitId, int x, int y, ScriptManager* host, Report report,
                                                     const std::string& callbackName, int handle) {
  auto* task = new ScriptMoveUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitTarget(unitId, x, y, report));
}

bool ScriptMoveUnit::initWithUnitTarget(int unitId, int x, int y, Report report) {
  const std::string action =
      "moveUnit " + std::to_string(unitId) + " to " + std::to_string(x) + "," + std::to_string(y);
  unit_ = Unit::getUnitByID(unitId);
  if (unit_ == nullptr) return refuse(action, "no unit of that id");
  Path* path = Path::createPathToTargetTile(unit_, x, y, true, true, false, 1, true);
  // Widens the search one ring at a time and stops at the first path found: if radius 1 and 2 give
  // none and 3 does, the path for 3 is used. A null path stops the loop at once.
  for (int radius = 1; path != nullptr && !path->getHasPath() && radius <= kLargestRadius; ++radius)
    path = Path::createPathToTargetTile(unit_, x, y, false, true, false, radius, true);
  if (path == nullptr || !path->getHasPath()) return refuse(action, "no reachable tile within 5 rings");
  report_ = report;
  addUnit(unit_);
  listen({EVENT_MOVEMENT_FINISHED});
  // Must precede the start task, whose own data carries no path.
  unit_->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  unit_->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 1));
  auto* movement = dynamic_cast<UnitMovement*>(unit_->getObjectComponent("move"));
  checkStarted(movement != nullptr && movement->isMoving(), action);
  return true;
}

void ScriptMoveUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_MOVEMENT_FINISHED) return;
  const auto* moved = dynamic_cast<const UnitMessage*>(&message);
  if (moved != nullptr && moved->getUnit() == unit_) end();
}

void ScriptMoveUnit::endSteps() {
  // Also runs after a skip or a start the unit refused, since finishWith calls these steps on both
  // ways out.
  unit_->refillForNewTurn();
  ActionRecorder::sharedInstance()->recordScriptRefill(unit_, RECORDED_SCRIPT_REFILL);
  if (map_ != nullptr) map_->resetMarkers(true, false);
}

void ScriptMoveUnit::report() { (host_->*report_)(unit_->getID()); }
