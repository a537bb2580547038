#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

// The silent-running ability of camouflaged units; it comes with the camouflage behaviour.
class UnitSilentRun : public ObjectComponent {
 public:
  // Autoreleased and linked (setRunSilentComp); null without a unit.
  static UnitSilentRun* createSilentRunningComponent(Unit* unit, int priority, const char* name) {
    auto* component = createComponentForObject<UnitSilentRun>(unit, priority, name, 0);
    if (component) {
      unit->setRunSilentComp(component);
    }
    return component;
  }
};
