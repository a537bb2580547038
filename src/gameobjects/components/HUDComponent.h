#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The unit's on-map HUD. The drawing comes with the HUD; the unit only asks it to follow a change
// of owner.
class HUDComponent : public ObjectComponent {
 public:
  // Autoreleased and linked (setHudComp); null without a unit.
  static HUDComponent* createHUDComponentForUnit(Unit* unit, int priority, const char* name);

  void updateFraction() { ++fractionUpdates_; }
  int getFractionUpdateCount() const { return fractionUpdates_; }

 private:
  int fractionUpdates_ = 0;
};
