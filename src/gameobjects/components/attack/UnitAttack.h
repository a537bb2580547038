#pragma once

#include "gameobjects/components/attack/AbstractAttack.h"

// The direct-fire weapon of a ground unit. Its presentation calls the sequence back in the same
// step while animations are off or there is nothing to show.
class UnitAttack : public AbstractAttack {
 public:
  UnitAttack() { setType(COMPONENT_TYPE_ATTACK); }

  void startAttackAnimation(Unit* attacker, Unit* defender, bool withFireEffects, AttackCallback callback,
                            bool withSound) override;
  void skipAnimation() override;

 private:
  AttackCallback callback_ = nullptr;
};
