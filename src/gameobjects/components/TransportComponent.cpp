/*
 * Keeps a transporter's cargo as a list of plain pointers and reads capacity and accepted
 * templates from the owner's template on each call. Loading checks neither of the two, so callers
 * ask hasSpace and canTransportUnit first.
 */
#include "gameobjects/components/TransportComponent.h"

#include <algorithm>

#include "gameobjects/components/TemplateRecord.h"

TransportComponent* TransportComponent::createTransportComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = new TransportComponent();
  if (!component->initTransportComponentForUnit(unit, priority, name)) {
    // Not yet in the autorelease pool, so a failed component is deleted directly.
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

bool TransportComponent::initTransportComponentForUnit(Unit* owner, int priority, const char* name) {
  if (!ObjectComponent::initForObject(owner, priority, name, 0)) return false;
  unit = owner;
  blockAfterUnload = true;
  enableComponent();
  return true;
}

int TransportComponent::getMaxLoad() const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::transportData, getUnitDataIndex());
  // A capacity of 0 makes hasSpace false even for an empty transporter.
  return record ? record->maxLoad : 0;
}

bool TransportComponent::canTransportUnit(int templateId) const {
  const auto* record = templateRecord(getOwner(), &dunefront::UnitData::transportData, getUnitDataIndex());
  return record && std::find(record->transportableUnits.begin(), record->transportableUnits.end(), templateId) !=
                       record->transportableUnits.end();
}

void TransportComponent::loadUnit(Unit* cargo) {
  if (std::find(loadedUnits.begin(), loadedUnits.end(), cargo) == loadedUnits.end()) loadedUnits.push_back(cargo);
}

// Later units move up and keep their order: taking B out of A, B, C leaves A, C. A unit that is
// not aboard is ignored.
void TransportComponent::unloadUnit(Unit* cargo) {
  const auto it = std::find(loadedUnits.begin(), loadedUnits.end(), cargo);
  if (it != loadedUnits.end()) loadedUnits.erase(it);
}
