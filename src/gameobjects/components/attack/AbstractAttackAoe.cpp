/*
 * Carries out a strike on a tile and its neighbours, from target choice to the end of combat. Taps
 * come in through the two selection handlers and tasks through handleTask; a second tap schedules
 * TASK_ATTACK, which leads through handleAttackTask to startAttack. The subclass's animation then
 * calls onAttackFinished, which applies the damage unit by unit and closes the combat in
 * scheduleEndOfCombat. These steps share areaTile_ as the centre and areaTargets_ as the units
 * around it, so the centre has to be set before calculateAoeTargets builds the list. Scheduled
 * tasks and sent messages can lead back into this object, which is why copies and extra references
 * are held around them.
 */
#include "gameobjects/components/attack/AbstractAttackAoe.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "base/Array.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/CalcDmgData.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/Message.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/SuppressionComponent.h"
#include "gameobjects/components/UnitTransport.h"
#include "gameobjects/components/attack/AbstractAttack.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/components/attack/CombatSteps.h"
#include "gameobjects/components/attack/WeaponTargets.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"

using combat_steps::Hold;
using combat_steps::send;
using dunefront::CalcDmgData;
using dunefront::Utility;

namespace {

constexpr int kAreaHighlight = 12;
// Compared both with the parameter of OBJECT_TASK_ENABLE_INTERACTION_MODE and with
// "unit.interactionmode" in the context, so the two have to carry the same number for this mode.
constexpr int kAreaAttackMode = 16;

bool inAttackMode(const Unit* owner) {
  const AttackHandlerComponent* handler = owner->getAttackHandlerComp();
  return handler && handler->IsInAttackMode();
}

// Falls back to the current map for a unit that has none of its own, and gives null when there is
// no map at all.
HexTile* tileOf(const Unit* unit) {
  HexMap* map = unit->getMap() ? unit->getMap() : HexMap::currentMap;
  return map ? map->getTile(unit->getMapPositionX(), unit->getMapPositionY()) : nullptr;
}

// Radius 1 gives at most seven tiles, the centre included. Without a centre or a current map the
// list is empty, so callers can loop over the result without checking first.
std::vector<HexTile*> areaAround(HexTile* centre) {
  if (!centre || !HexMap::currentMap) return {};
  return HexMap::currentMap->getTilesInRadius(centre, 1, true);
}

// A landed plane is judged by its landed category, so a weapon with strength 0 against the plane's
// usual category can still hit it on the ground, and the other way round.
int categoryAgainst(const Unit* unit) {
  const AirplaneComponent* plane = unit->getAirplaneComp();
  return plane && plane->isLanded() ? plane->getLandedCat() : unit->getCategory();
}

}  // namespace

// Passing null to the setters only gives back the reference held. defender_ and lastAreaTile_
// carry no reference, so there is nothing to release for them.
AbstractAttackAoe::~AbstractAttackAoe() {
  setAttacker(nullptr);
  setAoeTargetTile(nullptr);
  setAoeTmpTargetTile(nullptr);
}

// The targets are cleared first because that step still needs the centre for the highlight and
// areaTargets_ for the marks. Once the list or the tile is gone, neither could be undone.
void AbstractAttackAoe::removeThisComponent() {
  clearAttackTargets(true);
  clearAoeTargetUnits();
  setAttacker(nullptr);
  setAoeTargetTile(nullptr);
  setAoeTmpTargetTile(nullptr);
  lastAreaTile_ = nullptr;
  defender_ = nullptr;
}

// The new attacker is retained before the old one is released, so setting the same unit again
// cannot destroy it when this is the last reference.
void AbstractAttackAoe::setAttacker(Unit* attacker) {
  if (attacker) attacker->retain();
  if (attacker_) attacker_->release();
  attacker_ = attacker;
}

// A chosen centre takes precedence; the temporary tile only counts while there is none.
HexTile* AbstractAttackAoe::getAoeTargetTile() const { return areaTile_ ? areaTile_ : tmpTile_; }

void AbstractAttackAoe::setAoeTargetTile(HexTile* tile) {
  if (tile) tile->retain();
  if (areaTile_) areaTile_->release();
  areaTile_ = tile;
  // Null does not reach lastAreaTile_, so the centre can still be asked for after areaTile_ has
  // been dropped. It is a plain pointer without a reference.
  if (tile) lastAreaTile_ = tile;
}

void AbstractAttackAoe::setAoeTmpTargetTile(HexTile* tile) {
  if (tile) tile->retain();
  if (tmpTile_) tmpTile_->release();
  tmpTile_ = tile;
}

void AbstractAttackAoe::releaseAttackMember() {
  setAttacker(nullptr);
  setAoeTargetTile(nullptr);
}

// Works on the owner's position and map, not on those of the attacker passed to startAttack.
// Without a tile, an owner or a map the answer is false.
bool AbstractAttackAoe::canAttackTile(HexTile* tile) const {
  Unit* owner = getOwnerUnit();
  HexMap* map = owner ? owner->getMap() : nullptr;
  if (!tile || !map) return false;
  const std::vector<int> band = PathFinder::getTilesInRange(owner->getMapPositionX(), owner->getMapPositionY(),
                                                            getFiringRange(), getMinFiringRange());
  // The coordinates lie in pairs from index 1 on and index 0 is not part of a pair. With five
  // entries the loop reads (1, 2) and (3, 4); with none or one it does not run, because i + 1 is
  // compared instead of subtracting from an unsigned size.
  for (size_t i = 1; i + 1 < band.size(); i += 2) {
    if (map->getTile(band[i], band[i + 1]) == tile) return true;
  }
  return false;
}

void AbstractAttackAoe::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      owner->scheduleTask(TaskData(TASK_FIRE_RANGE, 0));
      [[fallthrough]];
    case OBJECT_TASK_OBJECT_SELECTED:
    case TASK_CARGO_LOADING_FINISHED:
    case TASK_RECALCULATE_ATTACK_TARGETS:
      setAoeTargetTile(nullptr);
      clearAttackTargets(false);
      calculateTargets(false);
      break;
    case TASK_FOG_UPDATED_BY_SIGHT:
      setAoeTargetTile(nullptr);
      [[fallthrough]];
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case OBJECT_TASK_MOVEMENT_STARTED:
    case TASK_AIRPLANE_LAND:
      clearAttackTargets(false);
      clearAoeTargetUnits();
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      clearLastTarget(false);
      break;
    case TASK_ATTACK:
      handleAttackTask(task);
      break;
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
    case TASK_CAPTURE_FINISHED:
      // clearAttackTargets walks areaTargets_ to take the marks off, so the list may be emptied
      // only afterwards. The recalculation comes last, or its fresh targets would be wiped again.
      clearAttackTargets(false);
      clearAoeTargetUnits();
      recomputeAfterAction();
      break;
    case OBJECT_TASK_SKIP:
      // A skip that comes back while this attack is skipping is already being done.
      if (attacker_ && areaTile_ && !skipping_) {
        // skipAnimation can run the callback through to the end of combat, where attacker_ is
        // released, so the unit is held here. skipping_ has to be set before that call because
        // scheduleEndOfCombat reads it to pass the skip on to the units that died.
        Hold hold(attacker_);
        skipping_ = true;
        attacker_->stopAllActionsByTag(combat_steps::kAttackActionTag);
        skipAnimation();
        skipping_ = false;
      }
      break;
    case TASK_FORTIFY_CYCLE_END:
      if (areaTile_) owner->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      switch (task.getParam1()) {
        case 11:
        case 12:
        case 14:
        case 15:
          calculateTargets(owner->getObjectComponent("move") == nullptr);
          break;
        case kAreaAttackMode:
          clearAttackTargets(false);
          calculateTargets(true);
          owner->scheduleTask(TaskData(TASK_FIRE_RANGE, 1, 0));
          break;
        default:
          clearAttackTargets(false);
          break;
      }
      break;
    default:
      break;
  }
}

// Restores the ranges and targets only when the owner is still the active selection. Mode -1 gets
// the ordinary targets and the area mode those with capturables; in other modes the targets stay
// cleared, as the caller left them.
void AbstractAttackAoe::recomputeAfterAction() {
  Unit* owner = getOwnerUnit();
  Context* context = owner->getContext();
  if (!context || context->get(Context::CONTEXT_KEY_ACTIVE_SELECTION) != owner) return;
  owner->scheduleTask(TaskData(TASK_SHOW_RANGES, 1));
  const int mode = context->getInt("unit.interactionmode");
  if (mode == -1) {
    calculateTargets(owner->getObjectComponent("move") == nullptr);
  } else if (mode == kAreaAttackMode) {
    calculateTargets(true);
  }
}

// Rebuilds the list from the centre and leaves the old one untouched when there is no centre.
// Units of the owner's player are left out, so the strike does no damage to its own side.
void AbstractAttackAoe::calculateAoeTargets() {
  if (!areaTile_) return;
  areaTargets_.clear();
  Unit* owner = getOwnerUnit();
  Player* own = owner ? owner->getPlayer() : nullptr;
  for (HexTile* tile : areaAround(areaTile_)) {
    if (tile->getUnitsOccupyingTile().empty() && !tile->hasUnits() && tile->getObjectUnits().empty()) continue;
    std::vector<Unit*> candidates = tile->getUnits();
    const std::vector<Unit*>& occupying = tile->getUnitsOccupyingTile();
    candidates.insert(candidates.end(), occupying.begin(), occupying.end());
    const std::vector<Unit*> objects = tile->getObjectUnits();
    candidates.insert(candidates.end(), objects.begin(), objects.end());
    for (Unit* candidate : candidates) {
      if (!candidate || (own && candidate->getPlayer() == own)) continue;
      // A wreck still listed on its tile would go through the death step, and pay, once more.
      if (candidate->getCurrentHealth() <= 0) continue;
      // The same unit can turn up in more than one of the three lists or on several tiles. Without
      // this check it would take the damage once for each entry.
      if (std::find(areaTargets_.begin(), areaTargets_.end(), candidate) != areaTargets_.end()) continue;
      if (getStrongAgainst(categoryAgainst(candidate)) <= 0.0f) continue;
      areaTargets_.push_back(candidate);
    }
  }
}

// Does nothing outside the owner's turn or without a fire range, and the present targets then stay
// as they are. Otherwise the new list goes to this weapon and to the suppression component alike,
// so both offer the same targets.
void AbstractAttackAoe::calculateTargets(bool includeCapturable) {
  Unit* owner = getOwnerUnit();
  if (!owner || !owner->getIsMyTurn()) return;
  const cocos2d::__Array* range = weapon_targets::requestFireRange(owner, getUnitDataIndex());
  if (!range) return;
  const std::vector<Unit*> targets = weapon_targets::addTargetsInRange(
      *range, owner, this, includeCapturable, weapon_targets::WeaponKind::kArea, getAvailableTargets());
  setAvailableTargets(targets);
  if (SuppressionComponent* suppression = owner->getSuppressComp()) suppression->setAvailableTargets(targets, true);
}

void AbstractAttackAoe::showArea(HexTile* centre, bool on) const {
  for (HexTile* tile : areaAround(centre)) {
    if (on) {
      tile->select(kAreaHighlight, false);
    } else {
      tile->deselect(kAreaHighlight);
    }
  }
}

// Takes back highlights, marks and target lists. areaTargets_ is unmarked but stays filled, so a
// caller that wants it empty has to call clearAoeTargetUnits afterwards.
void AbstractAttackAoe::clearAttackTargets(bool keepOwnPreview) {
  Unit* owner = getOwnerUnit();
  if (!owner) return;
  if (!keepOwnPreview) owner->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
  if (HexTile* tile = areaTile_) {
    Hold hold(tile);
    showArea(tile, false);
    send(Message(EVENT_TILE_DESELECTED, tile->getMapPositionX(), tile->getMapPositionY()));
    setAoeTargetTile(nullptr);
  } else if (Unit* marked = getMarkedTarget()) {
    // After a tap on a unit areaTile_ is null and the marked unit stands for the area, so the
    // highlight is found through its tile. This has to happen before the mark is removed below.
    showArea(tileOf(marked), false);
  }
  if (Unit* marked = getMarkedTarget()) {
    Hold hold(marked);
    weapon_targets::announceUnmarked(marked);
    setMarkedTarget(nullptr);
  }
  const std::vector<Unit*> targets = getAvailableTargets();
  // Each target is retained before the list is emptied; unmarkAndRelease gives these references
  // back.
  for (Unit* target : targets) target->retain();
  setAvailableTargets({});
  weapon_targets::unmarkAndRelease(targets);
  for (Unit* unit : areaTargets_) weapon_targets::unmarkTarget(unit);
  weapon_targets::clearSuppressionTargets(getOwner());
}

// Undoes the preview but, unless clearArea is set, keeps the centre. A marked unit is turned into
// its tile first, so the centre survives the loss of the mark and handleNewMapSelection can
// compare the next tap with it.
void AbstractAttackAoe::clearLastTarget(bool clearArea) {
  Unit* owner = getOwnerUnit();
  Unit* marked = getMarkedTarget();
  if (!owner || (!marked && !areaTile_)) return;
  Hold holdMarked(marked);
  if (marked) {
    weapon_targets::unmarkLastTarget(owner, marked);
    setAoeTargetTile(tileOf(marked));
  }
  const std::vector<Unit*> area = areaTargets_;
  for (Unit* unit : area) {
    if (unit->getIsHidden()) continue;
    unit->scheduleTask(TaskData(TASK_HUD_UNMARK_ATTACK_TARGET, 1));
    unit->scheduleTask(TaskData(TASK_HUD_COMBAT_PREVIEW_END));
    send(UnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, 0, 0, unit));
  }
  HexTile* centre = marked ? tileOf(marked) : areaTile_;
  if (centre) {
    Hold holdCentre(centre);
    showArea(centre, false);
    send(Message(EVENT_TILE_DESELECTED, centre->getMapPositionX(), centre->getMapPositionY()));
  }
  if (clearArea) setAoeTargetTile(nullptr);
  setMarkedTarget(nullptr);
}

// The centre is set first because calculateAoeTargets returns at once without one. Hidden units
// get no mark, preview or message, so the player does not learn of them, yet they stay in
// areaTargets_ and are struck with the rest.
void AbstractAttackAoe::previewArea(HexTile* centre) {
  Unit* owner = getOwnerUnit();
  setAoeTargetTile(centre);
  calculateAoeTargets();
  const std::vector<Unit*> area = areaTargets_;
  for (Unit* unit : area) {
    if (unit->getIsHidden()) continue;
    unit->scheduleTask(TaskData(TASK_HUD_MARK_ATTACK_TARGET, 1));
    unit->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW, owner, unit, false));
    send(UnitMessage(EVENT_UNIT_MARKED_AS_TARGET, 0, 0, unit));
  }
  showArea(getAoeTargetTile(), true);
}

void AbstractAttackAoe::handleNewObjectSelection(Unit* unit) {
  Unit* owner = getOwnerUnit();
  if (!owner || !unit) return;
  Hold hold(unit);
  // A unit that is not a target counts as a tap on its tile, but only in attack mode and not while
  // the owner's transportable component has a last unit target.
  if (!isAvailableTarget(unit)) {
    if (!inAttackMode(owner)) return;
    auto* transportable = dynamic_cast<UnitTransport*>(owner->getObjectComponent("transportable"));
    if (transportable && transportable->getLastUnitTarget()) return;
    handleNewMapSelection(unit->getMapPositionX(), unit->getMapPositionY());
    return;
  }
  // The second tap on the same unit attacks. Marks and highlight are cleared before the task is
  // scheduled, since the attack sets up its own centre and list.
  if (isMarkedTarget(unit)) {
    clearAttackTargets(false);
    showArea(tileOf(unit), false);
    owner->scheduleTask(CombatTaskData(TASK_ATTACK, owner, unit, false));
  } else {
    // This task comes back through handleTask to clearLastTarget, so it has to run before the new
    // unit is marked; the other way round it would remove the new mark.
    owner->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
    setMarkedTarget(unit);
    previewArea(tileOf(unit));
    // The marked unit stands for the area from now on.
    setAoeTargetTile(nullptr);
  }
  if (Context* context = owner->getContext()) context->setInt("selection.handled", 1);
}

// The first tap on a tile previews the area and the second one attacks it. clearLastTarget keeps
// the centre for that comparison: with a unit marked on tile (4, 5), a tap on that tile finds (4,
// 5) already as the centre and attacks at once.
void AbstractAttackAoe::handleNewMapSelection(int x, int y) {
  Unit* owner = getOwnerUnit();
  HexMap* map = owner ? owner->getMap() : nullptr;
  HexTile* tile = map ? map->getTile(x, y) : nullptr;
  if (!tile || !inAttackMode(owner)) return;
  Hold hold(tile);
  clearLastTarget(false);
  if (!canAttackTile(tile)) return;
  if (tile == getAoeTargetTile()) {
    clearAttackTargets(true);
    // There is no passive unit here, so the tile travels as coordinates, which handleAttackTask
    // reads back from the two parameters.
    owner->scheduleTask(CombatTaskData(TASK_ATTACK, owner, nullptr, false, x, y));
  } else {
    // The old highlight is removed before previewArea replaces the centre; afterwards the old tile
    // could no longer be found through it.
    showArea(getAoeTargetTile(), false);
    previewArea(tile);
    send(Message(EVENT_TILE_SELECTED, x, y));
    showArea(tile, true);
  }
  if (Context* context = owner->getContext()) context->setInt("selection.handled", 1);
}

void AbstractAttackAoe::handleAttackTask(const TaskData& task) {
  const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
  Unit* owner = getOwnerUnit();
  if (!combat) return;
  setLastAttackWasReactionShoot(combat->getIsReactionShoot());
  owner->scheduleTask(TaskData(TASK_SHOW_RANGES, 0));
  Unit* active = combat->getActiveUnit();
  combat_steps::takeOffToAttack(active);
  owner->scheduleTask(TaskData(TASK_FIRE_RANGE, 0));
  Unit* passive = combat->getPassiveUnit();
  HexMap* map = owner->getMap();
  HexTile* tile = nullptr;
  if (map) {
    // A passive unit decides the tile by its present position; the task's coordinates count only
    // without one.
    tile = passive ? map->getTile(passive->getMapPositionX(), passive->getMapPositionY())
                   : map->getTile(task.getParam1(), task.getParam2());
  }
  if (!tile || !canAttackTile(tile) || !active) return;
  // clearLastTarget(true) drops the reference held through areaTile_, so the tile is held until
  // startAttack has taken its own.
  Hold hold(tile);
  clearLastTarget(true);
  startAttack(active, passive, tile, combat->getIsCounterAttack());
}

// On the attacker's own turn the impact is always shown. Otherwise one tile of the area without
// fog for the watching player is enough.
bool AbstractAttackAoe::showsImpact(Unit* attacker) const {
  if (attacker->getIsMyTurn()) return true;
  Player* watching = combat_steps::contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER);
  for (HexTile* tile : areaAround(areaTile_)) {
    if (!tile->getHasFogOfWar(watching, nullptr)) return true;
  }
  return false;
}

void AbstractAttackAoe::startAttack(Unit* attacker, Unit* defender, HexTile* tile, bool isCounterAttack) {
  if (!attacker) return;
  Hold holdAttacker(attacker);
  setAttacker(attacker);
  defender_ = defender;
  setAoeTargetTile(tile);
  isCounterAttack_ = isCounterAttack;
  // Arms onAttackFinished for exactly one run; it sets the flag again before dealing damage.
  impactDone_ = false;
  if (!canAttackTile(areaTile_)) return;
  attacker->scheduleTask(TaskData(TASK_ATTACK_STARTED));
  calculateAoeTargets();
  Context* app = Utility::getApplicationContext();
  // Only the opening strike enters itself as the initial attacker. A counter-attack leaves the
  // entry alone, so the unit that began the combat can still be found below and in
  // scheduleEndOfCombat.
  if (!isCounterAttack) {
    send(AoeCombatMessage(EVENT_AOE_ATTACK_STARTED, attacker, areaTargets_, defender, tile->getMapPositionX(),
                          tile->getMapPositionY()));
    app->setInt("aoe.combat", 1);
    app->set("aoe.initial.attacker", attacker);
  }
  const bool attackerTileSeen = combat_steps::attackerTileSeen(attacker);
  Player* watching = combat_steps::contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER);
  bool withFireEffects = !attacker->getIsHidden() && attackerTileSeen;
  const bool withImpact = showsImpact(attacker);
  const std::vector<Unit*> area = areaTargets_;
  for (Unit* unit : area) {
    // A unit that cannot be attacked gets no start task but stays in areaTargets_; startAoeImpact
    // tests it again. In a replay this check is passed over.
    if (!combat_steps::replaying() && !Utility::canAttack(attacker, unit, false, false, nullptr, false)) continue;
    unit->scheduleTask(TaskData(TASK_ATTACK_STARTED));
    if (!withFireEffects && !unit->getIsHidden() && attackerTileSeen) withFireEffects = true;
    // A hidden attacker is made visible to the watching player as soon as one of its targets is
    // itself not hidden.
    if (attacker->getIsHidden() && !unit->getIsHidden()) {
      attacker->setIsVisibleForTask(true, combat_steps::fadeOf(attacker), watching);
    }
  }
  auto* initial = dynamic_cast<Unit*>(app->get("aoe.initial.attacker"));
  auto initiator = std::find(areaTargets_.begin(), areaTargets_.end(), initial);
  if (initial && initiator != areaTargets_.end()) {
    // The unit that began the combat is moved to the end and so is damaged last: with A as the
    // initial attacker, {A, B, C} becomes {B, C, A}. This matters for counter-attacks, because an
    // opening strike leaves out its own side.
    areaTargets_.erase(initiator);
    areaTargets_.push_back(initial);
  }
  // Has to come before the animation, which may call back at once and take the whole combat to its
  // end.
  combat_steps::spendAttack(attacker);
  if (withFireEffects || withImpact) {
    startAttackAnimation(attacker, withFireEffects, withImpact, &AbstractAttackAoe::onAttackFinished, true);
  } else {
    onAttackFinished();
  }
}

// impactDone_ keeps a second callback from dealing the damage twice. All units are retained before
// the first impact, so one unit's death cannot leave a dangling pointer later in the loop. The end
// of combat follows the last impact because it sorts the units by whether they are dead.
void AbstractAttackAoe::onAttackFinished() {
  if (!attacker_ || impactDone_) return;
  impactDone_ = true;
  Unit* attacker = attacker_;
  Unit* owner = getOwnerUnit();
  Hold holdAttacker(attacker);
  Hold holdSelf(this);
  const std::vector<Unit*> area = areaTargets_;
  for (Unit* unit : area) unit->retain();
  for (Unit* unit : area) startAoeImpact(attacker, unit);
  for (Unit* unit : area) unit->release();
  scheduleEndOfCombat();
  if (owner && owner->getIsMyTurn() && owner->getIsSelected()) owner->scheduleTask(TaskData(TASK_SHOW_RANGES, 1));
}

// A unit that can no longer be attacked loses no health and brings no bunker gold, but still gets
// its values refreshed. The bunker is cleared after the damage and before the death check, so that
// the gold owed for its occupants reaches settleDeath.
void AbstractAttackAoe::startAoeImpact(Unit* attacker, Unit* unit) {
  const bool hit = Utility::canAttack(attacker, unit, false, true, nullptr, true);
  int goldSum = 0;
  if (hit) {
    unit->reduceHealth(Utility::calculateDamage(attacker, unit, CalcDmgData(false, false, true)));
    bool cleared = false;
    goldSum = AbstractAttack::clearBunker(attacker, unit, cleared);
  }
  unit->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  if (unit->getCurrentHealth() <= 0) {
    AbstractAttack::settleDeath(attacker, unit, goldSum, false);
    logKill(attacker, unit);
  }
  if (hit) trackAchievements(attacker, unit);
}

// In single player the strike counts for a human player outside the tutorial while the context has
// an active player; in online turn-based games only for the profile's own player. Strikes in other
// modes are not counted.
void AbstractAttackAoe::trackAchievements(Unit* attacker, Unit* unit) {
  const Context* context = attacker->getContext();
  Player* player = attacker->getPlayer();
  if (!context || !player) return;
  const int mode = context->getInt("game.mode");
  const bool counts = mode == dunefront::GAME_MODE_SINGLE_PLAYER
                          ? context->get(Context::CONTEXT_KEY_ACTIVE_PLAYER) && !player->getIsAI() &&
                                Utility::getApplicationContext()->getInt("game.tutorial") == 0
                          : mode == dunefront::GAME_MODE_ONLINE_TURN_BASED && player == Utility::getProfilePlayer();
  if (counts) dunefront::Achievements::onUnitAttacked(attacker, unit, false);
}

void AbstractAttackAoe::logKill(Unit* attacker, Unit* unit) {
  using dunefront::Analytics;
  const Context* context = attacker->getContext();
  const auto mode = static_cast<dunefront::GameMode>(context ? context->getInt("game.mode") : 0);
  Player* player = attacker->getPlayer();
  const bool computer = player && player->getIsAI();
  const SuppressionComponent* suppression = attacker->getSuppressComp();
  // The first match decides: a leader that is making a suppression attack is logged as a
  // suppression kill, not as a leader kill.
  const dunefront::KillType kind = suppression && suppression->isSuppressAttack() ? dunefront::KILL_TYPE_SUPPRESSION
                                   : attacker->getLeaderUnitComp()                ? dunefront::KILL_TYPE_LEADER
                                                                                  : dunefront::KILL_TYPE_AOE;
  Analytics::logUnitEvent(mode, dunefront::UNIT_EVENT_DESTROYED, unit->getTemplateID(), 1, computer);
  Analytics::logKillEvent(mode, dunefront::UNIT_EVENT_KILL, kind, 0, computer);
}

void AbstractAttackAoe::scheduleEndOfCombat() {
  Context* app = Utility::getApplicationContext();
  // A counter-attack swaps the roles. If T strikes A and A answers with this weapon, attacker_ is
  // A and defender_ is T, so the initiator is T and the target A.
  Unit* initiator = isCounterAttack_ ? defender_ : attacker_;
  Unit* target = isCounterAttack_ ? attacker_ : defender_;
  AttackComponent* initiatorWeapon = initiator ? initiator->getCombatComp(target) : nullptr;
  const bool areaCombat = initiatorWeapon && initiatorWeapon->IsAoeAttack();
  if (areaCombat) {
    if (auto* initial = dynamic_cast<Unit*>(app->get("aoe.initial.attacker"))) initiator = initial;
  }
  if (!initiator) initiator = attacker_;
  Hold holdInitiator(initiator);
  Hold holdTarget(target);
  Hold holdSelf(this);
  combat_steps::fadeOutAfterCombat(initiator, target);
  // When the initiator's weapon strikes an area, its list names the units to be told; otherwise
  // this weapon was the one with a list. It is copied, emptied and retained before any task goes
  // out, so handlers that touch it do not disturb the loop.
  AttackComponent* listWeapon = areaCombat ? initiatorWeapon : this;
  const std::vector<Unit*> list = listWeapon->getAoeTargetUnits();
  listWeapon->clearAoeTargetUnits();
  for (Unit* unit : list) unit->retain();
  for (Unit* unit : list) {
    if (unit->isDead()) {
      unit->scheduleTask(TaskData(TASK_UNIT_KILLED));
      unit->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, initiator, unit, isCounterAttack_));
      if (skipping_) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
    }
    unit->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, initiator, unit, isCounterAttack_));
  }
  initiator->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, initiator, target, isCounterAttack_));
  // An area counter-attack lists the units it struck, not its own attacker, so that unit is told
  // here.
  if (!areaCombat && target) {
    target->scheduleTask(CombatTaskData(OBJECT_TASK_ATTACK_HAS_FINISHED, initiator, target, isCounterAttack_));
  }
  app->set("aoe.initial.attacker", nullptr);
  app->set("aoe.counter.unit", nullptr);
  // Asked once more because the tasks above may have changed what the weapon answers; the answer
  // decides which finishing message is sent.
  if (areaCombat && initiatorWeapon->IsAoeAttack()) {
    app->setInt("aoe.combat", -1);
    send(AoeCombatMessage(EVENT_AOE_COMBAT_FINISHED, initiator, list, nullptr, 0, 0));
  } else {
    send(UnitInteractionMessage(EVENT_COMBAT_FINISHED, initiator, target, 1));
  }
  for (Unit* unit : list) unit->release();
  // Both sides let go of attacker and centre if their current weapon is an area weapon.
  for (Unit* unit : {initiator, target}) {
    if (!unit) continue;
    if (auto* area = dynamic_cast<AbstractAttackAoe*>(unit->getCombatComp(nullptr))) area->releaseAttackMember();
  }
  // The weapon that ran the strike lets go of it even when the handler now names another one.
  releaseAttackMember();
}
