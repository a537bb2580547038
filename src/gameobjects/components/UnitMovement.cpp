/*
 * Moves a unit along the path stored in its context, one tile at a time. TASK_START_MOVEMENT has
 * the path checked, retained and announced, then moveToTile runs a step that ends in onEnterTile.
 * path_, stepTile_ and stopReason_ carry the state between steps, so a stop request is only noted
 * when it arrives. The other tasks mostly decide when the movement range is shown or hidden.
 */
#include "gameobjects/components/UnitMovement.h"

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/CallFunc.h"
#include "actions/MoveActions.h"
#include "actions/Sequence.h"
#include "base/Array.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/UnitData.h"
#include "gamedata/tasks/TaskData.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/ChargeComponent.h"
#include "gameobjects/components/attack/AttackComponent.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "qzutil/AudioPlayer.h"
#include "record/ActionRecorder.h"

namespace {

constexpr TaskIdentifier kHandledTasks[] = {OBJECT_TASK_SKIP,
                                            TASK_STOP_MOVEMENT,
                                            TASK_START_MOVEMENT,
                                            TASK_SHOW_RANGES,
                                            OBJECT_TASK_OBJECT_SELECTED,
                                            OBJECT_TASK_OBJECT_UNSELECTED,
                                            TASK_SHOW_FIRE_RANGE,
                                            TASK_HIDE_FIRE_RANGE,
                                            TASK_CAPTURE_FINISHED,
                                            TASK_ENEMY_MET,
                                            OBJECT_TASK_ENABLE_INTERACTION_MODE,
                                            OBJECT_TASK_DISABLE_INTERACTION_MODE,
                                            TASK_UNLOADING_FINISHED,
                                            TASK_MINE_DISARMED,
                                            TASK_REFRESH_MOVEMENT_RANGE,
                                            TASK_START_CONTROLLED_MOVEMENT,
                                            TASK_CONTINUE_CONTROLLED_MOVEMENT,
                                            TASK_MOVEMENT_STEP_ENDED};

constexpr float kDefaultFadeTime = 0.9f;
const char* const kMovementRange = "movement.range";

// The interaction modes whose own markers replace the movement range.
bool hidesRangeInMode(int mode) { return mode == 16 || mode == 18 || mode == 20 || (mode >= 24 && mode <= 28); }

}  // namespace

UnitMovement::UnitMovement() { setType(COMPONENT_TYPE_MOVEMENT); }

UnitMovement::~UnitMovement() {
  if (soundPlayer_) {
    // The callback goes first, so a player that lives on through another reference cannot call
    // into a destroyed component.
    soundPlayer_->setFinishCallback(qzutil::AudioPlayer::FinishCallback());
    soundPlayer_->release();
    soundPlayer_ = nullptr;
  }
  releasePath();
}

bool UnitMovement::initForObject(GameObject* owner, int priority, const char* name, int unitDataIndex) {
  if (!ObjectComponent::initForObject(owner, priority, name, unitDataIndex)) return false;
  map_ = HexMap::currentMap;
  unit_ = dynamic_cast<Unit*>(owner);
  if (!unit_) return false;
  enableComponent();
  return true;
}

void UnitMovement::enableComponent() {
  // Keeps the handlers from being added twice, since initForObject already enables the component.
  if (IsActivated() || !unit_) return;
  for (TaskIdentifier task : kHandledTasks) unit_->addTaskHandler(task, this);
  soundFadeTime_ = kDefaultFadeTime;
  ObjectComponent::enableComponent();
}

void UnitMovement::disableComponent() {
  if (!IsActivated() || !unit_) return;
  unit_->removeTaskHandler(this);
  // Without its handlers the component could no longer update the range, so it is taken out of the
  // context.
  unit_->getContext()->set(kMovementRange, nullptr);
  ObjectComponent::disableComponent();
}

void UnitMovement::sendToUnit(int task, int param1, int param2) {
  unit_->scheduleTask(TaskData(static_cast<TaskIdentifier>(task), param1, param2));
}

void UnitMovement::sendEvent(int event, int arg1, int arg2) {
  GameEventDispatcher::sharedInstance()->sendMessage(UnitMessage(static_cast<GameEvent>(event), arg1, arg2, unit_));
}

Player* UnitMovement::contextPlayer(const char* key) const {
  return dynamic_cast<Player*>(unit_->getContext()->get(key));
}

bool UnitMovement::isReplaying() const { return ActionRecorder::sharedInstance()->isReplaying(); }

float UnitMovement::animationSpeed() const { return unit_->getContext()->getFloat("animation.speed"); }

void UnitMovement::releasePath() {
  if (path_) path_->release();
  path_ = nullptr;
}

void UnitMovement::handleTask(const TaskData& task) {
  ObjectComponent::handleTask(task);
  if (!unit_) return;
  const int p1 = task.getParam1();
  switch (task.getTaskIdentifier()) {
    case TASK_REFRESH_MOVEMENT_RANGE:
      sendToUnit(TASK_SHOW_RANGES, 4);
      break;
    case TASK_SHOW_RANGES:
      handleShowRanges(p1, task.getParam2());
      break;
    case OBJECT_TASK_OBJECT_SELECTED:
    case TASK_HIDE_FIRE_RANGE: {
      Context* mapContext = map_ ? map_->getContext() : unit_->getContext();
      // A range is drawn only if some unit is the active selection, this unit is selected and it
      // is its turn; otherwise the task passes without effect.
      if (dynamic_cast<Unit*>(mapContext->get(Context::CONTEXT_KEY_ACTIVE_SELECTION)) && unit_->getIsMyTurn() &&
          unit_->getIsSelected())
        sendToUnit(TASK_SHOW_RANGES, 3);
      break;
    }
    case OBJECT_TASK_OBJECT_UNSELECTED:
    case TASK_SHOW_FIRE_RANGE:
      if (ChargeComponent* charge = unit_->getChargeComp()) charge->clearOverchargeTile();
      hideMovementRange();
      break;
    case TASK_START_MOVEMENT:
      revealAllowed_ = true;
      if (checkStartMovement()) {
        stopSound(soundPlayer_);
        // The task's parameters carry the options: -1 as the first makes the move quiet, 1 as the
        // second makes it ignore enemies.
        startMovement(p1 == -1, task.getParam2() == 1);
      } else {
        sendToUnit(OBJECT_TASK_CLEAR_LAST_TARGET);
      }
      break;
    case TASK_STOP_MOVEMENT:
      // Only records the reason; the step under way is not interrupted here. A mine sends 1 this
      // way.
      stopReason_ = p1;
      break;
    case TASK_START_CONTROLLED_MOVEMENT:
      startControlledMovement();
      break;
    case TASK_CONTINUE_CONTROLLED_MOVEMENT:
      continueControlledMovement();
      break;
    case TASK_MOVEMENT_STEP_ENDED:
      stopControlledMovement();
      break;
    case TASK_ENEMY_MET:
      handleEnemyMet(task);
      break;
    case TASK_CAPTURE_FINISHED:
      if (unit_->getIsMyTurn() && unit_->getIsSelected()) sendToUnit(TASK_SHOW_RANGES, 4);
      break;
    case OBJECT_TASK_SKIP:
      skip();
      break;
    case OBJECT_TASK_ENABLE_INTERACTION_MODE:
      // Mode 16 hides the range and mode 17 leaves it, but the last target is cleared in both
      // cases.
      if (hidesRangeInMode(p1)) hideMovementRange();
      sendToUnit(OBJECT_TASK_CLEAR_LAST_TARGET);
      break;
    case OBJECT_TASK_DISABLE_INTERACTION_MODE:
      // Leaving modes 17 and 19 does not bring the range back.
      if (p1 != 17 && p1 != 19) sendToUnit(TASK_SHOW_RANGES, 3);
      break;
    default:
      break;
  }
}

// The search for a hidden enemy comes last, so it runs only on a path that exists, has tiles and
// is marked as found.
bool UnitMovement::checkStartMovement() {
  auto* path = dynamic_cast<Path*>(unit_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
  return path && path->getPathSize() > 0 && path->getHasPath() && !checkForHiddenEnemyUnit(path, false);
}

// Resets what the previous move left behind, takes over the path and sends the unit to its first
// tile. The start is announced to the unit by task and to everyone else by event before the unit
// moves.
void UnitMovement::startMovement(bool quiet, bool ignoreEnemies) {
  cameraCaughtUp_ = false;
  quiet_ = quiet;
  ignoreEnemies_ = ignoreEnemies;
  enemyMet_ = nullptr;
  releasePath();
  // Borrowed until the retain further down, so the early exit clears the pointer without releasing
  // it.
  path_ = dynamic_cast<Path*>(unit_->getContext()->get(Context::CONTEXT_KEY_UNIT_PATH));
  if (!path_ || path_->front() == nullptr) {
    // Only reachable from a direct call; the task checks the path first.
    path_ = nullptr;
    sendToUnit(OBJECT_TASK_CLEAR_LAST_TARGET);
    return;
  }
  path_->retain();
  // The tile being left, whose shadow must go before the unit does.
  stepTile_ = map_ ? map_->getTile(unit_->getMapPositionX(), unit_->getMapPositionY()) : nullptr;
  if (stepTile_) stepTile_->removeObjectShadow();
  // Reset before the start is announced, so a stop requested by a listener in reply is not wiped
  // out.
  stopReason_ = STOP_NONE;
  HexTile* first = path_->front();
  sendToUnit(OBJECT_TASK_MOVEMENT_STARTED, first->getMapPositionX(), first->getMapPositionY());
  sendEvent(EVENT_MOVEMENT_STARTED, first->getMapPositionX(), first->getMapPositionY());
  hideMovementRange();
  // A handler of the start may already have ended or replaced the move.
  if (!path_) return;
  // Taken off only now, so listeners of the start still see the complete path.
  path_->popFront();
  moveToTile(first, true);
}

// Seconds for one tile: an animation speed of 0.9 and a unit speed of 3 give 0.3. Zero, negative
// and NaN speeds all fail the comparison and give 0, logged once per template.
float UnitMovement::stepDuration() const {
  const float speed = unit_->getSpeed();
  if (speed > 0.0f) return animationSpeed() / speed;
  // Damaged or hand-made data: a zero speed would make the step endless or 0/0.
  static std::vector<int> logged;
  const int id = unit_->getTemplateID();
  bool seen = false;
  for (int t : logged) seen = seen || t == id;
  if (!seen) {
    logged.push_back(id);
    cocos2d::log("Unit movement: template %d has movement speed %g; it steps without animation", id,
                 static_cast<double>(speed));
  }
  return 0.0f;
}

// Runs a single step; onEnterTile takes over when the tile is reached. A null tile ends the call
// without a callback.
void UnitMovement::moveToTile(HexTile* tile, bool firstStep) {
  if (!tile) return;
  stepTile_ = tile;
  reorder(true);
  const float speed = animationSpeed();
  Player* watcher = contextPlayer(Context::CONTEXT_KEY_WATCHING_PLAYER.c_str());
  // Only units of other players vanish in the watcher's fog. The fade takes 0.3 of the animation
  // speed, so 0.15 at 0.5, and a unit already hidden is not faded again.
  if (unit_->getPlayer() != watcher) {
    if (tile->getHasFogOfWar(watcher, nullptr)) {
      unit_->setIsHiddenBy(2, true, unit_->getIsHidden() ? 0.0f : speed * 0.3f);
    } else {
      unit_->setIsHiddenBy(2, false, speed * 0.3f);
    }
  }
  // Calls onEnterTile directly, without action, sound or camera, so it runs before this call
  // returns instead of in a later frame.
  if (instant_) {
    unit_->setPosition(tile->getPosition());
    onEnterTile();
    return;
  }
  const float duration = stepDuration();
  playMovementSound();
  cocos2d::ActionInterval* move = cocos2d::MoveTo::create(duration, tile->getPosition());
  move->setTag(kStepActionTag);
  // Only the first step speeds up from rest; later ones are linear, so the unit does not slow down
  // at every tile.
  if (firstStep) {
    move = cocos2d::EaseSineIn::create(move);
    move->setTag(kStepActionTag);
  }
  auto* step = cocos2d::Sequence::create(move, cocos2d::CallFunc::create([this] { onEnterTile(); }), nullptr);
  // The unit runs the sequence, not the move inside it, so this is the tag by which the step can
  // be found or stopped on the unit.
  step->setTag(kStepActionTag);
  unit_->runAction(step);
  // Given the step's own duration, so camera and unit arrive together.
  followWithCamera(duration);
}
