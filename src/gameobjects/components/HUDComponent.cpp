#include "gameobjects/components/HUDComponent.h"

#include "gameobjects/units/Unit.h"

HUDComponent* HUDComponent::createHUDComponentForUnit(Unit* unit, int priority, const char* name) {
  auto* component = createComponentForObject<HUDComponent>(unit, priority, name, 0);
  if (component) {
    component->setType(COMPONENT_TYPE_HUD);
    unit->setHudComp(component);
  }
  return component;
}
