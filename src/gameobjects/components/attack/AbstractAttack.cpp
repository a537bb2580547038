/*
 * Carries a single-target weapon through target choice and combat. Tasks fill or clear the list of
 * available targets; a first selection of a target previews the fight and a second one schedules
 * the attack. An attack then passes through startAttack(), onAttackFinished(), startImpact() and
 * onImpactAnimationFinished(), with animations in between when there is something to see. The last
 * stage either sends the defender a counterattack with the roles swapped or ends the combat. The
 * held pair of units is the state these stages share, and it is emptied before the next attack
 * takes over.
 */
#include "gameobjects/components/attack/AbstractAttack.h"

#include <vector>

#include "2d/Node.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gamedata/GameMode.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/UnitTransporter.h"
#include "gameobjects/components/UnitCamouflage.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/CombatSteps.h"
#include "gameobjects/components/attack/WeaponTargets.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"

using combat_steps::Hold;
using combat_steps::send;
using dunefront::CalcDmgData;
using dunefront::Utility;

namespace {

const char* const kBunkerCategory = "UNIT_CAT_BUNKER";

bool isAi(const Player* player) { return player && const_cast<Player*>(player)->getIsAI(); }

// A unit without a tile has no place to show the gold, so nothing appears.
void showGoldOn(const Unit* unit, int gold) {
  if (const HexTile* tile = unit->getCurrentTile()) {
    GoldAnimation::sharedInstance()->showAnimation(tile->getMapPositionX(), tile->getMapPositionY(), gold);
  }
}

}  // namespace

AbstractAttack::~AbstractAttack() { setPair(nullptr, nullptr); }

// Passes true so that the owner gets no preview-end task while the component goes away; the other
// calls pass false.
void AbstractAttack::removeThisComponent() {
  clearAttackTargets(true);
  setPair(nullptr, nullptr);
}

// The new pair is retained before the old one is released, so a unit found in both survives the
// swap.
void AbstractAttack::setPair(Unit* attacker, Unit* defender) {
  if (attacker) attacker->retain();
  if (defender) defender->retain();
  if (attacker_) attacker_->release();
  if (defender_) defender_->release();
  attacker_ = attacker;
  defender_ = defender;
}

void AbstractAttack::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  switch (task.getTaskIdentifier()) {
    case TASK_ATTACK: {
      const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
      if (!combat) break;
      setLastAttackWasReactionShoot(combat->getIsReactionShoot());
      // Opens the way for one impact in this attack; onAttackFinished() closes it again.
      impactDone_ = false;
      owner->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
      Unit* active = combat->getActiveUnit();
      combat_steps::takeOffToAttack(active);
      startAttack(active, combat->getPassiveUnit(), combat->getIsCounterAttack(), combat->getIsSuppressAttack());
      break;
    }
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
    case TASK_CAPTURE_FINISHED:
      clearAttackTargets(false);
      recomputeAfterAction();
      break;
    case TASK_IMPACT_ANIMATION_FINISHED:
      // The task carries the index of the weapon that fired, so another weapon of the same unit
      // ignores it.
      if (task.getParam1() == getUnitDataIndex()) onImpactAnimationFinished();
      break;
    case OBJECT_TASK_SKIP:
      // Two units that each still hold the other as their fight pass the skip back and forth;
      // the one already skipping takes the returned skip as done instead of recursing for good.
      if (attacker_ && defender_ && !skipping_) {
        // Local copies with holds, because skipping can run the combat to its end and empty the
        // pair before the defender is told to skip too. While skipping_ is set, later stages pass
        // the skip on to a counterattack or a death.
        Unit* attacker = attacker_;
        Unit* defender = defender_;
        Hold holdAttacker(attacker);
        Hold holdDefender(defender);
        skipping_ = true;
        skipAnimation();
        attacker->stopAllActionsByTag(combat_steps::kAttackActionTag);
        defender->scheduleTask(TaskData(OBJECT_TASK_SKIP));
        skipping_ = false;
      }
      break;
    case TASK_FORTIFY_CYCLE_END:
      if (getMarkedTarget()) refreshPreview();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      switch (task.getParam1()) {
        case 11:
        case 12:
        case 14:
        case 15:
        case 17:
          // Capturable targets are included at once for a unit without a move component.
          calculateTargets(owner->getObjectComponent("move") == nullptr);
          break;
        case 16:
          clearAttackTargets(false);
          calculateTargets(true);
          break;
        case 23:
          handTargetsToSuppression(owner);
          break;
        default:
          clearAttackTargets(false);
          break;
      }
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case OBJECT_TASK_MOVEMENT_STARTED:
    case TASK_AIRPLANE_LAND:
      clearAttackTargets(false);
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      clearLastTarget(false);
      break;
    // Shares the steps below: the old targets go before the new ones are worked out, so no stale
    // marks remain.
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      owner->scheduleTask(TaskData(TASK_FIRE_RANGE, 0));
      [[fallthrough]];
    case OBJECT_TASK_OBJECT_SELECTED:
    case TASK_CARGO_LOADING_FINISHED:
    case TASK_RECALCULATE_ATTACK_TARGETS:
    case TASK_MINE_DISARMED:
      setAoeTargetTile(nullptr);
      clearAttackTargets(false);
      calculateTargets(false);
      break;
    // Clears without recalculating; the targets come back with a later task such as
    // TASK_RECALCULATE_ATTACK_TARGETS.
    case TASK_FOG_UPDATED_BY_SIGHT:
      setAoeTargetTile(nullptr);
      clearAttackTargets(false);
      break;
    default:
      break;
  }
}

// Only the actively selected unit gets its targets back after an action; for others, marks would
// appear on the map without a selection.
void AbstractAttack::recomputeAfterAction() {
  Unit* owner = getOwnerUnit();
  Context* context = owner->getContext();
  if (!context || context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) != owner) return;
  owner->scheduleTask(TaskData(TASK_SHOW_RANGES, -1));
  const int mode = context->getInt("unit.interactionmode");
  if (mode == 16) {
    calculateTargets(true);
  } else if (mode == 17 || mode == -1) {
    calculateTargets(owner->getObjectComponent("move") == nullptr);
  }
}

void AbstractAttack::calculateTargets(bool includeCapturable) {
  Unit* owner = getOwnerUnit();
  // Outside the owner's turn the list stays as it is, which is why callers clear it first when old
  // targets must go.
  if (!owner || !owner->getIsMyTurn()) return;
  const cocos2d::__Array* range = weapon_targets::requestFireRange(owner, getUnitDataIndex());
  if (!range) return;
  const std::vector<Unit*> targets = weapon_targets::addTargetsInRange(
      *range, owner, this, includeCapturable, weapon_targets::WeaponKind::kSingleTarget, getAvailableTargets());
  setAvailableTargets(targets);
  if (SuppressionComponent* suppression = owner->getSuppressComp()) suppression->setAvailableTargets(targets, true);
}

void AbstractAttack::handTargetsToSuppression(Unit* owner) {
  // The suppression order picks among the enemies this weapon could fire at; the weapon's own
  // marks go, the suppression component marks those it can pin.
  clearAttackTargets(false);
  calculateTargets(true);
  // The second clear empties the weapon's list, so a retained copy carries the targets over to the
  // suppression component.
  const std::vector<Unit*> targets = getAvailableTargets();
  for (Unit* target : targets) target->retain();
  clearAttackTargets(false);
  if (SuppressionComponent* suppression = owner->getSuppressComp()) suppression->setAvailableTargets(targets, false);
  for (Unit* target : targets) target->release();
}

// Ends the marked target first, then the list. The list is emptied before the units are unmarked,
// so whatever reacts to the unmarking already finds no available targets; the extra references
// keep the units alive until then.
void AbstractAttack::clearAttackTargets(bool keepOwnPreview) {
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  if (!keepOwnPreview) owner->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
  if (Unit* marked = getMarkedTarget()) {
    Hold hold(marked);
    weapon_targets::announceUnmarked(marked);
    setMarkedTarget(nullptr);
  }
  const std::vector<Unit*> targets = getAvailableTargets();
  for (Unit* target : targets) target->retain();
  setAvailableTargets({});
  weapon_targets::clearSuppressionTargets(getOwner());
  weapon_targets::unmarkAndRelease(targets);
}

// Takes back only the marked target and leaves the available ones in place, so the player can go
// on to pick another. The argument has no effect.
void AbstractAttack::clearLastTarget(bool) {
  Unit* marked = getMarkedTarget();
  if (!marked) return;
  Hold hold(marked);
  weapon_targets::unmarkLastTarget(getOwnerUnit(), marked);
  setMarkedTarget(nullptr);
}

// Selecting target A marks it and shows the preview; selecting B next moves the mark to B;
// selecting B again attacks. A unit outside the available targets is ignored and leaves
// "selection.handled" alone.
void AbstractAttack::handleNewObjectSelection(Unit* unit) {
  Unit* owner = getOwnerUnit();
  if (!owner || !unit || !isAvailableTarget(unit)) return;
  Hold hold(unit);
  if (isMarkedTarget(unit)) {
    // Clearing gives up the component's references to the target, so the hold above must last
    // until the attack is scheduled.
    clearAttackTargets(false);
    owner->scheduleTask(CombatTaskData(TASK_ATTACK, owner, unit, false));
  } else {
    owner->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
    setMarkedTarget(unit);
    unit->scheduleTask(TaskData(TASK_HUD_MARK_ATTACK_TARGET, 1));
    unit->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, owner, unit, false));
    send(UnitMessage(EVENT_UNIT_MARKED_AS_TARGET, 0, 0, unit));
    // The roles are swapped: this asks whether the target can strike back. If so, the owner gets a
    // preview too, given the damage its own shot is expected to do first.
    if (Utility::canAttack(unit, owner, true, false, nullptr, false)) {
      const int expected = Utility::calculateDamage(owner, unit, CalcDmgData(false, false, true, 0, true));
      owner->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, owner, unit, false, expected));
    }
  }
  if (Context* context = owner->getContext()) context->setInt("selection.handled", 1);
}

// Needs a marked target, which the caller checks. Both previews end before new ones start, so the
// numbers on show match the changed values.
void AbstractAttack::refreshPreview() {
  Unit* owner = getOwnerUnit();
  Unit* target = getMarkedTarget();
  Hold hold(target);
  owner->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
  target->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
  target->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, owner, target, false));
  if (Utility::canAttack(target, owner, false, false, nullptr, false)) {
    // As at the first tap: the damage the target takes before it strikes back.
    const int expected = Utility::calculateDamage(owner, target, CalcDmgData(false, false, true, 0, true));
    owner->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, owner, target, false, expected));
  }
}

void AbstractAttack::startAttack(Unit* attacker, Unit* defender, bool isCounterAttack, bool isSuppressAttack) {
  if (!attacker || !defender) return;
  Hold holdAttacker(attacker);
  Hold holdDefender(defender);
  setPair(attacker, defender);
  isCounterAttack_ = isCounterAttack;
  isSuppressAttack_ = isSuppressAttack;
  // A replay carries out the recorded attack without asking again whether it is allowed. Otherwise
  // a refused attack drops the pair and costs nothing, because the attack is spent further down.
  if (!combat_steps::replaying() && !Utility::canAttack(attacker, defender, false, false, nullptr, false)) {
    setPair(nullptr, nullptr);
    return;
  }
  attacker->scheduleTask(TaskData(TASK_ATTACK_STARTED));
  defender->scheduleTask(TaskData(TASK_ATTACK_STARTED));
  Context* app = Utility::getApplicationContext();
  // A counterattack belongs to the combat already under way, so it neither announces a new one nor
  // overwrites the initial attacker.
  if (!isCounterAttack) {
    send(UnitInteractionMessage(EVENT_ATTACK_STARTED, attacker, defender, getLastAttackWasReactionShoot() ? 0 : 1));
    app->setInt("aoe.combat", -1);
    if (defender->getCombatComp(nullptr)) app->set("aoe.initial.attacker", attacker);
  }
  const bool attackerHidden = attacker->getIsHidden();
  const bool defenderHidden = defender->getIsHidden();
  // With both units hidden, or the attacker's tile unseen, the attack goes straight to its result.
  // With just one unit hidden it can still be animated, and that unit is revealed for it below.
  const bool animated = !(attackerHidden && defenderHidden) && combat_steps::attackerTileSeen(attacker);
  Player* watching = combat_steps::contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER);
  if (attackerHidden != defenderHidden) {
    Unit* hidden = attackerHidden ? attacker : defender;
    hidden->setIsVisibleForTask(true, combat_steps::fadeOf(hidden), watching);
  }
  if (defender->getCamoComp() && attacker->getMineComp()) defender->getCamoComp()->setIsCamoBlocked(true);
  combat_steps::spendAttack(attacker);
  if (animated) {
    startAttackAnimation(attacker, defender, true, &AbstractAttack::onAttackFinished, true);
  } else {
    onAttackFinished();
  }
}

// May be reached more than once for one attack, for instance by a skip and by the animation's end;
// impactDone_ lets the damage fall only once.
void AbstractAttack::onAttackFinished() {
  if ((!attacker_ && !defender_) || impactDone_) return;
  impactDone_ = true;
  if (!attacker_ || !defender_) {
    setPair(nullptr, nullptr);
    return;
  }
  startImpact(attacker_, defender_, isCounterAttack_);
}

// Kills everyone inside a bunker when the attacker's weapon can clear it, and returns the sum of
// their gold. Occupants worth 10 and 20 return 30 and add two kills. In all other cases it returns
// 0 and leaves cleared false.
int AbstractAttack::clearBunker(Unit* attacker, Unit* bunker, bool& cleared) {
  cleared = false;
  AttackComponent* weapon = attacker->getCombatComp(bunker);
  TransportComponent* transport = bunker->getTransportComp();
  if (!weapon || !weapon->getBunkerClearAtAttack() || bunker->getCategoryString() != kBunkerCategory || !transport) {
    return 0;
  }
  int goldSum = 0;
  const std::vector<Unit*> occupants = transport->getLoadedUnits();
  for (Unit* occupant : occupants) occupant->retain();
  // Every occupant goes; the list must not name them once they are destroyed.
  transport->clearLoadedUnits();
  for (Unit* occupant : occupants) {
    send(UnitInteractionMessage(EVENT_UNIT_HIT, attacker, bunker, 0));
    // Taking off the maximum health leaves nothing, whatever health the occupant had.
    occupant->reduceHealth(occupant->getMaxHealth());
    occupant->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
    attacker->setKilledUnits(attacker->getKilledUnits() + 1);
    // Read before the unit is destroyed, while its values still stand.
    const int gold = occupant->getCalculatedGoldDrop();
    UnitFactory::sharedInstance()->destroyUnit(occupant);
    goldSum += gold;
    // Paid here only if the bunker itself still stands. If it fell to the same shot, settleDeath()
    // pays the returned sum together with the bunker's own gold, so 10 and 20 inside a bunker
    // worth 50 are paid once, as 80.
    if (gold != 0 && bunker->getCurrentHealth() >= 1) {
      if (Player* player = attacker->getPlayer(); player && !combat_steps::replaying()) {
        player->addLocalGold(gold);
        send(UnitMessage(EVENT_KILL_GOLD_AWARDED, gold, 0, occupant));
      }
      // Shown in a replay too: the watcher sees what the attacker earned.
      if (attacker->getIsMyTurn()) showGoldOn(bunker, gold);
    }
    send(UnitInteractionMessage(EVENT_BUNKER_CLEARED, attacker, bunker, 0));
    cleared = true;
    occupant->release();
  }
  if (cleared) {
    // An emptied bunker belongs to nobody until it gets a new player.
    bunker->setPlayer(nullptr);
    // The garrison picture belongs to the occupants that are gone.
    if (auto* transporter = dynamic_cast<UnitTransporter*>(bunker->getObjectComponent("transporter"))) {
      transporter->reduceTransportingSprite(0.0f);
    }
  }
  return goldSum;
}

// Books a kill: health to zero, no longer attackable, one more kill for the attacker, then the
// gold. The kill counts even when there is no gold or the attacker is a computer player, which
// receives none here.
void AbstractAttack::settleDeath(Unit* attacker, Unit* defender, int goldSum, bool goldNeedsAttackerInSight) {
  defender->setCurrentHealth(0, false);
  defender->setIsAttackable(false);
  attacker->setKilledUnits(attacker->getKilledUnits() + 1);
  const int gold = goldSum + defender->getCalculatedGoldDrop();
  if (gold == 0) return;
  Player* player = attacker->getPlayer();
  if (isAi(player)) return;
  // A replay pays nothing again, yet still shows the gold, as does a kill without a player.
  if (player && !combat_steps::replaying()) {
    player->addLocalGold(gold);
    send(UnitMessage(EVENT_KILL_GOLD_AWARDED, gold, 0, defender));
  }
  // The gold is already paid at this point; a missing or unseen attacker tile only suppresses the
  // animation.
  if (goldNeedsAttackerInSight && player) {
    const HexTile* tile = attacker->getCurrentTile();
    if (!tile || tile->getFogOfWarStateFor(player) < FOG_OF_WAR_STATE_VISIBLE) return;
  }
  const Context* root = Utility::getApplicationContext();
  if (root->getInt("game.mode") == dunefront::GAME_MODE_LOBBY_MULTIPLAYER && Utility::profilePlayerWatching()) return;
  showGoldOn(defender, gold);
}

// Asked after the damage is dealt, so a defender with 5 health that takes 5 does not answer. A
// counterattack is never answered by another, which limits a combat to two blows; suppression on
// either side of the defender, as victim or as one pinning a target, also rules it out.
bool AbstractAttack::counterAttackFollows(Unit* attacker, Unit* defender, bool bunkerCleared) const {
  const AttackHandlerComponent* handler = defender->getAttackHandlerComp();
  const SuppressionComponent* suppression = defender->getSuppressComp();
  return defender->getCurrentHealth() >= 1 && !isCounterAttack_ &&
         Utility::canAttack(defender, attacker, true, false, nullptr, false) && !bunkerCleared &&
         attacker->getIsAttackable() && handler && handler->getAllowCounterAttack() && !isSuppressAttack_ &&
         !defender->isSuppressed() && !(suppression && suppression->getTarget());
}

void AbstractAttack::startImpact(Unit* attacker, Unit* defender, bool isCounterAttack) {
  Hold holdAttacker(attacker);
  Hold holdDefender(defender);
  const int damage =
      Utility::calculateDamage(attacker, defender, CalcDmgData(isCounterAttack, isSuppressAttack_, true));
  // Damage comes first, because clearBunker(), the counterattack decision and the death check all
  // read the health that remains.
  defender->reduceHealth(damage);
  bool bunkerCleared = false;
  int goldSum = clearBunker(attacker, defender, bunkerCleared);
  defender->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  const bool presented = !(attacker->getIsHidden() && defender->getIsHidden());
  // Decided now and kept in a field, since the counterattack itself waits for the impact animation
  // to finish.
  counterAttackPending_ = counterAttackFollows(attacker, defender, bunkerCleared);
  if (defender->getCurrentHealth() <= 0) settleDeath(attacker, defender, goldSum, true);
  if (presented) {
    defender->scheduleTask(CombatTaskData(TASK_START_IMPACT, attacker, defender, isCounterAttack, getUnitDataIndex()));
  } else {
    // With both units hidden no animation will report back, so the next stage is called directly.
    onImpactAnimationFinished();
  }
}

void AbstractAttack::onImpactAnimationFinished() {
  if (!attacker_ || !defender_) return;
  if (counterAttackPending_) {
    counterAttackPending_ = false;
    // Emptying the pair releases both units, so the holds carry them into the swapped attack. The
    // pair must be empty first, or this component would still treat the finished blow as its
    // fight.
    Unit* attacker = attacker_;
    Unit* defender = defender_;
    Hold holdAttacker(attacker);
    Hold holdDefender(defender);
    setPair(nullptr, nullptr);
    defender->scheduleTask(CombatTaskData(TASK_ATTACK, defender, attacker, true));
    if (skipping_) defender->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    return;
  }
  scheduleEndOfCombat();
}

void AbstractAttack::scheduleEndOfCombat() {
  // Names the unit that opened the combat, whichever blow was last. When A attacks B and B strikes
  // back, the counterattack has B as attacker_ and A as defender_, so the initiator is again A.
  Unit* initiator = isCounterAttack_ ? defender_ : attacker_;
  Unit* target = isCounterAttack_ ? attacker_ : defender_;
  Hold holdInitiator(initiator);
  Hold holdTarget(target);
  combat_steps::fadeOutAfterCombat(initiator, target);
  if (target->getCurrentHealth() <= 0) {
    target->scheduleTask(TaskData(TASK_UNIT_KILLED));
    target->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, initiator, target, isCounterAttack_));
    if (skipping_) target->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  // The initiator can have died too, from the counterattack. Deaths are started before the
  // finished tasks, so those tasks reach units whose fate is settled.
  if (initiator->getCurrentHealth() <= 0) {
    initiator->scheduleTask(TaskData(TASK_UNIT_KILLED));
    initiator->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, target, initiator, isCounterAttack_));
    if (skipping_) initiator->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  initiator->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, initiator, target, isCounterAttack_));
  target->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, initiator, target, isCounterAttack_));
  // The finished event still needs both units after this release; the holds above keep them.
  setPair(nullptr, nullptr);
  Context* app = Utility::getApplicationContext();
  // The area-combat entries last for one combat only; left in place, they would name these units
  // during the next.
  app->set("aoe.initial.attacker", nullptr);
  app->set("aoe.counter.unit", nullptr);
  send(UnitInteractionMessage(EVENT_COMBAT_FINISHED, initiator, target, 1));
}
