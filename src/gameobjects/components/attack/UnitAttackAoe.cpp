/*
 * Runs an area attack as a chain of phases. startAttackAnimation stores the callback and starts
 * the animation; its shot events place fire nodes, and its end waits out a delay in step_ before
 * runAoeImpactAnimation hands over to impacts_. The chain closes in onAttackAnimationFinished,
 * which clears the state and only then calls back. running_ and impactStarted_ decide which
 * skeleton events still count, and presence_ cuts off late listeners after tearDown.
 */
#include "gameobjects/components/attack/UnitAttackAoe.h"

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/UnitComponentRecords.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/attack/UnitWeaponPresentation.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"

using unit_weapon::animationsOff;
using unit_weapon::kAttackActionTag;
using unit_weapon::spineSpeed;

// Destroying the weapon stops its sound. removeThisComponent drops the player instead, so after a
// removal the sound plays out and nothing is left here to stop.
UnitAttackAoe::~UnitAttackAoe() {
  sound_.stop();
  tearDown();
}

void UnitAttackAoe::initComponent() {
  fire_.load(getAttackAnimation());
  Unit* owner = getOwnerUnit();
  HexMap* map = owner && owner->getMap() ? owner->getMap() : HexMap::currentMap;
  // The impact offsets come from the map's tile size, so without a map nothing is loaded; run then
  // returns false and the attack ends where the impacts would have begun.
  if (map) impacts_.load(*this, *map);
  unit_weapon::listenForAnimationRequests(owner, this);
}

void UnitAttackAoe::enableComponent() {
  const bool wasEnabled = IsActivated();
  AbstractAttackAoe::enableComponent();
  unit_weapon::listenAgainForAnimationRequests(*this, wasEnabled);
}

void UnitAttackAoe::handleTask(const TaskData& task) {
  AbstractAttackAoe::handleTask(task);
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  request_.handleTask(
      task, [this] { skipAnimation(); },
      [this, owner](bool withSound) { startAttackAnimation(owner, true, false, nullptr, withSound); });
}

spine::CCSpineSkeletonNode* UnitAttackAoe::ownSkeleton() const {
  // Removal also runs from the unit's destructor, when the owner is no Unit any more.
  return unit_weapon::socketSkeletonOf(dynamic_cast<Unit*>(getOwner()));
}

int UnitAttackAoe::impactLayer() const {
  return getAttackAnimationBelowObject() ? HexMap::LAYER_GROUND_UNITS : HexMap::LAYER_LANDED_AIRCRAFT;
}

void UnitAttackAoe::startAttackAnimation(Unit*, bool withFireEffects, bool withImpact, AoeCallback callback,
                                         bool withSound) {
  Unit* owner = getOwnerUnit();
  if (!owner || animationsOff(owner)) {
    callBack(callback);
    return;
  }
  withImpact_ = withImpact;
  removeAnimationNodes();
  callback_ = callback;
  impactStarted_ = false;
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  const std::string& name = fire_.getAnimationName();
  // With both flags false setAnimation is never reached: the skeleton keeps what it was playing
  // and the attack ends at once.
  const bool shown =
      (withFireEffects || withImpact) && skeleton && !name.empty() && skeleton->setAnimation(0, name, false);
  if (shown) {
    running_ = true;
    // Held on its first frame until the fire delay has passed.
    FireEffects::hold(skeleton, presence_, &UnitAttackAoe::onAnimationEvent, &UnitAttackAoe::onAnimationComplete);
  }
  // Comes before the check below, so a weapon that cannot show its animation is still heard;
  // onAttackAnimationFinished leaves the sound running.
  unit_weapon::playFiringSound(*this, sound_, withSound && withFireEffects);
  if (!shown) {
    // Without a socket or the animation on it nothing would ever reach the impacts, and the
    // attack would wait for them for good.
    onAttackAnimationFinished();
    return;
  }
  if (withFireEffects) {
    step_.start(
        owner, getFireDelay(), [this] { playSpineFireAnimationOnFirstBone(); }, kAttackActionTag);
    return;
  }
  // The unit is not seen firing: its skeleton must not stay frozen for whatever plays next.
  skeleton->setTimeScale(spineSpeed());
  runAoeImpactAnimation();
}

void UnitAttackAoe::onAnimationEvent(spEvent* event) {
  if (!running_ || isSkipping() || !unit_weapon::isShotEvent(event)) return;
  playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
}

void UnitAttackAoe::onAnimationComplete(spTrackEntry* entry) {
  // Without fire effects the impacts start while the attack animation may still be running;
  // impactStarted_ keeps its later end from landing the shell a second time.
  if (!running_ || isSkipping() || impactStarted_ || !unit_weapon::isEndOf(entry, fire_.getAnimationName())) return;
  step_.start(
      getOwnerUnit(), getPostAnimationDelay(),
      [this] {
        if (withImpact_ && !request_.isPending()) {
          runAoeImpactAnimation();
        } else {
          onAttackAnimationFinished();
        }
      },
      kAttackActionTag);
}

void UnitAttackAoe::playSpineFireAnimationOnFirstBone() { unit_weapon::fireFirstShot(*this, ownSkeleton()); }

void UnitAttackAoe::playSpineFireAnimationOnBone(int n, int drawOrder) {
  fire_.playOnBone(unit_weapon::socketOf(dynamic_cast<Unit*>(getOwner())), getDefender(), n, drawOrder,
                   getFireEffectTimeScale());
}

void UnitAttackAoe::runAoeImpactAnimation() {
  removeAnimationNodes();
  Unit* owner = getOwnerUnit();
  HexMap* map = owner && owner->getMap() ? owner->getMap() : HexMap::currentMap;
  HexTile* centre = getLastAreaTile();
  // Set before run, because a failed start resets it through onAttackAnimationFinished; set
  // afterwards it would stay true with no impacts under way.
  impactStarted_ = true;
  std::shared_ptr<UnitAttackAoe*> presence = presence_;
  const bool started = map && centre &&
                       impacts_.run(
                           *map, *centre, impactLayer(), getFireEffectTimeScale() * spineSpeed(),
                           [presence](bool water) {
                             if (UnitAttackAoe* self = *presence) self->playImpactSound(water);
                           },
                           [presence] {
                             if (UnitAttackAoe* self = *presence) self->onAttackAnimationFinished();
                           });
  // A weapon without impacts has nothing that would end the attack later.
  if (!started) onAttackAnimationFinished();
}

// Called for each impact as it starts. The checks come before nextSound, so a silenced impact uses
// up no variant. playSound lets the previous player go without stopping it, so close impacts can
// overlap.
void UnitAttackAoe::playImpactSound(bool water) {
  Unit* owner = getOwnerUnit();
  const dunefront::CombatUnitData* record = getCombatData();
  if (!owner || !record || animationsOff(owner) || owner->getIsHidden()) return;
  const std::string name = impacts_.nextSound(water ? record->aoeWaterImpactSound : record->aoeImpactSound);
  if (!name.empty()) playSound(name.c_str());
}

void UnitAttackAoe::onAttackAnimationFinished() {
  // The callback runs the rest of the combat, which may take this weapon's unit down.
  retain();
  running_ = false;
  impactStarted_ = false;
  step_.cancel(getOwnerUnit());
  removeAnimationNodes();
  request_.finish(getOwnerUnit());
  // Moved to a local and cleared before the call: a callback that starts the next attack on this
  // weapon stores a new one, which clearing afterwards would wipe.
  AoeCallback callback = callback_;
  callback_ = nullptr;
  callBack(callback);
  release();
}

void UnitAttackAoe::skipAnimation() {
  if (Unit* owner = getOwnerUnit()) owner->stopAllActions();
  onAttackAnimationFinished();
  sound_.stop();
}

void UnitAttackAoe::playAttackSound() { unit_weapon::playAttackSound(*this, sound_); }

void UnitAttackAoe::removeAnimationNodes() {
  spine::CCSpineSkeletonNode* skeleton = tornDown_ ? nullptr : ownSkeleton();
  // Tracks are cleared only when removeAll reports true; otherwise the animation on the shared
  // socket goes on.
  if (fire_.removeAll(skeleton) && skeleton) skeleton->clearTracks();
  impacts_.remove();
}

void UnitAttackAoe::tearDown() {
  *presence_ = nullptr;
  step_.cancel(tornDown_ ? nullptr : dynamic_cast<Unit*>(getOwner()));
  // On the first call tornDown_ must still be false here, as removeAnimationNodes reads it to
  // decide whether it may reach the socket. The destructor's call after a removal finds it true
  // and leaves the owner alone.
  removeAnimationNodes();
  tornDown_ = true;
  running_ = false;
  callback_ = nullptr;
  impacts_.releaseAll();
  fire_.releaseSkeleton();
}

void UnitAttackAoe::removeThisComponent() {
  tearDown();
  sound_.drop();
  AbstractAttackAoe::removeThisComponent();
}
