/*
 * Turns taps on the map into the disarming of mines. The interaction-mode task marks the mines a
 * movement search can reach; a first tap on a marked mine chooses it and, if it is not adjacent,
 * stores an affordable path; a second tap disarms it or starts the walk. When the movement has
 * finished, a scheduler callback checks adjacency again and disarms. The marked mines, the chosen
 * mine and the path are held by reference counts that unmarkAll, setTarget and setPath give back.
 * The disarm pays gold, kills the mine through tasks and ends with a short delayed action on the
 * unit.
 */
#include "gameobjects/components/DisarmMineComponent.h"

#include <algorithm>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/SupplyComponent.h"
#include "gameobjects/components/TemplateRecord.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "pathfinder/PathFinder.h"
#include "record/ActionRecorder.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            OBJECT_TASK_SKIP,
                                            TASK_HANDLE_NEW_MAP_SELECTION,
                                            OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION,
                                            OBJECT_TASK_MOVEMENT_STARTED,
                                            OBJECT_TASK_MOVEMENT_FINISHED,
                                            OBJECT_TASK_OBJECT_SELECTED,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            TASK_ATTACK_STARTED,
                                            TASK_MINE_DISARMED,
                                            OBJECT_TASK_CLEAR_LAST_TARGET};
// Key in the unit's context that marks a tap as used: handleTap ignores a tap while it is present
// and sets it after acting on a marked mine.
const char* const kHandledKey = "selection.handled";
constexpr int kShowRangesOwnTurn = 4;
constexpr int kShowRangesOtherTurn = 2;
constexpr int kMatchReplayMode = 6;

// The disarmer's searches treat its own mines as obstacles; nothing else may see the flag set.
class DisarmSearchFlag {
 public:
  // Saves the earlier value instead of assuming false, so that a guard inside another guard's
  // scope does not switch the flag off too early.
  DisarmSearchFlag() : previous_(PathFinder::FLAG_DISARM_MINE) { PathFinder::FLAG_DISARM_MINE = true; }
  ~DisarmSearchFlag() { PathFinder::FLAG_DISARM_MINE = previous_; }
  DisarmSearchFlag(const DisarmSearchFlag&) = delete;
  DisarmSearchFlag& operator=(const DisarmSearchFlag&) = delete;

 private:
  bool previous_;
};

bool isReplaying() { return ActionRecorder::sharedInstance()->isReplaying(); }
bool watching() { return dunefront::Utility::profilePlayerWatching(); }

// In this case disarmMine still kills the mine, but sends no analytics, achievements or mine
// events.
bool watchingAReplayedMatch(const Unit* unit) {
  return unit->getContext()->getInt("game.mode") == kMatchReplayMode && watching();
}

}  // namespace

DisarmMineComponent::DisarmMineComponent() { setType(COMPONENT_TYPE_DISARM_MINE); }

DisarmMineComponent::~DisarmMineComponent() {
  // A callback still pending from a finished movement would otherwise run on a destroyed
  // component.
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(DisarmMineComponent::disarmAfterMovement), this);
  // The map may be gone by now: let go of the references without touching tiles or markers.
  if (path_) path_->release();
  if (target_) target_->release();
  for (Unit* mine : markedMines_) mine->release();
}

DisarmMineComponent* DisarmMineComponent::createDisarmMineComponent(Unit* unit, int priority, const char* name) {
  // The new object starts with one reference. A failed init deletes it directly; on success that
  // reference goes to the autorelease pool, so a caller who keeps the component must take its own.
  auto* component = new DisarmMineComponent();
  if (!component->initDisarmMineComponent(unit, priority, name)) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

bool DisarmMineComponent::initDisarmMineComponent(Unit* unit, int priority, const char* name) {
  if (!initForObject(unit, priority, name, 0)) return false;
  if (!unit) return false;
  unit_ = unit;
  // Read once and not refreshed later; handleTap treats a null map like a tap on no tile.
  map_ = HexMap::currentMap;
  // The template ids come from record 0 and are copied once, while the costs are looked up at the
  // unit's current data index on each call.
  if (const auto* record = templateRecord(unit_, &dunefront::UnitData::disarmMineData, 0)) {
    disarmableTemplateIds_ = record->values;
  }
  enableComponent();
  return true;
}

void DisarmMineComponent::enableComponent() {
  // The activation check keeps a second call from registering the handlers twice.
  if (IsActivated() || !unit_) return;
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  ObjectComponent::enableComponent();
}

void DisarmMineComponent::disableComponent() {
  if (!IsActivated()) return;
  if (unit_) unit_->removeTaskHandler(this);
  ObjectComponent::disableComponent();
}

// Unlike the destructor, this does the visible cleanup: it unmarks mines, path and tile, so it
// must run while those still exist.
void DisarmMineComponent::removeThisComponent() {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(DisarmMineComponent::disarmAfterMovement), this);
  // The delayed finish captures this component and must not fire after its removal.
  if (unit_) unit_->stopActionByTag(kFinishActionTag);
  clearTargets(true, false);
  map_ = nullptr;
}

int DisarmMineComponent::getGoldCosts() const {
  // No record for this data index means a cost of 0, and disarmMine then leaves the gold
  // unchanged.
  const auto* record = templateRecord(unit_, &dunefront::UnitData::disarmMineData, getUnitDataIndex());
  return record ? record->goldCosts : 0;
}

int DisarmMineComponent::getRessourceRecovery() const {
  const auto* record = templateRecord(unit_, &dunefront::UnitData::disarmMineData, getUnitDataIndex());
  return record ? record->ressourceRecovery : 0;
}

// Retains the new path before it releases the old one, so passing the path already held does not
// destroy it. The old path's markers go here; drawing the new one is left to firstTap.
void DisarmMineComponent::setPath(Path* path) {
  if (path) path->retain();
  if (path_) {
    path_->unmarkPath();
    path_->release();
  }
  path_ = path;
}

// Swaps the reference alone. The tile marker and the selection events are the business of choose
// and clearTargets.
void DisarmMineComponent::setTarget(Unit* mine) {
  if (mine) mine->retain();
  if (target_) target_->release();
  target_ = mine;
}

void DisarmMineComponent::unmarkAll() {
  // The list is emptied before the tasks go out, so a handler that asks for the marked mines sees
  // none, and a nested call cannot release a mine twice.
  std::vector<Unit*> marked = std::move(markedMines_);
  markedMines_.clear();
  for (Unit* mine : marked) {
    mine->scheduleTask(TaskData(TASK_UNMARK_DISARMABLE_MINE));
    mine->release();
  }
}

// The two flags act separately. Movement start passes (false, false): the marks go, but path and
// target stay for disarmAfterMovement. A new first tap passes (true, true): the choice goes and
// the marks stay.
void DisarmMineComponent::clearTargets(bool clearSelection, bool keepMarks) {
  if (!keepMarks) unmarkAll();
  if (!clearSelection) return;
  setPath(nullptr);
  if (target_) {
    // The mine may have left its tile by now; the event is sent all the same, with the mine's own
    // map position.
    if (HexTile* tile = target_->getCurrentTile()) tile->deselect(kChosenMineMarker);
    GameEventDispatcher::sharedInstance()->sendMessage(
        Message(EVENT_TILE_DESELECTED, target_->getMapPositionX(), target_->getMapPositionY()));
    setTarget(nullptr);
  }
  // Set even if nothing was chosen, so choose has to clear the flag after this call, not before
  // it.
  dontSelectTile_ = true;
}

bool DisarmMineComponent::isMarked(const Unit* mine) const {
  return std::find(markedMines_.begin(), markedMines_.end(), mine) != markedMines_.end();
}

bool DisarmMineComponent::isBeside(const Unit* mine) const {
  // If either one is on no tile they do not count as adjacent, which also covers a mine that
  // vanished during the walk.
  HexTile* own = unit_->getCurrentTile();
  HexTile* there = mine->getCurrentTile();
  return own && there && there->isNeighbourOf(own);
}

// The player's own mines pass at once. Another player's mine passes if it is adjacent, or if the
// path found has size 0 or ends on a tile other than the mine's.
bool DisarmMineComponent::qualifies(Unit* mine) {
  if (mine->getPlayer() == unit_->getPlayer()) return true;
  Path* path = Path::createPathToTargetUnit(unit_, mine);
  if (isBeside(mine)) return true;
  return path && path->getHasPath() && (path->getPathSize() == 0 || path->getTargetTile() != mine->getCurrentTile());
}

bool DisarmMineComponent::calculateDisarmableMines(bool checkOnly) {
  // Off the unit's turn the marks already set are left as they are.
  if (!unit_ || !unit_->getIsMyTurn()) return false;
  if (!checkOnly) unmarkAll();
  TileSet reach;
  {
    // The braces end the guard right after the search, so qualifies and the mark tasks below run
    // with the earlier flag value.
    DisarmSearchFlag flag;
    reach = PathFinder::findTilesForMovementRangePlusOne(unit_, 1, {}, unit_->getChargeComp() != nullptr);
  }
  bool found = false;
  for (HexTile* tile : reach) {
    Unit* mine = tile ? tile->getMine() : nullptr;
    // A hidden mine is passed over silently, because a mark would give its place away.
    if (!mine || mine->getIsHiddenBy(HIDDEN_BY_MINE) || !qualifies(mine)) continue;
    if (checkOnly) return true;
    // One reference for each list entry, given back by unmarkAll or the destructor.
    mine->retain();
    markedMines_.push_back(mine);
    mine->scheduleTask(TaskData(TASK_MARK_DISARMABLE_MINE));
    found = true;
  }
  return found;
}

void DisarmMineComponent::handleTap(int x, int y) {
  if (unit_->getContext()->get(kHandledKey) || !inDisarmMode_) return;
  HexTile* tile = map_ ? map_->getTile(x, y) : nullptr;
  Unit* mine = tile ? tile->getMine() : nullptr;
  // Only a marked mine may be chosen: an unmarked one could be an undetected enemy mine.
  if (!mine || !isMarked(mine)) {
    // The handled key stays unset on this way out, so the tap remains open to others that check
    // the key.
    clearTargets(true, false);
    return;
  }
  if (mine == target_) {
    secondTap(mine);
  } else {
    firstTap(mine, tile);
  }
  // Set even if nothing could be chosen, for example because the path to the marked mine costs too
  // much.
  unit_->getContext()->setInt(kHandledKey, 1);
}

void DisarmMineComponent::secondTap(Unit* mine) {
  if (isBeside(mine)) {
    disarmMine(mine);
    inDisarmMode_ = false;
    // Must follow disarmMine, whose clearTargets call sets the flag back to true.
    dontSelectTile_ = false;
    return;
  }
  if (!path_ || !path_->getHasPath()) return;
  // The route is handed over through the unit's context. The disarm mode stays on, since
  // disarmAfterMovement disarms only while it is set.
  unit_->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path_);
  unit_->scheduleTask(TaskData(TASK_START_MOVEMENT, -1, 1));
  dontSelectTile_ = false;
}

// Overwrites target_ without deselecting the former tile, so the caller must have cleared the
// earlier choice.
void DisarmMineComponent::choose(Unit* mine, HexTile* tile) {
  setTarget(mine);
  dontSelectTile_ = false;
  tile->select(kChosenMineMarker, false);
  GameEventDispatcher::sharedInstance()->sendMessage(
      Message(EVENT_TILE_SELECTED, tile->getMapPositionX(), tile->getMapPositionY()));
}

void DisarmMineComponent::firstTap(Unit* mine, HexTile* tile) {
  // Both clearTargets and the new search release references of the component; this one keeps the
  // mine alive until it is chosen.
  mine->retain();
  clearTargets(true, true);
  calculateDisarmableMines(false);
  if (isBeside(mine)) {
    choose(mine, tile);
    mine->release();
    return;
  }
  Path* path = nullptr;
  {
    DisarmSearchFlag flag;
    path = Path::createPathToTargetTile(unit_, tile->getMapPositionX(), tile->getMapPositionY(), false, true, false, 1,
                                        false);
  }
  // The cost must fit the action points and, for a unit that uses fuel, the fuel too. With a cost
  // of 4, 5 points and 3 fuel, such a unit cannot choose the mine, while one without fuel can.
  const bool affordable = path && path->getHasPath() && path->getPathCost() <= unit_->getCurrentActionPoints() &&
                          (!unit_->consumesFuel() || path->getPathCost() <= unit_->getCurrentFuel());
  if (affordable) {
    setPath(path);
    // A path still shown under the context key is unmarked first, so that two routes are not drawn
    // at once.
    auto* shown = dynamic_cast<Path*>(unit_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
    if (shown && shown->getHasPath()) shown->unmarkPath();
    path_->markPath();
    choose(mine, tile);
  }
  mine->release();
}

void DisarmMineComponent::disarmAfterMovement(float) {
  // Scheduled with endless repetition, so it has to take itself off to run just once per movement.
  cocos2d::Director::getInstance()->getScheduler()->unschedule(
      CC_SCHEDULE_SELECTOR(DisarmMineComponent::disarmAfterMovement), this);
  if (inDisarmMode_) {
    // Checked anew, as the unit may have stopped short of the mine.
    if (target_ && isBeside(target_)) disarmMine(target_);
    inDisarmMode_ = false;
  }
  clearTargets(true, false);
}

void DisarmMineComponent::disarmMine(Unit* mine) {
  if (!unit_ || !mine) return;
  // Held: clearing the choice may release the last reference the component had.
  mine->retain();
  if (mine->getIsSelected() && !watching()) mine->scheduleTask(TaskData(TASK_TAP, -1, -1));
  clearTargets(true, false);
  if (!mine->getCurrentTile()) {
    cocos2d::log("disarm: mine %d is on no tile; nothing disarmed or paid", mine->getID());
    mine->release();
    return;
  }
  // The cost is added as a negative amount. During a replay, or while watching, the local gold
  // stays untouched.
  if (!isReplaying() && !watching()) {
    if (Player* player = unit_->getPlayer()) player->addLocalGold(-getGoldCosts());
  }
  mine->scheduleTask(TaskData(TASK_UNIT_KILLED));
  mine->setCurrentHealth(0, true);
  mine->scheduleTask(CombatTaskData(TASK_DEATH_STARTED, unit_, mine, false));
  const bool replayWatcher = watchingAReplayedMatch(unit_);
  if (!replayWatcher) {
    dunefront::Analytics::logAbilityUse(static_cast<dunefront::GameMode>(unit_->getContext()->getInt("game.mode")),
                                        false, "DisarmMine", getGoldCosts());
    dunefront::Achievements::onAbilitiesEngineer(unit_);
  }
  if (SupplyComponent* supply = unit_->getSupplyComp()) {
    supply->setCurrentSupplyLoad(supply->getCurrentSupplyLoad() + getRessourceRecovery(), false);
    unit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
  }
  // The finish comes after the delay, whereas the two mine events below go out at once. The tag
  // lets removeThisComponent stop it.
  cocos2d::Action* finish =
      cocos2d::Sequence::create(cocos2d::DelayTime::create(kFinishDelaySeconds),
                                cocos2d::CallFunc::create([this] { disarmMineFinished(); }), nullptr);
  finish->setTag(kFinishActionTag);
  unit_->runAction(finish);
  if (!replayWatcher) {
    GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
    dispatcher->sendMessage(UnitInteractionMessage(EVENT_MINE_DISARMED, unit_, mine, 0));
    dispatcher->sendMessage(UnitInteractionMessage(EVENT_MINE_DISARM_FINISHED, unit_, mine, 0));
  }
  mine->release();
}

void DisarmMineComponent::disarmMineFinished() {
  // Ends the state secondTap left behind, in which the flag was false for the length of the delay.
  dontSelectTile_ = true;
  // This component handles the task itself and answers it with a buttons update.
  if (!watchingAReplayedMatch(unit_)) unit_->scheduleTask(TaskData(TASK_MINE_DISARMED));
  showRanges();
}

void DisarmMineComponent::sendButtonsUpdate() const {
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(EVENT_INTERACTION_BUTTONS_UPDATE, 1, 1, unit_));
}

void DisarmMineComponent::showRanges() const {
  unit_->scheduleTask(TaskData(TASK_SHOW_RANGES, unit_->getIsMyTurn() ? kShowRangesOwnTurn : kShowRangesOtherTurn));
}

void DisarmMineComponent::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  switch (task.getTaskIdentifier()) {
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Other interaction modes use the same task; they neither start this mode nor end it.
      if (task.getParam1() != kDisarmMineMode) break;
      inDisarmMode_ = true;
      calculateDisarmableMines(false);
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      clearTargets(true, false);
      inDisarmMode_ = false;
      break;
    case OBJECT_TASK_OBJECT_UNSELECTED:
      inDisarmMode_ = false;
      clearTargets(true, false);
      break;
    case OBJECT_TASK_HANDLE_NEW_OBJECT_SELECTION:
    case TASK_HANDLE_NEW_MAP_SELECTION:
      handleTap(task.getParam1(), task.getParam2());
      break;
    case OBJECT_TASK_CLEAR_LAST_TARGET:
      // The marks stay, so another marked mine can be tapped straight away.
      clearTargets(true, true);
      break;
    case TASK_ATTACK_STARTED:
      if (!isReplaying() && !watching()) sendButtonsUpdate();
      inDisarmMode_ = false;
      clearTargets(true, false);
      break;
    case OBJECT_TASK_MOVEMENT_STARTED:
      clearTargets(false, false);
      break;
    case OBJECT_TASK_MOVEMENT_FINISHED:
      showRanges();
      // The disarm waits for the next scheduler update instead of running inside the movement's
      // own task.
      cocos2d::Director::getInstance()->getScheduler()->schedule(
          CC_SCHEDULE_SELECTOR(DisarmMineComponent::disarmAfterMovement), this, 0.0f, CC_REPEAT_FOREVER, 0.0f, false);
      break;
    case TASK_MINE_DISARMED:
      sendButtonsUpdate();
      break;
    case TASK_ENABLE_COMPONENT:
    case TASK_DISABLE_COMPONENT:
      calculateDisarmableMines(false);
      break;
    default:
      break;
  }
}
