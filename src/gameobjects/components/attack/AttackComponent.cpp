#include "gameobjects/components/attack/AttackComponent.h"

#include "gameobjects/components/TemplateRecord.h"

const dunefront::CombatUnitData* AttackComponent::getCombatData() const {
  return templateRecord(getOwner(), &dunefront::UnitData::combatData, getUnitDataIndex());
}

int AttackComponent::getDamage() const {
  const auto* record = getCombatData();
  return record ? record->damage : 0;
}

float AttackComponent::getStrongAgainst(int category) const {
  const auto* record = getCombatData();
  return record ? record->getStrongAgainst(category) : 0.0f;
}

int AttackComponent::getFiringRange() const {
  const auto* record = getCombatData();
  return record ? record->firingRange : 0;
}

int AttackComponent::getMinFiringRange() const {
  const auto* record = getCombatData();
  return record ? record->minFiringRange : 0;
}

int AttackComponent::getConeDir() const {
  const auto* record = getCombatData();
  return record ? record->coneDir : 0;
}

bool AttackComponent::getHasDirectFiring() const {
  const auto* record = getCombatData();
  return record && record->hasDirectFiring;
}

bool AttackComponent::IsAoeAttack() const {
  const auto* record = getCombatData();
  return record && record->isAoeAttack;
}

float AttackComponent::getAoeDmgMultiplier() const {
  const auto* record = getCombatData();
  return record ? record->aoeDmgMultiplier : 0.0f;
}
