#include "gameobjects/components/SupplyComponent.h"

#include <algorithm>
#include <cstdint>

#include "gameobjects/components/TemplateRecord.h"

SupplyComponent* SupplyComponent::createSupplyComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = createComponentForObject<SupplyComponent>(unit, priority, name, 0);
  if (component) {
    unit->setSupplyComp(component);
  }
  return component;
}

bool SupplyComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  setType(COMPONENT_TYPE_SUPPLY);
  if (const auto* record = templateRecord(owner, &dunefront::UnitData::supplyData, unitDataIndex)) {
    maxSupplyLoad_ = record->maxSupplyLoad;
    canSupplyAirplanes_ = record->canSupplyAirplanes;
  }
  return true;
}

void SupplyComponent::setCurrentSupplyLoad(int load, bool fromHealth) {
  load = std::min(load, maxSupplyLoad_);
  currentSupplyLoad_ = load < 1 ? 0 : load;
  if (fromHealth || !suppliesEqualsHealth_ || maxSupplyLoad_ <= 0) {
    return;
  }
  auto* unit = dynamic_cast<Unit*>(getOwner());
  if (!unit) {
    return;
  }
  const float share = static_cast<float>(currentSupplyLoad_) / static_cast<float>(maxSupplyLoad_);
  unit->setCurrentHealth(static_cast<int>(share * static_cast<float>(unit->getMaxHealth())), true);
}

void SupplyComponent::increaseSupplyLoad(int n) {
  const int64_t sum = static_cast<int64_t>(currentSupplyLoad_) + n;
  setCurrentSupplyLoad(static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(sum, INT32_MAX))), false);
}
