#pragma once

#include <map>
#include <string>
#include <vector>

#include "gameobjects/components/ObjectComponent.h"

namespace dunefront {
struct CombatUnitData;
}

namespace spine {
class CCSpineSkeletonData;
}

class HexTile;
class Unit;

// One weapon of a unit: the weapon record of the owner's template at the component's unit-data
// index, read live, so a change to the shared record reaches every unit of the template. A
// missing record reads as 0, false or "" and is logged once per weapon.
class AttackComponent : public ObjectComponent {
 public:
  ~AttackComponent() override;

  // Fails for an owner that is no unit. Enables the weapon, joins the owner's weapon handler and
  // loads the impact skeletons the record names.
  bool initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) override;
  void enableComponent() override;
  void disableComponent() override;

  // The sequence operations; the attack classes give them their meaning.
  virtual HexTile* getAoeTargetTile() const { return nullptr; }
  virtual void clearAoeTargetUnits() {}
  virtual std::vector<Unit*> getAoeTargetUnits() const { return {}; }
  virtual void calculateTargets(bool) {}
  virtual void handleNewObjectSelection(Unit*) {}
  virtual void handleNewMapSelection(int, int) {}
  virtual void initComponent() {}
  virtual void clearAttackTargets(bool) {}
  virtual void clearLastTarget(bool) {}
  virtual void setAoeTargetTile(HexTile*) {}
  virtual void calculateAoeTargets() {}

  int getFiringRange() const;
  int getMinFiringRange() const;
  int getConeDir() const;
  int getDamage() const;
  // 0 or less: the weapon cannot hit the category.
  float getStrongAgainst(int category) const;
  bool getHasDirectFiring() const;
  bool getHasAutoFire() const;
  int getAttackAnimationOffsetX() const;
  int getAttackAnimationOffsetY() const;
  int getAttackAnimationRotation() const;
  bool getAttackAnimationBelowObject() const;
  std::string getAttackAnimation() const;
  std::string getAttackSound() const;
  // The record holds one duration; both ends of the range are it.
  float getAttackDurationMax() const;
  float getAttackDurationMin() const;
  int getDamageRandomizationMax() const;
  int getDamageRandomizationMin() const;
  int getImpactExplosionCount() const;
  bool getBunkerClearAtAttack() const;
  bool IsAoeAttack() const;
  float getAoeDmgMultiplier() const;
  std::string getAoeImpactAnimation() const;
  std::string getAoeWaterImpactAnimation() const;
  // The category's impact sound, else the default one ("": the record names none).
  std::string getImpactSound(const std::string& category) const;

  // Changes the shared record, so every unit of the template, for the rest of the run. A range
  // not above the minimum range is refused.
  void setFiringRange(int range);

  spine::CCSpineSkeletonData* getDefaultImpactAnimationSpine() const { return defaultImpactSkeleton_; }
  std::string getDefaultImpactAnimationNameSpine() const { return defaultImpactName_; }
  std::map<std::string, spine::CCSpineSkeletonData*> getImpactAnimationsSpine() const { return impactSkeletons_; }
  std::map<std::string, std::string> getImpactAnimationsNameSpine() const { return impactNames_; }
  std::map<std::string, float> getPostImpactSoundDelay() const { return postImpactSoundDelay_; }
  float getPostDefaultImpactSoundDelay() const { return postDefaultImpactSoundDelay_; }
  float getFireDelay() const { return fireDelay_; }
  float getPostAnimationDelay() const { return postAnimationDelay_; }
  // The level records carry neither delay, so both stay 0 in play; set to time a presentation.
  void setPresentationDelays(float fireDelay, float postAnimationDelay) {
    fireDelay_ = fireDelay;
    postAnimationDelay_ = postAnimationDelay;
  }
  std::map<std::string, float> getDelayCounterAttack() const { return delayCounterAttack_; }
  float getDelayDefaultCounterAttack() const { return delayDefaultCounterAttack_; }
  bool getLastAttackWasReactionShoot() const { return lastAttackWasReactionShoot_; }
  std::vector<Unit*> getAvailableTargets() const { return availableTargets_; }
  bool isAvailableTarget(Unit* unit) const;
  bool isMarkedTarget(Unit* unit) const { return unit && unit == markedTarget_; }
  float getFireEffectTimeScale() const { return fireEffectTimeScale_; }

  const dunefront::CombatUnitData* getCombatData() const;
  Unit* getOwnerUnit() const { return unit_; }

  // The animation name of a skeleton path: the file name without its extension.
  static std::string animationNameOf(const std::string& path);

 protected:
  void setLastAttackWasReactionShoot(bool on) { lastAttackWasReactionShoot_ = on; }
  // Each target is held with one reference while listed.
  void setAvailableTargets(const std::vector<Unit*>& targets);
  Unit* getMarkedTarget() const { return markedTarget_; }
  // Held with one reference; null clears.
  void setMarkedTarget(Unit* target);

 private:
  void loadImpactSkeletons(const dunefront::CombatUnitData& record);

  Unit* unit_ = nullptr;
  float fireEffectTimeScale_ = 0.5f;
  std::map<std::string, float> postImpactSoundDelay_;
  float postDefaultImpactSoundDelay_ = 0;
  float fireDelay_ = 0;
  float postAnimationDelay_ = 0;
  float delayDefaultCounterAttack_ = 0;
  std::map<std::string, float> delayCounterAttack_;
  std::vector<Unit*> availableTargets_;
  Unit* markedTarget_ = nullptr;
  std::map<std::string, spine::CCSpineSkeletonData*> impactSkeletons_;
  std::map<std::string, std::string> impactNames_;
  spine::CCSpineSkeletonData* defaultImpactSkeleton_ = nullptr;
  std::string defaultImpactName_;
  bool lastAttackWasReactionShoot_ = false;
  mutable bool missingRecordLogged_ = false;
};
