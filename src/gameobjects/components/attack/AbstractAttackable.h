#pragma once

#include "gameevents/IGameEventReceiver.h"
#include "gameobjects/components/ObjectComponent.h"

class Unit;

// Hit reception: shows the impact of an attack on the owner and reports back to the attacking
// weapon (by its unit-data index) when it is over. Also turns a triggered mine into the mine's
// attack on the owner.
class AbstractAttackable : public ObjectComponent, public IGameEventReceiver {
 public:
  ~AbstractAttackable() override;

  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void removeThisComponent() override;
  void handleTask(const TaskData& task) override;
  void handleEvent(const Message& message) override;

  virtual void initComponent() = 0;
  // Calls onImpactAnimationFinished once the impact is over; with animations off only the skip
  // task ends it.
  virtual void startImpactAnimation(Unit* attacker, Unit* defender) = 0;
  virtual void onImpactAnimationFinished();
  virtual void skipAnimation() = 0;

  void startImpact(Unit* attacker, Unit* defender, bool isCounterAttack);
  int getAttackingWeaponIndex() const { return weaponIndex_; }
  float getExplosionTimeScale() const { return explosionTimeScale_; }

 protected:
  Unit* getOwnerUnit() const { return unit_; }
  Unit* getAttacker() const { return attacker_; }
  Unit* getDefender() const { return defender_; }
  void releasePair();

 private:
  Unit* unit_ = nullptr;
  Unit* attacker_ = nullptr;
  Unit* defender_ = nullptr;
  bool isCounterAttack_ = false;
  float explosionTimeScale_ = 0.5f;
  int weaponIndex_ = -1;
};
