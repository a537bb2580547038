/*
 * Runs a suppression from the marking shot to the release of the victim. Selecting an offered
 * enemy marks it and a second selection schedules TASK_MARK_SUPPRESS_TARGET, which pins the victim
 * through setSuppressed and orders the marking shot. From then on catchTask receives the victim's
 * orders, keeps a copy of the first suitable one and starts the suppression attack; when that
 * combat ends, finishSuppressAttack lifts the suppression and schedules the copy again. The flags
 * markingAsSuppressed_ and suppressAttack_ tell the two shots apart, and sCatchingComponent blocks
 * other catches in between. Units and the path are retained by hand, so whoever clears such a
 * pointer must also release it.
 */
#include "gameobjects/components/SuppressionComponent.h"

#include <algorithm>
#include <utility>

#include "base/Director.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData3.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/SuppressMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ComponentHookup.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "record/SerializableUnit.h"
#include "scenes/GameScene.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            OBJECT_TASK_CLEAR_LAST_TARGET,
                                            TASK_SAVE_UNIT_STATE,
                                            TASK_LOAD_UNIT_STATE,
                                            TASK_CARGO_UNLOADING_FINISHED,
                                            TASK_MARK_SUPPRESS_TARGET};
// The orders of the victim that can be held back. setSuppressed adds and removes the catcher from
// this one list, so both ends always match. An identifier added here also needs a case in
// copyCaughtTask: without a copy catchTask lets the order pass.
constexpr TaskIdentifier kCaughtTasks[] = {TASK_START_MOVEMENT, TASK_ATTACK, TASK_SWITCH_UNIT, TASK_LOAD_START,
                                           TASK_UNLOAD_START};
constexpr std::pair<GameEvent, int> kEvents[] = {{EVENT_MOVEMENT_FINISHED, 0},
                                                 {EVENT_UNIT_SELECTED, 0},
                                                 {EVENT_UNIT_DESELECTED, 0},
                                                 {EVENT_UNIT_CREATED, 0},
                                                 {EVENT_CAMOUFLAGE_CYCLE_FINISHED, 0},
                                                 {EVENT_SMOKE_FINISHED, 0},
                                                 {EVENT_BUNKER_CLEARED, 0},
                                                 {EVENT_UNIT_DESTROYED, 0},
                                                 {EVENT_UNIT_REMOVED, 0},
                                                 {EVENT_TURN_ENDED, 200},
                                                 {EVENT_REPLAY_START, 200},
                                                 {EVENT_COMBAT_FINISHED, 20}};
constexpr int kShowRangesHide = 0;
constexpr int kShowRangesShow = 1;
// The last parameter of the HUD tasks, which tells an enemy merely on offer (1) from the one that
// is pinned (0), as both use the same pair of task identifiers.
constexpr int kAvailableTargetMarker = 1;
constexpr int kSuppressedMarker = 0;
constexpr int kDefaultAmmoConsumption = 1;

// The one component whose suppression attack is running. Tied to that component rather than to
// the process, so a match that ends during the attack leaves nothing behind for the next one.
SuppressionComponent* sCatchingComponent = nullptr;

// A replay changes two rules: one selection is enough to confirm a target, and catchTask does not
// ask whether the suppressor still has an attack.
bool isReplaying() { return ActionRecorder::sharedInstance()->isReplaying(); }

// Only record 0 of the template's suppression data is read. Null means the template has none, and
// the getters built on this then return 0.
const dunefront::SuppressionUnitData* firstRecord(const GameObject* owner) {
  return templateRecord(owner, &dunefront::UnitData::suppressionData, 0);
}

// The position is read when the task is scheduled, so the marker belongs to the tile on which the
// unit stands at that moment.
void scheduleMarker(Unit* unit, TaskIdentifier task, int marker) {
  unit->scheduleTask(TaskData3(task, unit->getMapPositionX(), unit->getMapPositionY(), marker));
}

// The preview, the marking shot and the suppression attack all pass here, so all three carry the
// suppress flag. The false is the counter-attack flag: the task counts as an attack of its own,
// not as answering fire.
void scheduleSuppressionCombat(Unit* on, TaskIdentifier task, Unit* active, Unit* passive, int p1 = 0, int p2 = 0) {
  CombatTaskData combat(task, active, passive, false, p1, p2);
  combat.setIsSuppressAttack(true);
  on->scheduleTask(combat);
}

}  // namespace

bool SuppressionComponent::isTaskCatchHandled() { return sCatchingComponent != nullptr; }

void SuppressionComponent::resetTaskCatchHandled() { sCatchingComponent = nullptr; }

SuppressionComponent::SuppressionComponent() { setType(COMPONENT_TYPE_SUPPRESSION); }

// The qualified call makes it plain that no override of a derived class can run from a destructor.
// The offered enemies are only released here, without unmarking tasks; removeThisComponent leaves
// that list alone.
SuppressionComponent::~SuppressionComponent() {
  if (sCatchingComponent == this) sCatchingComponent = nullptr;
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  SuppressionComponent::removeThisComponent();
  releaseAvailableTargets();
}

SuppressionComponent* SuppressionComponent::createSuppressionComponent(Unit* unit, int priority, const char* name) {
  return autoreleasedIfInitialised(new SuppressionComponent(), [&](SuppressionComponent* component) {
    return component->initSuppressionComponent(unit, priority, name);
  });
}

// parent_ must be set before enableComponent, which does nothing without it.
bool SuppressionComponent::initSuppressionComponent(Unit* unit, int priority, const char* name) {
  if (!unit || !initForObject(unit, priority, name, 0)) return false;
  parent_ = unit;
  unit->setSuppressComp(this);
  setAvailableTargets({}, false);
  enableComponent();
  return true;
}

// The activation check keeps a second call from registering the same handlers and events twice.
void SuppressionComponent::enableComponent() {
  if (IsActivated() || !parent_) return;
  addTaskHandlers(parent_, kHandledTasks, this);
  registerEventReceivers(this, kEvents);
  ObjectComponent::enableComponent();
}

void SuppressionComponent::disableComponent() {
  if (!IsActivated() || !parent_) return;
  // Comes first, so that the victim loses its catcher and its pinned state before this component
  // stops listening to the events that would otherwise end the suppression.
  clearAll();
  parent_->removeTaskHandler(this);
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  ObjectComponent::disableComponent();
}

// May run more than once, as the destructor calls it again: each pointer is cleared when it is let
// go, so a second run finds nothing to release. Clearing sCatchingComponent here matters, since a
// component that goes away during its attack would otherwise block catching for all others.
void SuppressionComponent::removeThisComponent() {
  if (sCatchingComponent == this) sCatchingComponent = nullptr;
  setPath(nullptr);
  taskData_.reset();
  if (suppressedUnit_) setSuppressed(nullptr);
  if (markedUnit_) {
    markedUnit_->release();
    markedUnit_ = nullptr;
  }
}

int SuppressionComponent::getReducedDmg() const {
  const auto* record = firstRecord(getOwner());
  return record ? record->reducedDmg : 0;
}

int SuppressionComponent::getMultipliedDmg() const {
  const auto* record = firstRecord(getOwner());
  return record ? record->multipliedDmg : 0;
}

int SuppressionComponent::getAmmoConsumption() const {
  const auto* record = firstRecord(getOwner());
  return record ? record->ammoConsumption : 0;
}

// Without a unit the result is -1, the value that also stands for no victim in suppressedUnitId_.
int SuppressionComponent::getParentID() const { return parent_ ? parent_->getID() : -1; }

bool SuppressionComponent::targetsAvailable(const std::vector<Unit*>& targets) const {
  return std::any_of(targets.begin(), targets.end(),
                     [](Unit* unit) { return dunefront::Utility::canBeSuppressed(unit); });
}

// The new path is retained before the old one is released, so passing the path already held cannot
// destroy it. Null just drops the held one.
void SuppressionComponent::setPath(Path* path) {
  if (path) path->retain();
  if (path_) path_->release();
  path_ = path;
}

void SuppressionComponent::setTaskData(std::unique_ptr<TaskData> task) { taskData_ = std::move(task); }

// The cost is set on the unit's shared attack handler, so it outlasts the shot. Both finish
// methods therefore put it back to kDefaultAmmoConsumption; otherwise the unit's next ordinary
// attack would still use the cost of the suppression.
void SuppressionComponent::setAmmoConsumption(int consumption) const {
  if (AttackHandlerComponent* handler = parent_->getAttackHandlerComp()) handler->setAmmoConsumption(consumption);
}

// The message names suppressedUnit_ as the passive unit, so it has to be sent after the victim is
// set and before clearAll drops it.
void SuppressionComponent::sendInteraction(int event) const {
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitInteractionMessage(static_cast<GameEvent>(event), parent_, suppressedUnit_, 1));
}

// Keeps at most one victim: a former one is fully let go before the new one is taken. The
// component holds one reference to the victim for as long as the suppression lasts.
void SuppressionComponent::setSuppressed(Unit* unit) {
  if (suppressedUnit_) {
    Unit* previous = suppressedUnit_;
    for (TaskIdentifier task : kCaughtTasks) previous->removeTaskCatcher(this, task);
    previous->setSuppressed(false);
    scheduleMarker(previous, TASK_HUD_SUPPRESSED_OFF, kSuppressedMarker);
    suppressedUnit_ = nullptr;
    suppressedUnitId_ = -1;
    // Comes last because it may give up the final reference; the catchers, the flag and the marker
    // need the unit alive before that.
    previous->release();
  }
  if (!unit) return;
  suppressedUnit_ = unit;
  scheduleMarker(unit, TASK_HUD_SUPPRESSED_ON, kSuppressedMarker);
  suppressedUnitId_ = unit->getID();
  unit->retain();
  unit->setSuppressed(true);
  for (TaskIdentifier task : kCaughtTasks) unit->addTaskCatcher(task, this);
}

void SuppressionComponent::releaseAvailableTargets() {
  for (Unit* unit : availableTargets_) unit->release();
  availableTargets_.clear();
}

// Replaces the whole list. An empty list is the usual way to end the offer: the old entries are
// unmarked and released, and nothing new is marked. With dontMark the check by canBeSuppressed is
// skipped too, but the old entries are still unmarked.
void SuppressionComponent::setAvailableTargets(const std::vector<Unit*>& targets, bool dontMark) {
  std::vector<Unit*> kept;
  for (Unit* unit : targets) {
    if (!unit) continue;
    if (!dontMark && !dunefront::Utility::canBeSuppressed(unit)) continue;
    kept.push_back(unit);
    // Retained before the old list is released below, so a unit found in both lists keeps at least
    // one reference throughout.
    unit->retain();
  }
  // The old entries stay alive until they are unmarked, even if one of them was killed meanwhile.
  std::vector<Unit*> old;
  old.swap(availableTargets_);
  availableTargets_ = kept;
  // Unmarking precedes marking: a unit in both lists gets OFF first and ON second and so ends up
  // marked.
  for (Unit* unit : old) {
    scheduleMarker(unit, TASK_HUD_SUPPRESSED_OFF, kAvailableTargetMarker);
    unit->release();
  }
  if (dontMark) return;
  for (Unit* unit : availableTargets_) scheduleMarker(unit, TASK_HUD_SUPPRESSED_ON, kAvailableTargetMarker);
}

void SuppressionComponent::clearTargets() {
  if (!markedUnit_) return;
  Unit* marked = markedUnit_;
  // Cleared before the tasks and the message go out, so a call that comes back here during them
  // finds no mark and returns at once instead of releasing the unit twice.
  markedUnit_ = nullptr;
  marked->scheduleTask(TaskData(TASK_HUD_UNMARK_ATTACK_TARGET, 1));
  marked->scheduleTask(CombatTaskData(TASK_HUD_COMBAT_PREVIEW_END, parent_, marked, false));
  sendUnitMessage(EVENT_UNIT_UNMARKED_AS_TARGET, marked);
  marked->release();
}

void SuppressionComponent::clearAll() {
  // The check matters little to setSuppressed itself, which accepts null in any state; clearing
  // twice is harmless.
  if (suppressedUnit_) setSuppressed(nullptr);
  clearTargets();
}

// Selecting enemy A marks it and shows a preview; selecting A again confirms it and schedules the
// marking shot. Selecting B after A moves the mark to B, which then needs a second selection of
// its own. Units that are not on offer are ignored and leave kSelectionHandledKey unset.
void SuppressionComponent::handleTargetSelection(Unit* unit) {
  if (!unit || std::find(availableTargets_.begin(), availableTargets_.end(), unit) == availableTargets_.end()) return;
  if (unit == markedUnit_ || isReplaying()) {
    // The mark's reference is released here, but the unit stays valid for the next line because
    // availableTargets_ holds one as well.
    clearTargets();
    parent_->scheduleTask(UnitInteractionTaskData(TASK_MARK_SUPPRESS_TARGET, parent_, unit));
  } else {
    clearTargets();
    markedUnit_ = unit;
    unit->retain();
    unit->scheduleTask(TaskData(TASK_HUD_MARK_ATTACK_TARGET, 1));
    sendUnitMessage(EVENT_UNIT_MARKED_AS_TARGET, unit);
    scheduleSuppressionCombat(unit, TASK_HUD_COMBAT_PREVIEW, parent_, unit);
  }
  parent_->getContext()->setInt(kSelectionHandledKey, 1);
}

// The caller has to rule out null, since null would end the suppression and leave the shot without
// a target.
bool SuppressionComponent::markSuppressAttack(Unit* unit) {
  // Set here too and not only by the interaction mode, because this flag leads the end of the
  // combat to finishMarkingShot, however the task got here.
  markingAsSuppressed_ = true;
  // Has to precede the attack: the end of a combat is recognised by comparing its passive unit
  // with suppressedUnit_.
  setSuppressed(unit);
  setAmmoConsumption(getAmmoConsumption());
  sendInteraction(EVENT_SUPPRESSION_MARKED);
  scheduleSuppressionCombat(parent_, TASK_ATTACK, parent_, suppressedUnit_);
  return true;
}

bool SuppressionComponent::doSuppressAttack() {
  suppressAttack_ = true;
  // Makes the attack free; finishSuppressAttack restores the normal cost.
  setAmmoConsumption(0);
  GameEventDispatcher::sharedInstance()->sendMessage(
      SuppressMessage(EVENT_SUPPRESSION_ATTACK, parent_, suppressedUnit_, static_cast<TaskIdentifier>(0), -1, -1, 1));
  scheduleSuppressionCombat(parent_, TASK_ATTACK, parent_, suppressedUnit_, -1, -1);
  // A replay repeats an attack that was already made, so it is not logged as a use of the ability
  // again.
  if (!isReplaying()) {
    const int mode = parent_->getContext()->getInt("game.mode");
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(mode), false, "SuppressionAtack", 0);
  }
  return true;
}

// Builds an own copy, as the caught task is only lent to catchTask while the held order must last
// until the combat is over. Null means that the order cannot be held, and catchTask then lets it
// pass.
std::unique_ptr<TaskData> SuppressionComponent::copyCaughtTask(const TaskData& task) {
  const TaskIdentifier id = task.getTaskIdentifier();
  switch (id) {
    case TASK_ATTACK: {
      const auto* combat = dynamic_cast<const CombatTaskData*>(&task);
      if (!combat || combat->getIsCounterAttack()) return nullptr;
      auto copy = std::make_unique<CombatTaskData>(id, combat->getActiveUnit(), combat->getPassiveUnit(),
                                                   combat->getIsCounterAttack());
      // Copied so that catchTask, which looks at the copy, can recognise a reaction shot, and so
      // that the order runs later with the same flags.
      copy->setIsReachtionShoot(combat->getIsReactionShoot());
      copy->setIsSuppressAttack(combat->getIsSuppressAttack());
      return copy;
    }
    case TASK_START_MOVEMENT:
    case TASK_SWITCH_UNIT:
      // The task itself does not carry the path, it lies in the context. It is taken along here so
      // that releaseHeldOrder can put it back even if the context has changed during the attack.
      setPath(dynamic_cast<Path*>(suppressedUnit_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH)));
      return std::make_unique<TaskData>(id, task.getParam1(), task.getParam2());
    case TASK_LOAD_START:
    case TASK_UNLOAD_START: {
      // The more specific type is tried first, as it also holds a target tile, which a copy as a
      // plain interaction would lose.
      if (const auto* targeted = dynamic_cast<const TargetedUnitInteractionTaskData*>(&task)) {
        return std::make_unique<TargetedUnitInteractionTaskData>(id, targeted->getActiveUnit(),
                                                                 targeted->getPassiveUnit(), targeted->getTargetTileX(),
                                                                 targeted->getTargetTileY());
      }
      const auto* interaction = dynamic_cast<const UnitInteractionTaskData*>(&task);
      if (!interaction) return nullptr;
      return std::make_unique<UnitInteractionTaskData>(id, interaction->getActiveUnit(), interaction->getPassiveUnit(),
                                                       task.getParam1(), task.getParam2());
    }
    default:
      return nullptr;
  }
}

bool SuppressionComponent::catchTask(const TaskData& task, GameObject* object) {
  // While any suppression attack runs, orders pass, also those of the victims of other components.
  if (isTaskCatchHandled() || !suppressedUnit_ || object != suppressedUnit_) return false;
  taskData_.reset();
  std::unique_ptr<TaskData> copy = copyCaughtTask(task);
  if (!copy) return false;
  taskData_ = std::move(copy);
  if (task.getTaskIdentifier() == TASK_ATTACK) {
    // The cast holds because copyCaughtTask returns nothing but a CombatTaskData for TASK_ATTACK.
    const auto& combat = static_cast<const CombatTaskData&>(*taskData_);
    // Answering fire and shots the suppressor could not return pass unchanged.
    if (combat.getIsCounterAttack() || combat.getIsReactionShoot() ||
        !dunefront::Utility::canTechnicallyAttack(parent_, suppressedUnit_, nullptr)) {
      return false;
    }
  }
  // The suppression attack goes through the ordinary attack start, which refuses a suppressor with
  // no attack left: caught then, the order would be held for good and no suppression of the match
  // could catch again. The order passes; the victim stays pinned.
  if (!isReplaying() && !dunefront::Utility::canAttack(parent_, suppressedUnit_, false, false, nullptr, false)) {
    taskData_.reset();
    return false;
  }
  suppressedUnit_->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
  // Set before the attack is ordered. Suppose A pins B while B pins A: the attack A now orders is
  // itself a TASK_ATTACK on a victim, and B's component would catch it if catching were still
  // open.
  sCatchingComponent = this;
  doSuppressAttack();
  // True keeps the order from running now; the copy in taskData_ is all that is left of it until
  // finishSuppressAttack.
  return true;
}

// Takes the order and the path out of the members first, so that they are empty again before the
// order runs. The reference that path_ held passes to the local pointer and is given up at the
// end, also when the victim died and the order is dropped.
void SuppressionComponent::releaseHeldOrder(Unit* released) {
  if (!taskData_) return;
  std::unique_ptr<TaskData> order = std::move(taskData_);
  Path* path = path_;
  path_ = nullptr;
  if (released->getCurrentHealth() >= 1) {
    // Must precede the scheduling, since a move or switch finds its path in the context and not in
    // the task.
    if (path) released->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
    released->scheduleTask(*order);
    Player* player = released->getPlayer();
    // A unit of a computer player is told to skip once its held order is scheduled, provided it is
    // its turn.
    if (player && player->getIsAI() && released->getIsMyTurn()) released->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  }
  if (path) path->release();
}

// The order of steps matters: the message needs the victim still set, and clearAll must remove the
// catcher before the held order is scheduled, or this component would catch the same order again.
void SuppressionComponent::finishSuppressAttack() {
  if (sCatchingComponent == this) sCatchingComponent = nullptr;
  setAmmoConsumption(kDefaultAmmoConsumption);
  suppressAttack_ = false;
  parent_->scheduleTask(TaskData(OBJECT_TASK_CLEAR_LAST_TARGET));
  sendInteraction(EVENT_SUPPRESSION_ATTACK_FINISHED);
  Unit* released = suppressedUnit_;
  if (!released) return;
  // clearAll gives up the component's reference to the victim; this extra one keeps the unit alive
  // until its order has been dealt with.
  released->retain();
  clearAll();
  releaseHeldOrder(released);
  released->release();
}

// Ends the first shot only: the victim stays in suppressedUnit_ with its catchers in place, ready
// for its next order.
void SuppressionComponent::finishMarkingShot() {
  setAvailableTargets({}, false);
  // The victim may have been among the enemies on offer, which have just been sent an OFF; this ON
  // follows it, so the pinned unit keeps its marker.
  if (suppressedUnit_) scheduleMarker(suppressedUnit_, TASK_HUD_SUPPRESSED_ON, kSuppressedMarker);
  markingAsSuppressed_ = false;
  setAmmoConsumption(kDefaultAmmoConsumption);
  sendInteraction(EVENT_SUPPRESSION_MARK_FINISHED);
  clearTargets();
}

// Does nothing while one of the two shots is under way. Letting go of the victim then would leave
// the end of the combat unrecognised, and with it the flags, the ammo cost and a held order.
void SuppressionComponent::checkLostSight() {
  if (!suppressedUnit_ || markingAsSuppressed_ || suppressAttack_) return;
  Player* player = parent_->getPlayer();
  if (!player || !player->canSeeEnemyUnit(suppressedUnit_) || suppressedUnit_->isDead() || parent_->isDead()) {
    clearAll();
  }
}

void SuppressionComponent::onSave(SerializableUnit* snapshot) const {
  if (snapshot && suppressedUnit_) snapshot->suppressedUnitId = suppressedUnit_->getID();
}

// A victim that does not exist yet is remembered by its id. With 42 in the snapshot and no unit 42
// so far, suppressedUnitId_ becomes 42, and EVENT_UNIT_CREATED for unit 42 completes the
// suppression. A negative id means there was no victim.
void SuppressionComponent::onLoad(SerializableUnit* snapshot) {
  if (!snapshot) return;
  const int id = snapshot->suppressedUnitId;
  Unit* victim = id >= 0 ? Unit::getUnitByID(id) : nullptr;
  if (victim) {
    setSuppressed(victim);
  } else {
    suppressedUnitId_ = id;
  }
}

void SuppressionComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!parent_) return;
  if (handleUnitStorageTask(task, this, &SuppressionComponent::onSave, &SuppressionComponent::onLoad)) return;
  const int p1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      setAvailableTargets({}, false);
      clearTargets();
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
      // Outside the marking mode a selection is left to the other handlers and the handled key
      // stays untouched.
      if (!markingAsSuppressed_) break;
      if (Unit* unit = unhandledSelectedUnit(parent_, task)) handleTargetSelection(unit);
      break;
    case TASK_CARGO_UNLOADING_FINISHED:
      clearAll();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Other abilities use the same task with their own mode number, so any other value is
      // ignored.
      if (p1 != kSuppressionMode) break;
      parent_->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesHide));
      markingAsSuppressed_ = true;
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      if (p1 != kSuppressionMode) break;
      parent_->scheduleTask(TaskData(TASK_SHOW_RANGES, kShowRangesShow));
      clearTargets();
      setAvailableTargets({}, false);
      markingAsSuppressed_ = false;
      break;
    case TASK_MARK_SUPPRESS_TARGET:
      if (const auto* interaction = dynamic_cast<const UnitInteractionTaskData*>(&task)) {
        if (interaction->getPassiveUnit()) markSuppressAttack(interaction->getPassiveUnit());
      }
      break;
    default:
      break;
  }
}

void SuppressionComponent::handleEvent(const Message& message) {
  if (!parent_) return;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  const auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message);
  Unit* named = unitMessage ? unitMessage->getUnit() : nullptr;
  switch (message.getEventID()) {
    case EVENT_COMBAT_FINISHED:
      // Both roles must match: a combat in which the victim is the active unit, or in which a
      // third unit shoots at it, does not end either shot.
      if (!suppressedUnit_ || !interaction || interaction->getPassiveUnit() != suppressedUnit_ ||
          interaction->getActiveUnit() != parent_) {
        break;
      }
      if (suppressAttack_) {
        finishSuppressAttack();
      } else if (markingAsSuppressed_) {
        finishMarkingShot();
      }
      break;
    case EVENT_UNIT_SELECTED:
      if (named && named == suppressedUnit_) parent_->scheduleTask(TaskData(TASK_HUD_MARK_OWN_TILE, 1));
      break;
    case EVENT_UNIT_DESELECTED:
      if (named && named == suppressedUnit_) parent_->scheduleTask(TaskData(TASK_HUD_SUPPRESSION_EVENT, 1));
      break;
    case EVENT_UNIT_CREATED:
      // Completes what onLoad had to put off; once a victim is set, later units are ignored.
      if (named && !suppressedUnit_ && suppressedUnitId_ >= 0 && named->getID() == suppressedUnitId_) {
        if (Unit* victim = Unit::getUnitByID(suppressedUnitId_)) setSuppressed(victim);
      }
      break;
    case EVENT_UNIT_DESTROYED:
    case EVENT_UNIT_REMOVED:
    case EVENT_MOVEMENT_FINISHED:
    case EVENT_SMOKE_FINISHED:
      checkLostSight();
      break;
    case EVENT_CAMOUFLAGE_CYCLE_FINISHED:
      if (named && named == suppressedUnit_) clearAll();
      break;
    case EVENT_BUNKER_CLEARED:
      if (interaction && interaction->getPassiveUnit() == parent_) clearAll();
      break;
    case EVENT_TURN_ENDED:
    case EVENT_REPLAY_START: {
      // The suppression stays when it is the suppressor's own turn, in a multiplayer lobby game,
      // and when the running scene is not a GameScene.
      if (parent_->getIsMyTurn()) break;
      auto* scene = dynamic_cast<GameScene*>(cocos2d::Director::getInstance()->getRunningScene());
      if (scene && scene->getGameMode() != dunefront::GAME_MODE_LOBBY_MULTIPLAYER) clearAll();
      break;
    }
    default:
      break;
  }
}
