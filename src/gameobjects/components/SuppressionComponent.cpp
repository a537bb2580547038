#include "gameobjects/components/SuppressionComponent.h"

#include "gameobjects/components/TemplateRecord.h"

namespace {

const dunefront::SuppressionUnitData* firstRecord(const GameObject* owner) {
  return templateRecord(owner, &dunefront::UnitData::suppressionData, 0);
}

}  // namespace

SuppressionComponent* SuppressionComponent::createSuppressionComponent(Unit* unit, int priority, const char* name) {
  auto* component = createComponentForObject<SuppressionComponent>(unit, priority, name, 0);
  if (component) {
    unit->setSuppressComp(component);
  }
  return component;
}

bool SuppressionComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  setType(COMPONENT_TYPE_SUPPRESSION);
  return true;
}

int SuppressionComponent::getReducedDmg() const {
  const auto* record = firstRecord(getOwner());
  return record ? record->reducedDmg : 0;
}

int SuppressionComponent::getMultipliedDmg() const {
  const auto* record = firstRecord(getOwner());
  return record ? record->multipliedDmg : 0;
}

int SuppressionComponent::getAmmoConsumption() const {
  const auto* record = firstRecord(getOwner());
  return record ? record->ammoConsumption : 0;
}
