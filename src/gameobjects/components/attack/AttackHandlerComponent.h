#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class AttackComponent;
class Unit;

// A unit's weapons (retained, in unit-data order), the one selected, ammunition and attacks per
// turn. Each added weapon sets the counters from its record.
class AttackHandlerComponent : public ObjectComponent {
 public:
  ~AttackHandlerComponent() override;

  // Links itself to a unit owner (setAttackHandlerComp).
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;

  void addAttackComp(AttackComponent* weapon);
  std::vector<AttackComponent*> getAttackComps() const { return weapons_; }
  AttackComponent* getCurrentAttackComp() const { return current_; }
  void setCurrentAttackComp(AttackComponent* weapon) { current_ = weapon; }
  // The first weapon whose factor against the target's category is above 0; otherwise, and
  // without a target, the first weapon (null without weapons).
  AttackComponent* getBestAttackCompForTarget(Unit* target, int templateIndex) const;
  bool IsInAttackMode() const { return attackMode_; }
  void setIsInAttackMode(bool on) { attackMode_ = on; }

  int getCurrentAmmunition() const { return currentAmmunition_; }
  // Negative: unlimited.
  int getMaxAmmunition() const { return maxAmmunition_; }
  int getAmmoConsumption() const { return ammoConsumption_; }
  void setAmmoConsumption(int n) { ammoConsumption_ = n; }
  int getAmmoPerSupply() const { return ammoPerSupply_; }
  // A computer player's unit keeps full ammunition; otherwise clamped to 0..maximum.
  void setCurrentAmmunition(int n);
  void fillAmmunition() { currentAmmunition_ = maxAmmunition_; }
  int getCurrentNumAttacks() const { return currentNumAttacks_; }
  void setCurrentNumAttacks(int n) { currentNumAttacks_ = n; }
  int getMaxNumAttacks() const { return maxNumAttacks_; }
  void fillNumAttacks() { currentNumAttacks_ = maxNumAttacks_; }

 private:
  std::vector<AttackComponent*> weapons_;
  AttackComponent* current_ = nullptr;
  bool attackMode_ = false;
  int currentAmmunition_ = 0;
  int maxAmmunition_ = 0;
  int ammoConsumption_ = 1;
  int ammoPerSupply_ = 0;
  int currentNumAttacks_ = 0;
  int maxNumAttacks_ = 0;
};
