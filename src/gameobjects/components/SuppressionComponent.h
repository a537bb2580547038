#pragma once

#include "gameobjects/components/ObjectComponent.h"

class Unit;

// The suppression ability: a marking shot that pins a target, then a suppression attack on it.
// The damages come from the first suppression record of the template; the shots themselves come
// with the suppression behaviour, which drives the state below.
class SuppressionComponent : public ObjectComponent {
 public:
  // Autoreleased and linked (setSuppressComp); null without a unit.
  static SuppressionComponent* createSuppressionComponent(Unit* unit, int priority, const char* name);

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  // The damage of the marking shot.
  int getReducedDmg() const;
  // The damage of the suppression attack.
  int getMultipliedDmg() const;
  int getAmmoConsumption() const;

  bool isMarkingAsSuppressed() const { return markingAsSuppressed_; }
  void setMarkingAsSuppressed(bool on) { markingAsSuppressed_ = on; }
  bool isSuppressAttack() const { return suppressAttack_; }
  void setSuppressAttack(bool on) { suppressAttack_ = on; }
  // The unit suppressed or marked; null when none. Not retained.
  Unit* getTarget() const { return suppressedUnit_; }
  Unit* getSuppressedUnit() const { return suppressedUnit_; }
  void setSuppressed(Unit* unit) { suppressedUnit_ = unit; }

 private:
  bool markingAsSuppressed_ = false;
  bool suppressAttack_ = false;
  Unit* suppressedUnit_ = nullptr;
};
