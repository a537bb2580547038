/*
 * Keeps the silent-running state of one unit and answers how that state limits its movement. Tasks
 * arrive in handleTask, which turns them into enableSilentRun or disableSilentRun; these change
 * the flag here and on the unit together, tell the rest of the game unless asked to be silent, and
 * redraw the ranges of a selected unit. Task handlers and event receivers are attached while the
 * component is enabled. The movement queries read the flag and the unit's template and change
 * nothing.
 */
#include "gameobjects/components/UnitSilentRun.h"

#include <utility>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            TASK_CAMOUFLAGE,
                                            TASK_UNCAMOUFLAGE,
                                            TASK_SILENT_RUN_ON,
                                            TASK_SILENT_RUN_OFF,
                                            TASK_NEW_TURN,
                                            TASK_SAVE_UNIT_STATE,
                                            TASK_LOAD_UNIT_STATE,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE};
constexpr std::pair<GameEvent, int> kEvents[] = {{EVENT_UNIT_CREATED, 100},
                                                 {EVENT_CAMOUFLAGE_ENABLED, 0},
                                                 {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
                                                 {EVENT_CAMOUFLAGE_DISABLED, 0},
                                                 {EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 0},
                                                 {EVENT_TURN_ENDED, 0},
                                                 {EVENT_GAME_STARTED, 0},
                                                 {EVENT_TURN_STARTED, 2000}};
constexpr int kShowRangesOfMovement = 4;
// Also stands in for a record whose modifier is 0, which counts as not given.
constexpr float kDefaultRunningMod = 0.5f;

}  // namespace

UnitSilentRun::UnitSilentRun() { setType(COMPONENT_TYPE_CAMOUFLAGE); }

UnitSilentRun::~UnitSilentRun() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

// Until autorelease is reached nobody else owns the component, so a failed init deletes it
// directly.
UnitSilentRun* UnitSilentRun::createSilentRunningComponent(Unit* unit, int priority, const char* name) {
  auto* component = new UnitSilentRun();
  if (!component->initSilentRunningComponent(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

// unit_ has to be set before enableComponent, which does nothing without it.
bool UnitSilentRun::initSilentRunningComponent(Unit* unit, int priority, const char* name) {
  if (!initForObject(unit, priority, name, 0)) return false;
  map_ = HexMap::currentMap;
  if (!unit) return false;
  unit_ = unit;
  unit_->setRunSilentComp(this);
  enableComponent();
  return true;
}

// The activation check keeps a repeated call from attaching the same handlers and receivers twice.
void UnitSilentRun::enableComponent() {
  if (IsActivated() || !unit_) return;
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const auto& [event, priority] : kEvents) dispatcher->registerEventReceiver(this, event, priority);
  ObjectComponent::enableComponent();
}

void UnitSilentRun::disableComponent() {
  if (!IsActivated()) return;
  // Done while the handlers are still attached, and without an event. A unit whose reference count
  // has already dropped to 0 is being destroyed and must not be handed new tasks.
  if (unit_ && unit_->getReferenceCount() > 0) disableSilentRun(true);
  if (unit_) unit_->removeTaskHandler(this);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  ObjectComponent::disableComponent();
}

void UnitSilentRun::removeThisComponent() { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }

// Writes both copies of the flag, so the unit and the component cannot disagree. It sends no event
// and redraws no ranges; enableSilentRun and disableSilentRun add that.
void UnitSilentRun::setIsRunningSilent(bool on) {
  runningSilent_ = on;
  if (unit_) unit_->setIsRunningSilent(on);
}

// 0 for a template without a camouflage record, which differs from kRestrictedToCamouflageTerrain
// and so leaves movement free.
int UnitSilentRun::getRunningSilentType() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::camouflageData, 0);
  return record ? record->runningSilentType : 0;
}

float UnitSilentRun::getRunningMod() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::camouflageData, 0);
  // A record with 0.75 gives 0.75; one with 0, or no record, gives 0.5.
  if (!record || record->runningMod == 0.0f) return kDefaultRunningMod;
  return record->runningMod;
}

bool UnitSilentRun::canMoveToTile(const HexTile* tile) const {
  if (!unit_ || !runningSilent_ || getRunningSilentType() != kRestrictedToCamouflageTerrain) return true;
  Player* player = unit_->getPlayer();
  if (player && player->getIsAI()) return true;
  // For a restricted unit a missing tile or missing tile data counts as forbidden terrain.
  return tile && tile->getTileData() && tile->getTileData()->camouflageAllowed;
}

// Expects unit_ to be set. Switching silent running off also requires that the unit still stands
// on a tile, as it can happen while the unit is being taken down; switching it on skips that test.
void UnitSilentRun::refreshRangesIfSelected(bool needsTile) const {
  if (unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) != static_cast<cocos2d::Ref*>(unit_)) return;
  if (needsTile && !unit_->getCurrentTile()) return;
  unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesOfMovement));
}

void UnitSilentRun::enableSilentRun(bool silent) {
  // A second request ends here, so the enabled event goes out once per change and not once per
  // task.
  if (runningSilent_) return;
  // Set before the event, so whoever handles it already finds the unit running silent.
  setIsRunningSilent(true);
  if (!silent) {
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_SILENT_RUN_ENABLED, 0, 0, unit_));
  }
  refreshRangesIfSelected(false);
}

void UnitSilentRun::disableSilentRun(bool silent) {
  if (!runningSilent_) return;
  setIsRunningSilent(false);
  if (!silent) {
    GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_SILENT_RUN_DISABLED, 0, 0, unit_));
  }
  refreshRangesIfSelected(true);
}

// Camouflage tasks switch the state silently, while the direct tasks and the interaction mode
// announce it with an event.
void UnitSilentRun::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case TASK_CAMOUFLAGE:
      enableSilentRun(true);
      break;
    case TASK_UNCAMOUFLAGE:
      disableSilentRun(true);
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Interaction modes are shared by several abilities; a mode other than 17 leaves this unit
      // as it is, and 17 continues as TASK_SILENT_RUN_ON.
      if (task.getParam1() != kSilentRunMode) break;
      [[fallthrough]];
    case TASK_SILENT_RUN_ON:
      enableSilentRun(false);
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      if (task.getParam1() != kSilentRunMode) break;
      [[fallthrough]];
    case TASK_SILENT_RUN_OFF:
      disableSilentRun(false);
      break;
    default:
      break;
  }
}

void UnitSilentRun::handleEvent(const Message& message) {
  if (!unit_) return;
  switch (message.getEventID()) {
    case EVENT_TURN_STARTED:
    case EVENT_LOADING_FINISHED:
      // The state carries over from turn to turn, as nothing here resets it. The unit is asked to
      // update its values only when it is its own player's turn.
      if (runningSilent_ && unit_->getIsMyTurn()) unit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
      break;
    default:
      break;
  }
}
