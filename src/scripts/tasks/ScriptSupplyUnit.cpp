/*
 * Sends a supplier to supply another unit and waits for the event that closes this supply cycle.
 * Init finds both units, registers them, starts listening and schedules the interaction on the
 * supplier. It then searches the supplier's components for a cycle holding exactly this pair, to
 * learn whether the order was accepted. The same pair decides which finish event ends the task.
 */
#include "scripts/tasks/ScriptSupplyUnit.h"

#include <string>

#include "BackgroundMap/HexMap.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/UnitSupplier.h"
#include "scripts/ScriptManager.h"

ScriptSupplyUnit* ScriptSupplyUnit::createWithUnitIds(int supplierId, int suppliedId, ScriptManager* host,
                                                      Report report, const std::string& callbackName, int handle) {
  auto* task = new ScriptSupplyUnit(host, callbackName, handle);
  return keepIf(task, task->initWithUnitIds(supplierId, suppliedId, report));
}

bool ScriptSupplyUnit::initWithUnitIds(int supplierId, int suppliedId, Report report) {
  const std::string action = "supplyUnit " + std::to_string(supplierId) + " " + std::to_string(suppliedId);
  supplier_ = Unit::getUnitByID(supplierId);
  supplied_ = Unit::getUnitByID(suppliedId);
  // Both pointers are checked together because the supply check, the scheduling and the report use
  // them without testing again.
  if (supplier_ == nullptr || supplied_ == nullptr) return refuse(action, "a unit of these ids is missing");
  if (supplier_->getSupplyComp() == nullptr) return refuse(action, "the supplier has no supply store");
  report_ = report;
  addUnit(supplier_);
  addUnit(supplied_);
  // The listener must be in place before scheduleTask, or a cycle that finished inside that call
  // would go unnoticed.
  listen({EVENT_SUPPLY_FINISHED});
  supplier_->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, supplier_, supplied_));
  // A supplier that takes the run holds the pair until the cycle ends; a refusal holds none.
  bool running = false;
  for (ObjectComponent* component : supplier_->getObjectComponents()) {
    auto* cycle = dynamic_cast<UnitSupplier*>(component);
    // The cast skips components of other kinds. Both ends are compared, so a cycle in which this
    // supplier serves a different unit does not count as running.
    if (cycle != nullptr && cycle->getActiveUnit() == supplier_ && cycle->getPassiveUnit() == supplied_) running = true;
  }
  checkStarted(running, action);
  return true;
}

void ScriptSupplyUnit::handleEvent(const Message& message) {
  if (finished || message.getEventID() != EVENT_SUPPLY_FINISHED) return;
  const auto* supply = dynamic_cast<const UnitInteractionMessage*>(&message);
  // Roles matter here: a cycle with the two units swapped does not match.
  if (supply != nullptr && supply->getActiveUnit() == supplier_ && supply->getPassiveUnit() == supplied_) end();
}

void ScriptSupplyUnit::endSteps() {
  if (map_ != nullptr) map_->resetMarkers(true, true);
}

void ScriptSupplyUnit::report() { (host_->*report_)(supplier_->getID(), supplied_->getID()); }
