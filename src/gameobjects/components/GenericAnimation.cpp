#include "gameobjects/components/GenericAnimation.h"

#include "gameobjects/units/Unit.h"

GenericAnimation* GenericAnimation::createComponentForGenericAnimation(Unit* unit, int priority, const char* name) {
  return createComponentForObject<GenericAnimation>(unit, priority, name, 0);
}
