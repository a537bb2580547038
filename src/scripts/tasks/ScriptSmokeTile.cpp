/*
 * Orders a unit to fire its smoke mortar at a tile and waits until that shot is reported finished.
 * Init turns down a bad request before it registers anything, then adds the unit, listens and
 * schedules the order. The stored unit and tile identify the finishing event, and the ending also
 * resets the map's markers.
 */
#include "scripts/tasks/ScriptSmokeTile.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SmokeMortarComponent.h"
#include "scripts/ScriptManager.h"

ScriptSmokeTile* ScriptSmokeTile::createWithUnitId(int unitId, int x, int y, ScriptManager* host, Report report,
                                                   const std::string& callbackName, int handle) {
  auto* task = new ScriptSmokeTile(host, callbackName, handle);
  return keepIf(task, task->initWithUnitId(unitId, x, y, report));
}

bool ScriptSmokeTile::initWithUnitId(int unitId, int x, int y, Report report) {
  const std::string action =
      "smokeTile " + std::to_string(unitId) + " at " + std::to_string(x) + "," + std::to_string(y);
  unit_ = Unit::getUnitByID(unitId);
  if (unit_ == nullptr) return refuse(action, "no unit of that id");
  SmokeMortarComponent* mortar = unit_->getSmokeMortarComp();
  if (mortar == nullptr) return refuse(action, "the unit has no smoke mortar");
  HexTile* tile = map_ != nullptr ? map_->getTile(x, y) : nullptr;
  if (tile == nullptr) return refuse(action, "no tile there");
  // This is the last check that can refuse; everything after it changes the task or the unit.
  if (!mortar->canSmokeTile(tile)) return refuse(action, "the mortar cannot smoke that tile");
  report_ = report;
  x_ = x;
  y_ = y;
  addUnit(unit_);
  // Listening starts before the order is scheduled, so a finish event sent while scheduleTask is
  // still running can be seen.
  listen({EVENT_SMOKE_FINISHED});
  unit_->scheduleTask(TaskData(TASK_SMOKE_TILE, x, y));
  // The mortar's own state right after scheduling tells whether the order was taken up.
  checkStarted(mortar->isSmoking(), action);
  return true;
}

void ScriptSmokeTile::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_SMOKE_FINISHED) return;
  const auto* smoke = dynamic_cast<const UnitMessage*>(&message);
  // The event's two arguments are the tile, so a shot by the same unit at another tile does not
  // end the task.
  if (smoke != nullptr && smoke->getUnit() == unit_ && message.getArg1() == x_ && message.getArg2() == y_) end();
}

void ScriptSmokeTile::endSteps() {
  if (map_ != nullptr) map_->resetMarkers(true, false);
}

void ScriptSmokeTile::report() { (host_->*report_)(unit_->getID(), x_, y_); }
