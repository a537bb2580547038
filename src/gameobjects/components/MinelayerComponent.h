#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

// Lays mines; the laying comes with the mine behaviour.
class MinelayerComponent : public ObjectComponent {
 public:
  // Autoreleased, not linked; null without a unit.
  static MinelayerComponent* createMinelayerComponent(Unit* unit, int priority, const char* name) {
    return createComponentForObject<MinelayerComponent>(unit, priority, name, 0);
  }
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override {
    if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
      return false;
    }
    setType(COMPONENT_TYPE_MINELAYER);
    return true;
  }

  // Cleared when the component used a tap itself.
  bool getDontSelectTile() const { return dontSelectTile_; }
  void resetDontSelectTile() { dontSelectTile_ = true; }

 private:
  bool dontSelectTile_ = true;
};
