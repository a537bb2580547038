#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

// Sells units and places them around the dealer; the sale comes with the dealer behaviour.
class DealerComponent : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without a unit.
  static DealerComponent* createDealerComponent(Unit* unit, int priority, const char* name) {
    return createComponentForObject<DealerComponent>(unit, priority, name, 0);
  }
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_DEALER);
    return true;
  }
};
