/*
 * Small helpers for ability components: they filter a tap down to a unit, reset the interaction
 * mode, send unit events and manage the references to an active and passive unit.
 */
#include "gameobjects/components/UnitInteraction.h"

#include "core/Context.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/units/Unit.h"

const char* const kSelectionHandledKey = "selection.handled";
const char* const kInteractionModeKey = "unit.interactionmode";

Unit* unhandledSelectedUnit(const Unit* owner, const TaskData& task) {
  if (owner->getContext()->get(kSelectionHandledKey) != nullptr) return nullptr;
  const auto* selection = dynamic_cast<const ObjectTaskData*>(&task);
  return selection ? dynamic_cast<Unit*>(selection->getObject()) : nullptr;
}

void leaveInteractionMode(Unit* unit, int mode) {
  // -1 stands for no mode; with mode 16 ending while the context holds 18, nothing changes.
  if (unit->getContext()->getInt(kInteractionModeKey) == mode) {
    unit->getContext()->setInt(kInteractionModeKey, -1);
  }
}

void sendUnitMessage(int event, Unit* unit) {
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(static_cast<GameEvent>(event), 0, 0, unit));
}

void holdUnitPair(Unit*& active, Unit*& passive, Unit* newActive, Unit* newPassive) {
  newActive->retain();
  newPassive->retain();
  releaseUnitPair(active, passive);
  active = newActive;
  passive = newPassive;
}

// Takes the pointers by reference and nulls them, so a second call does nothing and either one may
// be null beforehand.
void releaseUnitPair(Unit*& active, Unit*& passive) {
  if (active) active->release();
  if (passive) passive->release();
  active = nullptr;
  passive = nullptr;
}
