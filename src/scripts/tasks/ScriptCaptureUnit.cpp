/*
 * Orders one unit to capture another and waits for that capture's end event. The factory builds
 * the task, and the initialiser checks both units, holds them, registers for the event and only
 * then schedules the capture on the captor. The event handler or a skip leads to the base class's
 * finish, which resets the map markers and then reports both ids to the host.
 */
#include "scripts/tasks/ScriptCaptureUnit.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/UnitInteractionMessage.h"
#include "scripts/ScriptManager.h"

ScriptCaptureUnit* ScriptCaptureUnit::createWithUnitIds(int captorId, int targetId, ScriptManager* host,
                                                        Report report, const std::string& callbackName, int handle) {
  auto* task = new ScriptCaptureUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitIds(captorId, targetId, report));
}

bool ScriptCaptureUnit::initWithUnitIds(int captorId, int targetId, Report report) {
  const std::string action = "captureUnit " + std::to_string(captorId) + " " + std::to_string(targetId);
  captor_ = Unit::getUnitByID(captorId);
  target_ = Unit::getUnitByID(targetId);
  // These refusals come before addUnit and listen, so a refused task is deleted without holding a
  // unit.
  if (captor_ == nullptr || target_ == nullptr) return refuse(action, "a unit of these ids is missing");
  if (!captor_->getCanCapture()) return refuse(action, "the captor cannot capture");
  if (!target_->getCanBeCaptured()) return refuse(action, "the target cannot be captured");
  report_ = report;
  addUnit(captor_);
  addUnit(target_);
  // The capture ends a refused or cancelled start with its end event too.
  listen({EVENT_CAPTURE_FINISHED});
  captor_->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_START, captor_, target_));
  return true;
}

void ScriptCaptureUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_CAPTURE_FINISHED) return;
  const auto* capture = dynamic_cast<const UnitInteractionMessage*>(&message);
  // Other captures send the same event, so both units must match. A message of another class casts
  // to null and is ignored.
  if (capture != nullptr && capture->getActiveUnit() == captor_ && capture->getPassiveUnit() == target_) end();
}

void ScriptCaptureUnit::endSteps() {
  if (map_ != nullptr) map_->resetMarkers(true, false);
}

void ScriptCaptureUnit::report() { (host_->*report_)(captor_->getID(), target_->getID()); }
