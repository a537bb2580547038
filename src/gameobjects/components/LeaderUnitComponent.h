#pragma once

#include "gameobjects/components/ObjectComponent.h"

// Makes a unit a leader: attacks of its side within its radius are strengthened by its
// multiplier. The aura and its look come with the leader behaviour.
class LeaderUnitComponent : public ObjectComponent {
 public:
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  // Hex tiles, from the leader record at the unit-data index (0 without one).
  int getRadius() const;
  // The record's multiplier while the component is active, 1.0 while it is not.
  float getDmgMultiplier() const;
};
