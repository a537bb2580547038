#include "gameobjects/components/attack/UnitAttack.h"

#include "2d/Node.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/UnitWeaponPresentation.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"

using unit_weapon::kAttackActionTag;

UnitAttack::~UnitAttack() {
  sound_.stop();
  tearDown();
}

void UnitAttack::initComponent() {
  fire_.load(getAttackAnimation());
  unit_weapon::listenForAnimationRequests(getOwner(), this);
}

void UnitAttack::enableComponent() {
  const bool wasEnabled = IsActivated();
  AbstractAttack::enableComponent();
  unit_weapon::listenAgainForAnimationRequests(*this, wasEnabled);
}

void UnitAttack::handleTask(const TaskData& task) {
  AbstractAttack::handleTask(task);
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  request_.handleTask(
      task, [this] { skipAnimation(); },
      [this, owner](bool withSound) { startAttackAnimation(owner, nullptr, true, nullptr, withSound); });
}

spine::CCSpineSkeletonNode* UnitAttack::ownSkeleton() const { return unit_weapon::socketSkeletonOf(getOwnerUnit()); }

void UnitAttack::startAttackAnimation(Unit*, Unit*, bool withFireEffects, AttackCallback callback, bool withSound) {
  Unit* owner = getOwnerUnit();
  if (!owner || unit_weapon::animationsOff(owner) || !fire_.getSkeletonData()) {
    finishAtOnce(callback);
    return;
  }
  callback_ = callback;
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  removeAnimationNodes(skeleton, skeleton != nullptr);
  running_ = false;
  bool shown = false;
  if (withFireEffects && skeleton && skeleton->setAnimation(0, fire_.getAnimationName(), false)) {
    shown = true;
    running_ = true;
    // Held on its first frame until the fire delay has passed.
    FireEffects::hold(skeleton, presence_, &UnitAttack::onAnimationEvent, &UnitAttack::onAnimationComplete);
    step_.start(
        owner, getFireDelay(), [this] { playSpineFireAnimationOnFirstBone(); }, kAttackActionTag);
  }
  unit_weapon::playFiringSound(*this, sound_, withSound && withFireEffects);
  // Without a socket, without the animation on it or without fire effects nothing would ever end
  // the animation, and the attack would wait for it for good.
  if (!shown) onAttackAnimationFinished();
}

void UnitAttack::finishAtOnce(AttackCallback callback) {
  callback_ = callback;
  onAttackAnimationFinished();
}

void UnitAttack::onAnimationEvent(spEvent* event) {
  if (!running_ || !unit_weapon::isShotEvent(event)) return;
  playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
}

void UnitAttack::onAnimationComplete(spTrackEntry* entry) {
  if (!running_ || !unit_weapon::isEndOf(entry, fire_.getAnimationName())) return;
  step_.start(
      getOwnerUnit(), getPostAnimationDelay(), [this] { onAttackAnimationFinished(); }, kAttackActionTag);
}

void UnitAttack::playSpineFireAnimationOnFirstBone() { unit_weapon::fireFirstShot(*this, ownSkeleton()); }

void UnitAttack::playSpineFireAnimationOnBone(int n, int drawOrder) {
  fire_.playOnBone(unit_weapon::socketOf(getOwnerUnit()), getDefender(), n, drawOrder, getFireEffectTimeScale());
}

void UnitAttack::onAttackAnimationFinished() {
  // The callback runs the rest of the combat, which may take this weapon's unit down.
  retain();
  Unit* owner = getOwnerUnit();
  const bool wasRunning = running_;
  running_ = false;
  step_.cancel(owner);
  // Only an animation of this weapon's own is taken off the socket.
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  removeAnimationNodes(skeleton, wasRunning);
  // A skip during the hold would leave the socket stopped for whatever plays on it next.
  if (wasRunning && skeleton && skeleton->getTimeScale() == 0.0f) skeleton->setTimeScale(unit_weapon::spineSpeed());
  request_.finish(owner);
  AttackCallback callback = callback_;
  callback_ = nullptr;
  callBack(callback);
  release();
}

void UnitAttack::skipAnimation() {
  if (Unit* owner = getOwnerUnit()) owner->stopAllActions();
  onAttackAnimationFinished();
  sound_.stop();
}

void UnitAttack::playAttackSound() { unit_weapon::playAttackSound(*this, sound_); }

void UnitAttack::removeAnimationNodes(spine::CCSpineSkeletonNode* skeleton, bool clearTracks) {
  fire_.removeAll(skeleton);
  if (skeleton && clearTracks) skeleton->clearTracks();
}

void UnitAttack::tearDown() {
  *presence_ = nullptr;
  // Only the first call, while the owner is whole, may touch it: the weapon can outlive it.
  auto* alive = tornDown_ ? nullptr : dynamic_cast<Unit*>(getOwner());
  tornDown_ = true;
  step_.cancel(alive);
  removeAnimationNodes(alive ? ownSkeleton() : nullptr, alive && running_);
  running_ = false;
  callback_ = nullptr;
  fire_.releaseSkeleton();
}

void UnitAttack::removeThisComponent() {
  tearDown();
  sound_.drop();
  AbstractAttack::removeThisComponent();
}
