#pragma once

#include "gameobjects/components/ObjectComponent.h"

namespace dunefront {
struct CombatUnitData;
}

class HexTile;
class Unit;

// One weapon of a unit: the weapon record of the owner's template at the component's unit-data
// index. Reads give 0 (false) when the owner has no such record.
class AttackComponent : public ObjectComponent {
 public:
  int getDamage() const;
  // 0 or less: the weapon cannot hit the category.
  float getStrongAgainst(int category) const;
  int getFiringRange() const;
  int getMinFiringRange() const;
  int getConeDir() const;
  bool getHasDirectFiring() const;
  bool IsAoeAttack() const;
  float getAoeDmgMultiplier() const;
  virtual HexTile* getAoeTargetTile() const { return nullptr; }

  const dunefront::CombatUnitData* getCombatData() const;
};
