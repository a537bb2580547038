#pragma once

#include <vector>

#include "gameobjects/components/ObjectComponent.h"

class AttackComponent;
class HexTile;
class Unit;

// A unit's weapons (retained, in unit-data order), the one answering the running selection or
// attack, the shared ammunition, the attacks left in the turn and the counter-attack permission.
// It receives the unit's selection and attack tasks and forwards each to the weapon it chooses.
class AttackHandlerComponent : public ObjectComponent {
 public:
  ~AttackHandlerComponent() override;

  // Links itself to a unit owner (setAttackHandlerComp) and enables itself.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  // Keeps answering the save and load tasks, so a disabled handler is still saved and restored.
  void disableComponent() override;
  void removeThisComponent() override { clearAttackComps(); }
  void handleTask(const TaskData& task) override;

  // Each added weapon sets the counters from its record, so the last weapon's ammunition stands.
  void addAttackComp(AttackComponent* weapon);
  void removeAttackComp(AttackComponent* weapon);
  void clearAttackComps();
  std::vector<AttackComponent*> getAttackComps() const { return weapons_; }
  AttackComponent* getCurrentAttackComp() const { return current_; }
  void setCurrentAttackComp(AttackComponent* weapon) { current_ = weapon; }
  bool hasAoeComp() const { return aoeCount_ > 0; }

  // The strongest weapon in reach of the target; without a target or with none in reach, the
  // first weapon (null without weapons). templateIndex >= 0 scores against that template's
  // category instead of the target's.
  AttackComponent* getBestAttackCompForTarget(Unit* target, int templateIndex) const;
  std::vector<AttackComponent*> getCompsInReach(int distance) const;
  // Scores by strong-against factor times damage; only a strictly higher score replaces the
  // incumbent, so ties keep the earlier weapon.
  AttackComponent* getStrongestCompFor(const std::vector<AttackComponent*>& weapons, Unit* target,
                                       int templateIndex) const;
  // The first weapon of the highest damage.
  static AttackComponent* getStrongestComp(const std::vector<AttackComponent*>& weapons);
  // The strongest area weapon in reach of the tile, else the first area weapon, else null.
  AttackComponent* getBestAoeAttackCompForTile(HexTile* tile) const;

  void handleNewObjectSelection(Unit* unit);
  void handleNewMapSelection(int x, int y);

  bool IsInAttackMode() const { return attackMode_; }
  void setIsInAttackMode(bool on) { attackMode_ = on; }
  bool getAllowCounterAttack() const { return allowCounterAttack_; }
  void setAllowCounterAttack(bool on) { allowCounterAttack_ = on; }

  int getCurrentAmmunition() const { return currentAmmunition_; }
  // Negative: the unit uses no ammunition.
  int getMaxAmmunition() const { return maxAmmunition_; }
  int getAmmoConsumption() const { return ammoConsumption_; }
  void setAmmoConsumption(int n) { ammoConsumption_ = n; }
  int getAmmoPerSupply() const { return ammoPerSupply_; }
  // A computer player's unit keeps full ammunition; otherwise clamped to 0..maximum.
  void setCurrentAmmunition(int n);
  void reduceAmmunition(int n) { setCurrentAmmunition(currentAmmunition_ - n); }
  void fillAmmunition() { currentAmmunition_ = maxAmmunition_; }
  int getCurrentNumAttacks() const { return currentNumAttacks_; }
  // Unchecked: a mission may leave a unit below zero.
  void setCurrentNumAttacks(int n) { currentNumAttacks_ = n; }
  void reduceNumAttacks(int n) { currentNumAttacks_ -= n; }
  int getMaxNumAttacks() const { return maxNumAttacks_; }
  // Lowers the attacks left to the new maximum.
  void setMaxNumAttacks(int n);
  void fillNumAttacks() { currentNumAttacks_ = maxNumAttacks_; }

  void onSave(const TaskData& task);
  void onLoad(const TaskData& task);

 private:
  void registerStorageTasks();
  void clearTargetFlags();
  void forwardToWeapons(const TaskData& task, bool areaOnly);
  void handleInteractionMode(const TaskData& task);
  bool selectionHandled() const;

  Unit* unit_ = nullptr;
  AttackComponent* current_ = nullptr;
  std::vector<AttackComponent*> weapons_;
  int maxAmmunition_ = 0;
  int currentAmmunition_ = 0;
  int ammoPerSupply_ = 0;
  int maxNumAttacks_ = 0;
  int currentNumAttacks_ = 0;
  int aoeCount_ = 0;
  bool attackMode_ = false;
  bool allowCounterAttack_ = true;
  int ammoConsumption_ = 1;
};
