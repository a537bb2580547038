/*
 * Camouflages a unit and reveals it again when it attacks, moves without running silent, or has
 * another player's seeing unit next to it. Triggers from tasks and game events are mostly turned
 * into TASK_CAMOUFLAGE or TASK_UNCAMOUFLAGE on the unit, and handleTask drops those that would
 * change nothing. Camouflaging ends through a tagged action on the unit, which a skip can cut
 * short, while uncamouflaging completes within one call. Replays do not camouflage automatically
 * and follow enemy arrivals by a simpler rule.
 */
#include "gameobjects/components/UnitCamouflage.h"

#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "CC_Helper.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AbilityPurchase.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/components/visual/SingleSpriteComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitHiddenState.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            TASK_CAMOUFLAGE,
                                            TASK_UNCAMOUFLAGE,
                                            TASK_SAVE_UNIT_STATE,
                                            TASK_LOAD_UNIT_STATE,
                                            TASK_ATTACK,
                                            OBJECT_TASK_MOVEMENT_STARTED,
                                            OBJECT_TASK_MOVEMENT_FINISHED,
                                            TASK_ENTERED_TILE,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE};
constexpr std::pair<GameEvent, int> kEvents[] = {{EVENT_UNIT_CREATED, 100},     {EVENT_UNITS_CREATED_IN_TRANSPORTER, 0},
                                                 {EVENT_UNLOADING_FINISHED, 0}, {EVENT_LOADING_FINISHED, 0},
                                                 {EVENT_CAPTURE_FINISHED, 0},   {EVENT_UNIT_ENTERED_TILE, 0},
                                                 {EVENT_TURN_ENDED, 0},         {EVENT_GAME_STARTED, 0},
                                                 {EVENT_TURN_STARTED, 0}};
constexpr int kShowRangesOfMovement = 4;
constexpr int kStopReasonEnemyMet = 2;

bool isReplaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

}  // namespace

UnitCamouflage::UnitCamouflage() { setType(COMPONENT_TYPE_CAMOUFLAGE); }

// The qualified call names this class's own version, since virtual dispatch no longer reaches a
// derived class from a destructor.
UnitCamouflage::~UnitCamouflage() { UnitCamouflage::removeThisComponent(); }

UnitCamouflage* UnitCamouflage::createCamouflageComponent(Unit* unit, std::string spriteName, int priority,
                                                          const char* name) {
  return autoreleasedIfInitialised(new UnitCamouflage(), [&](UnitCamouflage* component) {
    return component->initCamouflageComponent(unit, std::move(spriteName), priority, name);
  });
}

bool UnitCamouflage::initCamouflageComponent(Unit* unit, std::string spriteName, int priority, const char* name) {
  if (!initForObject(unit, priority, name, 0)) return false;
  map_ = HexMap::currentMap;
  if (!unit) return false;
  unit_ = unit;
  // A sprite name of "Tank" looks up the frame "Tank_Camouflaged".
  const std::string frameName = spriteName + "_Camouflaged";
  camouflagedFrame_ = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
  if (camouflagedFrame_) {
    // Held for the component's lifetime, as the frame cache may drop its own reference;
    // removeThisComponent releases it.
    camouflagedFrame_->retain();
  } else {
    cocos2d::log("camouflage: no sprite frame %s; a camouflaged unit keeps its plain frame", frameName.c_str());
  }
  // Raised just around this call so that creating the component does not camouflage the unit; a
  // later enableComponent does send the task.
  initializing_ = true;
  enableComponent();
  initializing_ = false;
  return true;
}

void UnitCamouflage::enableComponent() {
  if (IsActivated() || !unit_) return;
  addTaskHandlers(unit_, kHandledTasks, this);
  registerEventReceivers(this, kEvents);
  ObjectComponent::enableComponent();
  // A component a mission script switches on hides its unit at once and without a word.
  if (!initializing_) unit_->scheduleTask(TaskData(TASK_CAMOUFLAGE, 1, 1));
}

void UnitCamouflage::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) unit_->removeTaskHandler(this);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  ObjectComponent::disableComponent();
}

// Can run on removal and again from the destructor, so the flag is cleared and the frame pointer
// set to null to make a repeat harmless.
void UnitCamouflage::removeThisComponent() {
  // The cycle's end calls back into this component; it must not outlive it.
  if (unit_ && camouflageCycleRunning_) unit_->stopActionByTag(kCycleActionTag);
  camouflageCycleRunning_ = false;
  if (camouflagedFrame_) {
    camouflagedFrame_->release();
    camouflagedFrame_ = nullptr;
  }
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  sound_.forget();
}

// Gives -1 when the template has no camouflage record.
int UnitCamouflage::getCamouflageType() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::camouflageData, 0);
  return record ? record->camouflageType : -1;
}

// Looks at the first unit on each tile within distance 1. Units without a player or with no sight
// range do not reveal, and only player indices are compared, so a seeing unit of any other player
// counts. A unit that has no player itself is compared by its last one.
bool UnitCamouflage::checkUncamouflagedByEnemyUnit() const {
  if (!unit_ || !map_) return false;
  const int ownIndex = unit_->getPlayer() ? unit_->getPlayer()->getPlayerIndex() : unit_->getLastPlayer();
  const std::vector<int> range = PathFinder::getTilesInRange(unit_->getMapPositionX(), unit_->getMapPositionY(), 1, 0);
  // The list opens with a slot of its own; the positions follow in pairs.
  for (size_t i = 1; i + 1 < range.size(); i += 2) {
    HexTile* tile = map_->getTile(range[i], range[i + 1]);
    Unit* other = tile ? tile->getFirstUnit() : nullptr;
    if (!other || other == unit_ || !other->getPlayer()) continue;
    if (other->getPlayer()->getPlayerIndex() != ownIndex && other->getSightRange() > 0) return true;
  }
  return false;
}

bool UnitCamouflage::checkUncamouflagedByMovement() const {
  return unit_ && unit_->isCamouflaged() && !unit_->isRunningSilent();
}

// True for the unit's own attack and for an attacker with a mine component; a null attacker gives
// false.
bool UnitCamouflage::checkUncamouflagedByAttack(Unit* attacker) const {
  return attacker && (attacker == unit_ || attacker->getMineComp() != nullptr);
}

// Changes the picture only, not the camouflage state. Templates with noFade, and units whose
// primary drawable is not a single sprite, keep the frame they have.
void UnitCamouflage::updateCamouflageFrame(bool camouflaged) {
  const dunefront::UnitData* data = unit_->getUnitData();
  if (data && data->noFade) return;
  auto* primary = dynamic_cast<SingleSpriteComponent*>(unit_->getPrimaryDrawable());
  cocos2d::Sprite* sprite = primary ? primary->getSprite() : nullptr;
  if (!sprite) return;
  if (camouflaged) {
    if (camouflagedFrame_) CC_Helper::setSpriteFrame(sprite, camouflagedFrame_);
  } else if (cocos2d::SpriteFrame* plain = primary->getDefaultSpriteFrame()) {
    CC_Helper::setSpriteFrame(sprite, plain);
  }
}

void UnitCamouflage::enableCamouflage(bool silent, bool withSound) {
  // Only a camouflage that really starts has a cycle for a skip to end.
  camouflageCycleRunning_ = true;
  // Stored because the end of the cycle runs after this call has returned and still has to know
  // which kind of start it was.
  silent_ = silent;
  if (!silent) sendUnitMessage(EVENT_CAMOUFLAGE_ENABLED, unit_);
  unit_->setIsCamouflaged(true);
  // Even with a delay of 0 the callback waits for the action manager's next step, so the state and
  // frame below are set before the cycle ends.
  cocos2d::Action* cycle = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(0.0f), cocos2d::CallFunc::create([this] { scheduleEndOfCamouflageCycle(); }), nullptr);
  // The tag is how a skip and removeThisComponent find the action to stop it.
  cycle->setTag(kCycleActionTag);
  unit_->runAction(cycle);
  updateCamouflageFrame(true);
  // The sound is left out for a hidden unit and when the animation speed is 0.
  if (!unit_->getIsHidden() && unit_->getContext()->getFloat("animation.speed") > 0.0f && withSound) {
    sound_.play("sfx_camouflage", 1.0f);
  }
}

// A silent start has sent no event, so the unit is hidden here directly unless it belongs to the
// watching player. Otherwise the finished cycle is announced and the interaction mode is left.
void UnitCamouflage::scheduleEndOfCamouflageCycle() {
  if (silent_) {
    auto* watching = dynamic_cast<Player*>(unit_->getContext()->get(Context::CONTEXT_KEY_WATCHING_PLAYER));
    if (unit_->getPlayer() != watching) unit_->setIsHiddenBy(HIDDEN_BY_CAMOUFLAGE, true, 0.0f);
  } else {
    sendUnitMessage(EVENT_CAMOUFLAGE_CYCLE_FINISHED, unit_);
    leaveInteractionMode(unit_, kCamouflageMode);
  }
  camouflageCycleRunning_ = false;
}

// The silent flag suppresses only EVENT_CAMOUFLAGE_DISABLED; the end of the cycle is announced
// either way. No action is started, so the cycle is over when this returns.
void UnitCamouflage::disableCamouflage(bool silent) {
  if (!silent) sendUnitMessage(EVENT_CAMOUFLAGE_DISABLED, unit_);
  unit_->setIsCamouflaged(false);
  updateCamouflageFrame(false);
  scheduleEndOfUncamouflageCycle();
}

void UnitCamouflage::scheduleEndOfUncamouflageCycle() {
  sendUnitMessage(EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, unit_);
  leaveInteractionMode(unit_, kCamouflageMode);
  // The selected unit may be a different one from this; its ranges are requested again unless an
  // AI player owns it.
  auto* selected = dynamic_cast<Unit*>(unit_->getContext()->get(Context::CONTEXT_KEY_ACTIVE_SELECTION));
  if (selected && selected->getPlayer() && !selected->getPlayer()->getIsAI()) {
    selected->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesOfMovement));
  }
  uncamouflageStarted_ = false;
}

void UnitCamouflage::onSave(SerializableUnit* snapshot) const {
  if (snapshot) snapshot->camouflageBlocked = camoBlocked_;
}

void UnitCamouflage::onLoad(SerializableUnit* snapshot) {
  // Takes the unit's state as it stands, so the unit must have its camouflage flag restored before
  // this runs. The frame is refreshed even without a snapshot.
  updateCamouflageFrame(unit_->isCamouflaged());
  if (snapshot) camoBlocked_ = snapshot->camouflageBlocked;
}

// A param1 of 1 asks for the sound and a param2 of 1 for a silent start. The interaction mode
// sends (1, 0), heard and announced; an automatic camouflage sends (0, 1), neither heard nor
// announced.
void UnitCamouflage::sendCamouflage(int param1, int param2) {
  unit_->scheduleTask(TaskData(TASK_CAMOUFLAGE, param1, param2));
}

// Any value but 0 reveals silently. Callers need not check the state first, since the task is
// ignored for a unit that is not camouflaged.
void UnitCamouflage::uncamouflage(int param1) { unit_->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, param1)); }

void UnitCamouflage::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  if (handleUnitStorageTask(task, this, &UnitCamouflage::onSave, &UnitCamouflage::onLoad)) return;
  const int p1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case TASK_ATTACK:
      uncamouflage(1);
      break;
    case TASK_ENTERED_TILE:
      // Running silent covers only the movement itself: such a unit is still revealed when its new
      // tile lies next to a seeing enemy.
      if (checkUncamouflagedByMovement() || checkUncamouflagedByEnemyUnit()) uncamouflage(1);
      break;
    case OBJECT_TASK_SKIP:
      sound_.stopHeld();
      if (camouflageCycleRunning_) {
        // The action is stopped before its end is run by hand; otherwise the callback would finish
        // the same cycle a second time.
        unit_->stopActionByTag(kCycleActionTag);
        scheduleEndOfCamouflageCycle();
      }
      if (uncamouflageStarted_) {
        unit_->stopActionByTag(kCycleActionTag);
        scheduleEndOfUncamouflageCycle();
      }
      break;
    case TASK_CAMOUFLAGE:
      // A unit inside a transporter cannot camouflage, and a repeated task must not restart the
      // cycle of one that already has.
      if (unit_->getTransportingUnit() || unit_->isCamouflaged()) break;
      enableCamouflage(task.getParam2() == 1, p1 == 1);
      break;
    case TASK_UNCAMOUFLAGE:
      if (!unit_->isCamouflaged()) break;
      uncamouflageStarted_ = true;
      disableCamouflage(p1 != 0);
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Other interaction modes arrive here too and must not be charged as a camouflage.
      if (p1 != kCamouflageMode) break;
      AbilityPurchase::pay(unit_, "Camouflage");
      sendCamouflage(1, 0);
      break;
    case TASK_DISABLE_COMPONENT:
      // Without the guard a switched-off visible unit would announce an uncamouflage it never had.
      if (p1 == getType() && task.getParam2() == getUnitDataIndex() && unit_->isCamouflaged()) disableCamouflage(true);
      break;
    default:
      break;
  }
}

// The block is lifted whoever's turn begins, but only an automatic unit whose own turn it is goes
// back into camouflage, and only with no seeing enemy beside it.
void UnitCamouflage::handleTurnStarted() {
  camoBlocked_ = false;
  if (getCamouflageType() == dunefront::CamouflageUnitData::kCamouflageAutomatic && unit_->getIsMyTurn() &&
      !isReplaying() && !checkUncamouflagedByEnemyUnit()) {
    sendCamouflage(0, 1);
  }
}

void UnitCamouflage::handleEnemyArrival(Unit* entering) {
  if (!entering || entering == unit_ || !unit_->isCamouflaged()) return;
  const bool cutscene = unit_->getContext()->getInt("cutscene.mode") != 0;
  // In live play the neighbourhood check decides. The reveal is then announced, through the 0, and
  // the entering unit is told to stop.
  if (!isReplaying() && !cutscene) {
    if (!checkUncamouflagedByEnemyUnit()) return;
    uncamouflage(0);
    entering->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopReasonEnemyMet));
    return;
  }
  // The recorded turn brings its own events and stops; only the state is brought in line.
  HexTile* own = unit_->getCurrentTile();
  HexTile* theirs = entering->getCurrentTile();
  // Reveals silently, and only if the entering unit belongs to another player and stands on a
  // neighbouring tile.
  if (own && theirs && theirs->isNeighbourOf(own) && entering->getPlayer() != unit_->getPlayer()) uncamouflage(1);
}

void UnitCamouflage::handleEvent(const Message& message) {
  if (!unit_) return;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      // Unlike the turn start below, this asks neither whose turn it is nor whether an enemy is
      // adjacent, so units of waiting players are covered too. A second task from
      // handleTurnStarted is dropped once the unit is camouflaged.
      if (getCamouflageType() == dunefront::CamouflageUnitData::kCamouflageAutomatic && !isReplaying() &&
          message.getArg1() == 0) {
        sendCamouflage(0, 1);
      }
      handleTurnStarted();
      break;
    case EVENT_TURN_STARTED:
      handleTurnStarted();
      break;
    case EVENT_UNIT_CREATED:
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
    case EVENT_CAPTURE_FINISHED:
    case EVENT_LOADING_FINISHED:
    case EVENT_UNLOADING_FINISHED:
      // These events can put units on nearby tiles without any of them entering by movement, so
      // the surroundings are checked afresh whichever unit the message is about.
      if (checkUncamouflagedByEnemyUnit()) uncamouflage(0);
      break;
    case EVENT_UNIT_ENTERED_TILE:
      // A message of another type yields null, which handleEnemyArrival ignores.
      handleEnemyArrival(unitMessage ? unitMessage->getUnit() : nullptr);
      break;
    default:
      break;
  }
}
