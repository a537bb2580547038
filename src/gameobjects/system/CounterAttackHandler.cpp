/*
 * Lets a side's auto-fire units answer an attack, one shot at a time. Creation and removal events
 * maintain the registry; a finished combat makes onCombatFinished fill the queue from it and fire
 * the head. The shot's own combat end comes back as the same event, and finishShot then drops the
 * head and fires the next or ends the chain. The head must therefore stay queued until its combat
 * is over, because a non-empty queue is what marks a combat as part of the reaction. During the
 * delay before a shot, waiting_ stands for one scheduled callback and one raised block count.
 */
#include "gameobjects/system/CounterAttackHandler.h"

#include <algorithm>
#include <string>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameevents/UnitsMessage.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"

using dunefront::Utility;

namespace {

// Multiplied by the animation.speed setting to get the delay in seconds: a setting of 2.0 gives
// 1.5.
constexpr float kShotDelayFactor = 0.75f;
constexpr float kCameraSeconds = 1.0f;
const char* const kShotKey = "counter.attack.shot";
const char* const kBarrierCategory = "UNIT_CAT_BARRIER";

// One auto-fire weapon is enough to qualify the unit.
bool hasAutoFire(const Unit* unit) {
  const AttackHandlerComponent* handler = unit ? unit->getAttackHandlerComp() : nullptr;
  if (!handler) return false;
  for (const AttackComponent* weapon : handler->getAttackComps()) {
    if (weapon->getHasAutoFire()) return true;
  }
  return false;
}

bool alive(const Unit* unit) { return unit && unit->getCurrentHealth() > 0; }

// Accepts null for either unit, since alive is checked first and short-circuits the attack test.
bool canFireAt(Unit* shooter, Unit* target) {
  return alive(shooter) && alive(target) && Utility::canAttack(shooter, target, true, false, nullptr, false);
}

void sendPlain(GameEvent event) { GameEventDispatcher::sharedInstance()->sendMessage(Message(event, 0, 0)); }

cocos2d::Scheduler* scheduler() { return cocos2d::Director::getInstance()->getScheduler(); }

// The unit the reaction answers for in an area combat: the first of the hit units, unless it
// fell and a unit after it that is no barrier can stand for it.
Unit* areaDefender(const std::vector<Unit*>& hit) {
  if (hit.empty()) return nullptr;
  Unit* candidate = hit.front();
  for (Unit* unit : hit) {
    if (candidate->isDead() && unit->getCategoryString() != kBarrierCategory) break;
    candidate = unit;
  }
  return candidate;
}

}  // namespace

CounterAttackHandler* CounterAttackHandler::create() {
  auto* handler = new CounterAttackHandler();
  if (!handler->init()) {
    delete handler;
    return nullptr;
  }
  handler->autorelease();
  return handler;
}

bool CounterAttackHandler::init() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : {EVENT_UNIT_CREATED, EVENT_UNIT_CREATED_BY_UNIT, EVENT_UNITS_CREATED_IN_TRANSPORTER}) {
    dispatcher->registerEventReceiver(this, event, 20);
  }
  for (GameEvent event : {EVENT_COMBAT_FINISHED, EVENT_AOE_COMBAT_FINISHED, EVENT_UNIT_DESTROYED, EVENT_UNIT_REMOVED}) {
    dispatcher->registerEventReceiver(this, event, 1);
  }
  return true;
}

CounterAttackHandler::~CounterAttackHandler() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  // A shot still pending owns a block count that its callback would have lowered; without this the
  // count would stay raised.
  if (waiting_) {
    scheduler()->unschedule(kShotKey, this);
    Utility::decrementBlockCount();
  }
  clearQueue();
  setShooter(nullptr);
  setTarget(nullptr);
}

void CounterAttackHandler::setTarget(Unit* unit) {
  // Retains the new unit before releasing the old one, so that setting the same unit again cannot
  // destroy it in between.
  if (unit) unit->retain();
  if (target_) target_->release();
  target_ = unit;
}

void CounterAttackHandler::setShooter(Unit* unit) {
  if (unit) unit->retain();
  if (shooter_) shooter_->release();
  shooter_ = unit;
}

void CounterAttackHandler::clearQueue() {
  std::vector<Unit*> queue;
  // Empties the member first, so code that runs because of a release already sees an empty queue.
  queue.swap(queue_);
  for (Unit* unit : queue) unit->release();
}

void CounterAttackHandler::registerUnit(Unit* unit) {
  if (!hasAutoFire(unit)) return;
  // A unit announced twice must not stay behind once it goes.
  if (std::find(registry_.begin(), registry_.end(), unit) != registry_.end()) return;
  registry_.push_back(unit);
}

void CounterAttackHandler::unregisterUnit(Unit* unit) {
  // The registry holds no references, so a unit left in it would become a dangling pointer.
  registry_.erase(std::remove(registry_.begin(), registry_.end(), unit), registry_.end());
}

void CounterAttackHandler::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_UNIT_CREATED:
      if (const auto* created = dynamic_cast<const UnitMessage*>(&message)) registerUnit(created->getUnit());
      break;
    case EVENT_UNIT_CREATED_BY_UNIT:
      if (const auto* created = dynamic_cast<const UnitInteractionMessage*>(&message)) {
        registerUnit(created->getActiveUnit());
      }
      break;
    case EVENT_UNITS_CREATED_IN_TRANSPORTER:
      if (const auto* created = dynamic_cast<const UnitsMessage*>(&message)) {
        for (Unit* unit : created->getPassiveUnits()) registerUnit(unit);
        registerUnit(created->getActiveUnit());
      }
      break;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED:
      if (const auto* gone = dynamic_cast<const UnitMessage*>(&message)) unregisterUnit(gone->getUnit());
      break;
    case EVENT_COMBAT_FINISHED:
    case EVENT_AOE_COMBAT_FINISHED:
      // A replay starts no reactions here, but the registry above is still kept up to date.
      if (!ActionRecorder::sharedInstance()->isReplaying()) onCombatFinished(message);
      break;
    default:
      break;
  }
}

void CounterAttackHandler::onCombatFinished(const Message& message) {
  // The combat that ended belongs to the current head, so the chain moves on instead of a new one
  // being queued.
  if (!queue_.empty()) {
    finishShot();
    return;
  }
  Unit* attacker = nullptr;
  Unit* defender = nullptr;
  if (const auto* pair = dynamic_cast<const UnitInteractionMessage*>(&message)) {
    attacker = pair->getActiveUnit();
    defender = pair->getPassiveUnit();
  } else if (const auto* area = dynamic_cast<const AoeCombatMessage*>(&message)) {
    attacker = area->getActiveUnit();
    defender = areaDefender(area->getPassiveUnits());
  }
  // A dead attacker leaves nothing to shoot at, and a defender with a mine component calls for no
  // reaction.
  if (!attacker || !defender || attacker->isDead() || defender->getMineComp()) return;
  queueShooters(attacker, defender);
  // With no shooters the chain never starts, so neither the started nor the finished event is
  // sent.
  if (queue_.empty()) return;
  setTarget(attacker);
  fireHead();
}

bool CounterAttackHandler::mayFire(Unit* unit, Unit* attacker, Unit* defender) const {
  if (unit->isDead()) return false;
  HexTile* attackerTile = attacker->getCurrentTile();
  HexTile* unitTile = unit->getCurrentTile();
  // Smoke or a sandstorm on the attacker's tile hides it from all but neighbouring units: at
  // distance 1 the unit may still fire, at distance 3 it may not.
  if (attackerTile && unitTile && (attackerTile->hasSmoke() || attackerTile->getHasSandstorm()) &&
      PathFinder::getDistance(attackerTile->getMapPositionX(), attackerTile->getMapPositionY(),
                              unitTile->getMapPositionX(), unitTile->getMapPositionY()) != 1) {
    return false;
  }
  const SuppressionComponent* suppression = unit->getSuppressComp();
  // A suppressed unit cannot react, nor can one whose suppression component currently has a
  // target.
  if (unit->isSuppressed() || (suppression && suppression->getTarget())) return false;
  // Reaction fire belongs to the side that did not act, also while its turn is replayed.
  Player* active = ActionRecorder::replayedPlayer();
  if (!active) active = dynamic_cast<Player*>(Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_PLAYER));
  // The shooter must share the defender's player and not be the active side, have a combat
  // component for this attacker, and not be carried in a transporter.
  return unit->getPlayer() != active && unit->getCombatComp(attacker) && unit->getPlayer() == defender->getPlayer() &&
         !unit->getTransportingUnit() && Utility::canAttack(unit, attacker, true, false, nullptr, false);
}

void CounterAttackHandler::queueShooters(Unit* attacker, Unit* defender) {
  // Firing may change the registry; the reaction is decided on the units registered now.
  const std::vector<Unit*> registered = registry_;
  for (Unit* unit : registered) {
    if (!mayFire(unit, attacker, defender)) continue;
    // Held from here until finishShot or clearQueue releases it, so a unit that dies while waiting
    // its turn stays a valid pointer.
    unit->retain();
    queue_.push_back(unit);
  }
}

void CounterAttackHandler::fireHead() {
  if (queue_.empty()) return;
  // Tasks and events below may run code that drops the last outside reference to this handler,
  // hence the reference for the length of the call.
  retain();
  // finishShot calls this again for each further shooter, so the started event goes out only for
  // the first.
  if (!running_) {
    running_ = true;
    sendPlain(EVENT_COUNTER_ATTACKS_STARTED);
  }
  Unit* shooter = queue_.front();
  Unit* target = target_;
  // finishShot may release the queue's, shooter_'s and target_'s references while this method
  // still uses both units.
  shooter->retain();
  if (target) target->retain();
  setShooter(shooter);
  if (HexMap* map = HexMap::currentMap) {
    // Aims the camera halfway between the two units; without a target the sum is twice the
    // shooter's position and the middle is the shooter itself.
    const cocos2d::Vec2 middle =
        (shooter->getPosition() + (target ? target->getPosition() : shooter->getPosition())) * 0.5f;
    const cocos2d::Vec2 at = map->getTileCoordinates(middle.x, middle.y);
    if (cocos2d::Action* move =
            map->moveCameraToTile(map->getTile(static_cast<int>(at.x), static_cast<int>(at.y)), kCameraSeconds)) {
      map->runAction(move);
    }
  }
  Utility::incrementBlockCount();
  auto* ai = dynamic_cast<AiPlayer*>(Utility::getApplicationContext()->get(Context::CONTEXT_KEY_ACTIVE_PLAYER));
  if (ai && ai->IsSkipping()) {
    // No delay follows on this path, so the count raised just above is lowered again at once.
    Utility::decrementBlockCount();
    if (canFireAt(shooter, target)) {
      CombatTaskData shot(TASK_ATTACK, shooter, target, false);
      shot.setIsReachtionShoot(true);
      shooter->scheduleTask(shot);
      shooter->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      target->scheduleTask(TaskData(OBJECT_TASK_SKIP));
      // Scheduling may already have ended this combat and begun the next shot, in which case
      // shooter_ names another unit and must be kept.
      if (shooter_ == shooter) setShooter(nullptr);
    } else {
      finishShot();
    }
  } else {
    waiting_ = true;
    const float delay = Utility::getApplicationContext()->getFloat("animation.speed") * kShotDelayFactor;
    // A repeat count of 0 makes the callback run once after the delay; the key lets the destructor
    // and an early trigger cancel it.
    scheduler()->schedule([this](float dt) { triggerCounterAttack(dt); }, this, 0.0f, 0, delay, false, kShotKey);
  }
  if (target) target->release();
  shooter->release();
  release();
}

void CounterAttackHandler::triggerCounterAttack(float) {
  // Makes a second call harmless, so the block count is lowered once for each wait.
  if (!waiting_) return;
  waiting_ = false;
  // When skip calls this before the delay is over, the timer is still pending and would otherwise
  // fire later.
  scheduler()->unschedule(kShotKey, this);
  Utility::decrementBlockCount();
  Unit* shooter = shooter_;
  Unit* target = target_;
  if (!canFireAt(shooter, target)) {
    // A head that can no longer fire is done; the reaction must still come to its end.
    finishShot();
    return;
  }
  // The queue is left alone here: the head goes when this combat reports its end.
  CombatTaskData shot(TASK_ATTACK, shooter, target, false);
  shot.setIsReachtionShoot(true);
  shooter->scheduleTask(shot);
}

void CounterAttackHandler::finishShot() {
  retain();
  if (!queue_.empty()) {
    Unit* head = queue_.front();
    // Taken out before the release, so the queue never holds a pointer to a destroyed unit.
    queue_.erase(queue_.begin());
    head->release();
  }
  setShooter(nullptr);
  // If the first of three shooters kills the target, the other two are dropped without firing.
  if (!queue_.empty() && alive(target_)) {
    fireHead();
  } else {
    clearQueue();
    // Cleared before the event goes out, so receivers that ask already find the reaction over.
    running_ = false;
    setTarget(nullptr);
    sendPlain(EVENT_COUNTER_ATTACKS_FINISHED);
  }
  release();
}

void CounterAttackHandler::skip() {
  if (!running_ || !shooter_ || !target_) return;
  Unit* shooter = shooter_;
  Unit* target = target_;
  // Firing the waiting shot may finish it and clear both members, so the two units are held
  // locally until their skip tasks are scheduled.
  shooter->retain();
  target->retain();
  if (waiting_) triggerCounterAttack(0.0f);
  shooter->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  target->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  target->release();
  shooter->release();
}
