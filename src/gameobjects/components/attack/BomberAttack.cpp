/*
 * Flies a bomber at one target and reports the attack only after the return. startAttackAnimation
 * stores the callback and hands the flight two steps, startBombing over the target and onHome at
 * the end. The end of the bombing animation only tidies up the effects and the layer through
 * animationFinished; it does not call the combat back. As the flight and the skeleton can outlast
 * this component, their callbacks reach it through presence_.
 */
#include "gameobjects/components/attack/BomberAttack.h"

#include "2d/Node.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

constexpr int kFlightLayer = 27;
const char* const kShotEvent = "AttackBone";

// A unit without a context counts as speed 0, which the callers treat as not animated.
float animationSpeed(const Unit* unit) {
  const Context* context = unit ? unit->getContext() : nullptr;
  return context ? context->getFloat("animation.speed") : 0.0f;
}

}  // namespace

BomberAttack::~BomberAttack() { *presence_ = nullptr; }

void BomberAttack::handleTask(const TaskData& task) { AbstractAttack::handleTask(task); }

float BomberAttack::calculateAttackDuration(Unit* attacker, Unit* target, bool animated) const {
  if (!animated || !attacker || !target || animationSpeed(getOwnerUnit()) == 0.0f) return 0.0f;
  return 2.0f * BomberAttackFlight::legDuration(attacker, target->getPosition());
}

void BomberAttack::startAttackAnimation(Unit* attacker, Unit* defender, bool withFireEffects, AttackCallback callback,
                                        bool) {
  Unit* owner = getOwnerUnit();
  // Nothing has been stored or started yet, so the combat is called back within this very call.
  if (!owner || animationSpeed(owner) == 0.0f) {
    callBack(callback);
    return;
  }
  finishCallback_ = callback;
  const cocos2d::Vec2 target = defender ? defender->getPosition() : owner->getPosition();
  float leg = BomberAttackFlight::legDuration(owner, target);
  // Only when both sides are hidden is the flight reduced to legs of 0 seconds; one visible unit
  // keeps its full length.
  if (attacker && defender && attacker->getIsHidden() && defender->getIsHidden()) leg = 0.0f;
  const bool bombs = withFireEffects && owner->getSpineSocketComp() && ownSkeleton();
  std::shared_ptr<BomberAttack*> presence = presence_;
  flight_.fly(owner, target, leg, kFlightLayer,
              bombs ? std::function<void()>([presence] {
                if (BomberAttack* self = *presence) self->startBombing();
              })
                    : std::function<void()>(),
              [presence] {
                if (BomberAttack* self = *presence) self->onHome();
              });
}

void BomberAttack::startBombing() {
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  // If the animation cannot be set, the hover simply passes and the flight still brings the bomber
  // home.
  if (!skeleton || !skeleton->setAnimation(0, getAttackAnimationName(), false)) return;
  bombing_ = true;
  skeleton->setTimeScale(0.0f);
  std::shared_ptr<BomberAttack*> presence = presence_;
  skeleton->setEventListener([presence](spTrackEntry*, spEvent* event) {
    BomberAttack* self = *presence;
    if (!self || !self->bombing_ || !event || event->stringValue != kShotEvent) return;
    self->playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
  });
  skeleton->setCompleteListener([presence](spTrackEntry* entry) {
    if (BomberAttack* self = *presence) self->onBombingComplete(entry);
  });
  playAttackSound();
  skeleton->setTimeScale(dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed());
  getOwnerUnit()->getSpineSocketComp()->changeZOrder(-1);
  playSpineFireAnimationOnBone(1, 0);
}

void BomberAttack::onBombingComplete(spTrackEntry* entry) {
  // bombing_ turns away completions after a skip, and the name those of other animations on the
  // same skeleton.
  if (!bombing_ || !entry || !entry->animation || entry->animation->name != getAttackAnimationName()) return;
  animationFinished();
}

void BomberAttack::animationFinished() {
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  SpineSocketComponent* socket = owner->getSpineSocketComp();
  if (socket) socket->changeZOrder(1);
  // bombing_ is passed on as it stood during the run, so it must be cleared after this call, not
  // before.
  removeAnimationNodes(ownSkeleton(), bombing_);
  bombing_ = false;
  BomberAttackFlight::land(owner);
}

void BomberAttack::onHome() {
  AttackCallback callback = finishCallback_;
  // Cleared before the call, so a callback that starts a new attack does not have its own callback
  // wiped. After a skip the flight's home step gets here again and finds it empty.
  finishCallback_ = nullptr;
  callBack(callback);
}

void BomberAttack::skipAnimation() {
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  // onHome may lead to this component being released, and the sound still has to be stopped after
  // it.
  retain();
  animationFinished();
  flight_.finishAtOnce(owner);
  onHome();
  stopSound(getSoundPlayer());
  release();
}

void BomberAttack::removeThisComponent() {
  *presence_ = nullptr;
  bombing_ = false;
  flight_.forget();
  finishCallback_ = nullptr;
  UnitAttack::removeThisComponent();
}
