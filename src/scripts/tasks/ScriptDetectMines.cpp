/*
 * Starts mine detection on one unit and finishes on the next detection-finished event. The
 * initialiser registers for the event before it schedules the detection, then asks the unit's
 * detector whether it is running. The end resets the map markers before the host hears the unit
 * id.
 */
#include "scripts/tasks/ScriptDetectMines.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/DetectMineComponent.h"
#include "scripts/ScriptManager.h"

ScriptDetectMines* ScriptDetectMines::createWithUnitId(int unitId, ScriptManager* host, Report report,
                                                       const std::string& callbackName, int handle) {
  auto* task = new ScriptDetectMines(host, callbackName, handle);
  return keepIf(task, task->initWithUnitId(unitId, report));
}

bool ScriptDetectMines::initWithUnitId(int unitId, Report report) {
  const std::string action = "detectMines " + std::to_string(unitId);
  unit_ = Unit::getUnitByID(unitId);
  if (unit_ == nullptr) return refuse(action, "no unit of that id");
  if (unit_->getDisarmMineComp() == nullptr) return refuse(action, "the unit cannot deal with mines");
  report_ = report;
  addUnit(unit_);
  listen({EVENT_MINE_DETECTION_FINISHED});
  unit_->scheduleTask(TaskData(TASK_DETECT_MINES, 0, 0));
  DetectMineComponent* detector = unit_->getDetectMineComp();
  // A missing detector counts as not started, so the task ends at the next frame instead of
  // waiting for an event. If the task has already finished, this check does nothing.
  checkStarted(detector != nullptr && detector->isDetecting(), action);
  return true;
}

void ScriptDetectMines::handleEvent(const Message& message) {
  // Whichever unit's detection ended.
  if (!finished && message.getEventID() == EVENT_MINE_DETECTION_FINISHED) end();
}

void ScriptDetectMines::endSteps() {
  if (map_ != nullptr) map_->resetMarkers(true, false);
}

void ScriptDetectMines::report() { (host_->*report_)(unit_->getID()); }
