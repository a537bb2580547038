/*
 * Builds the bomber's whole run as one tagged action sequence on the owner: out, an optional
 * hover, back, a reset to the exact start, then the home call. fly records start_ and sets
 * flying_, the sequence's reset step clears the flag, and finishAtOnce uses both to cut a run
 * short. The steps that touch this object go through presence_, so forget can cut them off while
 * the owner flies on. The bomb and home calls are not covered by that token; the weapons guard
 * them with their own.
 */
#include "gameobjects/components/attack/BomberAttackFlight.h"

#include <cmath>

#include "BackgroundMap/HexMap.h"
#include "actions/ActionEase.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Vector.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/AudioPlayer.h"
#include "sound/SoundFadeAction.h"
#include "sound/SoundSystem.h"

namespace {

constexpr float kPointsPerStep = 60.0f;
constexpr double kSecondsPerStep = 0.75;
constexpr float kReach = 0.9f;
constexpr float kLift = 25.0f;
constexpr float kEaseRate = 2.0f;
constexpr float kMoveSoundFade = 0.3f;
constexpr int kNoTag = -1;

float animationSpeed(const Unit* unit) {
  const Context* context = unit ? unit->getContext() : nullptr;
  return context ? context->getFloat("animation.speed") : 0.0f;
}

}  // namespace

BomberAttackFlight::~BomberAttackFlight() { forget(); }

// The speed is a factor on time, so a larger value means a slower flight. 200 points at speed 1
// take 200 / 60 * 0.75 = 2.5 s.
float BomberAttackFlight::legDuration(const Unit* owner, const cocos2d::Vec2& target) {
  const cocos2d::Vec2 d = owner->getPosition() - target;
  const float steps = std::sqrt(d.x * d.x + d.y * d.y) / kPointsPerStep;
  return static_cast<float>(static_cast<double>(steps) * kSecondsPerStep * static_cast<double>(animationSpeed(owner)));
}

void BomberAttackFlight::fly(Unit* owner, const cocos2d::Vec2& target, float legSeconds, int layer,
                             std::function<void()> bomb, std::function<void()> home) {
  owner->setLayer(layer);
  owner->scheduleTask(TaskData(TASK_REORDER));
  owner->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF));
  start_ = owner->getPosition();
  flying_ = true;
  // d points from the target to the owner, so the way out is -d. From (100, 100) to a target at
  // (300, 100), d is (-200, 0): the move out is (180, 25), ending at (280, 125), and the move back
  // is (-180, -25).
  const cocos2d::Vec2 d = owner->getPosition() - target;
  std::shared_ptr<BomberAttackFlight*> presence = presence_;
  // The raw owner is usable here because the sequence runs on that very node.
  auto soundOn = [presence, owner] {
    if (BomberAttackFlight* self = *presence) self->playMoveSound(owner);
  };
  auto soundOff = [presence] {
    if (BomberAttackFlight* self = *presence) self->stopMoveSound();
  };
  cocos2d::Vector<cocos2d::FiniteTimeAction*> steps;
  steps.pushBack(cocos2d::CallFunc::create(soundOn));
  steps.pushBack(cocos2d::EaseInOut::create(
      cocos2d::MoveBy::create(legSeconds, cocos2d::Vec2(-kReach * d.x, kLift - kReach * d.y)), kEaseRate));
  steps.pushBack(cocos2d::CallFunc::create(soundOff));
  // The hover lasts one leg whatever the length of the bombing animation, so legs of 2.5 s give
  // 7.5 s with bombs and 5 s without.
  if (bomb) {
    steps.pushBack(cocos2d::CallFunc::create(bomb));
    steps.pushBack(cocos2d::DelayTime::create(legSeconds));
  }
  steps.pushBack(cocos2d::CallFunc::create(soundOn));
  steps.pushBack(cocos2d::EaseInOut::create(
      cocos2d::MoveBy::create(legSeconds, cocos2d::Vec2(kReach * d.x, kReach * d.y - kLift)), kEaseRate));
  steps.pushBack(cocos2d::CallFunc::create(soundOff));
  // Moves add up from where the node is, so a run cut short would end off its start.
  steps.pushBack(cocos2d::CallFunc::create([owner, start = start_, presence] {
    // The owner is captured apart from the token, so it is put back even after forget.
    owner->setPosition(start);
    if (BomberAttackFlight* self = *presence) self->flying_ = false;
  }));
  // Comes last, when the position is restored and flying_ is cleared, so a new run started from
  // home records the right start.
  if (home) steps.pushBack(cocos2d::CallFunc::create(home));
  cocos2d::Action* flight = cocos2d::Sequence::create(steps);
  flight->setTag(kActionTag);
  owner->runAction(flight);
}

void BomberAttackFlight::land(Unit* owner) {
  owner->setLayer(HexMap::LAYER_FLYING_AIRCRAFT);
  owner->scheduleTask(TaskData(TASK_REORDER));
  owner->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
}

void BomberAttackFlight::finishAtOnce(Unit* owner) {
  // Only a flight under way has a start to go back to: an instant attack never took off, and the
  // start of an earlier run is not where the owner stands once it has moved on.
  if (!flying_) return;
  flying_ = false;
  // Other actions on the owner with the same tag are shortened too, such as the area weapon's
  // queued impacts. They are not stopped, so their calls still come. Changing the tag is what ends
  // the loop, as the lookup would otherwise return the same action again.
  while (cocos2d::Action* action = owner->getActionByTag(kActionTag)) {
    if (auto* timed = dynamic_cast<cocos2d::FiniteTimeAction*>(action)) timed->setDuration(0.0f);
    action->setTag(kNoTag);
  }
  owner->setPosition(start_);
}

void BomberAttackFlight::playMoveSound(Unit* owner) {
  // A speed other than 0 also proves that the owner has a context, which the next line uses
  // unchecked.
  if (animationSpeed(owner) == 0.0f || !velmora::SoundSystem::hasInstance()) return;
  const std::string name = owner->getContext()->getString(Context::CONTEXT_KEY_MOVEMENT_SOUND);
  if (name.empty()) return;
  qzutil::AudioPlayer* player = velmora::SoundSystem::sharedInstance()->createPlayer(name.c_str());
  if (!player) return;
  stopMoveSound();
  // This reference belongs to moveSound_ and is given back in stopMoveSound.
  player->retain();
  moveSound_ = player;
  player->setVolume(1.0f);
  player->play();
}

void BomberAttackFlight::stopMoveSound() {
  if (!moveSound_) return;
  qzutil::AudioPlayer* player = moveSound_;
  // Cleared first, so a repeated stop does nothing; the reference is released only after the
  // player has been handed to the fade or stopped.
  moveSound_ = nullptr;
  if (velmora::SoundSystem::hasInstance()) {
    velmora::SoundSystem::sharedInstance()->runAction(
        velmora::SoundFadeAction::createFadeOutAction(player, kMoveSoundFade, true));
  } else {
    player->stop();
  }
  player->release();
}

void BomberAttackFlight::forget() {
  *presence_ = nullptr;
  // A fresh token lets this object fly again, while steps of the earlier run keep the emptied one.
  presence_ = std::make_shared<BomberAttackFlight*>(this);
  stopMoveSound();
}
