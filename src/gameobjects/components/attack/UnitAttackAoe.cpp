#include "gameobjects/components/attack/UnitAttackAoe.h"

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/UnitComponentRecords.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonData.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

constexpr int kAttackActionTag = 3;
const char* const kShotEvent = "AttackBone";

float spineSpeed() { return dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed(); }

bool animationsOff(const Unit* unit) {
  const Context* context = unit->getContext();
  return !context || context->getFloat("animation.speed") == 0.0f;
}

}  // namespace

UnitAttackAoe::~UnitAttackAoe() {
  sound_.stop();
  tearDown();
}

void UnitAttackAoe::initComponent() {
  fire_.load(getAttackAnimation());
  Unit* owner = getOwnerUnit();
  HexMap* map = owner && owner->getMap() ? owner->getMap() : HexMap::currentMap;
  if (map) impacts_.load(*this, *map);
  if (owner) owner->addTaskHandler(TASK_PLAY_ATTACK_ANIMATION, this);
}

void UnitAttackAoe::enableComponent() {
  const bool wasEnabled = IsActivated();
  AbstractAttackAoe::enableComponent();
  GameObject* owner = getOwner();
  if (!wasEnabled && IsActivated() && owner) owner->addTaskHandler(TASK_PLAY_ATTACK_ANIMATION, this);
}

void UnitAttackAoe::handleTask(const TaskData& task) {
  AbstractAttackAoe::handleTask(task);
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_SKIP:
      if (animationByRequest_) {
        skipAnimation();
        animationByRequest_ = false;
      }
      break;
    case TASK_PLAY_ATTACK_ANIMATION:
      animationByRequest_ = true;
      startAttackAnimation(owner, true, false, nullptr, task.getParam1() > 0);
      break;
    default:
      break;
  }
}

spine::CCSpineSkeletonNode* UnitAttackAoe::ownSkeleton() const {
  // Removal also runs from the unit's destructor, when the owner is no Unit any more.
  auto* owner = dynamic_cast<Unit*>(getOwner());
  SpineSocketComponent* socket = owner ? owner->getSpineSocketComp() : nullptr;
  return socket ? socket->getSkeletonNode() : nullptr;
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
  const bool shown =
      (withFireEffects || withImpact) && skeleton && !name.empty() && skeleton->setAnimation(0, name, false);
  if (shown) {
    running_ = true;
    // Held on its first frame until the fire delay has passed.
    FireEffects::hold(skeleton, presence_, &UnitAttackAoe::onAnimationEvent, &UnitAttackAoe::onAnimationComplete);
  }
  const std::string sound = getAttackSound();
  if (withSound && withFireEffects && !sound.empty()) playSound(sound.c_str());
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
  if (!running_ || isSkipping() || !event || event->stringValue != kShotEvent) return;
  playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
}

void UnitAttackAoe::onAnimationComplete(spTrackEntry* entry) {
  if (!running_ || isSkipping() || impactStarted_ || !entry || !entry->animation ||
      entry->animation->name != fire_.getAnimationName()) {
    return;
  }
  step_.start(
      getOwnerUnit(), getPostAnimationDelay(),
      [this] {
        if (withImpact_ && !animationByRequest_) {
          runAoeImpactAnimation();
        } else {
          onAttackAnimationFinished();
        }
      },
      kAttackActionTag);
}

void UnitAttackAoe::playSpineFireAnimationOnFirstBone() {
  // The socket went while the animation was held: it can no longer end by itself.
  if (!FireEffects::endHold(ownSkeleton())) {
    onAttackAnimationFinished();
    return;
  }
  playSpineFireAnimationOnBone(1, 0);
}

void UnitAttackAoe::playSpineFireAnimationOnBone(int n, int drawOrder) {
  auto* owner = dynamic_cast<Unit*>(getOwner());
  fire_.playOnBone(owner ? owner->getSpineSocketComp() : nullptr, getDefender(), n, drawOrder,
                   getFireEffectTimeScale());
}

void UnitAttackAoe::runAoeImpactAnimation() {
  removeAnimationNodes();
  Unit* owner = getOwnerUnit();
  HexMap* map = owner && owner->getMap() ? owner->getMap() : HexMap::currentMap;
  HexTile* centre = getLastAreaTile();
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
  if (animationByRequest_) {
    animationByRequest_ = false;
    if (Unit* owner = getOwnerUnit()) owner->scheduleTask(TaskData(TASK_ATTACK_ANIMATION_FINISHED));
  }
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

void UnitAttackAoe::playAttackSound() {
  Unit* owner = getOwnerUnit();
  const std::string sound = getAttackSound();
  if (sound.empty() || !owner || animationsOff(owner) || owner->getIsHidden()) return;
  playSound(sound.c_str());
}

void UnitAttackAoe::removeAnimationNodes() {
  spine::CCSpineSkeletonNode* skeleton = tornDown_ ? nullptr : ownSkeleton();
  if (fire_.removeAll(skeleton) && skeleton) skeleton->clearTracks();
  impacts_.remove();
}

void UnitAttackAoe::tearDown() {
  *presence_ = nullptr;
  step_.cancel(tornDown_ ? nullptr : dynamic_cast<Unit*>(getOwner()));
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
