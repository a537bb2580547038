#include "gameobjects/components/LeaderUnitComponent.h"

#include "gameobjects/components/TemplateRecord.h"

bool LeaderUnitComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  setType(COMPONENT_TYPE_LEADER);
  return true;
}

int LeaderUnitComponent::getRadius() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::leaderData, getUnitDataIndex());
  return record ? record->radius : 0;
}

float LeaderUnitComponent::getDmgMultiplier() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::leaderData, getUnitDataIndex());
  return record && IsActivated() ? record->dmgMultiplier : 1.0f;
}
