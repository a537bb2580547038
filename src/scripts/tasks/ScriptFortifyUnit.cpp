/*
 * Orders a unit to fortify and waits for the fortify-finished event that names this unit. After
 * scheduling the order, the initialiser checks that the fortify cycle is running, so a refused
 * start still leads to an end and a report.
 */
#include "scripts/tasks/ScriptFortifyUnit.h"

#include <string>

#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/UnitFortify.h"
#include "scripts/ScriptManager.h"

ScriptFortifyUnit* ScriptFortifyUnit::createWithUnitTarget(int unitId, ScriptManager* host, Report report,
                                                           const std::string& callbackName, int handle) {
  auto* task = new ScriptFortifyUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitTarget(unitId, report));
}

bool ScriptFortifyUnit::initWithUnitTarget(int unitId, Report report) {
  const std::string action = "fortifyUnit " + std::to_string(unitId);
  unit_ = Unit::getUnitByID(unitId);
  if (unit_ == nullptr) return refuse(action, "no unit of that id");
  if (!unit_->getCanFortify()) return refuse(action, "the unit cannot fortify");
  report_ = report;
  addUnit(unit_);
  // Registered before the order goes out, so an end event sent while scheduleTask runs is not
  // missed.
  listen({EVENT_FORTIFY_FINISHED});
  unit_->scheduleTask(TaskData(TASK_FORTIFY, 0, 0));
  UnitFortify* fortify = componentOf<UnitFortify>(unit_);
  checkStarted(fortify != nullptr && fortify->getFortifyCycleRunning(), action);
  return true;
}

void ScriptFortifyUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_FORTIFY_FINISHED) return;
  const auto* fortified = dynamic_cast<const UnitMessage*>(&message);
  // Another unit's fortification sends the same event, so the unit is compared by pointer; unit_
  // stays valid because addUnit holds it.
  if (fortified != nullptr && fortified->getUnit() == unit_) end();
}

void ScriptFortifyUnit::report() { (host_->*report_)(unit_->getID()); }
