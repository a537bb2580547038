// What happens once a supply target is chosen: the approach, the transfer, the pause and the end.
#include <algorithm>
#include <cstdint>

#include "BackgroundMap/HexTile.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/components/UnitSupplier.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"

namespace {

constexpr float kCycleSeconds = 0.8f;
constexpr float kReplayCycleSeconds = 1.0f;
constexpr float kRevealFadeSeconds = 0.3f;

// Adds in 64 bits and clamps to the int range, so 2147483600 plus 100 gives 2147483647 instead of
// overflowing. Callers widen their products for the same reason.
int plus(int base, int64_t added) {
  return static_cast<int>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, base + added)));
}

// Used as a factor on durations, so a higher value means slower: at 2 the pause of 0.8 seconds
// lasts 1.6.
float speedOf(Unit* unit) { return unit->getContext()->getFloat("animation.speed"); }

// Starts the cycle once, in the next frame. Both ways into the cycle pass through here, which lets
// a skip or a removal stop it by unscheduling one selector.
void scheduleStart(UnitSupplier* supplier) {
  cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(UnitSupplier::startSupplyCallback),
                                                             supplier, 0.0f, 0, 0.0f, false);
}

}  // namespace

// Ends in one of three ways: the supply is canceled, the unit sets off and handleMovementFinished
// continues, or the cycle starts in the next frame. Immobile suppliers and airplanes served at
// landing tiles go straight to the last.
void UnitSupplier::supplyStart() {
  logStep("supplyStart");
  if (!activeUnit_ || !passiveUnit_) return;
  SupplyComponent* store = activeUnit_->getSupplyComp();
  const bool toAirfield = store && !store->getLandingTiles().empty() && passiveUnit_->getAirplaneComp();
  if (isMobile() && !toAirfield) {
    Context* context = unit_->getContext();
    auto* path = dynamic_cast<Path*>(context->get(Context::CONTEXT_KEY_UNIT_PATH));
    bool fresh = false;
    // The path chosen by the first tap is normally reused. Without one, or while the player is
    // watching, it is computed anew towards the tapped tile or, failing that, the target's own
    // tile.
    if (!path || dunefront::Utility::profilePlayerWatching()) {
      auto* clicked = dynamic_cast<HexTile*>(context->get("game.clicked.tile"));
      HexTile* goal = clicked ? clicked : passiveUnit_->getCurrentTile();
      path = goal ? Path::createPathToTargetTile(activeUnit_, goal->getMapPositionX(), goal->getMapPositionY(), false,
                                                 true, false, 1, false)
                  : nullptr;
      fresh = true;
    }
    // Used up here, so a later supply does not head for an old tap.
    context->set("game.clicked.tile", nullptr);
    if (!path || !path->getHasPath()) {
      supplyCanceled();
      return;
    }
    // Cost 0 means there is nothing to drive, and the cycle starts without a movement.
    if (path->getPathCost() > 0) {
      if (path->getPathCost() > activeUnit_->getCurrentActionPoints()) {
        supplyCanceled();
        return;
      }
      // A reused path is in the context already; a new one has to be there before the movement is
      // scheduled.
      if (fresh) activeUnit_->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
      // Set before the task, because handleMovementFinished ignores the end of any move made while
      // this is false.
      movingToSupply_ = true;
      activeUnit_->scheduleTask(TaskData(TASK_START_MOVEMENT, -1, 0));
      return;
    }
  }
  scheduleStart(this);
}

void UnitSupplier::handleMovementFinished(bool completed) {
  if (!movingToSupply_) return;
  logStep("handleMovementFinished");
  movingToSupply_ = false;
  if (completed) {
    scheduleStart(this);
  } else {
    supplyCanceled();
  }
}

void UnitSupplier::startSupplyCallback(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(UnitSupplier::startSupplyCallback),
                                                               this);
  if (!activeUnit_ || !passiveUnit_) return;
  logStep("startSupplyCallback");
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitInteractionMessage(EVENT_SUPPLY_STARTED, activeUnit_, passiveUnit_, 1));
  // From here on a removal of the supplier owes the end event.
  cycleStarted_ = true;
  const bool activeHidden = activeUnit_->getIsHidden();
  const bool passiveHidden = passiveUnit_->getIsHidden();
  // If just one of the two is hidden, it is shown for the length of the cycle. If both are hidden
  // they stay so, and supply uses no pause.
  if (activeHidden != passiveHidden) {
    Unit* hidden = activeHidden ? activeUnit_ : passiveUnit_;
    hidden->setIsVisibleForTask(true, speedOf(hidden) * kRevealFadeSeconds, nullptr);
  }
  activeUnit_->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SHOW_SUPPLY_ANIMATION, activeUnit_, passiveUnit_));
  supply();
}

void UnitSupplier::supply() {
  logStep("supply");
  // The values change at the start of the pause, not at its end.
  executePureSupplyLogic();
  float duration = 0.0f;
  if (!(activeUnit_->getIsHidden() && passiveUnit_->getIsHidden())) {
    const bool slow =
        ActionRecorder::sharedInstance()->isReplaying() || activeUnit_->getContext()->getInt("cutscene.mode") != 0;
    // At an animation speed of 0.5 this gives 0.4 seconds, or 0.5 in a replay or cutscene.
    duration = (slow ? kReplayCycleSeconds : kCycleSeconds) * speedOf(activeUnit_);
  }
  cocos2d::Action* pause = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(duration), cocos2d::CallFunc::create([this] { scheduleEndOfSupplyCycle(); }), nullptr);
  // The tag is how a skip or a removal finds and stops the pause, whose callback refers to this
  // supplier.
  pause->setTag(kCycleActionTag);
  activeUnit_->runAction(pause);
  supplyExecuted_ = true;
}

// Runs from supply or from a skip, and supplyExecuted_ keeps the two from both doing it. Health,
// fuel and ammunition are each filled if the target lacks them and the record allows it. With 2
// packages of 3 health each, a unit at 4 of 10 health is set to 10.
void UnitSupplier::executePureSupplyLogic() {
  logStep("executePureSupplyLogic");
  if (!activeUnit_ || !passiveUnit_) return;
  SupplyComponent* store = activeUnit_->getSupplyComp();
  if (!store) return;
  const int record = getUnitDataIndex();
  const int packages = store->getHealthPackages(record);
  Unit* target = passiveUnit_;
  bool restored = false;
  if (target->getCurrentHealth() < target->getMaxHealth() && packages != 0 && store->getCanSupplyHealth(record)) {
    target->setCurrentHealth(
        plus(target->getCurrentHealth(), static_cast<int64_t>(packages) * target->getHealthPerPackage()), false);
    restored = true;
  }
  if (target->consumesFuel() && target->getCurrentFuel() < target->getMaxFuel() && packages != 0 &&
      store->getCanSupplyFuel(record)) {
    target->setCurrentFuel(plus(target->getCurrentFuel(), static_cast<int64_t>(packages) * target->getFuelPerSupply()));
    restored = true;
  }
  AttackHandlerComponent* weapons = target->getAttackHandlerComp();
  if (weapons && packages != 0 && weapons->getCurrentAmmunition() < weapons->getMaxAmmunition() &&
      store->getCanSupplyAmmo(record)) {
    weapons->setCurrentAmmunition(
        plus(weapons->getCurrentAmmunition(), static_cast<int64_t>(packages) * weapons->getAmmoPerSupply()));
    restored = true;
  }
  AirplaneComponent* plane = target->getAirplaneComp();
  SupplyComponent* targetStore = target->getSupplyComp();
  // Only one branch is taken, so a plane that got turns, health and fuel together costs a single
  // load. Filling the target's own store comes last and happens only if nothing else was restored.
  if (plane && plane->getTurnsLeft() < plane->getMaxTurns() && store->getCanSupplyAirplanes(record)) {
    plane->fillTurnsLeft();
    store->reduceSupplyLoad(1);
  } else if (restored) {
    store->reduceSupplyLoad(1);
  } else if (targetStore && targetStore->getCurrentSupplyLoad() < targetStore->getMaxSupplyLoad() && packages >= 1 &&
             store->getCanSupplyRessources(record) && !activeUnit_->isBase()) {
    targetStore->setCurrentSupplyLoad(
        plus(targetStore->getCurrentSupplyLoad(), static_cast<int64_t>(packages) * target->getRessourcesPerPackage()),
        false);
    store->reduceSupplyLoad(1);
  }
  // A base also passes on load directly, after any charge above has been taken from its store.
  if (activeUnit_->isBase() && targetStore) {
    const int missing = targetStore->getMaxSupplyLoad() - targetStore->getCurrentSupplyLoad();
    const int available = store->getCurrentSupplyLoad();
    // Here one unit of the base's load is worth two of the target's. With 10 missing and 20
    // available the target gains 10 and the base pays 5; in the other branch it pays 10.
    if (target->getRessourcesPerPackage() == 2) {
      targetStore->setCurrentSupplyLoad(
          plus(targetStore->getCurrentSupplyLoad(), std::min<int64_t>(missing, 2 * static_cast<int64_t>(available))),
          false);
      store->reduceSupplyLoad(missing / 2);
    } else {
      targetStore->setCurrentSupplyLoad(plus(targetStore->getCurrentSupplyLoad(), std::min(missing, available)), false);
      store->reduceSupplyLoad(missing);
    }
  }
  activeUnit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  target->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
}

void UnitSupplier::scheduleEndOfSupplyCycle() {
  logStep("scheduleEndOfSupplyCycle");
  if (!activeUnit_ || !passiveUnit_) return;
  // Kept through the end: the finish may remove an emptied supplier, and with it this component.
  Unit* owner = unit_;
  owner->retain();
  passiveUnit_->scheduleTask(UnitInteractionTaskData(TASK_SUPPLY_FINISHED, activeUnit_, passiveUnit_));
  activeUnit_->scheduleTask(UnitInteractionTaskData(TASK_SUPPLY_FINISHED, activeUnit_, passiveUnit_));
  // The pair must still be held at this point, as the finish event names both units. The release
  // follows afterwards, and owner is let go through the local pointer because unit_ may have been
  // cleared by then.
  supplyFinished();
  releaseUnitPair(activeUnit_, passiveUnit_);
  owner->release();
}

// Runs after a finish and after a cancel, also when no unit had been revealed.
void UnitSupplier::endForcedVisibility() {
  for (Unit* unit : {activeUnit_, passiveUnit_}) {
    if (unit) unit->setIsVisibleForTask(false, speedOf(unit) * kRevealFadeSeconds, nullptr);
  }
}

void UnitSupplier::supplyFinished() {
  logStep("supplyFinished");
  endForcedVisibility();
  clearSupplyTargets(true);
  if (ownerIsSelected()) {
    // The first pass only answers whether targets remain, for the flag; the second one marks them.
    if (calculateSupplyTargets(true, interactionModeOn_)) {
      writeFoundFlag(true);
      calculateSupplyTargets(false, interactionModeOn_);
    } else {
      writeFoundFlag(false);
    }
  }
  SupplyComponent* store = unit_->getSupplyComp();
  if (store && store->getCurrentSupplyLoad() == 0) {
    // 0 is kSupplyMode, so the supplier's own handler reacts and leaves the mode.
    unit_->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, 0, 0));
  }
  const int record = getUnitDataIndex();
  // A record that gives health but neither fuel nor ammunition is logged as a repair, whether the
  // supplier can move or not.
  const bool repairOnly = store && store->getCanSupplyHealth(record) && !store->getCanSupplyFuel(record) &&
                          !store->getCanSupplyAmmo(record);
  const char* ability = repairOnly ? "RepairUnit" : (isMobile() ? "TruckSupply" : "BuildingSupply");
  dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(unit_->getContext()->getInt("game.mode")), false,
                                      ability, 1);
  // Stays true when no targets are recorded; otherwise one target short of health or fuel turns
  // the event's value to 0.
  bool allFull = true;
  for (Unit* target : targets_) {
    if (target->getCurrentHealth() < target->getMaxHealth() || target->getCurrentFuel() < target->getMaxFuel()) {
      allFull = false;
    }
  }
  GameEventDispatcher::sharedInstance()->sendAsyncMessage(
      new UnitInteractionMessage(EVENT_SUPPLY_FINISHED, activeUnit_, passiveUnit_, allFull ? 1 : 0));
  // Cleared before the supplier may be removed below, as removeThisComponent would otherwise send
  // a second end for this cycle.
  cycleStarted_ = false;
  if (store && store->getSuppliesEqualsHealth() && unit_->getCurrentHealth() < 1) {
    removeEmptiedSupplier();
  } else if (!ActionRecorder::sharedInstance()->isReplaying()) {
    unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, 4, 0));
  }
}

void UnitSupplier::removeEmptiedSupplier() {
  // A local copy, since unit_ can be cleared while these steps run. The unit is deselected and
  // taken off its tile before it is destroyed, so neither keeps pointing at it.
  Unit* owner = unit_;
  if (owner->getIsSelected()) owner->scheduleTask(TaskData(TASK_TAP, 0, 0));
  if (HexTile* tile = owner->getCurrentTile()) {
    tile->removeUnit(owner);
    tile->removeObjectShadow();
  }
  UnitFactory::sharedInstance()->destroyUnit(owner);
}

void UnitSupplier::supplyCanceled() {
  logStep("supplyCanceled");
  endForcedVisibility();
  // Sent even if the approach failed before the start event, and while the pair is still held.
  GameEventDispatcher::sharedInstance()->sendAsyncMessage(
      new UnitInteractionMessage(EVENT_SUPPLY_FINISHED, activeUnit_, passiveUnit_, 0));
  cycleStarted_ = false;
  // Held on, the pair would let a later skip perform a free restock.
  releaseUnitPair(activeUnit_, passiveUnit_);
}
