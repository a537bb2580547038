#include "gameobjects/components/attack/UnitAttack.h"

#include "2d/Node.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/RuleTrunc.h"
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

UnitAttack::~UnitAttack() {
  sound_.stop();
  tearDown();
}

void UnitAttack::initComponent() {
  fire_.load(getAttackAnimation());
  if (GameObject* owner = getOwner()) owner->addTaskHandler(TASK_PLAY_ATTACK_ANIMATION, this);
}

void UnitAttack::enableComponent() {
  const bool wasEnabled = IsActivated();
  AbstractAttack::enableComponent();
  GameObject* owner = getOwner();
  if (!wasEnabled && IsActivated() && owner) owner->addTaskHandler(TASK_PLAY_ATTACK_ANIMATION, this);
}

void UnitAttack::handleTask(const TaskData& task) {
  AbstractAttack::handleTask(task);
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
      startAttackAnimation(owner, nullptr, true, nullptr, task.getParam1() > 0);
      break;
    default:
      break;
  }
}

spine::CCSpineSkeletonNode* UnitAttack::ownSkeleton() const {
  Unit* owner = getOwnerUnit();
  SpineSocketComponent* socket = owner ? owner->getSpineSocketComp() : nullptr;
  return socket ? socket->getSkeletonNode() : nullptr;
}

void UnitAttack::startAttackAnimation(Unit*, Unit*, bool withFireEffects, AttackCallback callback, bool withSound) {
  Unit* owner = getOwnerUnit();
  if (!owner || animationsOff(owner) || !fire_.getSkeletonData()) {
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
  const std::string sound = getAttackSound();
  if (withSound && withFireEffects && !sound.empty()) playSound(sound.c_str());
  // Without a socket, without the animation on it or without fire effects nothing would ever end
  // the animation, and the attack would wait for it for good.
  if (!shown) onAttackAnimationFinished();
}

void UnitAttack::finishAtOnce(AttackCallback callback) {
  callback_ = callback;
  onAttackAnimationFinished();
}

void UnitAttack::onAnimationEvent(spEvent* event) {
  if (!running_ || !event || event->stringValue != kShotEvent) return;
  playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
}

void UnitAttack::onAnimationComplete(spTrackEntry* entry) {
  if (!running_ || !entry || !entry->animation || entry->animation->name != fire_.getAnimationName()) return;
  step_.start(
      getOwnerUnit(), getPostAnimationDelay(), [this] { onAttackAnimationFinished(); }, kAttackActionTag);
}

void UnitAttack::playSpineFireAnimationOnFirstBone() {
  // The socket went while the animation was held: it can no longer end by itself.
  if (!FireEffects::endHold(ownSkeleton())) {
    onAttackAnimationFinished();
    return;
  }
  playSpineFireAnimationOnBone(1, 0);
}

void UnitAttack::playSpineFireAnimationOnBone(int n, int drawOrder) {
  Unit* owner = getOwnerUnit();
  fire_.playOnBone(owner ? owner->getSpineSocketComp() : nullptr, getDefender(), n, drawOrder,
                   getFireEffectTimeScale());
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
  if (wasRunning && skeleton && skeleton->getTimeScale() == 0.0f) skeleton->setTimeScale(spineSpeed());
  if (animationByRequest_) {
    animationByRequest_ = false;
    if (owner) owner->scheduleTask(TaskData(TASK_ATTACK_ANIMATION_FINISHED));
  }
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

void UnitAttack::playAttackSound() {
  Unit* owner = getOwnerUnit();
  const std::string sound = getAttackSound();
  if (sound.empty() || !owner || animationsOff(owner) || owner->getIsHidden()) return;
  playSound(sound.c_str());
}

void UnitAttack::removeAnimationNodes(spine::CCSpineSkeletonNode* skeleton, bool clearTracks) {
  fire_.removeAll(skeleton);
  if (skeleton && clearTracks) skeleton->clearTracks();
}

void UnitAttack::tearDown() {
  *presence_ = nullptr;
  // While the unit itself is being destroyed its links may be gone: only what this weapon holds
  // is let go then.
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
