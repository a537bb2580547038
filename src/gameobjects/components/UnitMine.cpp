/*
 * Drives a land mine from two sides. Dispatcher events decide when it goes off: an enemy entering
 * the tile is told to stop, and the end of its movement, an unloading or a creation leads through
 * handleMineTrigger to EVENT_MINE_TRIGGERED, with a wait in between if the victim is camouflaged.
 * Tasks on the unit then run the attack and finish it, which exhausts the other side and destroys
 * the mine. triggered_ and pendingVictim_ hold back further triggers once a victim is taken, and
 * replays ignore the events, so there only the tasks act.
 */
#include "gameobjects/components/UnitMine.h"

#include <utility>

#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "AppDelegate.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ColorActions.h"
#include "actions/Repeat.h"
#include "actions/Sequence.h"
#include "actions/TransformActions.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/TargetedUnitInteractionMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/HUDComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "record/ActionRecorder.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            TASK_UNIT_ASSEMBLED,
                                            TASK_ATTACK,
                                            OBJECT_TASK_ATTACK_HAS_FINISHED,
                                            TASK_NEW_TURN,
                                            TASK_MARK_DISARMABLE_MINE,
                                            TASK_UNMARK_DISARMABLE_MINE,
                                            TASK_DEATH_ANIMATION_FINISHED};
// The tile watchers run after the map and the players have placed and seen the unit; the
// movement end after the moving unit's own listeners.
constexpr std::pair<GameEvent, int> kEvents[] = {{EVENT_UNIT_CREATED, 200},
                                                 {EVENT_UNIT_ENTERED_TILE, 200},
                                                 {EVENT_UNLOADING_FINISHED, 200},
                                                 {EVENT_UNCAMOUFLAGE_CYCLE_FINISHED, 50},
                                                 {EVENT_MOVEMENT_FINISHED, 50}};
// Has to match what UnitMovement expects as the first parameter of TASK_SHOW_RANGES; it sends
// itself the same 4 on a range refresh.
constexpr int kShowRangesOfMovement = 4;
constexpr float kFadeSeconds = 0.3f;
constexpr int kHighlightValue = 5;

bool isReplaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

}  // namespace

UnitMine* UnitMine::createMineComponent(GameObject* owner, int priority, const char* name) {
  return createComponentForObject<UnitMine>(owner, priority, name, 0);
}

// Fails for an owner that is no Unit, before anything is registered. unit_ must be set first, as
// the task handlers and the marker both hang on it.
bool UnitMine::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  unit_->setLayer(kLayer);
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  registerEvents();
  createMarker();
  return true;
}

// Repeats the cleanup of removeThisComponent for a component that was never removed; the victim is
// not released twice because its pointer is cleared the first time. The marker reference dropped
// here is the one taken in createMarker, separate from the one the unit holds on its child.
UnitMine::~UnitMine() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  releasePendingVictim();
  if (marker_) marker_->release();
}

void UnitMine::registerEvents() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (const auto& [event, priority] : kEvents) dispatcher->registerEventReceiver(this, event, priority);
}

// Leaves marker_ null when the template names no usable frame, which is why the show and hide
// methods test it first.
void UnitMine::createMarker() {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::mineData, 0);
  const std::string frame = record ? record->markerFrame : std::string();
  if (frame.empty() || !cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) {
    cocos2d::log("mine: template %d has no marker frame '%s'; its mine shows no disarm marker", unit_->getTemplateID(),
                 frame.c_str());
    return;
  }
  marker_ = cocos2d::Sprite::createWithSpriteFrameName(frame);
  if (!marker_) return;
  marker_->retain();
  marker_->setVisible(false);
  // Starts fully transparent as well as invisible, so the first showActionTargetIcon fades in from
  // nothing.
  marker_->setOpacity(0);
  const cocos2d::Size size = unit_->getContentSize();
  marker_->setPosition(cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f));
  unit_->addChild(marker_);
}

void UnitMine::removeThisComponent() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  releasePendingVictim();
  sound_.forget();
}

// Clears the fields before the release, so code that runs while the victim is being destroyed no
// longer finds it pending.
void UnitMine::releasePendingVictim() {
  Unit* victim = pendingVictim_;
  pendingVictim_ = nullptr;
  waitingForUncamouflage_ = false;
  if (victim) victim->release();
}

bool UnitMine::getIsAttackable() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::mineData, 0);
  return record && record->isAttackable;
}

std::vector<int> UnitMine::getPlaceableTilesIndicies() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::mineData, 0);
  return record ? record->placeableTileCategories : std::vector<int>();
}

std::string UnitMine::getAttackSound(int templateId) {
  const dunefront::UnitData* data = dunefront::UnitData::get(templateId);
  if (!data || data->combatData.empty()) return std::string();
  return data->combatData.front().attackSound;
}

void UnitMine::gotDetected() {
  detected_ = true;
  updateHiddenState();
}

void UnitMine::setDetected(bool detected) {
  detected_ = detected;
  updateHiddenState();
}

// Has to run again whenever its inputs change: detection, assembly and each new turn, since the
// outline of a detected mine depends on whose turn it is. An undetected mine is hidden whenever
// the watching player is not its owner, which includes having no watching player.
void UnitMine::updateHiddenState() {
  if (!unit_) return;
  if (!detected_) {
    // The application's key: at assembly the mine is not yet below its player's context.
    Context* root = dunefront::Utility::getApplicationContext();
    auto* watching = root ? dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_WATCHING_PLAYER)) : nullptr;
    unit_->setIsHiddenBy(HIDDEN_BY_MINE, watching != unit_->getPlayer(), kFadeSeconds);
    return;
  }
  unit_->setIsHiddenBy(HIDDEN_BY_MINE, false, kFadeSeconds);
  // Graphics sets 0 and 1 get an outline of 4, sets from 2 upwards one of 6.
  const int width = AppDelegate::graphicsSet_ < 2 ? 4 : 6;
  // On its owner's turn a detected mine loses its highlight; on other turns it is highlighted in
  // red.
  if (unit_->getIsMyTurn()) {
    unit_->setHighlighted(false, cocos2d::Color3B(0, 0, 0), cocos2d::Color3B(255, 0, 0), width, kFadeSeconds, true,
                          kHighlightValue);
  } else {
    unit_->setHighlighted(true, cocos2d::Color3B(255, 0, 0), cocos2d::Color3B(255, 136, 117), width, kFadeSeconds, true,
                          kHighlightValue);
  }
}

void UnitMine::showActionTargetIcon() {
  if (!marker_) return;
  // Ends a fade-out still in progress, whose closing Hide would otherwise make the marker vanish
  // again after it was shown.
  marker_->stopAllActions();
  marker_->setVisible(true);
  marker_->runAction(cocos2d::FadeTo::create(kFadeSeconds, 255));
  // Runs beside the fade and pulses without end: one second down to 0.85 of the size, one second
  // back to full. Only hideActionTargetIcon or another show stops it.
  marker_->runAction(cocos2d::RepeatForever::create(
      cocos2d::Sequence::create(cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 0.85f)),
                                cocos2d::EaseSineInOut::create(cocos2d::ScaleTo::create(1.0f, 1.0f)), nullptr)));
}

void UnitMine::hideActionTargetIcon() {
  if (!marker_) return;
  // The endless pulse has to be stopped explicitly; the marker then fades out at whatever scale it
  // had reached.
  marker_->stopAllActions();
  marker_->runAction(
      cocos2d::Sequence::create(cocos2d::FadeTo::create(kFadeSeconds, 0), cocos2d::Hide::create(), nullptr));
}

void UnitMine::playSound(const std::string& name) {
  if (name.empty()) return;
  sound_.play(name, dunefront::PlayerProfile::sharedInstance()->getSoundVolume());
}

void UnitMine::handleTask(const TaskData& task) {
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case TASK_UNIT_ASSEMBLED:
      // Until this task arrives the unit keeps its own default; afterwards the template's mine
      // record decides, and without a record the mine cannot be attacked.
      unit_->setIsAttackable(getIsAttackable());
      if (HUDComponent* hud = unit_->getHudComp()) hud->disableComponent();
      updateHiddenState();
      break;
    case TASK_NEW_TURN:
      updateHiddenState();
      break;
    case TASK_DEATH_ANIMATION_FINISHED:
      unit_->stopAllActions();
      break;
    case TASK_MARK_DISARMABLE_MINE:
      showActionTargetIcon();
      break;
    case TASK_UNMARK_DISARMABLE_MINE:
      hideActionTargetIcon();
      break;
    case TASK_ATTACK:
      onAttack(task);
      break;
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      onAttackFinished(task);
      break;
    default:
      break;
  }
}

void UnitMine::onAttack(const TaskData& task) {
  // The live turn played the sound when the mine went off; a replay only sees the attack.
  if (isReplaying()) playSound(getAttackSound(unit_->getTemplateID()));
  const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
  if (!combat || combat->getActiveUnit() != unit_) return;
  HexTile* tile = unit_->getCurrentTile();
  HexMap* map = HexMap::currentMap;
  // Fog is lifted only if the mine's own player has it on this tile. On a clear tile fogRevealed_
  // stays false, so onAttackFinished does not lay fog where there was none.
  if (!tile || !map || !tile->getHasFogOfWar(unit_->getPlayer(), nullptr)) return;
  map->setAreaHasFogOfWar(unit_->getPlayer(), tile->getMapPositionX(), tile->getMapPositionY(), 0, false, false);
  fogRevealed_ = true;
}

// Ends what a unit can still do after meeting the mine: no action points, no attacks, and as many
// extra charge uses booked as it has additional range, so a range of 3 books 3 uses.
void UnitMine::exhaust(Unit* unit) {
  unit->setCurrentActionPoints(0);
  if (AttackHandlerComponent* handler = unit->getAttackHandlerComp()) handler->setCurrentNumAttacks(0);
  if (ChargeComponent* charge = unit->getChargeComp()) charge->addUses(charge->getAdditionalRange());
}

// Covers both directions of combat, the mine striking a victim and a unit striking the mine. In
// either case, and also when the task names no attacker, the mine is taken off the map at the end,
// so a mine does not survive a finished fight.
void UnitMine::onAttackFinished(const TaskData& task) {
  const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
  if (!combat) return;
  // Everything below may drop the last other reference to the mine.
  unit_->retain();
  Unit* attacker = combat->getActiveUnit();
  Unit* victim = combat->getPassiveUnit();
  if (attacker == unit_ && victim) {
    exhaust(victim);
    // Scheduled after exhaust, so whoever answers the task reads the lowered values.
    victim->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
    Player* owner = victim->getPlayer();
    // Only a human owner in live play gets the ranges drawn anew.
    if (!isReplaying() && owner && !owner->getIsAI() && !dunefront::Utility::profilePlayerWatching()) {
      victim->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesOfMovement));
    }
  } else if (attacker && attacker != unit_) {
    exhaust(attacker);
    // The attacker's action ends here like a move, with its points already at zero when the task
    // is handled.
    attacker->scheduleTask(TaskData(OBJECT_TASK_MOVEMENT_FINISHED));
  }
  if (unit_->getIsSelected()) unit_->scheduleTask(TaskData(TASK_TAP, -1, -1));
  unit_->stopAllActions();
  HexTile* tile = unit_->getCurrentTile();
  // Puts back the fog that onAttack lifted. It needs the mine's position and player, so it comes
  // before the unit is taken off its tile and destroyed.
  if (fogRevealed_) {
    if (HexMap* map = HexMap::currentMap) {
      map->setAreaHasFogOfWar(unit_->getPlayer(), unit_->getMapPositionX(), unit_->getMapPositionY(), 0, true, true);
    }
    fogRevealed_ = false;
  }
  if (tile) {
    tile->removeUnit(unit_);
    tile->removeObjectShadow();
  }
  // The unit lingers until its cleanup; a spent mine must not go off again meanwhile.
  triggered_ = true;
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  UnitFactory::sharedInstance()->destroyUnit(unit_);
  // Balances the retain at the top. This may delete the unit and with it this component, so no
  // member may be touched afterwards.
  unit_->release();
}

// Null, the mine itself and units of the same player do not count. Coordinates are compared rather
// than tile pointers: with the mine at 4,7 a unit at 4,8 is no match, and a unit without a current
// tile is rejected before its position is read.
bool UnitMine::isEnemyOnTile(Unit* unit) const {
  if (!unit || unit == unit_ || unit->getPlayer() == unit_->getPlayer()) return false;
  HexTile* tile = unit->getCurrentTile();
  return tile && unit->getMapPositionX() == unit_->getMapPositionX() &&
         unit->getMapPositionY() == unit_->getMapPositionY();
}

void UnitMine::handleMineTrigger(Unit* victim, bool sendNow) {
  if (!unit_ || !isEnemyOnTile(victim)) return;
  // A victim already waiting to be uncamouflaged blocks a second one, whose pointer would
  // otherwise overwrite the retained first.
  if (!dunefront::Utility::canTechnicallyAttack(unit_, victim, nullptr) || pendingVictim_) return;
  // Set before the victim is sent anything, so events raised in response find the mine already
  // spent.
  triggered_ = true;
  victim->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopReasonMine));
  playSound(getAttackSound(unit_->getTemplateID()));
  if (!victim->isCamouflaged()) {
    sendTrigger(victim, sendNow);
    return;
  }
  // The attack has to wait until the victim is visible. It is retained because it could be
  // destroyed in the meantime, and stored before TASK_UNCAMOUFLAGE is scheduled, so that the
  // finishing event finds it however early it comes.
  waitingForUncamouflage_ = true;
  victim->retain();
  pendingVictim_ = victim;
  victim->scheduleTask(TaskData(TASK_UNCAMOUFLAGE, 0));
  Player* owner = victim->getPlayer();
  if (owner && owner->getIsAI() && victim->getIsMyTurn()) victim->scheduleTask(TaskData(OBJECT_TASK_SKIP));
}

void UnitMine::sendTrigger(Unit* victim, bool sendNow) {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  if (sendNow) {
    dispatcher->sendMessage(UnitInteractionMessage(EVENT_MINE_TRIGGERED, unit_, victim, 0));
  } else {
    // Allocated on the heap because a queued message must outlive this call, while the direct one
    // is used up before sendMessage returns.
    dispatcher->sendAsyncMessage(new UnitInteractionMessage(EVENT_MINE_TRIGGERED, unit_, victim, 0));
  }
}

void UnitMine::onUncamouflaged(Unit* unit) {
  // Several units may finish uncamouflaging while the mine waits, so the event counts only for the
  // stored victim, and only while that one is alive.
  if (!pendingVictim_ || unit != pendingVictim_ || !waitingForUncamouflage_ || pendingVictim_->isDead()) return;
  // Cleared before sending, so a repeated event for the same unit does not trigger the mine again.
  waitingForUncamouflage_ = false;
  sendTrigger(pendingVictim_, true);
}

// Only asks the unit to stop. The mine goes off later, when EVENT_MOVEMENT_FINISHED reaches
// handleMineTrigger, so the victim is at rest by then.
void UnitMine::stopEntering(Unit* unit) {
  if (!isEnemyOnTile(unit) || pendingVictim_) return;
  if (!dunefront::Utility::canTechnicallyAttack(unit_, unit, nullptr)) return;
  unit->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopReasonMine));
}

void UnitMine::onOwnCreation() {
  HexTile* tile = unit_->getCurrentTile();
  if (!tile || dunefront::Utility::profilePlayerWatching()) return;
  // Works on a copy, since the tasks and messages sent below may change the tile's own lists. A
  // unit found in both lists appears twice, which does no harm because the loop ends at the first
  // match.
  std::vector<Unit*> candidates = tile->getUnits();
  const std::vector<Unit*>& occupying = tile->getUnitsOccupyingTile();
  candidates.insert(candidates.end(), occupying.begin(), occupying.end());
  for (Unit* unit : candidates) {
    // The coordinate check is not needed here, as the candidates come from the mine's own tile.
    if (!unit || unit->getPlayer() == unit_->getPlayer()) continue;
    if (!dunefront::Utility::canTechnicallyAttack(unit_, unit, nullptr)) continue;
    unit->scheduleTask(TaskData(TASK_STOP_MOVEMENT, kStopReasonMine));
    sendTrigger(unit, true);
    return;
  }
}

void UnitMine::handleEvent(const Message& message) {
  if (!unit_ || isReplaying()) return;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  Unit* subject = unitMessage ? unitMessage->getUnit() : nullptr;
  switch (message.getEventID()) {
    case EVENT_UNIT_ENTERED_TILE:
      if (!triggered_) stopEntering(subject);
      break;
    case EVENT_MOVEMENT_FINISHED:
      if (!triggered_) handleMineTrigger(subject, true);
      break;
    case EVENT_UNLOADING_FINISHED:
      // The unit that was set down is the passive one of the interaction, so subject is not used
      // here.
      if (const auto* unloading = dynamic_cast<const UnitInteractionMessage*>(&message); unloading && !triggered_) {
        handleMineTrigger(unloading->getPassiveUnit(), true);
      }
      break;
    case EVENT_UNIT_CREATED:
      if (subject == unit_) {
        onOwnCreation();
      } else if (!triggered_) {
        // Queued instead of sent directly, because the other unit is still in the middle of its
        // creation.
        handleMineTrigger(subject, false);
      }
      break;
    // Not guarded by triggered_, which handleMineTrigger has already set by the time a victim is
    // waiting.
    case EVENT_UNCAMOUFLAGE_CYCLE_FINISHED:
      onUncamouflaged(subject);
      break;
    default:
      break;
  }
}
