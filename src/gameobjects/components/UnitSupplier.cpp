/*
 * Turns the tasks sent to a unit into the choice of a supply target. Selecting the unit or
 * changing its values starts a search that records the units to serve and their tiles. A first tap
 * on a recorded unit marks it and keeps an affordable path, and a second tap schedules
 * OBJECT_TASK_SUPPLY_START, which holds the active and passive unit and begins the cycle. Targets,
 * last target, path and pair are held by reference count, and searches may wait a frame in the
 * scheduler, so a departing supplier has to release the former and unschedule the latter.
 */
#include "gameobjects/components/UnitSupplier.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"

namespace {

// Besides the target-picking tasks.
constexpr TaskIdentifier kSupplyTasks[] = {OBJECT_TASK_SKIP,          OBJECT_TASK_SUPPLY_START,
                                           OBJECT_TASK_CHANGE_VALUES, OBJECT_TASK_ATTACK_HAS_FINISHED,
                                           TASK_LOADING_STARTED,      TASK_LOADING_FINISHED};

const char* const kTargetsKey = "unit.supplyable.targets";
// getTargetTiles returns a reference, so its empty answer has to outlive the call.
const std::vector<HexTile*> kNoTiles;

}  // namespace

UnitSupplier::UnitSupplier() { setType(COMPONENT_TYPE_SUPPLIER); }

UnitSupplier::~UnitSupplier() {
  // The owner may be gone by now: only what the supplier holds itself is let go, without notice.
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  // A callback left pending would run on a deleted supplier.
  scheduler->unschedule(CC_SCHEDULE_SELECTOR(UnitSupplier::calculateSupplyTargetsNextFrame), this);
  scheduler->unschedule(CC_SCHEDULE_SELECTOR(UnitSupplier::startSupplyCallback), this);
  releaseLastTarget();
  releasePath();
  // Each entry of targets_ carries one reference of its own.
  for (Unit* target : targets_) target->release();
  targets_.clear();
  releaseUnitPair(activeUnit_, passiveUnit_);
}

bool UnitSupplier::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  auto* unit = dynamic_cast<Unit*>(owner);
  // A supplier makes sense only on a unit with a store; any other owner fails the init before a
  // handler is attached.
  if (!unit || !unit->getSupplyComp()) return false;
  unit_ = unit;
  map_ = HexMap::currentMap;
  enableComponent();
  return true;
}

void UnitSupplier::enableComponent() {
  if (IsActivated() || !unit_) return;
  addTaskHandlers(unit_, kSupplyTasks, this);
  addTaskHandlers(unit_, kTargetPickingTasks, this);
  // The store is switched on and off together with the supplier.
  if (SupplyComponent* store = unit_->getSupplyComp()) store->enableComponent();
  ObjectComponent::enableComponent();
}

void UnitSupplier::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) {
    // Through the game object, which also owns components of objects that are no unit.
    getOwner()->removeTaskHandler(this);
    auto* unit = dynamic_cast<Unit*>(getOwner());
    if (SupplyComponent* store = unit ? unit->getSupplyComp() : nullptr) store->disableComponent();
  }
  ObjectComponent::disableComponent();
}

// The order matters: the finish event needs the pair, so it goes out before the pair is released,
// and unit_ is cleared last. With unit_ null, a second call, a late task or a late search returns
// at once.
void UnitSupplier::removeThisComponent() {
  if (!unit_) return;
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  // The unit may die before the next frame; nothing may call back into a removed supplier.
  scheduler->unschedule(CC_SCHEDULE_SELECTOR(UnitSupplier::calculateSupplyTargetsNextFrame), this);
  scheduler->unschedule(CC_SCHEDULE_SELECTOR(UnitSupplier::startSupplyCallback), this);
  // A supplier that is still approaching has not started its cycle and sends no end here. The
  // pause is stopped because its callback would otherwise reach this supplier after removal and
  // end the cycle again.
  if (cycleStarted_ && activeUnit_ && passiveUnit_) {
    // The recorder waits for the end of every started cycle.
    activeUnit_->stopActionByTag(kCycleActionTag);
    GameEventDispatcher::sharedInstance()->sendAsyncMessage(
        new UnitInteractionMessage(EVENT_SUPPLY_FINISHED, activeUnit_, passiveUnit_, 0));
  }
  cycleStarted_ = false;
  // Without a unit owner the marks go without naming it.
  if (!dynamic_cast<Unit*>(getOwner())) unit_ = nullptr;
  clearSupplyTargets(false);
  releaseUnitPair(activeUnit_, passiveUnit_);
  map_ = nullptr;
  unit_ = nullptr;
}

void UnitSupplier::logStep(const char* step) const { cocos2d::log("%s : %s", "UnitSupplier", step); }

// Missing unit data counts as immobile. Immobile suppliers need no path and are treated like
// buildings in the search and the cycle.
bool UnitSupplier::isMobile() const {
  const dunefront::UnitData* data = unit_->getUnitData();
  return data && !data->movementData.empty();
}

bool UnitSupplier::ownerIsSelected() const {
  return unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) == unit_;
}

const std::vector<HexTile*>& UnitSupplier::getTargetTiles(Unit* target) const {
  auto it = targetTiles_.find(target);
  return it == targetTiles_.end() ? kNoTiles : it->second;
}

void UnitSupplier::sendToTarget(Unit* target, int task, int param1) const {
  target->scheduleTask(UnitTaskData(static_cast<TaskIdentifier>(task), unit_, param1, 0));
}

void UnitSupplier::writeFoundFlag(bool found) const { unit_->getContext()->setInt(kTargetsKey, found ? 1 : 0); }

void UnitSupplier::releasePath() {
  if (path_) path_->release();
  path_ = nullptr;
}

void UnitSupplier::releaseLastTarget() {
  if (lastTarget_) lastTarget_->release();
  lastTarget_ = nullptr;
}

void UnitSupplier::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  const int p1 = task.getParam1();
  const TaskIdentifier id = task.getTaskIdentifier();
  CCLOG("%s : %s", "handleTask", taskIdentifierName(id));
  switch (id) {
    case OBJECT_TASK_CHANGE_VALUES:
      if (!ownerIsSelected() || !isMobile()) break;
      // An empty store can serve nobody, so old marks go. During a move or a loading no search is
      // scheduled; the end of the move runs one of its own.
      if (unit_->getSupplyComp() && unit_->getSupplyComp()->getCurrentSupplyLoad() < 1) {
        clearSupplyTargets(false);
      } else if (!moving_ && !loading_) {
        scheduleCalculateSupplyTargets();
      }
      break;
    case OBJECT_TASK_OBJECT_SELECTED:
      if (!unit_->getIsMyTurn()) break;
      // An immobile supplier only asks whether there is a target, which sets the flag without
      // marking anything. A mobile one marks its targets now and searches again in the next frame.
      writeFoundFlag(calculateSupplyTargets(!isMobile(), false));
      if (isMobile()) scheduleCalculateSupplyTargets();
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      interactionModeOn_ = false;
      clearSupplyTargets(false);
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      if (Unit* target = unhandledSelectedUnit(unit_, task)) handleNewObjectSelection(target);
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      if (!lastTarget_) break;
      // Both notices use lastTarget_, so they come before the release that nulls it.
      sendToTarget(lastTarget_, TASK_HUD_UNMARK_SUPPLY_TARGET, 1);
      sendUnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, lastTarget_);
      releaseLastTarget();
      break;
    case OBJECT_TASK_ATTACK_HAS_FINISHED: {
      // A store that is the building's strength and was shot empty leaves with it.
      SupplyComponent* store = unit_->getSupplyComp();
      if (store && store->getSuppliesEqualsHealth() && !unit_->isDead() && store->getCurrentSupplyLoad() <= 0) {
        removeEmptiedSupplier();
      }
      break;
    }
    case OBJECT_TASK_MOVEMENT_STARTED:
      if (interactionModeOn_) clearSupplyTargets(false);
      moving_ = true;
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      moving_ = false;
      // Parameter -1 stands for a move carried through to its end; any other value cancels a
      // pending supply.
      handleMovementFinished(p1 == -1);
      // After a completed move outside supply mode the search only checks for a target. In supply
      // mode, or after a move broken off, it marks them again.
      if (unit_) writeFoundFlag(calculateSupplyTargets(p1 == -1 && !interactionModeOn_, interactionModeOn_));
      break;
    case OBJECT_TASK_SUPPLY_START: {
      const auto* data = dynamic_cast<const UnitInteractionTaskData*>(&task);
      Unit* active = data ? data->getActiveUnit() : nullptr;
      Unit* passive = data ? data->getPassiveUnit() : nullptr;
      SupplyComponent* store = active ? active->getSupplyComp() : nullptr;
      // A task of another type leaves data null, which makes both units null and ends here, as
      // does a store whose record may not serve the passive unit's template.
      if (!passive || !store || !store->canSupplyUnitWithComponent(passive->getTemplateID(), getUnitDataIndex())) {
        break;
      }
      holdUnitPair(activeUnit_, passiveUnit_, active, passive);
      // Tells a later skip that the transfer is still owed.
      supplyExecuted_ = false;
      supplyStart();
      break;
    }
    case TASK_LOADING_STARTED:
      loading_ = true;
      break;
    case TASK_LOADING_FINISHED:
      loading_ = false;
      break;
    case OBJECT_TASK_SKIP:
      if (!activeUnit_ || !passiveUnit_) break;
      // Both the waiting start and the running pause are stopped, so neither can perform or end
      // the cycle again after the skip.
      cocos2d::Director::getInstance()->getScheduler()->unschedule(
          CC_SCHEDULE_SELECTOR(UnitSupplier::startSupplyCallback), this);
      activeUnit_->stopActionByTag(kCycleActionTag);
      // Skipped during the approach, the transfer happens now; skipped during the pause, it has
      // been done already and only the end is left.
      if (!supplyExecuted_) executePureSupplyLogic();
      movingToSupply_ = false;
      scheduleEndOfSupplyCycle();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      if (p1 != kSupplyMode) break;
      interactionModeOn_ = true;
      if (!unit_->getIsMyTurn()) break;
      unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, 0, 0));
      calculateSupplyTargets(false, true);
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      if (p1 != kSupplyMode) break;
      interactionModeOn_ = false;
      unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, -1, 0));
      // So the supply button stays on while targets remain.
      writeFoundFlag(calculateSupplyTargets(true, false));
      sendUnitMessage(EVENT_INTERACTION_MODE_LEFT, unit_);
      break;
    default:
      break;
  }
}

void UnitSupplier::scheduleCalculateSupplyTargets() {
  // Interval 0 and repeat 0 make it fire once, in the next frame. Scheduling the same selector
  // again does not add a second timer, so several value changes in one frame lead to one search.
  cocos2d::Director::getInstance()->getScheduler()->schedule(
      CC_SCHEDULE_SELECTOR(UnitSupplier::calculateSupplyTargetsNextFrame), this, 0.0f, 0, 0.0f, false);
}

void UnitSupplier::calculateSupplyTargetsNextFrame(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(UnitSupplier::calculateSupplyTargetsNextFrame), this);
  if (!unit_) return;
  // The turn or the selection may have changed since the search was scheduled; the flag is then
  // written as 0.
  bool found = false;
  if (unit_->getIsMyTurn() && ownerIsSelected()) {
    found = calculateSupplyTargets(false, unit_->getContext()->getInt(kInteractionModeKey) == kSupplyMode);
  }
  writeFoundFlag(found);
}

Path* UnitSupplier::pathTo(int x, int y) const {
  return Path::createPathToTargetTile(unit_, x, y, false, true, false, 1, false);
}

// A cost equal to the action points is still affordable: cost 5 with 5 points passes, 6 does not.
// A null path or one without a route fails.
bool UnitSupplier::pathAffordable(Path* path) const {
  return path && path->getHasPath() && path->getPathCost() <= unit_->getCurrentActionPoints();
}

HexTile* UnitSupplier::nearestRecordedTile(Unit* target) const {
  HexTile* best = nullptr;
  int bestDistance = 999;
  for (HexTile* tile : getTargetTiles(target)) {
    const int d = PathFinder::getDistance(unit_->getMapPositionX(), unit_->getMapPositionY(), tile->getMapPositionX(),
                                          tile->getMapPositionY());
    // Strictly smaller, so the first of equally near tiles wins: distances 4, 2, 2 pick the second
    // tile. Without recorded tiles the result is null.
    if (d < bestDistance) {
      bestDistance = d;
      best = tile;
    }
  }
  return best;
}

// Units outside targets_ are left alone and the tap stays unhandled. A target other than the last
// one is a first tap and replaces the old mark; the same target again is the confirming tap.
void UnitSupplier::handleNewObjectSelection(Unit* target) {
  if (!target || std::find(targets_.begin(), targets_.end(), target) == targets_.end()) return;
  Context* context = unit_->getContext();
  if (target != lastTarget_) {
    if (lastTarget_) {
      sendToTarget(lastTarget_, TASK_HUD_UNMARK_SUPPLY_TARGET, 1);
      releaseLastTarget();
    }
    unit_->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET, 0, 0));
    // 2000 is not kSupplyMode, so this supplier's own handler passes over the task and the
    // recorded targets survive for the second tap.
    unit_->scheduleTask(TaskData(OBJECT_TASK_DISABLE_INTERACTION_MODE, 2000, 0));
    releasePath();
    auto* clicked = dynamic_cast<HexTile*>(context->get("game.clicked.tile"));
    HexTile* goal = clicked ? clicked : target->getCurrentTile();
    Path* path = goal ? pathTo(goal->getMapPositionX(), goal->getMapPositionY()) : nullptr;
    // The tapped tile is tried first; if no route leads there or it costs too much, the nearest
    // tile recorded for the target takes its place.
    if (!pathAffordable(path)) {
      if (HexTile* nearest = nearestRecordedTile(target))
        path = pathTo(nearest->getMapPositionX(), nearest->getMapPositionY());
    }
    SupplyComponent* store = unit_->getSupplyComp();
    if (pathAffordable(path)) {
      // The supplier keeps its own reference to the path, dropped by releasePath. The context
      // entry is the one supplyStart reads after the second tap.
      path->retain();
      path_ = path;
      target->retain();
      lastTarget_ = target;
      context->set(Context::CONTEXT_KEY_UNIT_PATH, path);
      sendToTarget(target, TASK_HUD_MARK_SUPPLY_TARGET, 1);
      path->markPath();
      context->set("game.clicked.tile", nullptr);
      sendUnitMessage(EVENT_UNIT_MARKED_AS_TARGET, target);
    } else if (unit_->isBase() && store && (target->getAirplaneComp() || !isMobile())) {
      // A base has no path to show for an airplane, or for any target when it is immobile, so the
      // unit is only marked and waits for the second tap.
      target->retain();
      lastTarget_ = target;
      sendToTarget(target, TASK_HUD_MARK_SUPPLY_TARGET, 1);
      context->set("game.clicked.tile", nullptr);
      sendUnitMessage(EVENT_UNIT_MARKED_AS_TARGET, target);
    } else if (store && store->getCanSupplyAirplanes(getUnitDataIndex()) && !store->getLandingTiles().empty() &&
               target->getAirplaneComp()) {
      target->retain();
      lastTarget_ = target;
      // An airplane served at a landing tile needs no approach and no confirmation; the first tap
      // starts the supply.
      unit_->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, unit_, target));
    }
  } else if (unit_->getSupplyComp() && unit_->getSupplyComp()->getCurrentSupplyLoad() >= 1) {
    // The second tap on the marked unit. With less than 1 in the store nothing starts, yet the tap
    // still counts as handled below.
    clearSupplyTargets(false);
    unit_->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, unit_, target));
  }
  context->setInt(kSelectionHandledKey, 1);
}
