#pragma once

#include "gameobjects/components/attack/AttackComponent.h"

// A direct-fire weapon. On initialisation it enables itself and joins its unit's weapon handler,
// so the handler lists the weapons in record order. The firing itself comes with the combat
// behaviour.
class UnitAttack : public AttackComponent {
 public:
  // False for an owner that is no unit.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
};
