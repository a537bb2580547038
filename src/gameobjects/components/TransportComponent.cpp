#include "gameobjects/components/TransportComponent.h"

#include <algorithm>

#include "gameobjects/components/TemplateRecord.h"

TransportComponent* TransportComponent::createTransportComponentForUnit(Unit* unit, int priority, const char* name) {
  return createComponentForObject<TransportComponent>(unit, priority, name, 0);
}

bool TransportComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  return ObjectComponent::initForObject(owner, priority, name, unitDataIndex);
}

int TransportComponent::getMaxLoad() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::transportData, getUnitDataIndex());
  return record ? record->maxLoad : 0;
}

bool TransportComponent::canTransportUnit(int templateId) const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::transportData, getUnitDataIndex());
  return record && std::find(record->transportableUnits.begin(), record->transportableUnits.end(), templateId) !=
                       record->transportableUnits.end();
}
