/*
 * Plays the impact on the unit that is struck and reports its end to the attacker.
 * TASK_START_IMPACT brings the pair and a weapon index, the subclass's animation runs, and
 * onImpactAnimationFinished sends the index back; both units stay retained in between. It also
 * turns a triggered mine into an attack by that mine.
 */
#include "gameobjects/components/attack/AbstractAttackable.h"

#include "2d/Node.h"
#include "core/Context.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"

namespace {

constexpr int kAttackActionTag = 3;

}  // namespace

AbstractAttackable::~AbstractAttackable() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  releasePair();
}

// An owner that is not a Unit is refused before any handler or event receiver is registered, so
// nothing has to be undone.
bool AbstractAttackable::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  unit_->addTaskHandler(OBJECT_TASK_SKIP, this);
  unit_->addTaskHandler(TASK_START_IMPACT, this);
  unit_->addTaskHandler(OBJECT_TASK_ATTACK_HAS_FINISHED, this);
  GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_MINE_TRIGGERED, 0);
  initComponent();
  return true;
}

void AbstractAttackable::removeThisComponent() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  releasePair();
}

// The members are nulled before the releases, so code that runs while a unit is destroyed finds no
// stale pair here.
void AbstractAttackable::releasePair() {
  Unit* attacker = attacker_;
  Unit* defender = defender_;
  attacker_ = nullptr;
  defender_ = nullptr;
  if (attacker) attacker->release();
  if (defender) defender->release();
}

void AbstractAttackable::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      if (Context* context = unit_->getContext()) context->setFloat(Context::CONTEXT_KEY_IMPACT_DURATION, 0.0f);
      break;
    case TASK_START_IMPACT: {
      const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
      if (!combat) {
        weaponIndex_ = -1;
        break;
      }
      // Stored before startImpact, which finishes at once for a hidden pair and then already sends
      // the index. -1 stands for none.
      weaponIndex_ = task.getParam1();
      startImpact(combat->getActiveUnit(), combat->getPassiveUnit(), combat->getIsCounterAttack());
      break;
    }
    case OBJECT_TASK_SKIP:
      if (attacker_ && defender_) {
        // stopActionByTag removes one action per call, hence the loop until none with this tag is
        // left.
        while (defender_->getNumberOfRunningActionsByTag(kAttackActionTag) > 0) {
          defender_->stopActionByTag(kAttackActionTag);
        }
        skipAnimation();
      }
      break;
    default:
      break;
  }
}

void AbstractAttackable::startImpact(Unit* attacker, Unit* defender, bool isCounterAttack) {
  if (!attacker || !defender) return;
  // Retained before the old pair is released, as it may consist of the same units.
  attacker->retain();
  defender->retain();
  releasePair();
  attacker_ = attacker;
  defender_ = defender;
  isCounterAttack_ = isCounterAttack;
  if (attacker->getIsHidden() && defender->getIsHidden()) {
    onImpactAnimationFinished();
  } else {
    startImpactAnimation(attacker, defender);
  }
}

void AbstractAttackable::onImpactAnimationFinished() {
  if (!attacker_) {
    releasePair();
    return;
  }
  Unit* attacker = attacker_;
  attacker->retain();
  // Pair and index are reset before the task goes out, because it may start the next impact, whose
  // values would otherwise be overwritten. The local reference keeps the attacker alive until
  // then.
  releasePair();
  const int index = weaponIndex_;
  weaponIndex_ = -1;
  attacker->scheduleTask(TaskData(TASK_IMPACT_ANIMATION_FINISHED, index));
  attacker->release();
}

void AbstractAttackable::handleEvent(const Message& message) {
  if (message.getEventID() != EVENT_MINE_TRIGGERED || !unit_) return;
  const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
  // The event reaches the components of other units too; only the one whose unit set off the mine
  // reacts.
  if (!interaction || interaction->getPassiveUnit() != unit_ || !interaction->getActiveUnit()) return;
  Unit* mine = interaction->getActiveUnit();
  // The mine may be destroyed by its own attack, so it is held until the skip has been scheduled.
  mine->retain();
  mine->scheduleTask(CombatTaskData(TASK_ATTACK, mine, unit_, false));
  // A skipped cutscene would also skip the mine's attack; cutscenes come with the mission scripts.
  Player* player = unit_->getPlayer();
  if (player && player->getIsAI() && unit_->getIsMyTurn()) mine->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  mine->release();
}
