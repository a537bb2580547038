#include "gameobjects/components/NotDiscoveredComponent.h"

#include "gameobjects/units/Unit.h"

NotDiscoveredComponent* NotDiscoveredComponent::createNotDiscoveredComponent(Unit* unit, const bool& discoveredBySight,
                                                                             const int& priority, const char* name) {
  auto* component = createComponentForObject<NotDiscoveredComponent>(unit, priority, name, 0);
  if (component) {
    component->discoveredBySight_ = discoveredBySight;
  }
  return component;
}
