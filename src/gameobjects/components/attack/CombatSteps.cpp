/*
 * Holds the stateless helpers around a combat: who may see it, the take-off, the cost of an attack
 * and the fade afterwards. Players and speeds are looked up in the contexts at each call, so
 * nothing is cached between steps. Hold is the one type here and ties a reference to a scope.
 */
#include "gameobjects/components/attack/CombatSteps.h"

#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"

using dunefront::Utility;

namespace combat_steps {

namespace {
constexpr float kHideFadeFactor = 0.3f;
}

bool replaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

void send(const Message& message) { GameEventDispatcher::sharedInstance()->sendMessage(message); }

// Gives null when the entry is not a Player, so callers have to allow for no player.
Player* contextPlayer(const std::string& key) {
  return dynamic_cast<Player*>(Utility::getApplicationContext()->get(key));
}

// At speed 1 a fade takes 0.3; without a context it is 0.
float fadeOf(const Unit* unit) {
  const Context* context = unit->getContext();
  return (context ? context->getFloat("animation.speed") : 0.0f) * kHideFadeFactor;
}

bool attackerTileSeen(const Unit* attacker) {
  Player* active = contextPlayer(Context::CONTEXT_KEY_ACTIVE_PLAYER);
  HexTile* tile = attacker->getCurrentTile();
  return tile && (!active || tile->isDiscoveredBy(active));
}

void takeOffToAttack(Unit* active) {
  if (active && active->getAirplaneComp() && active->getAirplaneComp()->isLanded()) {
    active->scheduleTask(TaskData(TASK_AIRPLANE_TAKE_OFF));
  }
}

void spendAttack(Unit* attacker) {
  if (AttackHandlerComponent* handler = attacker->getAttackHandlerComp()) {
    // A negative maximum means ammunition is not counted. With 5 left and 2 per attack, the first
    // attack leaves 3 and sends nothing, the second leaves 1 and sends the message. The attack
    // count drops either way.
    if (handler->getMaxAmmunition() >= 0) {
      handler->reduceAmmunition(handler->getAmmoConsumption());
      if (handler->getCurrentAmmunition() < handler->getAmmoConsumption()) {
        send(UnitMessage(EVENT_UNIT_OUT_OF_AMMO, 0, 0, attacker));
      }
    }
    handler->reduceNumAttacks(1);
  }
  attacker->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
}

void fadeOutAfterCombat(Unit* initiator, Unit* target) {
  Player* watching = contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER);
  for (Unit* unit : {initiator, target}) {
    // Units not shown for the task are passed over, as is a missing one.
    if (unit && unit->getIsVisibleForTask()) unit->setIsVisibleForTask(false, fadeOf(unit), watching);
  }
}

Hold::Hold(cocos2d::Ref* ref) : ref_(ref) {
  if (ref_) ref_->retain();
}

Hold::~Hold() {
  if (ref_) ref_->release();
}

}  // namespace combat_steps
