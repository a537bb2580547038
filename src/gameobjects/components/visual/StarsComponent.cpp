/*
 * Looks up a unit's star ratings in its template data on demand, holding no copy: each getter
 * fetches the record again through one helper, which logs a missing one. Initialising binds the
 * component to its owner, which must be a unit, and then enables it; enabling and disabling add
 * and remove it as a handler for the new-turn task.
 */
#include "gameobjects/components/visual/StarsComponent.h"

#include "base/Log.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/units/Unit.h"

namespace {

const dunefront::StarsComponentData* starsOf(const Unit* unit, int index) {
  const auto* record = templateRecord(unit, &dunefront::UnitData::starsData, index);
  if (!record) cocos2d::log("StarsComponent: no stars record %d for the unit's template", index);
  return record;
}

}  // namespace

StarsComponent* StarsComponent::createStarsComponent(Unit* unit, int priority, const char* name, int unitDataIndex) {
  return createComponentForObject<StarsComponent>(unit, priority, name, unitDataIndex);
}

bool StarsComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_STARS);
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  // unit_ has to be set by now, since enableComponent returns at once without it.
  enableComponent();
  return true;
}

void StarsComponent::enableComponent() {
  // A second call changes nothing, so the task handler is added once per activation.
  if (IsActivated() || !unit_) return;
  ObjectComponent::enableComponent();
  unit_->addTaskHandler(TASK_NEW_TURN, this);
}

void StarsComponent::disableComponent() {
  if (!IsActivated() || !unit_) return;
  unit_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

int StarsComponent::getHpStars() const {
  const auto* record = starsOf(unit_, getUnitDataIndex());
  return record ? record->hpStars : 0;
}

int StarsComponent::getDamageStars() const {
  const auto* record = starsOf(unit_, getUnitDataIndex());
  return record ? record->damageStars : 0;
}

int StarsComponent::getMobilityStars() const {
  const auto* record = starsOf(unit_, getUnitDataIndex());
  return record ? record->mobilityStars : 0;
}
