/*
 * Listens for the start of a death and for a self-destruction and plays the sound at once or after
 * a tagged wait on the unit. The wait calls back into the component, so removeThisComponent, which
 * the destructor runs too, cancels it.
 */
#include "gameobjects/components/sound/DeathSound.h"

#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/logic/UnitDeath.h"
#include "gameobjects/units/Unit.h"
#include "sound/SoundSystem.h"

namespace {

const char* const kAnimationSpeed = "animation.speed";

}  // namespace

DeathSound::~DeathSound() { DeathSound::removeThisComponent(); }

bool DeathSound::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  auto* unit = dynamic_cast<Unit*>(owner);
  if (!unit || !ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) {
    return false;
  }
  unit_ = unit;
  unit->addTaskHandler(TASK_DEATH_STARTED, this);
  unit->addTaskHandler(TASK_SELF_DESTROY, this);
  return true;
}

bool DeathSound::silenced() const {
  return unit_->getContext()->getFloat(kAnimationSpeed) == 0.0f || unit_->getIsHidden();
}

// A unit without a UnitDeath component counts as not self-destroying.
bool DeathSound::isSelfDestroying() const {
  auto* death = dynamic_cast<UnitDeath*>(unit_->getObjectComponent("UnitDeath"));
  return death && death->isCurrentlySelfDestroying();
}

void DeathSound::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) {
    return;
  }
  if (task.getTaskIdentifier() == TASK_SELF_DESTROY) {
    if (!silenced()) {
      playDeathSound();
    }
    return;
  }
  // A self-destruction was already heard at TASK_SELF_DESTROY; without this check its death would
  // sound twice.
  if (task.getTaskIdentifier() != TASK_DEATH_STARTED || silenced() || isSelfDestroying()) {
    return;
  }
  // A shot plane falls at once; anything else dies when the shot lands.
  const float delay =
      unit_->getAirplaneComp() ? 0.0f : unit_->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION);
  if (delay <= 0.0f) {
    playDeathSound();
    return;
  }
  cocos2d::Action* wait = cocos2d::Sequence::create(cocos2d::DelayTime::create(delay),
                                                    cocos2d::CallFunc::create([this] { playDeathSound(); }), nullptr);
  // The tag is how removeThisComponent finds the wait; the callback holds a bare pointer to this
  // component.
  wait->setTag(kWaitTag);
  unit_->runAction(wait);
}

void DeathSound::removeThisComponent() {
  // Only the first call, while the owner is whole, may touch it: the component can outlive it.
  if (auto* alive = unit_ ? dynamic_cast<Unit*>(getOwner()) : nullptr) {
    alive->stopActionByTag(kWaitTag);
  }
  // Makes a second call, such as the destructor's after an explicit removal, do nothing.
  unit_ = nullptr;
}

void DeathSound::playDeathSound() {
  if (!unit_) {
    return;
  }
  const std::string sound = unit_->getContext()->getString(Context::CONTEXT_KEY_DEATH_SOUND);
  // The speed is checked again because it may have dropped to 0 during the wait.
  if (!sound.empty() && unit_->getContext()->getFloat(kAnimationSpeed) > 0.0f) {
    velmora::SoundSystem::sharedInstance()->playSound(sound.c_str());
  }
}
