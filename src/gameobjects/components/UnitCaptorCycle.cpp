// The capture once ordered: the approach, the capture proper, the change of owner and its end.
#include <cstdlib>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "actions/ActionEase.h"
#include "actions/CallFunc.h"
#include "actions/ColorActions.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gamedata/tasks/UnitInteractionTaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/components/AirplaneComponent.h"
#include "gameobjects/components/BaseVisualComponent.h"
#include "gameobjects/components/UnitCaptor.h"
#include "gameobjects/components/UnitInteraction.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "pathfinder/Path.h"
#include "qzutil/AudioPlayer.h"
#include "record/ActionRecorder.h"
#include "sound/SoundSystem.h"

namespace {

// Multiplied by the context's animation.speed, where a larger value means slower: at 2 the capture
// waits 1 second, at 0 it does not wait.
constexpr float kCaptureSeconds = 0.5f;
constexpr float kRevealFadeSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.5f;
constexpr uint8_t kBlinkOpacity = 128;
// How far from a captured dealer base its new owner's airplanes come down.
constexpr int kLandingReach = 5;

// Interval, repeat and delay are all 0: the start runs once, on a scheduler tick after the current
// task. Until then OBJECT_TASK_SKIP or removal can still unschedule it.
void scheduleStart(UnitCaptor* captor) {
  cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(UnitCaptor::startCaptureCallback),
                                                             captor, 0.0f, 0, 0.0f, false);
}

}  // namespace

// Expects the pair to be held already. Without a path, or with one that costs more than the
// current action points, the order ends in captureCanceled, so its sender still gets an end event.
// Resetting captureStarted_ tells a later skip that this order has not started.
void UnitCaptor::captureStart() {
  captureStarted_ = false;
  Path* path = Path::createPathToTargetUnit(activeUnit_, passiveUnit_);
  if (!path || !path->getHasPath()) {
    captureCanceled();
    return;
  }
  // An empty path means the captor is already in place, so the capture starts without a walk and
  // without a check of the cost.
  if (path->getPathSize() == 0) {
    scheduleStart(this);
    return;
  }
  if (path->getPathCost() > activeUnit_->getCurrentActionPoints()) {
    captureCanceled();
    return;
  }
  activeUnit_->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  // Set before the movement task, because handleMovementFinished ignores an arrival while this is
  // false, and a short walk could end inside the task.
  isMovingToCapture_ = true;
  activeUnit_->scheduleTask(TaskData(TASK_START_MOVEMENT, -1, 0));
}

// Called at the end of the unit's moves in general; the flag picks out the approach to a target.
void UnitCaptor::handleMovementFinished(bool completed) {
  if (!isMovingToCapture_) return;
  isMovingToCapture_ = false;
  if (completed) {
    scheduleStart(this);
    return;
  }
  captureCanceled();
  clearCaptureTargets();
}

// Reached from the scheduler or directly from a skip. The order may have been dropped in between,
// hence the test of the pair.
void UnitCaptor::startCaptureCallback(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(UnitCaptor::startCaptureCallback),
                                                               this);
  if (!activeUnit_ || !passiveUnit_) return;
  captureStarted_ = true;
  GameEventDispatcher::sharedInstance()->sendMessage(
      UnitInteractionMessage(EVENT_CAPTURE_STARTED, activeUnit_, passiveUnit_, 1));
  const bool captorHidden = activeUnit_->getIsHidden();
  const bool targetHidden = passiveUnit_->getIsHidden();
  // If just one of the two is hidden, it is faded in so that the capture can be seen;
  // captureFinished takes this back. If both are hidden they stay so, and capture() runs without
  // delay or effects.
  if (captorHidden != targetHidden) {
    Unit* hidden = captorHidden ? activeUnit_ : passiveUnit_;
    hidden->setIsVisibleForTask(true, speedOf(hidden) * kRevealFadeSeconds, nullptr);
  }
  capture();
}

void UnitCaptor::capture() {
  activeUnit_->setCanBeTransported(false);
  // The capture uses up all remaining action points; the task follows so that its handlers see the
  // new value.
  activeUnit_->setCurrentActionPoints(0);
  activeUnit_->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES, 0, 0));
  const bool bothHidden = activeUnit_->getIsHidden() && passiveUnit_->getIsHidden();
  const float delay = bothHidden ? 0.0f : speedOf(activeUnit_) * kCaptureSeconds;
  cocos2d::Action* end = cocos2d::Sequence::create(
      cocos2d::DelayTime::create(delay), cocos2d::CallFunc::create([this] { scheduleEndOfCaptureCycle(); }), nullptr);
  // The tag lets a skip or the removal of the captor stop this delayed end.
  end->setTag(kCaptureActionTag);
  activeUnit_->runAction(end);
  Player* captor = activeUnit_->getPlayer();
  // A replayed turn already counted its captures when it was played.
  if (captor && !ActionRecorder::sharedInstance()->isReplaying()) captor->increaseCapturedBuildings();
  // Only sound and blink are left out from here on; the end is already queued.
  if (speedOf(parent_) <= 0.0f || bothHidden) return;
  playSound(kSoundName);
  BaseVisualComponent* drawable = passiveUnit_->getPrimaryDrawable();
  cocos2d::Node* sprite = drawable ? drawable->getDrawable() : nullptr;
  if (!sprite) return;
  // The fades take 0.5 seconds each and do not follow animation.speed, so at speed 1 the blink
  // goes on for half a second after the delayed end. It finishes at full opacity.
  sprite->runAction(
      cocos2d::Sequence::create(cocos2d::EaseSineInOut::create(cocos2d::FadeTo::create(kBlinkSeconds, kBlinkOpacity)),
                                cocos2d::EaseSineInOut::create(cocos2d::FadeTo::create(kBlinkSeconds, 255)), nullptr));
}

void UnitCaptor::scheduleEndOfCaptureCycle() {
  // Makes a second end of the same order do nothing, since the pair is released at the end of the
  // first.
  if (!activeUnit_ || !passiveUnit_) return;
  // Kept through the end: the owner change may reach code that drops the captor's last holder.
  Unit* captor = activeUnit_;
  Unit* target = passiveUnit_;
  captor->retain();
  target->retain();
  Player* oldOwner = target->getPlayer();
  // The owner changes before the tasks go out, so their handlers already see the captor's player;
  // the old owner has to be read before this line.
  target->setPlayer(captor->getPlayer());
  target->setPreviousPlayer(oldOwner);
  target->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_FINISHED, captor, target));
  captor->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_FINISHED, captor, target));
  // Both calls work on the pair and so have to come before its release.
  if (target->getDealerComp()) landAirplanes();
  captureFinished();
  releaseUnitPair(activeUnit_, passiveUnit_);
  target->release();
  captor->release();
}

// Relies on the references its caller took: the local pointers stay valid even if a listener makes
// the captor give up the pair.
void UnitCaptor::captureFinished() {
  Unit* captor = activeUnit_;
  Unit* target = passiveUnit_;
  for (Unit* unit : {captor, target}) unit->setIsVisibleForTask(false, speedOf(unit) * kRevealFadeSeconds, nullptr);
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  dispatcher->sendMessage(UnitMessage(EVENT_SELECTION_CHANGED, 0, 0, captor));
  Player* owner = parent_->getPlayer();
  // A computer player's order and a skipped replay wait for the end inside this frame.
  if ((owner && owner->getIsAI()) || ActionRecorder::sharedInstance()->isSkipping()) {
    dispatcher->sendMessage(UnitInteractionMessage(EVENT_CAPTURE_FINISHED, captor, target, 1));
  } else {
    dispatcher->sendAsyncMessage(new UnitInteractionMessage(EVENT_CAPTURE_FINISHED, captor, target, 1));
  }
  dispatcher->sendMessage(UnitInteractionMessage(EVENT_CAPTURE_SUCCEEDED, captor, target, 1));
  if (captor->getPlayer() && captor->getPlayer() == dunefront::Utility::getProfilePlayer()) {
    dunefront::Achievements::onCaptureBuilding(target);
  }
  // A listener of the messages above may have removed this component, which nulls parent_.
  if (!parent_) return;
  clearCaptureTargets();
  // Computed anew, since the range stored in the context may date from before the walk.
  if (parent_->getContext()->getInt("unit.interactionmode") != kAttackMode) calculateCaptureTargets(false, false);
}

// Sends the same event as a successful end, but with 0 as its last value instead of 1. The message
// is built before the pair is released, as it names both units.
void UnitCaptor::captureCanceled() {
  GameEventDispatcher::sharedInstance()->sendAsyncMessage(
      new UnitInteractionMessage(EVENT_CAPTURE_FINISHED, activeUnit_, passiveUnit_, 0));
  releaseUnitPair(activeUnit_, passiveUnit_);
}

// Searches a square of map coordinates, not a hex radius: for a base at 10, 7 it covers x 5 to 15
// and y 2 to 12, 121 positions. The captor's airborne planes on airfield tiles in it are told to
// land, except those with no maximum action points.
void UnitCaptor::landAirplanes() {
  if (!map_) return;
  Player* captor = activeUnit_->getPlayer();
  const int cx = passiveUnit_->getMapPositionX();
  const int cy = passiveUnit_->getMapPositionY();
  for (int x = cx - kLandingReach; x <= cx + kLandingReach; ++x) {
    for (int y = cy - kLandingReach; y <= cy + kLandingReach; ++y) {
      HexTile* tile = map_->getTile(x, y);
      if (!tile || !tile->getTileData() || !tile->getTileData()->isAirfield) continue;
      for (Unit* unit : tile->getUnits()) {
        AirplaneComponent* plane = unit->getAirplaneComp();
        if (!plane || unit->getMaxActionPoints() == 0 || unit->getPlayer() != captor || plane->isLanded()) continue;
        unit->scheduleTask(TaskData(TASK_AIRPLANE_LAND, 0, 0));
      }
    }
  }
}

void UnitCaptor::playSound(const char* name) { sound_.play(name, 1.0f); }

void UnitCaptor::stopSound(qzutil::AudioPlayer* player) { sound_.stop(player); }
