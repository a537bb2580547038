/*
 * Chooses which of a unit's weapons answers a tap or an attack and keeps the ammunition and
 * attacks that the weapons share. Tasks arrive in handleTask: a selection puts a weapon into
 * current_, a following TASK_ATTACK goes to that same weapon, and the end of the attack clears it.
 * The choice filters by distance and then ranks by damage, with area weapons taking over while
 * attackMode_ is on. Weapons join through addAttackComp, which sets the counters, so saved values
 * have to be loaded after that.
 */
#include "gameobjects/components/attack/AttackHandlerComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/ObjectTaskData.h"
#include "gamedata/tasks/UnitSorageTaskData.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/PathFinder.h"
#include "record/SerializableUnit.h"

namespace {

// Save and load are left out because registerStorageTasks adds them separately, so that they
// outlast a disable.
constexpr TaskIdentifier kHandlerTasks[] = {TASK_ATTACK,
                                            OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                            TASK_HANDLE_NEW_MAP_SELECTION,
                                            OBJECT_TASK_ATTACK_HAS_FINISHED,
                                            OBJECT_TASK_OBJECT_SELECTED,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            TASK_AIRPLANE_LAND,
                                            OBJECT_TASK_MOVEMENT_STARTED,
                                            OBJECT_TASK_MOVEMENT_FINISHED,
                                            OBJECT_TASK_CLEAR_LAST_TARGET,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            TASK_FORTIFY_CYCLE_END,
                                            TASK_CARGO_LOADING_FINISHED,
                                            TASK_RECALCULATE_ATTACK_TARGETS,
                                            TASK_CAPTURE_START,
                                            TASK_CAPTURE_FINISHED};

// The interaction mode in which taps aim the area weapon.
constexpr int kAreaAttackMode = 16;

const std::string kSelectionHandled = "selection.handled";

}  // namespace

AttackHandlerComponent::~AttackHandlerComponent() { clearAttackComps(); }

bool AttackHandlerComponent::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  setType(COMPONENT_TYPE_ATTACK_HANDLER);
  unit_ = dynamic_cast<Unit*>(owner);
  // Weapons find the handler through this link in their own initForObject, so the handler has to
  // be set up before them; a weapon set up earlier does not join by itself.
  if (unit_) unit_->setAttackHandlerComp(this);
  registerStorageTasks();
  enableComponent();
  return true;
}

void AttackHandlerComponent::registerStorageTasks() {
  getOwner()->addTaskHandler(TASK_SAVE_UNIT_STATE, this);
  getOwner()->addTaskHandler(TASK_LOAD_UNIT_STATE, this);
}

void AttackHandlerComponent::enableComponent() {
  if (IsActivated() || !unit_) return;
  for (TaskIdentifier task : kHandlerTasks) unit_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
  for (AttackComponent* weapon : weapons_) weapon->enableComponent();
}

void AttackHandlerComponent::disableComponent() {
  if (!IsActivated() || !unit_) return;
  unit_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
  for (AttackComponent* weapon : weapons_) weapon->disableComponent();
  // removeTaskHandler takes the save and load entries away with the rest, so they are put back
  // last.
  registerStorageTasks();
}

// Counters merge differently: each weapon overwrites the ammunition, while supply and attacks keep
// the highest value. Weapons with ammunition 10 then 6, supply 2 then 5 and attacks 2 then 1 leave
// 6, 5 and 2. Adding a weapon again changes nothing, which keeps references and aoeCount_ in step
// with the list. A weapon without a record is listed but sets no counter.
void AttackHandlerComponent::addAttackComp(AttackComponent* weapon) {
  if (!weapon || std::find(weapons_.begin(), weapons_.end(), weapon) != weapons_.end()) return;
  weapon->retain();
  weapons_.push_back(weapon);
  if (weapon->IsAoeAttack()) ++aoeCount_;
  const dunefront::CombatUnitData* record = weapon->getCombatData();
  if (!record) return;
  maxAmmunition_ = record->maxAmmunition;
  currentAmmunition_ = record->maxAmmunition;
  ammoPerSupply_ = std::max(ammoPerSupply_, record->ammoPerSupply);
  if (record->maxNumAttacks > maxNumAttacks_) {
    maxNumAttacks_ = record->maxNumAttacks;
    currentNumAttacks_ = record->maxNumAttacks;
  }
}

// The weapon is released last, as the list's reference may be the final one and IsAoeAttack is
// still asked after the erase. Ammunition and attack counters stay as they are.
void AttackHandlerComponent::removeAttackComp(AttackComponent* weapon) {
  auto it = std::find(weapons_.begin(), weapons_.end(), weapon);
  if (it == weapons_.end()) return;
  weapons_.erase(it);
  if (weapon->IsAoeAttack()) --aoeCount_;
  if (current_ == weapon) current_ = nullptr;
  weapon->release();
}

// Empties the members before the first release, so code run by a weapon's destruction finds no
// pointer to a released weapon here.
void AttackHandlerComponent::clearAttackComps() {
  std::vector<AttackComponent*> weapons;
  weapons.swap(weapons_);
  current_ = nullptr;
  aoeCount_ = 0;
  for (AttackComponent* weapon : weapons) weapon->release();
}

void AttackHandlerComponent::setCurrentAmmunition(int n) {
  if (unit_ && unit_->getPlayer() && unit_->getPlayer()->getIsAI()) {
    currentAmmunition_ = maxAmmunition_;
    return;
  }
  // With a maximum of 10, 12 becomes 10 and -3 becomes 0.
  currentAmmunition_ = std::max(0, std::min(n, maxAmmunition_));
}

// Raising the maximum gives no extra attacks: with 3 left, a maximum of 5 leaves 3 and a maximum
// of 2 leaves 2.
void AttackHandlerComponent::setMaxNumAttacks(int n) {
  maxNumAttacks_ = n;
  currentNumAttacks_ = std::min(currentNumAttacks_, n);
}

// Both ends count, so a weapon with ranges 2 to 4 is returned for 2, 3 and 4. The result keeps the
// order of weapons_, on which the tie rule of the ranking methods depends.
std::vector<AttackComponent*> AttackHandlerComponent::getCompsInReach(int distance) const {
  std::vector<AttackComponent*> inReach;
  for (AttackComponent* weapon : weapons_) {
    if (weapon->getMinFiringRange() <= distance && distance <= weapon->getFiringRange()) inReach.push_back(weapon);
  }
  return inReach;
}

// The returned weapon need not reach the target, because the first weapon is the fallback. In
// attack mode with an area weapon present, the target's tile decides and templateIndex is not
// used.
AttackComponent* AttackHandlerComponent::getBestAttackCompForTarget(Unit* target, int templateIndex) const {
  if (target && unit_) {
    if (hasAoeComp() && attackMode_) return getBestAoeAttackCompForTile(target->getCurrentTile());
    const int distance = PathFinder::getDistance(unit_->getMapPositionX(), unit_->getMapPositionY(),
                                                 target->getMapPositionX(), target->getMapPositionY());
    const std::vector<AttackComponent*> inReach = getCompsInReach(distance);
    if (!inReach.empty()) return getStrongestCompFor(inReach, target, templateIndex);
  }
  return weapons_.empty() ? nullptr : weapons_.front();
}

// Factor 1.5 with damage 20 scores 30 and beats factor 0.5 with damage 50, which scores 25. An
// unknown template is scored as category 0.
AttackComponent* AttackHandlerComponent::getStrongestCompFor(const std::vector<AttackComponent*>& weapons, Unit* target,
                                                             int templateIndex) const {
  if (weapons.empty()) return nullptr;
  int category = 0;
  if (templateIndex >= 0) {
    const dunefront::UnitData* data = dunefront::UnitData::get(templateIndex);
    category = data ? data->category : 0;
  } else if (target) {
    category = target->getCategory();
  }
  auto score = [category](const AttackComponent* weapon) {
    return weapon->getStrongAgainst(category) * static_cast<float>(weapon->getDamage());
  };
  // Starting from the first weapon means a non-empty list yields a weapon even if every score is
  // 0, so the result does not prove that the target can be hit.
  AttackComponent* best = weapons.front();
  float bestScore = score(best);
  for (size_t i = 1; i < weapons.size(); ++i) {
    const float challenger = score(weapons[i]);
    if (challenger > bestScore) {
      best = weapons[i];
      bestScore = challenger;
    }
  }
  return best;
}

AttackComponent* AttackHandlerComponent::getStrongestComp(const std::vector<AttackComponent*>& weapons) {
  AttackComponent* best = nullptr;
  for (AttackComponent* weapon : weapons) {
    if (!best || weapon->getDamage() > best->getDamage()) best = weapon;
  }
  return best;
}

// A null tile skips the reach test and goes straight to the first area weapon.
AttackComponent* AttackHandlerComponent::getBestAoeAttackCompForTile(HexTile* tile) const {
  std::vector<AttackComponent*> areaInReach;
  if (tile && unit_) {
    const int distance = PathFinder::getDistance(unit_->getMapPositionX(), unit_->getMapPositionY(),
                                                 tile->getMapPositionX(), tile->getMapPositionY());
    for (AttackComponent* weapon : getCompsInReach(distance)) {
      if (weapon->IsAoeAttack()) areaInReach.push_back(weapon);
    }
  }
  if (!areaInReach.empty()) return getStrongestComp(areaInReach);
  for (AttackComponent* weapon : weapons_) {
    if (weapon->IsAoeAttack()) return weapon;
  }
  return nullptr;
}

bool AttackHandlerComponent::selectionHandled() const {
  Context* context = unit_ ? unit_->getContext() : nullptr;
  return context && context->getInt(kSelectionHandled) != 0;
}

// Has to run before a task is forwarded; afterwards it would wipe flags that a weapon set while
// handling the task.
void AttackHandlerComponent::clearTargetFlags() {
  unit_->setHasUnmarkedTargets(false);
  unit_->setCouldHasUnmarkedTargets(false);
}

void AttackHandlerComponent::forwardToWeapons(const TaskData& task, bool areaOnly) {
  // A weapon's handling may drop weapons from the list; walk a retained copy.
  const std::vector<AttackComponent*> weapons = weapons_;
  for (AttackComponent* weapon : weapons) weapon->retain();
  for (AttackComponent* weapon : weapons) {
    if (weapon->IsActivated() && (!areaOnly || weapon->IsAoeAttack())) weapon->handleTask(task);
  }
  for (AttackComponent* weapon : weapons) weapon->release();
}

void AttackHandlerComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case TASK_SAVE_UNIT_STATE:
      onSave(task);
      break;
    case TASK_LOAD_UNIT_STATE:
      onLoad(task);
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case OBJECT_TASK_MOVEMENT_STARTED:
    case TASK_CAPTURE_START:
    case TASK_AIRPLANE_LAND:
      // Unselection, landing and movement start are also in kWeaponTasks, so enabled weapons
      // receive them from the unit directly; forwarding them here would deliver them twice.
      attackMode_ = false;
      current_ = nullptr;
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      if (selectionHandled()) break;
      if (const auto* data = dynamic_cast<const ObjectTaskData*>(&task)) {
        handleNewObjectSelection(dynamic_cast<Unit*>(data->getObject()));
      } else {
        handleNewObjectSelection(nullptr);
      }
      break;
    case TASK_HANDLE_NEW_MAP_SELECTION:
      if (!selectionHandled()) handleNewMapSelection(task.getParam1(), task.getParam2());
      break;
    case TASK_ATTACK: {
      const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
      if (!combat) break;
      // A weapon chosen by an earlier selection keeps the attack. Otherwise the active unit, or
      // the owner in its place, picks one against the passive unit; without a passive unit the two
      // parameters are tile coordinates for an area weapon.
      AttackComponent* weapon = current_;
      if (!weapon) {
        if (combat->getPassiveUnit()) {
          Unit* active = combat->getActiveUnit() ? combat->getActiveUnit() : unit_;
          weapon = active->getCombatComp(combat->getPassiveUnit());
        } else if (HexMap* map = unit_->getMap()) {
          HexTile* tile = map->getTile(task.getParam1(), task.getParam2());
          weapon = tile ? getBestAoeAttackCompForTile(tile) : nullptr;
        }
      }
      if (!weapon) break;
      // Set before the call so that getCurrentAttackComp already names the attacking weapon while
      // it works, and the finish task later knows whose targets to clear.
      current_ = weapon;
      weapon->handleTask(task);
      break;
    }
    case OBJECT_TASK_ATTACK_HAS_FINISHED:
      attackMode_ = false;
      clearTargetFlags();
      forwardToWeapons(task, false);
      // Tested only after forwarding, because removeAttackComp, if run during it, sets current_ to
      // null.
      if (current_) current_->clearAttackTargets(true);
      current_ = nullptr;
      break;
    case TASK_FORTIFY_CYCLE_END:
      current_ = nullptr;
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      handleInteractionMode(task);
      break;
    case OBJECT_TASK_OBJECT_SELECTED:
    case OBJECT_TASK_MOVEMENT_FINISHED:
    case TASK_CAPTURE_FINISHED:
    case TASK_CARGO_LOADING_FINISHED:
      clearTargetFlags();
      forwardToWeapons(task, false);
      current_ = nullptr;
      break;
    case TASK_RECALCULATE_ATTACK_TARGETS:
      // current_ is not reset here, so a selection in progress keeps its weapon through the
      // recalculation.
      clearTargetFlags();
      forwardToWeapons(task, false);
      break;
    default:
      break;
  }
}

void AttackHandlerComponent::handleInteractionMode(const TaskData& task) {
  const bool areaMode = task.getParam1() == kAreaAttackMode;
  if (task.getTaskIdentifier() == OBJECT_TASK_DISABLE_INTERACTION_MODE) {
    // Leaving any interaction mode ends area aiming, while the last target is cleared only on
    // leaving the area mode.
    attackMode_ = false;
    if (areaMode) {
      HexMap* map = unit_->getMap();
      AttackComponent* area = getBestAoeAttackCompForTile(map ? map->getTile(0, 0) : nullptr);
      if (area) area->clearLastTarget(false);
    }
  } else if (areaMode) {
    attackMode_ = true;
    if (hasAoeComp()) {
      clearTargetFlags();
      const std::vector<AttackComponent*> weapons = weapons_;
      // Each weapon is told to clear its targets, yet only area weapons then get the task; the
      // early return keeps the forwarding below from reaching the others.
      for (AttackComponent* weapon : weapons) weapon->clearAttackTargets(true);
      forwardToWeapons(task, true);
      current_ = nullptr;
      return;
    }
  }
  clearTargetFlags();
  forwardToWeapons(task, false);
  current_ = nullptr;
}

// The first tap on a unit picks the best weapon; if that weapon marks the unit, the second tap
// skips the choice, so a changed ranking cannot move the attack to another weapon. A null unit
// counts as unmarked, which selects the first weapon and does nothing more.
void AttackHandlerComponent::handleNewObjectSelection(Unit* unit) {
  // The second tap on a marked target stays with the weapon that marked it.
  if (!current_ || !current_->isMarkedTarget(unit)) current_ = getBestAttackCompForTarget(unit, -1);
  if (!current_) return;
  if (unit && current_->isAvailableTarget(unit)) {
    current_->handleNewObjectSelection(unit);
    return;
  }
  // Transport targets come with the transportable component; until then the owner has none.
  if (unit && current_->IsAoeAttack() && attackMode_) {
    // A unit that is no available target still serves in area mode: its position is handled as a
    // tap on its tile.
    handleNewMapSelection(unit->getMapPositionX(), unit->getMapPositionY());
  }
}

void AttackHandlerComponent::handleNewMapSelection(int x, int y) {
  HexMap* map = unit_ ? unit_->getMap() : nullptr;
  HexTile* tile = map ? map->getTile(x, y) : nullptr;
  if (!tile || !attackMode_) return;
  // A repeated tap on the tile already aimed at stays with the current weapon; a different tile
  // chooses again by distance.
  if (!(current_ && current_->IsAoeAttack() && current_->getAoeTargetTile() == tile)) {
    current_ = getBestAoeAttackCompForTile(tile);
    if (!current_) return;
  }
  current_->handleNewMapSelection(x, y);
}

// Only what is left is stored; the maxima come from the weapon records when weapons are added.
void AttackHandlerComponent::onSave(const TaskData& task) {
  const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task);
  SerializableUnit* snapshot = storage ? storage->getSerializableUnit() : nullptr;
  if (!snapshot) return;
  snapshot->ammunition = currentAmmunition_;
  snapshot->attacksLeft = currentNumAttacks_;
}

// Values are taken over without clamping. Weapons have to be added first, because addAttackComp
// overwrites the ammunition and may refill the attacks.
void AttackHandlerComponent::onLoad(const TaskData& task) {
  const auto* storage = dynamic_cast<const UnitSorageTaskData*>(&task);
  const SerializableUnit* snapshot = storage ? storage->getSerializableUnit() : nullptr;
  if (!snapshot) return;
  currentAmmunition_ = snapshot->ammunition;
  currentNumAttacks_ = snapshot->attacksLeft;
}
