/*
 * Loads one unit into another when the script may name the pair in either order. Init accepts the
 * pair if at least one can carry the other, registers both, and schedules the load on the first
 * unit. No check of a running cycle follows the order, because the end event also arrives for a
 * load that was refused or cancelled. The event is matched in both directions.
 */
#include "scripts/tasks/ScriptTransportLoadUnit.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/TransportComponent.h"
#include "scripts/ScriptManager.h"

namespace {

// Tells whether the one unit can take the other, judged by the cargo's template id. A unit without
// a transport component counts as unable, which lets the caller try the pair both ways round.
bool carries(Unit* transporter, Unit* cargo) {
  TransportComponent* hold = transporter->getTransportComp();
  return hold != nullptr && hold->canTransportUnit(cargo->getTemplateID());
}

}  // namespace

ScriptTransportLoadUnit* ScriptTransportLoadUnit::createWithUnitIds(int firstId, int secondId, ScriptManager* host,
                                                                    Report report, const std::string& callbackName,
                                                                    int handle) {
  auto* task = new ScriptTransportLoadUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitIds(firstId, secondId, report));
}

bool ScriptTransportLoadUnit::initWithUnitIds(int firstId, int secondId, Report report) {
  const std::string action = "loadUnitIntoTransporter " + std::to_string(firstId) + " " + std::to_string(secondId);
  first_ = Unit::getUnitByID(firstId);
  second_ = Unit::getUnitByID(secondId);
  if (first_ == nullptr || second_ == nullptr) return refuse(action, "a unit of these ids is missing");
  if (!carries(first_, second_) && !carries(second_, first_)) return refuse(action, "neither unit can carry the other");
  report_ = report;
  addUnit(first_);
  addUnit(second_);
  // The transport ends a refused or cancelled load with its end event too.
  listen({EVENT_LOADING_FINISHED});
  // The order goes to the first unit named, with the second as its partner, even when the second
  // is the transporter.
  first_->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, first_, second_));
  return true;
}

void ScriptTransportLoadUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_LOADING_FINISHED) return;
  const auto* load = dynamic_cast<const UnitInteractionMessage*>(&message);
  if (load == nullptr) return;
  Unit* active = load->getActiveUnit();
  Unit* passive = load->getPassiveUnit();
  // If the script names cargo 5 and then transporter 9, an event with 9 active and 5 passive still
  // ends the task. An event in which only one of the two takes part does not.
  if ((active == first_ && passive == second_) || (active == second_ && passive == first_)) end();
}

void ScriptTransportLoadUnit::endSteps() {
  if (map_ != nullptr) map_->resetMarkers(true, false);
}

void ScriptTransportLoadUnit::report() { (host_->*report_)(first_->getID(), second_->getID()); }
