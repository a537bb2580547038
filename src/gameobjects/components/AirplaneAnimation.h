#pragma once

#include <string>

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// An aircraft's take-off and landing look; the animation comes with the aircraft presentation.
class AirplaneAnimation : public ObjectComponent {
 public:
  // Autoreleased, not added; null without a unit. The names and integers are the airplane
  // record's.
  static AirplaneAnimation* createComponentForAirplane(Unit* unit, std::string spriteFrame, std::string firstName,
                                                       std::string secondName, int firstValue, int secondValue,
                                                       int priority, const char* name);

  // Shows the landed or the flying look at once.
  void setLandedInstantly(bool landed) { landed_ = landed; }
  bool getShowsLanded() const { return landed_; }

 private:
  bool landed_ = false;
};
