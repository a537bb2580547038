#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Draws the cargo a transporter carries; found by the name "transporter". The sprites come with
// the transport behaviour; until then these calls change nothing.
class UnitTransporter : public ObjectComponent {
 public:
  void addTransportingSprite(Unit* cargo, float duration) {
    (void)cargo;
    (void)duration;
  }
  void reduceTransportingSprite(float duration) { (void)duration; }
};
