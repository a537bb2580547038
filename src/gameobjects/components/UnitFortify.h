#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Fortifies a unit in place; the fortification comes with its behaviour.
class UnitFortify : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_FORTIFY);
    return true;
  }
};
