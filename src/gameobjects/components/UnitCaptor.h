#pragma once

#include <algorithm>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Captures buildings; the capture comes with the capture behaviour.
class UnitCaptor : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_CAPTOR);
    return true;
  }

  bool isCaptureTarget(Unit* unit) const {
    return std::find(captureTargets_.begin(), captureTargets_.end(), unit) != captureTargets_.end();
  }

 private:
  std::vector<Unit*> captureTargets_;
};
