#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

// Disarms mines; the disarming comes with the mine behaviour.
class DisarmMineComponent : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without a unit.
  static DisarmMineComponent* createDisarmMineComponent(Unit* unit, int priority, const char* name) {
    return createComponentForObject<DisarmMineComponent>(unit, priority, name, 0);
  }
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_DISARM_MINE);
    return true;
  }

  // Cleared when the component used a tap itself.
  bool getDontSelectTile() const { return dontSelectTile_; }
  void resetDontSelectTile() { dontSelectTile_ = true; }

 private:
  bool dontSelectTile_ = true;
};
