#include "gameobjects/components/attack/UnitAttack.h"

#include "2d/Node.h"
#include "gameobjects/units/Unit.h"

void UnitAttack::startAttackAnimation(Unit*, Unit*, bool, AttackCallback callback, bool) {
  // The attack animation on the unit's skeleton is not played yet: every shot calls back at once,
  // as with animations off.
  callback_ = nullptr;
  callBack(callback);
}

void UnitAttack::skipAnimation() {
  if (Unit* owner = getOwnerUnit()) owner->stopAllActions();
  AttackCallback callback = callback_;
  callback_ = nullptr;
  callBack(callback);
}
