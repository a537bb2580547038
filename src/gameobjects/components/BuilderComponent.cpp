#include "gameobjects/components/BuilderComponent.h"

#include "gameobjects/units/Unit.h"

BuilderComponent* BuilderComponent::createBuilderComponent(Unit* unit, int priority, const char* name) {
  auto* component = createComponentForObject<BuilderComponent>(unit, priority, name, 0);
  if (component) {
    component->setType(COMPONENT_TYPE_BUILDER);
  }
  return component;
}
