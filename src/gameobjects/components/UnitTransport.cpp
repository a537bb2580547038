// The shared part of transport: task routing and the two-tap choice of a unit or a tile.
#include "gameobjects/components/UnitTransport.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gamedata/tasks/UnitTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"

namespace {

// Registered in this order; 104 and 21 are taken and left alone.
constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            TASK_NEW_TURN,
                                            TASK_LOAD_START,
                                            TASK_UNLOAD_START,
                                            TASK_CARGO_UNLOADING_FINISHED,
                                            TASK_UNLOADING_FINISHED,
                                            OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                            TASK_HANDLE_NEW_MAP_SELECTION,
                                            OBJECT_TASK_OBJECT_SELECTED,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            OBJECT_TASK_CLEAR_LAST_TARGET,
                                            TASK_STOP_MOVEMENT,
                                            OBJECT_TASK_MOVEMENT_FINISHED,
                                            OBJECT_TASK_MOVEMENT_STARTED,
                                            TASK_FADED_IN,
                                            TASK_FADED_OUT,
                                            OBJECT_TASK_ATTACK_HAS_FINISHED,
                                            TASK_SUPPLY_FINISHED,
                                            TASK_CAPTURE_FINISHED,
                                            TASK_CAPTURE_START,
                                            TASK_DEATH_STARTED,
                                            TASK_REFRESH_MOVEMENT_RANGE,
                                            TASK_DEATH_ANIMATION_FINISHED};

// Set to 1 on entering load mode, and to 0 when the unit is unselected or a mode from
// kFirstUnloadMode up is left.
const char* const kLoadingModeKey = "unit.transport.inloadingmode";
const char* const kClickedTileKey = "game.clicked.tile";
constexpr int kLoadMode = 13;
constexpr int kFirstUnloadMode = 24;
constexpr int kLastUnloadMode = 28;
constexpr int kUnloadMarker = 25;
// Starting value for the nearest-tile search; a tile this far away or farther would not be picked.
constexpr int kNoDistance = 999;

// Modes 11, 12 and 24 to 28 keep the chosen target; 14, for example, drops it. Load mode 13 never
// gets here, as handleTask deals with it first.
bool keepsTargetsInMode(int mode) {
  return mode == 11 || mode == 12 || (mode >= kFirstUnloadMode && mode <= kLastUnloadMode);
}

}  // namespace

UnitTransport::~UnitTransport() {
  // The owner is going; nothing it holds may be told about it any more.
  unscheduleNextFrameCalls();
  if (targetPath) targetPath->release();
  targetPath = nullptr;
  boardingTiles.clear();
}

bool UnitTransport::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  map = HexMap::currentMap;
  unit = dynamic_cast<Unit*>(owner);
  // An owner that is no unit fails here, before any handler is registered.
  if (!unit) return false;
  enableComponent();
  return true;
}

void UnitTransport::enableComponent() {
  // Without the activation test a second call would register each handler again.
  if (IsActivated() || !unit) return;
  for (TaskIdentifier task : kHandledTasks) unit->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void UnitTransport::disableComponent() {
  if (!IsActivated() || !unit) return;
  unit->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

// Unlike the destructor, this still tells the marked unit or tile that it is no longer a target,
// so it has to run while they and the owner exist.
void UnitTransport::removeThisComponent() {
  unscheduleNextFrameCalls();
  // The cycle's timer calls back into this component.
  if ((loading || unloading) && unit) unit->stopAllActionsByTag(3);
  clearTargets();
}

void UnitTransport::unscheduleNextFrameCalls() {
  cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// True for the transportable side of a unit that also has a transport component. Such a side
// ignores load and unload starts, so one task sent to the unit doesn't start a cycle on both
// sides.
bool UnitTransport::leavesCyclesToTransporter() const {
  return unit && unit->getTransportComp() && unit->getTransportableComp() == this;
}

bool UnitTransport::isReplaying() const { return ActionRecorder::sharedInstance()->isReplaying(); }

// Without an application context the result is 0, the same as a speed set to zero.
float UnitTransport::animationSpeed() const {
  Context* root = dunefront::Utility::getApplicationContext();
  return root ? root->getFloat("animation.speed") : 0.0f;
}

// Null if there is no context or the entry under the key is not a Player.
Player* UnitTransport::contextPlayer(const char* key) {
  Context* root = dunefront::Utility::getApplicationContext();
  return root ? dynamic_cast<Player*>(root->get(key)) : nullptr;
}

// Finds the component by its registered name; null for a null unit, a unit without one, or one of
// another type.
UnitTransport* UnitTransport::transporterSideOf(Unit* of) {
  return of ? dynamic_cast<UnitTransport*>(of->getObjectComponent("transporter")) : nullptr;
}

UnitTransport* UnitTransport::cargoSideOf(Unit* of) {
  return of ? dynamic_cast<UnitTransport*>(of->getObjectComponent("transportable")) : nullptr;
}

// Flags the tap as dealt with, also when the chosen target turned out to be unreachable. Taps on
// something that is no candidate return earlier and leave the flag alone.
void UnitTransport::selectionHandled() { unit->getContext()->setInt("selection.handled", 1); }

void UnitTransport::sendEvent(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

// The path is not retained here; whoever keeps it beyond the call must do so, as the two selection
// methods do.
Path* UnitTransport::pathTo(int x, int y) const {
  return Path::createPathToTargetTile(unit, x, y, false, true, false, 1, false);
}

// Accepts a null path as not affordable. A cost equal to the remaining points passes: 4 of 4 is
// enough, 5 is not.
bool UnitTransport::affordable(const Path* path) const {
  return path && path->getHasPath() && path->getPathCost() <= unit->getCurrentActionPoints();
}

void UnitTransport::releaseTargetPath() {
  if (targetPath) targetPath->release();
  // Nulling the pointer lets this run again without a second release.
  targetPath = nullptr;
}

// Routes the unit's tasks. Most events that make a chosen target stale end in clearTargets, while
// the load, unload and movement tasks drive the cycle. The meaning of p1 depends on the task: for
// the interaction tasks it is the mode.
void UnitTransport::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit) return;
  const int p1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case TASK_NEW_TURN:
    case OBJECT_TASK_OBJECT_SELECTED:
    case TASK_CAPTURE_START:
      clearTargets();
      break;
    case OBJECT_TASK_MOVEMENT_STARTED:
      // Noted just when a cycle waits for a walk; any other move merely drops the marks.
      if (waitingForMove) walkStarted = true;
      clearTargets();
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      unit->getContext()->setInt(kLoadingModeKey, 0);
      clearTargets();
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      // Narrower than clearTargets: the marked tile and the path are left alone, and the unmark
      // task carries 1 instead of 0.
      if (Unit* last = lastUnitTarget) {
        last->scheduleTask(UnitTaskData(TASK_HUD_UNMARK_BOARD_TARGET, unit, 1));
        sendEvent(UnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, 0, 0, last));
        lastUnitTarget = nullptr;
      }
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      // The unit also moves for other reasons; such an arrival must not advance a transport cycle.
      if (waitingForMove) handleMovementFinished(p1);
      break;
    case TASK_STOP_MOVEMENT:
      cancelLoading();
      break;
    case TASK_LOAD_START: {
      if (leavesCyclesToTransporter()) break;
      const auto* data = dynamic_cast<const UnitInteractionTaskData*>(&task);
      if (!data || !data->getActiveUnit() || !data->getPassiveUnit()) {
        cocos2d::log("Unit %d: refused a load that does not name two units", unit->getID());
        break;
      }
      // One cycle at a time: the flags and the waiting state belong to this component as a whole,
      // so a second load would overwrite those of the first.
      if (loading || unloading) {
        cocos2d::log("Unit %d: refused a load while another transport cycle runs", unit->getID());
        break;
      }
      // Set before the cycle starts, so whatever the start sets off already sees a load in
      // progress and a further one is refused.
      loading = true;
      loadAnimationStarted = false;
      startLoadingCycle(data->getActiveUnit(), data->getPassiveUnit());
      break;
    }
    case TASK_UNLOAD_START: {
      if (leavesCyclesToTransporter()) break;
      const auto* data = dynamic_cast<const TargetedUnitInteractionTaskData*>(&task);
      if (!data) break;
      startUnloadingCycle(data->getActiveUnit(), data->getPassiveUnit(), data->getTargetTileX(),
                          data->getTargetTileY());
      break;
    }
    case OBJECT_TASK_SKIP:
      skip();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Entering load mode raises the flag and keeps the targets. The other modes clear them
      // unless keepsTargetsInMode says otherwise.
      if (p1 == kLoadMode) {
        unit->getContext()->setInt(kLoadingModeKey, 1);
      } else if (!keepsTargetsInMode(p1)) {
        clearTargets();
      }
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      // Leaving mode 13 clears the targets, whereas leaving 25 keeps them, resets the loading flag
      // and announces the change.
      if (p1 < kFirstUnloadMode) {
        clearTargets();
      } else {
        unit->getContext()->setInt(kLoadingModeKey, 0);
        sendEvent(UnitMessage(EVENT_INTERACTION_MODE_LEFT, p1, 0, unit));
      }
      break;
    default:
      break;
  }
}

// The first tap on a candidate marks it and shows the way; a second tap on the same one starts the
// load. lastUnitTarget carries the choice between the taps, so anything that clears it in between
// makes the next tap a first one again.
void UnitTransport::handleLoadTargetSelection(Unit* tapped, const std::vector<Unit*>& candidates) {
  if (loading || !tapped || std::find(candidates.begin(), candidates.end(), tapped) == candidates.end()) return;
  if (tapped == lastUnitTarget) {
    // The marks go before the load is scheduled. The parameter still names the unit after
    // lastUnitTarget has been reset.
    clearTargets();
    unit->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, unit, tapped));
    selectionHandled();
    return;
  }
  // Moving the choice to another unit: the old one must lose its mark, or two would look chosen.
  if (Unit* previous = lastUnitTarget) {
    previous->scheduleTask(TaskData(TASK_HUD_UNMARK_BOARD_TARGET, 1));
    sendEvent(UnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, 0, 0, previous));
    lastUnitTarget = nullptr;
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
  lastUnitTarget = tapped;
  // Gives back the path of the previous choice; otherwise the assignment further down would lose
  // its reference.
  releaseTargetPath();

  HexTile* destination = dynamic_cast<HexTile*>(unit->getContext()->get(kClickedTileKey));
  // The clicked tile is preferred. The tapped unit's own tile fills in when the context holds no
  // tile.
  if (!destination) destination = tapped->getCurrentTile();
  Path* path = destination ? pathTo(destination->getMapPositionX(), destination->getMapPositionY()) : nullptr;
  if (!affordable(path)) {
    // The transporter's own tile may be out of reach while a tile it can be boarded from is not.
    HexTile* nearest = nullptr;
    // Picks by tile distance, not path cost. With boarding tiles at 3, 2 and 2 the second wins,
    // since an equal distance doesn't replace the best so far.
    int best = kNoDistance;
    const auto boarding = boardingTiles.find(tapped);
    if (boarding != boardingTiles.end()) {
      for (HexTile* tile : boarding->second) {
        const int distance = PathFinder::getDistance(unit->getMapPositionX(), unit->getMapPositionY(),
                                                     tile->getMapPositionX(), tile->getMapPositionY());
        if (distance < best) {
          best = distance;
          nearest = tile;
        }
      }
    }
    // Just the nearest tile gets a path, and that path still has to pass the test below. Without a
    // boarding tile the earlier, unaffordable path stays and the tap is refused.
    if (nearest) path = pathTo(nearest->getMapPositionX(), nearest->getMapPositionY());
  }
  if (affordable(path)) {
    // This reference is held until releaseTargetPath, through a new choice, clearTargets or the
    // destructor.
    path->retain();
    targetPath = path;
    unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    tapped->scheduleTask(TaskData(TASK_HUD_MARK_BOARD_TARGET, 1));
    path->markPath();
    sendEvent(UnitMessage(EVENT_UNIT_MARKED_AS_TARGET, 0, 0, tapped));
  } else {
    // Forgetting the target keeps a second tap on an unreachable unit from counting as the
    // confirmation.
    lastUnitTarget = nullptr;
  }
  selectionHandled();
}

// The same two taps for a tile. The carried unit plays no part in the choice and is merely handed
// on in the unload task.
void UnitTransport::handleUnloadTargetSelection(Unit* carried, HexTile* tile, const std::vector<HexTile*>& candidates) {
  if (!tile || std::find(candidates.begin(), candidates.end(), tile) == candidates.end()) return;
  const int x = tile->getMapPositionX();
  const int y = tile->getMapPositionY();
  if (tile == lastTileTarget) {
    // The task carries coordinates read from the tile beforehand, so it does not depend on
    // lastTileTarget, which is cleared next.
    unit->scheduleTask(TargetedUnitInteractionTaskData(TASK_UNLOAD_START, unit, carried, x, y));
    clearTargets();
    selectionHandled();
    return;
  }
  if (HexTile* previous = lastTileTarget) {
    // Must use the marker the tile was selected with, here and in clearTargets, so that the
    // selection made below is the one taken back.
    previous->deselect(kUnloadMarker);
    sendEvent(Message(EVENT_TILE_DESELECTED, previous->getMapPositionX(), previous->getMapPositionY()));
  }
  // Set ahead of the path test and taken back if that fails.
  lastTileTarget = tile;
  releaseTargetPath();
  Path* path = pathTo(x, y);
  if (affordable(path)) {
    path->retain();
    targetPath = path;
    unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    // Marked only once the way is known to be affordable, so a marked tile is one a second tap can
    // confirm.
    tile->select(kUnloadMarker, false);
    path->markPath();
    sendEvent(Message(EVENT_TILE_SELECTED, x, y));
  } else {
    // As with units, a tile out of reach is forgotten, so the next tap on it tests the path
    // afresh.
    lastTileTarget = nullptr;
  }
  selectionHandled();
}

// Drops the chosen unit, the chosen tile and the path, each independently and only if set, so
// repeated calls send nothing twice. boardingTiles is left as it is, so the fallback search for a
// nearest tile still works after a cleared choice.
void UnitTransport::clearTargets() {
  if (Unit* last = lastUnitTarget) {
    last->scheduleTask(TaskData(TASK_HUD_UNMARK_BOARD_TARGET, 0));
    sendEvent(UnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, 0, 0, last));
    lastUnitTarget = nullptr;
  }
  if (HexTile* tile = lastTileTarget) {
    tile->deselect(kUnloadMarker);
    sendEvent(Message(EVENT_TILE_DESELECTED, tile->getMapPositionX(), tile->getMapPositionY()));
    lastTileTarget = nullptr;
  }
  releaseTargetPath();
}
