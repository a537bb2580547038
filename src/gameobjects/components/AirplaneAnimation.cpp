/*
 * Hands the unit, priority and name to the shared component factory; the three strings and two
 * integers are ignored.
 */
#include "gameobjects/components/AirplaneAnimation.h"

#include "gameobjects/units/Unit.h"

AirplaneAnimation* AirplaneAnimation::createComponentForAirplane(Unit* unit, std::string, std::string, std::string, int,
                                                                 int, int priority, const char* name) {
  return createComponentForObject<AirplaneAnimation>(unit, priority, name, 0);
}
