#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Moves a unit along its path, tile by tile; the movement itself comes with the movement
// behaviour.
class UnitMovement : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_MOVEMENT);
    return true;
  }
};
