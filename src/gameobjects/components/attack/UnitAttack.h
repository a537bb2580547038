#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameobjects/components/attack/AbstractAttack.h"
#include "gameobjects/components/attack/DelayedStep.h"
#include "gameobjects/components/attack/FireEffects.h"
#include "gameobjects/components/attack/PresentationSound.h"
#include "gameobjects/components/attack/UnitWeaponPresentation.h"

// The direct-fire weapon of a ground unit. Its attack animation plays on the unit's own skeleton,
// held on its first frame for the weapon's fire delay, with a muzzle effect on the unit's bones
// for the first shot and for every shot the animation signals; the sequence is called back the
// weapon's post-animation delay after the animation ends. Other components may play the same
// animation without a combat (task 153), which ends with task 154.
class UnitAttack : public AbstractAttack {
 public:
  UnitAttack() { setType(COMPONENT_TYPE_ATTACK); }
  ~UnitAttack() override;

  void initComponent() override;
  // Disabling lets go of every task of the weapon; enabling again must also bring back the
  // animation on request, or whoever asks for it would wait for its end for good.
  void enableComponent() override;
  void handleTask(const TaskData& task) override;
  void removeThisComponent() override;

  // Calls back exactly once: at once when animations are off or nothing can be shown, else when
  // the animation and its post-animation delay are over, or at a skip.
  void startAttackAnimation(Unit* attacker, Unit* defender, bool withFireEffects, AttackCallback callback,
                            bool withSound) override;
  void skipAnimation() override;

  void playSound(const char* name) { sound_.play(name); }
  void stopSound(qzutil::AudioPlayer* player) { sound_.stop(player); }
  void playAttackSound();

  // One shot: a copy of the attack skeleton on the bone for shot n against the stored target.
  void playSpineFireAnimationOnBone(int n, int drawOrder);
  void playSpineFireAnimationOnFirstBone();
  void onAttackAnimationFinished();

  spine::CCSpineSkeletonData* getAttackSkeleton() const { return fire_.getSkeletonData(); }
  const std::string& getAttackAnimationName() const { return fire_.getAnimationName(); }
  const std::vector<spine::CCSpineSkeletonNode*>& getFireNodes() const { return fire_.getNodes(); }
  bool isAnimationByRequest() const { return request_.isPending(); }
  qzutil::AudioPlayer* getSoundPlayer() const { return sound_.getPlayer(); }

 protected:
  spine::CCSpineSkeletonNode* ownSkeleton() const;
  // Lets the fire nodes go, detached from the socket when it is given; clears its tracks too.
  void removeAnimationNodes(spine::CCSpineSkeletonNode* skeleton, bool clearTracks);

 private:
  void onAnimationEvent(spEvent* event);
  void onAnimationComplete(spTrackEntry* entry);
  void finishAtOnce(AttackCallback callback);
  void tearDown();

  FireEffects fire_;
  PresentationSound sound_;
  AttackCallback callback_ = nullptr;
  AttackAnimationRequest request_;
  // True from the start of a shown animation until it is over; the socket is shared with the
  // other presentations, whose events and ends are none of this weapon's business.
  bool running_ = false;
  DelayedStep step_;
  // Once removed, the weapon no longer reaches into its owner, which may be going.
  bool tornDown_ = false;
  // What the socket's listeners reach; emptied when the weapon goes, as the socket may outlive it.
  std::shared_ptr<UnitAttack*> presence_ = std::make_shared<UnitAttack*>(this);
};
