/*
 * Has a transporter set down a carried unit on a tile and waits for the matching end event. Init
 * checks both units, listens, schedules the unload and then looks through the transporter's
 * components to see whether a cycle began. The tile is passed on with the order and not kept, so
 * the event is matched by the two units alone. When the task ends, the cargo is refilled and the
 * refill is recorded.
 */
#include "scripts/tasks/ScriptTransportUnloadUnit.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/UnitTransport.h"
#include "record/ActionRecorder.h"
#include "scripts/ScriptManager.h"

ScriptTransportUnloadUnit* ScriptTransportUnloadUnit::createWithUnitIds(int transporterId, int cargoId, int x, int y,
                                                                        ScriptManager* host, Report report,
                                                                        const std::string& callbackName, int handle) {
  auto* task = new ScriptTransportUnloadUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitIds(transporterId, cargoId, x, y, report));
}

bool ScriptTransportUnloadUnit::initWithUnitIds(int transporterId, int cargoId, int x, int y, Report report) {
  const std::string action = "unloadUnitFromTransporter " + std::to_string(transporterId) + " " +
                             std::to_string(cargoId) + " to " + std::to_string(x) + "," + std::to_string(y);
  transporter_ = Unit::getUnitByID(transporterId);
  cargo_ = Unit::getUnitByID(cargoId);
  // A missing unit and a unit without a transport component are refused with the same message. The
  // null test has to come first.
  if (transporter_ == nullptr || transporter_->getTransportComp() == nullptr)
    return refuse(action, "no transporter of that id");
  if (cargo_ == nullptr || cargo_->getTransportingUnit() == nullptr) return refuse(action, "no carried unit of that id");
  report_ = report;
  addUnit(transporter_);
  addUnit(cargo_);
  // Listening before scheduling catches an end event sent during the scheduleTask call itself.
  listen({EVENT_UNLOADING_FINISHED});
  transporter_->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, transporter_, cargo_, x, y));
  // A refused unload (another cycle running, a tile off the map) sends nothing.
  bool running = false;
  for (ObjectComponent* component : transporter_->getObjectComponents()) {
    auto* cycle = dynamic_cast<UnitTransport*>(component);
    // Any component of this kind that is unloading sets the flag; unlike the event check below,
    // the cargo is not compared.
    if (cycle != nullptr && cycle->isUnloading()) running = true;
  }
  checkStarted(running, action);
  return true;
}

void ScriptTransportUnloadUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_UNLOADING_FINISHED) return;
  const auto* unload = dynamic_cast<const UnitInteractionMessage*>(&message);
  // The transporter must be the active side and the cargo the passive one, so another unit leaving
  // the same transporter does not end this task.
  if (unload != nullptr && unload->getActiveUnit() == transporter_ && unload->getPassiveUnit() == cargo_) end();
}

// The marker reset depends on a map being present, but the refill and its record do not. The
// refill is a direct call on the cargo and not a scheduled task, so it is passed to the recorder
// as an entry of its own, after it has been applied.
void ScriptTransportUnloadUnit::endSteps() {
  if (map_ != nullptr) map_->resetMarkers(true, false);
  cargo_->refillAsUnloadedCargo();
  ActionRecorder::sharedInstance()->recordScriptRefill(cargo_, RECORDED_SCRIPT_CARGO_REFILL);
}

void ScriptTransportUnloadUnit::report() { (host_->*report_)(transporter_->getID(), cargo_->getID()); }
