#include "gameobjects/components/attack/AttackHandlerComponent.h"

#include <algorithm>

#include "gamedata/UnitData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

AttackHandlerComponent::~AttackHandlerComponent() {
  for (AttackComponent* weapon : weapons_) {
    weapon->release();
  }
}

bool AttackHandlerComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  setType(COMPONENT_TYPE_ATTACK_HANDLER);
  if (auto* unit = dynamic_cast<Unit*>(owner)) {
    unit->setAttackHandlerComp(this);
  }
  return true;
}

void AttackHandlerComponent::addAttackComp(AttackComponent* weapon) {
  if (!weapon || std::find(weapons_.begin(), weapons_.end(), weapon) != weapons_.end()) {
    return;
  }
  weapon->retain();
  weapons_.push_back(weapon);
  const dunefront::CombatUnitData* record = weapon->getCombatData();
  if (!record) {
    return;
  }
  maxAmmunition_ = record->maxAmmunition;
  currentAmmunition_ = record->maxAmmunition;
  ammoPerSupply_ = std::max(ammoPerSupply_, record->ammoPerSupply);
  if (record->maxNumAttacks > maxNumAttacks_) {
    maxNumAttacks_ = record->maxNumAttacks;
    currentNumAttacks_ = record->maxNumAttacks;
  }
}

AttackComponent* AttackHandlerComponent::getBestAttackCompForTarget(Unit* target, int) const {
  if (weapons_.empty()) {
    return nullptr;
  }
  if (target) {
    for (AttackComponent* weapon : weapons_) {
      if (weapon->getStrongAgainst(target->getCategory()) > 0.0f) {
        return weapon;
      }
    }
  }
  return weapons_.front();
}

void AttackHandlerComponent::setCurrentAmmunition(int n) {
  auto* unit = dynamic_cast<Unit*>(getOwner());
  if (unit && unit->getPlayer() && unit->getPlayer()->getIsAI()) {
    currentAmmunition_ = maxAmmunition_;
    return;
  }
  currentAmmunition_ = std::max(0, std::min(n, maxAmmunition_));
}
