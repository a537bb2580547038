#include "gameobjects/components/AirplaneComponent.h"

#include "gameobjects/components/TemplateRecord.h"

AirplaneComponent* AirplaneComponent::createAirplaneComponentForUnit(Unit* unit, int priority, const char* name) {
  return createComponentForObject<AirplaneComponent>(unit, priority, name, 0);
}

bool AirplaneComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  if (const auto* record = templateRecord(owner, &dunefront::UnitData::airplaneData, unitDataIndex)) {
    landedCategory_ = record->landedCategory;
  }
  return true;
}

void AirplaneComponent::land() {
  landed_ = true;
  getOwner()->setLayer(kLandedLayer);
}

void AirplaneComponent::takeOff() {
  landed_ = false;
  getOwner()->setLayer(kFlyingLayer);
}
