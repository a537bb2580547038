#pragma once

#include "gameobjects/components/ObjectComponent.h"

// A mine's behaviour; the unit asks whether the watching side has detected it.
class UnitMine : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without an owner.
  static UnitMine* createMineComponent(GameObject* owner, int priority, const char* name) {
    return createComponentForObject<UnitMine>(owner, priority, name, 0);
  }

  bool isDetected() const { return detected_; }
  void setDetected(bool detected) { detected_ = detected; }

 private:
  bool detected_ = false;
};
