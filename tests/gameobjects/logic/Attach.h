#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

namespace logic {

// Adds an enabled component of the type to the unit, as the unit factory does.
template <class C>
C* attach(Unit* unit, int priority = 0, const char* name = nullptr) {
  C* component = ObjectComponent::createComponentForObject<C>(unit, priority, name, 0);
  if (component == nullptr) return nullptr;
  unit->addObjectComponent(component);
  component->enableComponent();
  return component;
}

}  // namespace logic
