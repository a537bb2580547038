#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Fires smoke shells; the smoke comes with its behaviour.
class SmokeMortarComponent : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_SMOKE_MORTAR);
    return true;
  }
};
