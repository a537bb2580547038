#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

// Detects mines around the unit; the detection comes with the mine behaviour.
class DetectMineComponent : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without a unit.
  static DetectMineComponent* createDetectMineComponent(Unit* unit, int priority, const char* name) {
    return createComponentForObject<DetectMineComponent>(unit, priority, name, 0);
  }
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_DETECT_MINE);
    return true;
  }
};
