/*
 * Takes a dying unit off the map and has the factory destroy it, once its attack, animation or
 * countdown is over. A death in combat ends through attackFinished and deathAnimationFinished,
 * which may come in either order. Self-destruction runs from startSelfDestroy over a countdown to
 * scheduleSelfDestroy and selfDestroyScheduled, and skip cuts the countdown short. The paths meet
 * in shared flags: deathHandled_ records that the death was dealt with, removed_ that destruction
 * was started.
 */
#include "gameobjects/components/logic/UnitDeath.h"

#include <vector>

#include "2d/Sprite.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

namespace {

constexpr int kTileMarkerOfDeath = 10;
constexpr int kRedrawRangesMode = 3;

constexpr TaskIdentifier kHandledTasks[] = {
    TASK_UNIT_KILLED,  TASK_DEATH_STARTED,          OBJECT_TASK_ATTACK_HAS_FINISHED,
    TASK_SELF_DESTROY, TASK_SELF_DESTROY_SCHEDULED, TASK_DEATH_ANIMATION_FINISHED,
    OBJECT_TASK_SKIP,  TASK_UNIT_DESTROYED,
};

cocos2d::Sprite* decoyOf(const Unit* unit) {
  const BaseVisualComponent* drawable = unit->getPrimaryDrawable();
  return drawable ? drawable->getDecoySprite() : nullptr;
}

bool leavesDecoy(const Unit* unit) {
  const dunefront::UnitData* data = unit->getUnitData();
  return data && data->leavesDecoy;
}

}  // namespace

bool UnitDeath::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  map_ = HexMap::currentMap;
  for (TaskIdentifier task : kHandledTasks) owner->addTaskHandler(task, this);
  return true;
}

void UnitDeath::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_DESTROYED:
      if (task.getParam1() == 1) showDecoySprite(0);
      break;
    case TASK_DEATH_STARTED:
      deathStarted();
      break;
    case TASK_UNIT_KILLED:
      // A mine's death belongs to its mine component.
      if (unit_->getMineComp()) deathHandled_ = true;
      break;
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      attackFinished();
      break;
    case TASK_DEATH_ANIMATION_FINISHED:
      deathAnimationFinished();
      break;
    case TASK_SELF_DESTROY:
      startSelfDestroy();
      break;
    case TASK_SELF_DESTROY_SCHEDULED:
      selfDestroyScheduled();
      break;
    case OBJECT_TASK_SKIP:
      skip();
      break;
    default:
      break;
  }
}

void UnitDeath::deathStarted() {
  // Cleared so that attackFinished waits for the animation of this death.
  deathAnimationFinished_ = false;
  unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF, 0, 0));
  unit_->setHighlighted(false, cocos2d::Color3B::BLACK, cocos2d::Color3B::BLACK, 1, 1.0f, false, 1);
  if (leavesDecoy(unit_)) showDecoySprite(unit_->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION));
}

bool UnitDeath::isActiveSelection() const {
  return unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == static_cast<cocos2d::Ref*>(unit_);
}

// An airplane counts as animated even without a DeathAnimation, so after an attack its removal
// waits for TASK_DEATH_ANIMATION_FINISHED.
bool UnitDeath::waitsForAnimation() const {
  const DeathAnimation* animation = unit_->getDeatAnimationComp();
  return (animation && animation->hasAnimation()) || unit_->getAirplaneComp();
}

// The later of this and deathAnimationFinished removes the unit. If the animation is already over,
// handleDeath runs here; if not, setting deathHandled_ lets deathAnimationFinished do it.
void UnitDeath::attackFinished() {
  if (unit_->getCurrentHealth() > 0 || deathHandled_) return;
  if (isActiveSelection()) unit_->scheduleTask(TaskData(TASK_TAP, -1, -1));
  if (!waitsForAnimation() || deathAnimationFinished_) handleDeath();
  deathHandled_ = true;
}

void UnitDeath::deathAnimationFinished() {
  deathAnimationFinished_ = true;
  if (unit_->getCurrentHealth() > 0 || !deathHandled_) return;
  auto* selected = dynamic_cast<Unit*>(unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
  // The selected unit outlives the redraw request even if it is the one dying.
  if (selected) selected->retain();
  handleDeath();
  if (selected) {
    selected->scheduleTask(TaskData(TASK_SHOW_RANGES, kRedrawRangesMode, 0));
    selected->release();
  }
}

// With killFirst the loaded units have their health set to 0 before they are destroyed;
// selfDestroyScheduled leaves their health as it is.
void UnitDeath::destroyCargo(bool killFirst) {
  TransportComponent* transport = unit_->getTransportComp();
  if (!transport) return;
  // Destroying a unit can change the loaded list (unloading reactions), so walk a copy.
  const std::vector<Unit*> cargo = transport->getLoadedUnits();
  for (Unit* loaded : cargo) {
    if (killFirst) loaded->setCurrentHealth(0, false);
    UnitFactory::sharedInstance()->destroyUnit(loaded);
  }
}

void UnitDeath::handleDeath() {
  // Several paths can lead here for one unit; the flag keeps the factory from being asked twice.
  if (removed_) return;
  removed_ = true;
  destroyCargo(true);
  // The tile is found through the unit's map position, so the lookup has to precede the reset to
  // (-1, -1). Without a map or tile the unit is still destroyed.
  if (HexTile* tile = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : nullptr) {
    tile->removeUnit(unit_);
    unit_->setMapPosition(-1, -1);
    tile->removeObjectShadow();
    tile->deselect(kTileMarkerOfDeath);
  }
  UnitFactory::sharedInstance()->destroyUnit(unit_);
}

void UnitDeath::startSelfDestroy() {
  selfDestroying_ = true;
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_DYING, 0, 0, unit_));
  // Health has to reach 0 early, because attackFinished and deathAnimationFinished ignore a unit
  // that still has some.
  unit_->setCurrentHealth(0, false);
  unit_->scheduleTask(TaskData(TASK_UNIT_KILLED, 0, 1));
  const float impact = unit_->getContext()->getFloat(Context::CONTEXT_KEY_IMPACT_DURATION);
  if (!unit_->getAirplaneComp()) unit_->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, unit_, unit_, false));
  unit_->scheduleTask(TaskData(TASK_AIRPLANE_WARNING_OFF, 0, 0));
  const float speed = dunefront::Utility::getApplicationContext()->getFloat("animation.speed");
  // An impact of 0.5 at animation speed 2 waits 1 second; a hidden unit does not wait for an
  // impact.
  const float delay = unit_->getIsHidden() ? 0.0f : impact * speed;
  // The countdown runs on the unit and finds this component again when it ends: the component
  // may be gone by then, the unit's actions are not.
  Unit* unit = unit_;
  cocos2d::Sequence* countdown = cocos2d::Sequence::createWithTwoActions(
      cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([unit] {
        if (auto* death = dynamic_cast<UnitDeath*>(unit->getObjectComponent("UnitDeath"))) death->scheduleSelfDestroy();
      }));
  countdown->setTag(kSelfDestroyActionTag);
  unit_->runAction(countdown);
}

// Reached from the end of the countdown or directly from skip.
void UnitDeath::scheduleSelfDestroy() {
  unit_->scheduleTask(TaskData(TASK_SELF_DESTROY_SCHEDULED, 0, 0));
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_UNIT_DEATH_FINISHED, 0, 0, unit_));
}

void UnitDeath::selfDestroyScheduled() {
  // An attack that finished during the countdown may have dealt with the death already.
  if (deathHandled_) return;
  unit_->stopAllActions();
  if (isActiveSelection()) unit_->scheduleTask(TaskData(TASK_TAP, -1, -1));
  if (HexTile* tile = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : nullptr) {
    tile->removeUnit(unit_);
    tile->removeObjectShadow();
  }
  unit_->setMapPosition(-1, -1);
  destroyCargo(false);
  selfDestroying_ = false;
  const DeathAnimation* animation = unit_->getDeatAnimationComp();
  // While the animation is pending the unit is only taken off its tile. deathHandled_ is set
  // below, so deathAnimationFinished later calls handleDeath, which destroys it.
  const bool animationPending = animation && animation->hasAnimation() && !deathAnimationFinished_;
  if (!animationPending) {
    removed_ = true;
    UnitFactory::sharedInstance()->destroyUnit(unit_);
  }
  deathHandled_ = true;
}

void UnitDeath::skip() {
  if (selfDestroying_) {
    // The countdown is stopped first, otherwise its callback would schedule the self-destruction a
    // second time.
    unit_->stopActionByTag(kSelfDestroyActionTag);
    scheduleSelfDestroy();
  }
  cocos2d::Sprite* decoy = decoyOf(unit_);
  // The decoy may still be waiting out its delay, so that action is dropped and the sprite shown
  // at once.
  if (decoyShown_ && decoy && leavesDecoy(unit_)) {
    decoy->stopActionByTag(kDecoyActionTag);
    decoy->setVisible(true);
  }
}

void UnitDeath::showDecoySprite(float delay) {
  cocos2d::Sprite* decoy = decoyOf(unit_);
  if (!decoy) return;
  // Marks that the decoy was requested, not that it is visible yet; skip relies on this.
  decoyShown_ = true;
  cocos2d::Sequence* appear =
      cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(delay), cocos2d::Show::create());
  appear->setTag(kDecoyActionTag);
  decoy->runAction(appear);
}
