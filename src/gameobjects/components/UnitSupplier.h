#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Supplies other units from one supply record (the unit-data index); the exchange comes with the
// supply behaviour.
class UnitSupplier : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_SUPPLIER);
    return true;
  }
};
