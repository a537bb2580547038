/*
 * Plays endless frame animations as child sprites on a unit's drawable. Init looks up the parent
 * sprite and must come before addAnimation, which takes the frames from the animation cache and
 * keeps a reference to both sprite and animation until removeThisComponent gives them back. A
 * death task fades the first sprite.
 */
#include "gameobjects/components/GenericAnimation.h"

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "2d/Sprite.h"
#include "actions/Animate.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "base/Log.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr float kDeathFadeSeconds = 0.2f;

}  // namespace

GenericAnimation* GenericAnimation::createComponentForGenericAnimation(Unit* unit, int priority, const char* name) {
  if (!unit) return nullptr;
  auto* component = new GenericAnimation();
  if (!component->initForGenericAnimation(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

// Virtual dispatch does not reach a subclass from here, hence the qualified call. After an earlier
// removal the lists are empty and the parent is null, so it does nothing more.
GenericAnimation::~GenericAnimation() { GenericAnimation::removeThisComponent(); }

bool GenericAnimation::initForGenericAnimation(Unit* unit, int priority, const char* name) {
  if (!ObjectComponent::initForObject(unit, priority, name, 0)) return false;
  unit_ = unit;
  auto* drawable = dynamic_cast<BaseVisualComponent*>(unit->getObjectComponent("drawable"));
  // A unit without a suitable drawable leaves the parent null; sprites are then created but
  // attached to nothing.
  parentSprite_ = drawable ? dynamic_cast<cocos2d::Sprite*>(drawable->getDrawable()) : nullptr;
  if (parentSprite_) parentSprite_->retain();
  unit->addTaskHandler(TASK_DEATH_STARTED, this);
  unit->addTaskHandler(TASK_SELF_DESTROY, this);
  if (unit->getAirplaneComp()) {
    unit->addTaskHandler(TASK_AIRPLANE_LAND, this);
    unit->addTaskHandler(TASK_AIRPLANE_TAKE_OFF, this);
  }
  return true;
}

void GenericAnimation::removeThisComponent() {
  for (cocos2d::Sprite* sprite : sprites_) {
    sprite->stopAllActions();
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
  }
  sprites_.clear();
  for (cocos2d::Animation* animation : loops_) animation->release();
  loops_.clear();
  if (parentSprite_) parentSprite_->release();
  parentSprite_ = nullptr;
}

void GenericAnimation::addAnimation(std::string name, int x, int y) {
  // Recorded before the lookup, so getAnimations also lists entries that could not be shown, and
  // its indexes need not match those of getAnimationSprites.
  animations_.push_back({name, x, y});
  cocos2d::Animation* animation = cocos2d::AnimationCache::getInstance()->getAnimation(name);
  if (!animation || animation->getFrames().empty()) {
    cocos2d::log("GenericAnimation: no animation '%s' in the animation cache; unit %d shows it not", name.c_str(),
                 unit_ ? unit_->getID() : -1);
    return;
  }
  cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(animation->getFrames().front()->getSpriteFrame());
  if (!sprite) return;
  animation->retain();
  sprite->retain();
  sprite->setPosition(cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
  if (parentSprite_) parentSprite_->addChild(sprite);
  sprite->runAction(cocos2d::RepeatForever::create(cocos2d::Animate::create(animation)));
  sprites_.push_back(sprite);
  loops_.push_back(animation);
}

void GenericAnimation::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (task.getTaskIdentifier() != TASK_DEATH_STARTED || sprites_.empty()) return;
  // Only the first fades; the others go with the unit's sprite.
  sprites_.front()->stopAllActions();
  // The endless loop has been stopped, so the sprite fades to nothing on the frame it had reached.
  sprites_.front()->runAction(cocos2d::FadeTo::create(kDeathFadeSeconds, 0));
}
