/*
 * Drives the player's side of a capture and hands the ordered capture to the cycle methods. Tasks
 * sent to the unit arrive in handleTask, which rebuilds or drops the marked targets as the unit is
 * selected, moves or changes mode. Two sets of state are kept apart: the marked list with the
 * chosen target and its path, and the pair of units of an order under way. A second tap on the
 * chosen target sends TASK_CAPTURE_START through the unit, and handling that task fills the pair.
 * Clearing the targets therefore leaves a running order alone.
 */
#include "gameobjects/components/UnitCaptor.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/components/logic/CalculateMovementPlus.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "qzutil/AudioPlayer.h"
#include "util/CCVectorHexContainer.h"

namespace {

// Besides the target-picking tasks.
constexpr TaskIdentifier kCaptureTasks[] = {OBJECT_TASK_SKIP, TASK_CAPTURE_START, OBJECT_TASK_ATTACK_HAS_FINISHED,
                                            TASK_STOP_MOVEMENT};

}  // namespace

UnitCaptor::UnitCaptor() { setType(COMPONENT_TYPE_CAPTOR); }

UnitCaptor::~UnitCaptor() { UnitCaptor::removeThisComponent(); }

// A unit that cannot capture still initializes with true; it just gets no task handlers until
// enableComponent is called for it. An owner that is no Unit makes this fail, although the base
// class has already accepted it.
bool UnitCaptor::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  map_ = HexMap::currentMap;
  parent_ = dynamic_cast<Unit*>(owner);
  if (!parent_) return false;
  if (parent_->getCanCapture()) enableComponent();
  return true;
}

void UnitCaptor::enableComponent() {
  if (IsActivated() || !parent_) return;
  addTaskHandlers(parent_, kCaptureTasks, this);
  addTaskHandlers(parent_, kTargetPickingTasks, this);
  ObjectComponent::enableComponent();
}

void UnitCaptor::disableComponent() {
  if (!IsActivated() || !parent_) return;
  // Through the game object, which also owns components of objects that are no unit.
  getOwner()->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

// A null parent_ marks a captor already removed, so the destructor's call after an explicit
// removal does nothing.
void UnitCaptor::removeThisComponent() {
  if (!parent_) return;
  // The unit may die before the next frame; nothing may call back into a removed captor.
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  scheduler->unschedule(CC_SCHEDULE_SELECTOR(UnitCaptor::startCaptureCallback), this);
  scheduler->unschedule(CC_SCHEDULE_SELECTOR(UnitCaptor::scheduleCalculateCaptureTargets), this);
  // The delayed end holds a bare pointer to this captor and runs on the captor's node, so it is
  // stopped first, while activeUnit_ is still held; captureCanceled then gives up the pair.
  if (activeUnit_ && passiveUnit_) {
    activeUnit_->stopActionByTag(kCaptureActionTag);
    // Whoever ordered the capture waits for its end.
    captureCanceled();
  }
  clearCaptureTargets();
  releaseUnitPair(activeUnit_, passiveUnit_);
  sound_.forget();
  map_ = nullptr;
  parent_ = nullptr;
}

float UnitCaptor::speedOf(Unit* unit) const { return unit->getContext()->getFloat("animation.speed"); }

// False in mode 16, and also for a unit whose health has dropped below 1.
bool UnitCaptor::keepsShowingTargets() const {
  return parent_->getContext()->getInt(kInteractionModeKey) != kAttackMode && parent_->getCurrentHealth() >= 1;
}

void UnitCaptor::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!parent_) return;
  const int p1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_SELECTED:
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      clearCaptureTargets();
      // Selection reuses the tiles of the range already stored in the context; TASK_STOP_MOVEMENT
      // below passes false and has them computed anew.
      if (parent_->getCurrentHealth() >= 1 && parent_->getIsSelected()) calculateCaptureTargets(false, true);
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case OBJECT_TASK_MOVEMENT_STARTED:
      clearCaptureTargets();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Modes 11 and 12 leave the marks standing; another mode, such as 16, clears them.
      if (p1 != kFortifyMode && p1 != kCamouflageMode) clearCaptureTargets();
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      if (Unit* unit = unhandledSelectedUnit(parent_, task)) handleNewObjectSelection(unit, p1, task.getParam2());
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      if (!selectedTarget_) break;
      dropSelectedTarget();
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      // Only -1 counts as a completed walk. With another value an approach ends as a canceled
      // capture, while an ordinary move is ignored there because isMovingToCapture_ is false.
      handleMovementFinished(p1 == -1);
      // Emptied before the new search, because calculateCaptureTargets only appends: a target
      // still in the list would be retained and marked a second time.
      clearCaptureTargets();
      if (keepsShowingTargets() && parent_->getIsSelected()) calculateCaptureTargets(false, true);
      break;
    case TASK_STOP_MOVEMENT:
      // The approach ends here, and its arrival starts nothing; whoever ordered the capture still
      // waits for its end.
      if (isMovingToCapture_) captureCanceled();
      isMovingToCapture_ = false;
      clearCaptureTargets();
      if (keepsShowingTargets() && parent_->getIsSelected()) {
        parent_->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET, 0, 0));
        calculateCaptureTargets(false, false);
      }
      break;
    case TASK_CAPTURE_START: {
      const auto* data = dynamic_cast<const UnitInteractionTaskData*>(&task);
      if (!data || !data->getActiveUnit() || !data->getPassiveUnit()) break;
      holdUnitPair(activeUnit_, passiveUnit_, data->getActiveUnit(), data->getPassiveUnit());
      captureStart();
      break;
    }
    // Brings an ordered capture to its end at once, even during the approach. The pending start is
    // unscheduled and, if it has not run yet, called directly, so that the start event and the
    // loss of action points still happen. That call queues a delayed end, which is stopped before
    // the end is run by hand.
    case OBJECT_TASK_SKIP:
      if (!activeUnit_ || !passiveUnit_) break;
      cocos2d::Director::getInstance()->getScheduler()->unschedule(
          CC_SCHEDULE_SELECTOR(UnitCaptor::startCaptureCallback), this);
      if (!captureStarted_) startCaptureCallback(0.0f);
      if (activeUnit_) activeUnit_->stopActionByTag(kCaptureActionTag);
      isMovingToCapture_ = false;
      scheduleEndOfCaptureCycle();
      break;
    default:
      break;
  }
}

// The reference taken here is given back in clearCaptureTargets.
void UnitCaptor::markCandidate(Unit* candidate) {
  candidate->retain();
  captureTargets_.push_back(candidate);
  candidate->scheduleTask(TaskData(TASK_HUD_MARK_CAPTURE_TARGET, 0, 0));
}

// Looks at one candidate per tile. With checkOnly it returns true at the first valid target and
// marks nothing. With useShownRange and no range stored in the context, the tile list is empty and
// the result is false.
bool UnitCaptor::calculateCaptureTargets(bool checkOnly, bool useShownRange) {
  if (!parent_->getIsMyTurn() || !map_) return false;
  HexTileSet shown;
  if (useShownRange) {
    if (auto* range =
            dynamic_cast<CCVectorHexContainer*>(parent_->getContext()->get(CalculateMovementPlus::kMovementPlusKey))) {
      shown = range->getVector();
    }
  }
  const TileSet computed =
      useShownRange ? TileSet()
                    : PathFinder::findTilesForMovementRangePlusOne(parent_, 1, {}, parent_->getChargeComp() != nullptr);
  std::vector<HexTile*> tiles = useShownRange ? std::vector<HexTile*>(shown.begin(), shown.end())
                                              : std::vector<HexTile*>(computed.begin(), computed.end());
  bool found = false;
  for (HexTile* tile : tiles) {
    if (!tile) continue;
    Unit* candidate = tile->getFirstUnit();
    // A captor that walked onto a building or crate stands in front of it on its tile; what it
    // stands on is still its target, so that the capture can start where it is.
    if (!candidate || candidate == parent_) candidate = tile->getFirstObjectUnit();
    if (!candidate || candidate->getPlayer() == parent_->getPlayer()) continue;
    if (!candidate->getIsCapturable() || !candidate->getCanBeCaptured() || candidate->getIsHidden()) continue;
    const bool defended = candidate->getIsSurrounded(true, false, true);
    if (defended) continue;
    Path* path = Path::createPathToTargetTile(parent_, tile->getMapPositionX(), tile->getMapPositionY(), false, true,
                                              false, 1, false);
    // A path cost of 4 against 3 fuel is not payable, so a unit that consumes fuel skips the
    // target; one that does not consume fuel keeps it, even if no path was found.
    const bool payable = path && path->getHasPath() && path->getPathCost() <= parent_->getCurrentFuel();
    // Without fuel to spend, the reach this turn is the whole check.
    if (!payable && parent_->consumesFuel()) continue;
    if (checkOnly) return true;
    markCandidate(candidate);
    found = true;
  }
  return found;
}

// Needs a non-null selectedTarget_. The path chosen with it stays held until the next tap on a
// target or clearCaptureTargets.
void UnitCaptor::dropSelectedTarget() {
  // Only the chosen-target marker goes; the unit stays a capture target.
  selectedTarget_->scheduleTask(TaskData(TASK_HUD_UNMARK_CAPTURE_TARGET, 1, 0));
  sendUnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, selectedTarget_);
  selectedTarget_->release();
  selectedTarget_ = nullptr;
}

// The chosen target is normally in the list as well and then carries two references, one from the
// tap and one from markCandidate, so it is released in both places.
void UnitCaptor::clearCaptureTargets() {
  if (selectedTarget_) {
    selectedTarget_->scheduleTask(TaskData(TASK_HUD_UNMARK_CAPTURE_TARGET, 0, 0));
    sendUnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, selectedTarget_);
    selectedTarget_->release();
    selectedTarget_ = nullptr;
  }
  if (selectedPath_) selectedPath_->release();
  selectedPath_ = nullptr;
  std::vector<Unit*> targets;
  // Emptied before the tasks go out: if handling one of them leads back here, the nested call
  // finds no targets and releases none twice.
  targets.swap(captureTargets_);
  for (Unit* target : targets) {
    target->scheduleTask(TaskData(TASK_HUD_UNMARK_CAPTURE_TARGET, 0, 0));
    target->release();
  }
}

// The first tap on a marked target chooses it and shows the path; a second tap on the same unit
// orders the capture. Negative coordinates mean that no tile was given, and the path then leads to
// the unit itself.
void UnitCaptor::handleNewObjectSelection(Unit* unit, int x, int y) {
  if (!unit || !isCaptureTarget(unit)) return;
  if (unit == selectedTarget_) {
    parent_->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_START, parent_, unit));
    // Tested again because removeThisComponent, which nulls parent_, may have run while the order
    // was handled.
    if (parent_) clearCaptureTargets();
  } else {
    if (selectedTarget_) {
      selectedTarget_->scheduleTask(TaskData(TASK_HUD_UNMARK_CAPTURE_TARGET, 1, 0));
      selectedTarget_->release();
      selectedTarget_ = nullptr;
    }
    // selectedTarget_ has to be null by now, or this captor's own case for the task would run
    // dropSelectedTarget on the old target too.
    parent_->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET, 0, 0));
    if (selectedPath_) selectedPath_->release();
    selectedPath_ = nullptr;
    Path* path = (x < 0 || y < 0) ? Path::createPathToTargetUnit(parent_, unit)
                                  : Path::createPathToTargetTile(parent_, x, y, false, true, false, 1, false);
    // The walk must fit into the current action points: with 4 left, a path costing 5 chooses
    // nothing, and the unit stays merely marked.
    if (path && path->getHasPath() && path->getPathCost() <= parent_->getCurrentActionPoints()) {
      path->retain();
      selectedPath_ = path;
      unit->retain();
      selectedTarget_ = unit;
      parent_->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
      unit->scheduleTask(TaskData(TASK_HUD_MARK_CAPTURE_TARGET, 1, 0));
      path->markPath();
      sendUnitMessage(EVENT_UNIT_MARKED_AS_TARGET, unit);
    }
  }
  // Set for a tap on a marked target even if it was too far to choose; taps on other units
  // returned at the top and leave the key alone.
  if (parent_) parent_->getContext()->setInt(kSelectionHandledKey, 1);
}

// Tells whether a unit in fire range could be both attacked and captured; it marks nothing.
// Outside the active player's turn the answer is false.
bool UnitCaptor::checkForAttackableUnits() {
  if (parent_->getPlayer() != parent_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_PLAYER)) return false;
  // The range is read from the context on the next line, so the task's handler must have stored it
  // by the time scheduleTask returns.
  parent_->scheduleTask(TaskData(TASK_FIRE_RANGE, 2, 0));
  auto* range = dynamic_cast<cocos2d::__Array*>(parent_->getContext()->get("fire.range"));
  if (!range) return false;
  for (ssize_t i = 0; i < range->count(); ++i) {
    auto* tile = dynamic_cast<HexTile*>(range->getObjectAtIndex(i));
    Unit* unit = tile ? tile->getFirstUnit() : nullptr;
    if (!unit || !dunefront::Utility::canAttack(parent_, unit, false, false, nullptr, false)) continue;
    if (!unit->getIsCapturable() || !unit->getCanBeCaptured() || !parent_->getCanCapture()) continue;
    if (unit->getIsSurrounded(true, true, false) || unit->getPlayer() == parent_->getPlayer()) continue;
    return true;
  }
  return false;
}

void UnitCaptor::scheduleCalculateCaptureTargets(float) {
  // Unschedules itself first, so that one request gives one calculation.
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(UnitCaptor::scheduleCalculateCaptureTargets), this);
  if (parent_) calculateCaptureTargets(false, false);
}
