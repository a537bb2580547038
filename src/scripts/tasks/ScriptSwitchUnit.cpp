/*
 * Orders a unit to change form through one of its switch components and waits for the transformed
 * event. The switch may put a new unit in place of the old one, so the event match and the report
 * work from the stored id and index and not from the unit pointer.
 */
#include "scripts/tasks/ScriptSwitchUnit.h"

#include <string>

#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SwitchComponent.h"
#include "scripts/ScriptManager.h"

ScriptSwitchUnit* ScriptSwitchUnit::createWithUnitTarget(int unitId, int switchIndex, ScriptManager* host,
                                                         Report report, const std::string& callbackName, int handle) {
  auto* task = new ScriptSwitchUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitTarget(unitId, switchIndex, report));
}

bool ScriptSwitchUnit::initWithUnitTarget(int unitId, int switchIndex, Report report) {
  const std::string action = "switchUnit " + std::to_string(unitId) + " " + std::to_string(switchIndex);
  unit_ = Unit::getUnitByID(unitId);
  if (unit_ == nullptr) return refuse(action, "no unit of that id");
  // With two switch components, indexes 0 and 1 pass while -1 and 2 are refused. The range is
  // tested first so that getSwitchComp is not asked for an index outside it.
  if (switchIndex < 0 || switchIndex >= unit_->getSwitchCompCount() || unit_->getSwitchComp(switchIndex) == nullptr)
    return refuse(action, "the unit has no switch of that index");
  report_ = report;
  unitId_ = unitId;
  switchIndex_ = switchIndex;
  addUnit(unit_);
  listen({EVENT_UNIT_TRANSFORMED});
  // The switch may replace the unit: the component goes with the old one.
  SwitchComponent* component = unit_->getSwitchComp(switchIndex);
  // This extra reference keeps the component alive through scheduleTask, so its state can still be
  // read on the next step. It must be paired with the release below.
  component->retain();
  unit_->scheduleTask(TaskData(TASK_SWITCH_UNIT, switchIndex, 0));
  checkStarted(component->isSwitchScheduled(), action);
  component->release();
  return true;
}

void ScriptSwitchUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_UNIT_TRANSFORMED) return;
  if (message.getArg1() == switchIndex_ && message.getArg2() == unitId_) end();
}

void ScriptSwitchUnit::report() { (host_->*report_)(unitId_, switchIndex_); }
