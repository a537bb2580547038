#include "gameobjects/components/attack/UnitAttack.h"

#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"

bool UnitAttack::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* unit = dynamic_cast<Unit*>(owner);
  if (!unit || !AttackComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  setType(COMPONENT_TYPE_ATTACK);
  enableComponent();
  if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) {
    handler->addAttackComp(this);
  }
  return true;
}
