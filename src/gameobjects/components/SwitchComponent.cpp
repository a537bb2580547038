/*
 * Lets a unit change into another template and, if needed, back again. A button press or
 * remoteSwitch schedules TASK_SWITCH_UNIT with the component's index; the handler puts doSwitch on
 * the scheduler, which describes the unit in a SwitchUnit record and hands it to the
 * SwitchManager. A unit can carry several of these components, so index_ and buttonId_ decide
 * which one reacts. Alongside, tasks and events keep allowedState_ up to date, a set of bits that
 * records whether the unit has attacked or moved and whether the target could stand on the current
 * tile; 0 means none of these holds.
 */
#include "gameobjects/components/SwitchComponent.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/SwitchManager.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {TASK_STOP_MOVEMENT,
                                            TASK_HANDLE_NEW_MAP_SELECTION,
                                            OBJECT_TASK_OBJECT_SELECTED,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            OBJECT_TASK_CLEAR_LAST_TARGET,
                                            TASK_SWITCH_UNIT,
                                            TASK_ATTACK,
                                            TASK_START_MOVEMENT,
                                            OBJECT_TASK_MOVEMENT_FINISHED,
                                            TASK_UNLOADING_FINISHED,
                                            TASK_UNIT_ASSEMBLED,
                                            OBJECT_TASK_SKIP,
                                            TASK_NEW_TURN,
                                            TASK_CAPTURE_FINISHED,
                                            TASK_SWITCH_SPARE,
                                            TASK_SAVEGAME_LOADED,
                                            TASK_SAVE_UNIT_STATE,
                                            TASK_SMOKE_TILE};

bool replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

// Null for an unknown template as well as for one without movement records; handleCanSwitchHere
// then leaves the state as it is.
const dunefront::MovementUnitData* firstMovementOf(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  return data && !data->movementData.empty() ? &data->movementData.front() : nullptr;
}

}  // namespace

// Builds the switch for one entry of the unit's own template. The result is null without a unit,
// for an index the template lacks, and for a target that another switch of the unit already leads
// to.
SwitchComponent* SwitchComponent::createSwitchComponent(Unit* unit, int priority, const char* name, int index) {
  if (!unit) return nullptr;
  const auto* entry = templateRecord(unit, &dunefront::UnitData::switchData, index);
  if (!entry) {
    cocos2d::log("switch: template %d has no switch entry %d", unit->getTemplateID(), index);
    return nullptr;
  }
  // Two entries leading to the same template would show the same button twice.
  for (int i = 0; i < unit->getSwitchCompCount(); ++i) {
    if (unit->getSwitchComp(i)->getTemplateID() == entry->slaveTemplateId) return nullptr;
  }
  auto* component = createComponentForObject<SwitchComponent>(unit, priority, name, index);
  if (!component) return nullptr;
  component->index_ = index;
  component->templateId_ = entry->slaveTemplateId;
  component->targetTemplateId_ = entry->slaveTemplateId;
  component->switchName_ = entry->switchName;
  component->buttonIconKey_ = entry->buttonIconKey;
  component->backName_ = entry->backName;
  component->backIconKey_ = entry->backIconKey;
  component->carryMode_ = entry->carryMode;
  // The id follows from the target template, so target 12 gives kButtonIdBase + 12. Since no two
  // switches of a unit may share a target here, their buttons differ too.
  component->buttonId_ = component->templateId_ + kButtonIdBase;
  component->enableComponent();
  return component;
}

// Builds the switch from the record of an earlier one instead of from the template. If a unit of
// template 10 became 20, the link holds templateId 10 and targetTemplateId 20, and this component
// gets templateId_ 20 and the target 10. Names and icons are exchanged in the same way, so the
// record it fills for the next switch has them the right way round again.
SwitchComponent* SwitchComponent::createSwitchComponent(Unit* unit, SwitchUnit link, int priority, const char* name,
                                                        int index) {
  if (!unit) return nullptr;
  // The -1 says that no entry of the template stands behind this component; the index that
  // TASK_SWITCH_UNIT is compared with is set separately below.
  auto* component = createComponentForObject<SwitchComponent>(unit, priority, name, -1);
  if (!component) return nullptr;
  // The way back: what led here now leads to where the unit came from.
  component->templateId_ = link.targetTemplateId;
  component->targetTemplateId_ = link.templateId;
  component->buttonIconKey_ = link.backIconKey;
  component->switchName_ = link.backName;
  component->backIconKey_ = link.buttonIconKey;
  component->backName_ = link.switchName;
  component->buttonId_ = link.buttonId;
  component->carryMode_ = link.carryMode;
  component->index_ = index;
  unit->setAlternativeName(link.unitName);
  component->enableComponent();
  return component;
}

SwitchComponent::~SwitchComponent() { SwitchComponent::removeThisComponent(); }

// Fails for an owner that is not a Unit, so an initialised component has a parent_.
bool SwitchComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_SWITCH);
  parent_ = dynamic_cast<Unit*>(owner);
  map_ = HexMap::currentMap;
  return parent_ != nullptr;
}

void SwitchComponent::enableComponent() {
  if (IsActivated() || !parent_) return;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->registerEventReceiver(this, EVENT_TURN_ENDED, 0);
  dispatcher->registerEventReceiver(this, EVENT_GAME_STARTED, 10);
  for (TaskIdentifier task : kHandledTasks) parent_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void SwitchComponent::disableComponent() {
  if (!IsActivated() || !parent_) return;
  parent_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

void SwitchComponent::removeThisComponent() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // A switch still waiting on the scheduler must not run on a component that has been removed.
  unscheduleSwitch();
  record_.reset();
  map_ = nullptr;
  sound_.forget();
}

void SwitchComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
    case TASK_NEW_TURN:
      // Clears every bit, the one about the tile included.
      allowedState_ = 0;
      break;
    case TASK_SAVE_UNIT_STATE:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (SerializableUnit* snapshot = storage->getSerializableUnit()) snapshot->switchState = allowedState_;
      }
      break;
    case TASK_SAVEGAME_LOADED:
      if (const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task)) {
        if (SerializableUnit* snapshot = storage->getSerializableUnit()) {
          // Kept apart from allowedState_, which a new turn or the assembly of the unit may set to
          // 0 before the game starts; EVENT_GAME_STARTED then applies the stored value.
          loadedAllowedState_ = static_cast<uint8_t>(snapshot->switchState);
        }
      }
      break;
    case TASK_ATTACK:
    case TASK_SMOKE_TILE:
      if (!replaying()) allowedState_ |= kAttackedThisTurn;
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
    case TASK_CAPTURE_FINISHED:
    case TASK_UNLOADING_FINISHED:
      movedOrUnloaded();
      break;
    case OBJECT_TASK_SKIP:
      // The unit is about to be done, so a waiting switch is carried out at once instead of on the
      // next tick, and without its sound. doSwitch takes itself off the scheduler, so it does not
      // run a second time.
      if (isSwitchScheduled_) {
        isSilentSwitch_ = true;
        doSwitch(0);
      }
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Goes through a task on the unit instead of calling scheduleSwitch directly. That way a
      // task catcher, such as the one of a suppressor, can hold the switch back and schedule it
      // again later with the same index.
      if (task.getParam1() == buttonId_) parent_->scheduleTask(TaskData(TASK_SWITCH_UNIT, index_));
      break;
    case TASK_SWITCH_UNIT:
      // Each switch of the unit receives this task; only the one with the matching index acts.
      if (task.getParam1() == index_) scheduleSwitch();
      break;
    default:
      break;
  }
}

// With purchasedAndMoved_ set, the first move leaves the state at 0 and uses the flag up; the
// second one sets kMovedThisTurn.
void SwitchComponent::movedOrUnloaded() {
  // A unit the dealer bought and switched at once still has its first move to make.
  if (purchasedAndMoved_) {
    allowedState_ = 0;
  } else {
    allowedState_ |= kMovedThisTurn;
    handleCanSwitchHere();
  }
  purchasedAndMoved_ = false;
}

void SwitchComponent::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_TURN_ENDED:
      allowedState_ = 0;
      // The reset has also wiped the bit about the tile, which does not depend on the turn, so it
      // is worked out anew.
      handleCanSwitchHere();
      break;
    case EVENT_GAME_STARTED:
      // Only a start with argument 1 takes over the loaded state. The tile bit is recomputed
      // afterwards in either case, from the tile the unit stands on now.
      if (message.getArg1() == 1) allowedState_ = loadedAllowedState_;
      handleCanSwitchHere();
      break;
    default:
      break;
  }
}

// Interval, repeat and delay of 0 mean a single call on the next tick. The switch removes the
// unit, so it is kept out of the task handling that asked for it.
void SwitchComponent::scheduleSwitch() {
  isSwitchScheduled_ = true;
  cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(SwitchComponent::doSwitch), this,
                                                             0.0f, 0, 0.0f, false);
}

void SwitchComponent::unscheduleSwitch() {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(SwitchComponent::doSwitch), this);
}

void SwitchComponent::doSwitch(float) {
  // Needed because OBJECT_TASK_SKIP calls this method directly while the scheduled call is still
  // waiting.
  unscheduleSwitch();
  if (!parent_) return;
  // The switch removes the unit and with it this component; both must last until the end.
  retain();
  Unit* unit = parent_;
  unit->retain();
  // Has to come before switchUnit, as everything in the record is read from the unit that is about
  // to be replaced.
  fillRecord();
  // The target's template offers no way back in this case, so the manager is given the record that
  // describes where the unit came from.
  if (isOneWay()) SwitchManager::sharedInstance()->addUnit(*record_);
  isSwitchScheduled_ = false;
  SwitchManager::sharedInstance()->switchUnit(record_.get());
  if (!isSilentSwitch_) {
    // The sound is that of the unit's new form; an unknown template or one without a sound gives
    // an empty name and nothing is played.
    const std::string sound = getDefaultSelectionSound(targetTemplateId_);
    if (!sound.empty()) sound_.play(sound, dunefront::PlayerProfile::sharedInstance()->getSoundVolume());
  }
  isSilentSwitch_ = false;
  logSwitch();
  dunefront::Achievements::onUseSwitch(unit);
  unit->release();
  // Must stay the last statement: it may destroy the component, so no member can be used after it.
  release();
}

// The record is created once and then reused, with every field here written afresh for each
// switch. It holds the unit as a plain pointer and does not retain it; doSwitch keeps the unit
// alive while the record is in use.
void SwitchComponent::fillRecord() {
  if (!record_) record_ = std::make_unique<SwitchUnit>();
  SwitchUnit& r = *record_;
  r.x = parent_->getMapPositionX();
  r.y = parent_->getMapPositionY();
  r.playerIndex = parent_->getPlayer() ? parent_->getPlayer()->getPlayerIndex() : -1;
  r.squadId = parent_->getSquadId();
  r.unitId = parent_->getID();
  r.templateId = parent_->getTemplateID();
  r.targetTemplateId = targetTemplateId_;
  r.unitName = parent_->getUnitName();
  r.buttonIconKey = buttonIconKey_;
  r.switchName = switchName_;
  r.backIconKey = backIconKey_;
  r.backName = backName_;
  r.carryMode = carryMode_;
  // The id of a button that leads back to the present template, built by the same rule as in the
  // first createSwitchComponent. A component made from this record takes it over unchanged.
  r.buttonId = parent_->getTemplateID() + kButtonIdBase;
  r.unit = parent_;
  // The position can differ from index_. If entries 0 and 1 lead to the same template, entry 1
  // gets no component, and the one for entry 2 stands at position 1.
  r.switchIndex = positionAmongSwitches();
}

// For a change from template 10 to 20, this looks for an entry in 20 that leads to 10. If there is
// one, the new unit gets its way back from its own template and the result is false. An unknown
// target counts as one way.
bool SwitchComponent::isOneWay() const {
  const dunefront::UnitData* target = dunefront::UnitData::get(targetTemplateId_);
  if (!target) return true;
  for (const dunefront::SwitchComponentData& entry : target->switchData) {
    if (entry.slaveTemplateId == parent_->getTemplateID()) return false;
  }
  return true;
}

// Returns -1 if the unit does not list this component.
int SwitchComponent::positionAmongSwitches() const {
  for (int i = 0; i < parent_->getSwitchCompCount(); ++i) {
    if (parent_->getSwitchComp(i) == this) return i;
  }
  return -1;
}

void SwitchComponent::logSwitch() const {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId_);
  const std::string name = data ? data->identifier : "NoName";
  const auto mode = static_cast<dunefront::GameMode>(dunefront::Utility::getApplicationContext()->getInt("game.mode"));
  dunefront::Analytics::logAbilityUse(mode, false, "SwitchTo_" + name, 0);
}

// Without a unit or a tile the answer is no. In a trench a unit with a single switch cannot use
// it, since that one is the first; with two, the one at position 0 is closed and the one at
// position 1 is open.
bool SwitchComponent::canSwitchHere() const {
  HexTile* tile = parent_ ? parent_->getCurrentTile() : nullptr;
  if (!tile) return false;
  const bool trench = tile->getTileData() && tile->getTileData()->isTrench;
  if (!trench) return true;
  // Only the first way out is closed in a trench; the others stay open.
  return parent_->getSwitchCompCount() > 1 && parent_->getSwitchComp(0) != this;
}

// Looks up the cost of the current tile for the target's first movement record, where -1 means
// closed. With costs 1, -1, 2 a tile index of 1 sets the bit and 2 clears it; an index outside the
// list clears it as well. Without a movement record or a tile the bit keeps its former value.
void SwitchComponent::handleCanSwitchHere() {
  const dunefront::MovementUnitData* movement = firstMovementOf(targetTemplateId_);
  HexTile* tile = parent_ ? parent_->getCurrentTile() : nullptr;
  if (!movement || !tile) return;
  const int index = tile->getTileIndex();
  const bool known = index >= 0 && index < static_cast<int>(movement->movementCosts.size());
  if (known && movement->movementCosts[static_cast<size_t>(index)] == -1) {
    allowedState_ |= kTargetCannotStandHere;
  } else {
    allowedState_ &= static_cast<uint8_t>(~kTargetCannotStandHere);
  }
}

void SwitchComponent::addAllowedState(uint8_t bits) {
  if ((allowedState_ & bits) == 0) allowedState_ |= bits;
}

void SwitchComponent::removeAllowedState(uint8_t bits) {
  if ((allowedState_ & bits) != 0) allowedState_ &= static_cast<uint8_t>(~bits);
}

// True if at least one of the asked bits is set, not only if all are. Asking for 0 is a special
// case and means that no bit is set at all: with state 3, the question 2 gives true, 4 gives false
// and 0 gives false.
bool SwitchComponent::getHasAllowedState(uint8_t bits) const {
  return (allowedState_ & bits) != 0 || (bits == 0 && allowedState_ == 0);
}

// Takes the same path as the button, from the task onwards, so the switch can be caught and
// scheduled in the same way.
void SwitchComponent::remoteSwitch() {
  if (parent_) parent_->scheduleTask(TaskData(TASK_SWITCH_UNIT, index_));
}

std::string SwitchComponent::getDefaultSelectionSound(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  return data ? data->defaultSelectionSound : std::string();
}
