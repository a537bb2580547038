/*
 * Runs a bomber's strike on an area as a chain of actions on the unit's node. startAttackAnimation
 * starts the flight, the flight calls startBombing over the target, and the end of that animation
 * queues the impacts. That queue and the flight's last step both lead to
 * onAttackAnimationFinished. The callbacks share the presence_ token, which is emptied on removal
 * and destruction, so a late action or skeleton listener finds null instead of a dead component.
 * bombing_ marks the stretch in which the skeleton's events and its end count for this attack.
 */
#include "gameobjects/components/attack/BomberAoeAttack.h"

#include "2d/Node.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/RuleTrunc.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/visual/SpineSocketComponent.h"
#include "gameobjects/units/Unit.h"
#include "spine/CCSpineSkeletonNode.h"

namespace {

constexpr int kFlightLayer = 13;
const char* const kShotEvent = "AttackBone";

float animationSpeed(const Unit* unit) {
  const Context* context = unit ? unit->getContext() : nullptr;
  return context ? context->getFloat("animation.speed") : 0.0f;
}

// Without a tile or a map this is the owner's own position, so the distance and with it the leg
// time become 0.
cocos2d::Vec2 positionOf(const Unit* owner, const HexTile* tile) {
  HexMap* map = owner->getMap() ? owner->getMap() : HexMap::currentMap;
  if (!tile || !map) return owner->getPosition();
  return map->getPixelCoordinates(static_cast<float>(tile->getMapPositionX()),
                                  static_cast<float>(tile->getMapPositionY()));
}

}  // namespace

BomberAoeAttack::~BomberAoeAttack() { *presence_ = nullptr; }

void BomberAoeAttack::handleTask(const TaskData& task) { AbstractAttackAoe::handleTask(task); }

int BomberAoeAttack::impactLayer() const { return HexMap::LAYER_LANDED_AIRCRAFT; }

// Counts the way out and back, not the hover: 240 points at speed 1 are 4 steps of 0.75 s, so 3 s
// a leg and 6 s in all.
float BomberAoeAttack::calculateAttackDuration(Unit* attacker, HexTile* target, bool animated) const {
  if (!animated || !attacker || !target || animationSpeed(getOwnerUnit()) == 0.0f) return 0.0f;
  return 2.0f * BomberAttackFlight::legDuration(attacker, positionOf(attacker, target));
}

void BomberAoeAttack::startAttackAnimation(Unit* attacker, bool withFireEffects, bool withImpact, AoeCallback callback,
                                           bool) {
  Unit* owner = getOwnerUnit();
  if (!owner || animationSpeed(owner) == 0.0f) {
    callBack(callback);
    return;
  }
  withImpact_ = withImpact;
  removeAnimationNodes();
  setFinishCallback(callback);
  const cocos2d::Vec2 target = positionOf(owner, getLastAreaTile());
  float leg = BomberAttackFlight::legDuration(owner, target);
  // With legs of 0 seconds the flight's steps still run, so the finish callback is still reached
  // through them.
  if (attacker && attacker->getIsHidden() && !withImpact) leg = 0.0f;
  // startBombing relies on the socket component, so it is required here along with the skeleton.
  // Without bombs the flight has no hover.
  const bool bombs = (withFireEffects || withImpact) && owner->getSpineSocketComp() && ownSkeleton();
  std::shared_ptr<BomberAoeAttack*> presence = presence_;
  // Home again at the latest, the area attack is called back: a bombing animation that never
  // ends must not leave the combat waiting for good.
  flight_.fly(owner, target, leg, kFlightLayer,
              bombs ? std::function<void()>([presence] {
                if (BomberAoeAttack* self = *presence) self->startBombing();
              })
                    : std::function<void()>(),
              [presence] {
                if (BomberAoeAttack* self = *presence) self->onAttackAnimationFinished();
              });
}

void BomberAoeAttack::startBombing() {
  spine::CCSpineSkeletonNode* skeleton = ownSkeleton();
  const std::string name = getAttackSkeleton() ? getAttackAnimationName() : std::string();
  if (!skeleton || name.empty() || !skeleton->setAnimation(0, name, false)) return;
  bombing_ = true;
  // Holds the animation still while the listeners and the sound are set up; the player's speed is
  // applied afterwards.
  skeleton->setTimeScale(0.0f);
  std::shared_ptr<BomberAoeAttack*> presence = presence_;
  skeleton->setEventListener([presence](spTrackEntry*, spEvent* event) {
    BomberAoeAttack* self = *presence;
    if (!self || !self->bombing_ || !event || event->stringValue != kShotEvent) return;
    self->playSpineFireAnimationOnBone(event->intValue, dunefront::ruleTrunc(event->floatValue));
  });
  skeleton->setCompleteListener([presence](spTrackEntry* entry) {
    if (BomberAoeAttack* self = *presence) self->onBombingComplete(entry);
  });
  playAttackSound();
  skeleton->setTimeScale(dunefront::PlayerProfile::sharedInstance()->getSpineAnimationSpeed());
  getOwnerUnit()->getSpineSocketComp()->changeZOrder(-1);
  playSpineFireAnimationOnBone(1, 0);
}

void BomberAoeAttack::onBombingComplete(spTrackEntry* entry) {
  // The listener stays on the skeleton after the run and also hears other animations end, hence
  // the check of the flag and the name.
  if (!bombing_ || isSkipping() || !entry || !entry->animation || entry->animation->name != getAttackAnimationName()) {
    return;
  }
  // Cleared before the impacts are queued, so a second completion cannot queue them again.
  bombing_ = false;
  Unit* owner = getOwnerUnit();
  std::shared_ptr<BomberAoeAttack*> presence = presence_;
  const float delay = getPostAnimationDelay();
  // With a delay of 0.5 s the impacts start at 0.5 s and the attack finishes at 1.5 s, unless the
  // bomber is home sooner.
  cocos2d::Action* impacts =
      cocos2d::Sequence::create(cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([presence] {
                                  if (BomberAoeAttack* self = *presence) self->runAoeImpactAnimation();
                                }),
                                cocos2d::DelayTime::create(2.0f * delay), cocos2d::CallFunc::create([presence] {
                                  if (BomberAoeAttack* self = *presence) self->onAttackAnimationFinished();
                                }),
                                nullptr);
  // Sharing the flight's tag lets finishAtOnce shorten this sequence together with a flight under
  // way.
  impacts->setTag(BomberAttackFlight::kActionTag);
  owner->runAction(impacts);
}

void BomberAoeAttack::onAttackAnimationFinished() {
  // The finish callback may drop the last reference to this component, so it is kept until the
  // base call has returned.
  retain();
  Unit* owner = getOwnerUnit();
  if (owner) {
    if (SpineSocketComponent* socket = owner->getSpineSocketComp()) socket->changeZOrder(1);
    BomberAttackFlight::land(owner);
  }
  bombing_ = false;
  UnitAttackAoe::onAttackAnimationFinished();
  release();
}

// Finishing first clears bombing_, so the listeners ignore what the skeleton still reports; only
// then is the flight cut short.
void BomberAoeAttack::skipAnimation() {
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  retain();
  onAttackAnimationFinished();
  flight_.finishAtOnce(owner);
  stopSound(getSoundPlayer());
  release();
}

void BomberAoeAttack::removeThisComponent() {
  *presence_ = nullptr;
  bombing_ = false;
  flight_.forget();
  UnitAttackAoe::removeThisComponent();
}
