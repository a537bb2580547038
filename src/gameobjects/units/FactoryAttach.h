#pragma once

#include "gameobjects/components/ObjectComponent.h"
#include "gameobjects/units/Unit.h"

// The factory's two ways of putting a component on a unit: one a creation function made, or a new
// one through the generic two-phase creation. A failed creation attaches nothing.
template <class T>
T* attachComponent(Unit* unit, T* component) {
  if (component) unit->addObjectComponent(component);
  return component;
}

template <class T>
T* attachNewComponent(Unit* unit, int priority, const char* name, int unitDataIndex = 0) {
  return attachComponent(unit, ObjectComponent::createComponentForObject<T>(unit, priority, name, unitDataIndex));
}
