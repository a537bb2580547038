#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameobjects/components/attack/AbstractAttackAoe.h"
#include "gameobjects/components/attack/DelayedStep.h"
#include "gameobjects/components/attack/FireEffects.h"
#include "gameobjects/components/attack/PresentationSound.h"
#include "gameobjects/components/attack/UnitAttackAoeImpacts.h"
#include "gameobjects/components/attack/UnitWeaponPresentation.h"

// The area weapon of a ground unit. Its attack animation plays on the unit's own skeleton, held
// on its first frame for the fire delay, with a muzzle effect on the unit's bones for every shot;
// after the post-animation delay the shell lands on the area. The sequence is called back when
// the last impact has ended. Other components may play the attack animation alone (task 153),
// which ends with task 154.
class UnitAttackAoe : public AbstractAttackAoe {
 public:
  UnitAttackAoe() : UnitAttackAoe(2) {}
  ~UnitAttackAoe() override;

  void initComponent() override;
  void enableComponent() override;
  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  // Calls back exactly once: at once when animations are off or nothing can be shown, else when
  // the last impact (or, without impacts, the post-animation delay) is over, or at a skip.
  void startAttackAnimation(Unit* attacker, bool withFireEffects, bool withImpact, AoeCallback callback,
                            bool withSound) override;
  void skipAnimation() override;

  void playSound(const char* name) { sound_.play(name); }
  void stopSound(qzutil::AudioPlayer* player) { sound_.stop(player); }
  void playAttackSound();
  void playSpineFireAnimationOnBone(int n, int drawOrder);
  void playSpineFireAnimationOnFirstBone();
  void runAoeImpactAnimation();
  // Ends the presentation: its nodes go and the stored callback runs, once.
  virtual void onAttackAnimationFinished();
  void aoeImpactAnimationFinished() { onAttackAnimationFinished(); }

  const UnitAttackAoeImpacts& getImpacts() const { return impacts_; }
  spine::CCSpineSkeletonData* getAttackSkeleton() const { return fire_.getSkeletonData(); }
  const std::string& getAttackAnimationName() const { return fire_.getAnimationName(); }
  const std::vector<spine::CCSpineSkeletonNode*>& getFireNodes() const { return fire_.getNodes(); }
  bool isAnimationByRequest() const { return request_.isPending(); }
  qzutil::AudioPlayer* getSoundPlayer() const { return sound_.getPlayer(); }

 protected:
  // The impact sounds cycle through this many variants.
  explicit UnitAttackAoe(int soundVariants) : impacts_(soundVariants) {}
  // The map layer of the impacts: below objects or above them, as the weapon's record says.
  virtual int impactLayer() const;
  spine::CCSpineSkeletonNode* ownSkeleton() const;
  void playImpactSound(bool water);
  void removeAnimationNodes();
  void setFinishCallback(AoeCallback callback) { callback_ = callback; }

 private:
  void onAnimationEvent(spEvent* event);
  void onAnimationComplete(spTrackEntry* entry);
  void tearDown();

  UnitAttackAoeImpacts impacts_;
  FireEffects fire_;
  AoeCallback callback_ = nullptr;
  PresentationSound sound_;
  bool withImpact_ = false;
  AttackAnimationRequest request_;
  // True while this weapon's animation runs on the socket, which the other presentations share.
  bool running_ = false;
  // The impacts are under way: the attack animation's own end no longer decides anything.
  bool impactStarted_ = false;
  DelayedStep step_;
  bool tornDown_ = false;
  std::shared_ptr<UnitAttackAoe*> presence_ = std::make_shared<UnitAttackAoe*>(this);
};
