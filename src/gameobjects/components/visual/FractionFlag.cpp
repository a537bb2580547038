/*
 * Keeps a looping flag sprite on a unit's drawable in step with the unit's owner and state.
 * Initialisation picks the fraction, builds the sprite through set() and subscribes to the owner's
 * tasks; handleTask() then turns each task into a rebuild, a fade or a plain hide. The fades share
 * one sprite and are told apart by action tags, so a new one first cancels whichever is still
 * running. Sprite and animation are retained here and given back in removeThisComponent().
 */
#include "gameobjects/components/visual/FractionFlag.h"

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/Animate.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

// Calling this again after an earlier removal does nothing, since both pointers are null by then.
FractionFlag::~FractionFlag() { FractionFlag::removeThisComponent(); }

bool FractionFlag::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  unit_ = dynamic_cast<Unit*>(owner);
  // An owner that is not a unit still counts as success, but gets no flag and no task handlers.
  if (!unit_) {
    return true;
  }
  set(unit_->getPlayer() ? unit_->getPlayer()->getFractionId() : -1);
  for (TaskIdentifier task :
       {TASK_CAPTURE_FINISHED, TASK_FADED_IN, TASK_FADED_OUT, TASK_DEATH_STARTED, OBJECT_TASK_ATTACK_HAS_FINISHED}) {
    owner->addTaskHandler(task, this);
  }
  return true;
}

void FractionFlag::removeFlagSprite() {
  if (!flagSprite_) {
    return;
  }
  // The component's own reference keeps the sprite alive through the detach, so the release has to
  // come second. Cleanup also stops the waving and any fade.
  flagSprite_->removeFromParentAndCleanup(true);
  flagSprite_->release();
  flagSprite_ = nullptr;
}

void FractionFlag::set(int fractionId) {
  fractionId_ = fractionId;
  const std::string name = "Flag-" + dunefront::Utility::getFactionSuffix(fractionId);
  cocos2d::Animation* animation = cocos2d::AnimationCache::getInstance()->getAnimation(name);
  // Taken before the old animation is released, so setting the same fraction twice cannot drop the
  // last reference to the object about to be used.
  if (animation) {
    animation->retain();
  }
  if (flagAnimation_) {
    flagAnimation_->release();
  }
  flagAnimation_ = animation;
  // The old sprite goes even when the new fraction has no frames: the unit then shows no flag
  // rather than the former holder's. A rebuilt flag starts visible and opaque, because running
  // fades end with the old sprite.
  removeFlagSprite();
  if (!animation || animation->getFrames().empty()) {
    cocos2d::log("FractionFlag: no frames for the flag animation '%s'", name.c_str());
    return;
  }
  flagSprite_ = cocos2d::Sprite::createWithSpriteFrame(animation->getFrames().front()->getSpriteFrame());
  if (!flagSprite_) {
    return;
  }
  flagSprite_->retain();
  if (unit_) {
    flagSprite_->setPosition(static_cast<float>(unit_->getFlagOffsetX()), static_cast<float>(unit_->getFlagOffsetY()));
    auto* drawable = dynamic_cast<BaseVisualComponent*>(unit_->getObjectComponent("drawable"));
    if (cocos2d::Node* main = drawable ? drawable->getDrawable() : nullptr) {
      main->addChild(flagSprite_);
    } else {
      cocos2d::log("FractionFlag: unit %d has no drawable to carry its flag", unit_->getID());
    }
  }
  flagSprite_->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(animation)));
}

cocos2d::Node* FractionFlag::getDrawable() const { return flagSprite_; }

void FractionFlag::stopFades() {
  // Each call stops a single action with that tag. That is enough because each fade calls
  // stopFades() before it starts, so at most one per tag exists.
  flagSprite_->stopActionByTag(TAG_HIDE);
  flagSprite_->stopActionByTag(TAG_SHOW);
}

void FractionFlag::fadeIn(float duration) {
  stopFades();
  // The action first takes effect on a later frame, so an instant fade sets the opacity directly.
  if (duration == 0.0f) {
    flagSprite_->setOpacity(255);
  }
  // An earlier fade-out ends in Hide, which opacity alone would not undo.
  flagSprite_->setVisible(true);
  cocos2d::Action* fade = cocos2d::FadeTo::create(duration, 255);
  fade->setTag(TAG_SHOW);
  flagSprite_->runAction(fade);
}

void FractionFlag::fadeOut(float duration, float delay) {
  stopFades();
  if (duration == 0.0f) {
    flagSprite_->setOpacity(0);
  }
  cocos2d::Action* fade = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(delay), cocos2d::FadeTo::create(duration, 0), cocos2d::Hide::create(), nullptr);
  fade->setTag(TAG_HIDE);
  flagSprite_->runAction(fade);
}

bool FractionFlag::hasDeathAnimation() const {
  DeathAnimation* death = unit_ ? unit_->getDeatAnimationComp() : nullptr;
  return death && death->hasAnimation();
}

void FractionFlag::fadeOutWithDeath() {
  stopFades();
  // The flag vanishes over the death animation plus the impact time: 1.2 s and 0.3 s would give a
  // fade of 1.5 s.
  const float duration = unit_->getDeatAnimationComp()->getAnimationDuration() +
                         unit_->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION);
  cocos2d::Action* fade =
      cocos2d::Sequence::create(cocos2d::FadeTo::create(duration, 0), cocos2d::Hide::create(), nullptr);
  fade->setTag(TAG_HIDE);
  flagSprite_->runAction(fade);
}

void FractionFlag::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  const TaskIdentifier id = task.getTaskIdentifier();
  if (id == TASK_CAPTURE_FINISHED) {
    const auto* capture = dynamic_cast<const UnitInteractionTaskData*>(&task);
    // Only the captured side changes its flag; a task in which this unit is the captor is ignored.
    // A captor without a player gives -1.
    if (capture && unit_ && capture->getPassiveUnit() == unit_) {
      Unit* captor = capture->getActiveUnit();
      set(captor && captor->getPlayer() ? captor->getPlayer()->getFractionId() : -1);
    }
    return;
  }
  // Checked after the capture branch, because a capture can create a flag where there was none,
  // while the tasks below need an existing sprite.
  if (!flagSprite_) {
    return;
  }
  switch (id) {
    case TASK_FADED_IN:
      fadeIn(TaskData::paramToFloat(task.getParam1()));
      break;
    case TASK_FADED_OUT:
      fadeOut(TaskData::paramToFloat(task.getParam1()), TaskData::paramToFloat(task.getParam2()));
      break;
    case TASK_DEATH_STARTED:
      if (hasDeathAnimation()) {
        fadeOutWithDeath();
      }
      break;
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      // Without a death animation there is nothing to fade along with, so the flag of a dead unit
      // disappears at once when the attack ends.
      if (!hasDeathAnimation() && unit_->isDead()) {
        stopFades();
        flagSprite_->setVisible(false);
      }
      break;
    default:
      break;
  }
}

void FractionFlag::removeThisComponent() {
  removeFlagSprite();
  if (flagAnimation_) {
    flagAnimation_->release();
    flagAnimation_ = nullptr;
  }
}
