// The replay of the recorded turn: every action is issued again as the task that produced it,
// one after another, each waiting for its completion event and a short pause while the viewer
// can see it, and running at once when the viewer cannot.
#include <algorithm>
#include <cmath>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "BackgroundMap/MatchPlayers.h"
#include "actions/CallFunc.h"
#include "actions/ActionInterval.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gameevents/AoeCombatMessage.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/system/abilities/AbstractGlobalAbility.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"

namespace {

constexpr float kFirstStepDelay = 0.9f;
// Used both as the length of the camera move and as the delay of the next step, so that step comes
// when the move's time is up.
constexpr float kCameraSeconds = 1.0f;

// The replay sets 0 while it skips and 1 for an ordinary step; finishReplay() puts the value from
// the profile back.
void setAnimationSpeed(float speed) { dunefront::Utility::getApplicationContext()->setFloat("animation.speed", speed); }

float deathSeconds(const Unit* unit) {
  const DeathAnimation* death = unit ? unit->getDeatAnimationComp() : nullptr;
  return death && death->hasAnimation() ? death->getAnimationDuration() : 0.0f;
}

// Records that shouldCenter() judges by their code, visibility and template instead of by whether
// a unit is hidden.
bool isCreation(int code) {
  return code == RECORDED_UNIT_CREATED || code == RECORDED_UNITS_CREATED_IN_TRANSPORTER || code == RECORDED_MINE_LAID ||
         code == RECORDED_BUILD;
}

// A tile at least one tile size inside every window edge; no tile counts as on screen.
bool isOnScreen(HexTile* tile) {
  if (!tile) return true;
  // The point tested is the tile's own origin corner. In a 1000 by 700 window with tiles of 100 by
  // 80 it must lie within 100..900 and 80..620.
  const cocos2d::Vec2 p = tile->convertToWorldSpace(cocos2d::Vec2::ZERO);
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Size size = tile->getContentSize();
  return p.x >= size.width && p.y >= size.height && p.x <= window.width - size.width &&
         p.y <= window.height - size.height;
}

}  // namespace

// Anything but a TwoPlayerMessage is ignored before any state changes. The first record is not run
// here: the first step comes after a delay, and the camera is sent ahead to the first visible
// action meanwhile.
void ActionRecorder::startReplay(const Message& message) {
  const auto* players = dynamic_cast<const TwoPlayerMessage*>(&message);
  if (!players) return;
  viewer_ = players->getPlayer1();
  previousPlayer_ = players->getPlayer2();
  replaying_ = true;
  if (!restoreCurrentState()) {
    // The live match stays as it is; its records would act on a state that never was.
    actions_.clear();
    transforms_.clear();
  }
  // An empty record counts as shown, so that finishReplay() sends argument 0 for it. With records
  // present the flag starts false and is raised when the first visible one is executed.
  anyVisibleActionShown_ = actions_.empty();
  createdUnitsCount_ = 0;
  if (HexMap* map = HexMap::currentMap) savedMapScale_ = map->getScale();
  scheduleStep(kFirstStepDelay);
  const auto first = getFirstVisibleAction(viewer_);
  if (first != actions_.end()) centerCameraForRecord(*first, 0);
}

void ActionRecorder::scheduleStep(float seconds) {
  // The step is an action of this node, which is what lets stopAllActions() in skip() cancel it.
  runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(seconds),
                                                    cocos2d::CallFunc::create([this] { replayNextRecordedAction(); })));
}

void ActionRecorder::setCurrent(Unit* unit, Unit* target, AbstractGlobalAbility* ability) {
  // Retain the new objects before releasing the old ones. When one unit acts in two records
  // running and this holds its last reference, the count goes 1, 2, 1; the other order would
  // destroy it at 0.
  if (unit) unit->retain();
  if (target) target->retain();
  if (ability) ability->retain();
  if (currentUnit_) currentUnit_->release();
  if (currentTarget_) currentTarget_->release();
  if (currentAbility_) currentAbility_->release();
  currentUnit_ = unit;
  currentTarget_ = target;
  currentAbility_ = ability;
}

void ActionRecorder::sendSkipTasks() {
  // Cleared before the tasks go out, so a completion brought about by the skip is no longer the
  // awaited one.
  awaitedEvent_ = -1;
  // Held through the tasks: a skipped attack may destroy either unit, and a skip may end the
  // replay and let go of all three.
  std::vector<GameObject*> held;
  if (currentUnit_) held.push_back(currentUnit_);
  if (currentTarget_) held.push_back(currentTarget_);
  if (currentAbility_ && abilityRunning_) held.push_back(currentAbility_);
  for (GameObject* object : held) object->retain();
  for (GameObject* object : held) object->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  for (GameObject* object : held) object->release();
}

void ActionRecorder::finishReplay() {
  // Worked out before the flags below are reset. It is 1 when the viewer skipped or when no
  // visible action was shown, else 0.
  const int argument = skipping_ || !anyVisibleActionShown_ ? 1 : 0;
  replaying_ = false;
  skipping_ = false;
  centerFlag_ = false;
  currentActionVisible_ = false;
  setCurrent(nullptr, nullptr, nullptr);
  // The profile holds the complement of the speed used here: a stored 0.25 gives 0.75.
  setAnimationSpeed(1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed());
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_REPLAY_FINISHED, argument, 0, viewer_));
}

// Runs records until one has to be waited for. A visible record that needs the camera takes two
// passes: the first turns centerFlag_ on, moves the camera and leaves the record in the queue, the
// second turns the flag off and executes it.
void ActionRecorder::replayNextRecordedAction() {
  // A loop instead of recursion: a skipped turn runs every remaining step within one call.
  while (replaying_) {
    if (actions_.empty()) {
      finishReplay();
      return;
    }
    setAnimationSpeed(skipping_ ? 0.0f : 1.0f);
    // A copy, because the erase below and the actions themselves change the queue while the record
    // is still in use.
    const RecordActionData r = actions_.front();
    setCurrent(Unit::getUnitByID(r.getUnitID()), Unit::getUnitByID(r.getTargetUnitID()), prepareAbility(r));
    currentActionVisible_ = checkIfActionIsVisible(viewer_, r);
    if (currentActionVisible_) shouldCenter(r);
    if (centerFlag_ && currentActionVisible_) {
      // No camera move in a skip: the loop takes the same record again, and shouldCenter() turns
      // the flag back off.
      if (skipping_) continue;
      centerCameraForRecord(r, kCameraSeconds);
      scheduleStep(kCameraSeconds);
      return;
    }
    if (!centerFlag_ && currentActionVisible_) anyVisibleActionShown_ = true;
    currentAbilityId_ = -1;
    // Taken out before it runs, so that the next step finds the following record in front. Move
    // steps stay, because replayMove() collects the whole run from the queue, this one included.
    if (r.getActionType() != RECORDED_MOVE_STEP) actions_.erase(actions_.begin());
    const Continuation next = executeAction(r);
    switch (next.kind) {
      case Continuation::Await:
        // The awaited event was set before the task went out; a completion that came at once
        // has already scheduled the next step.
        if (currentActionVisible_ && !skipping_) return;
        sendSkipTasks();
        break;
      case Continuation::After:
        // A pause of 0, as for a created mine, goes straight on to the next record.
        if (currentActionVisible_ && !skipping_ && next.seconds > 0) {
          scheduleStep(next.seconds);
          return;
        }
        break;
      case Continuation::SkipAndNext:
        sendSkipTasks();
        break;
      case Continuation::NextAtOnce:
        break;
    }
  }
}

// Does nothing without a replay or during a skip. The speed and skipping_ are set before the skip
// tasks, so whatever those set off already runs in skip mode.
void ActionRecorder::skip() {
  if (!replaying_ || skipping_) return;
  setAnimationSpeed(0.0f);
  skipping_ = true;
  sendSkipTasks();
  // Drops the pending step, since the call below runs the remaining records itself.
  stopAllActions();
  replayNextRecordedAction();
  abilityRunning_ = false;
}

// Picks the pause by the event that ended the action, long enough for a death animation to play
// out. Health below 1 counts as dead.
float ActionRecorder::delayAfterCompletion(const Message& message) {
  if (message.getEventID() == EVENT_COMBAT_FINISHED) {
    const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
    const Unit* initiator = m ? m->getActiveUnit() : nullptr;
    const Unit* target = m ? m->getPassiveUnit() : nullptr;
    // The initiator is asked first, so if both died its animation alone sets the pause: one of 1.4
    // seconds gives 2.0.
    if (initiator && initiator->getCurrentHealth() < 1) return 0.6f + deathSeconds(initiator);
    if (target && target->getCurrentHealth() < 1) return 0.6f + deathSeconds(target);
    return 0.85f;
  }
  if (message.getEventID() == EVENT_AOE_COMBAT_FINISHED) {
    const auto* m = dynamic_cast<const AoeCombatMessage*>(&message);
    if (!m) return 0.225f;
    if (m->getActiveUnit() && m->getActiveUnit()->getCurrentHealth() < 1) {
      return 0.725f + deathSeconds(m->getActiveUnit());
    }
    float d = 0.225f;
    // The longest death decides. Two victims with animations of 0.5 and 1.2 seconds give 1.8;
    // without a death the pause stays 0.225.
    for (const Unit* hit : m->getPassiveUnits()) {
      if (hit && hit->getCurrentHealth() < 1) d = std::max(d, 0.6f + deathSeconds(hit));
    }
    return d;
  }
  return 0.1f;
}

// Changes state as well as answering: in most branches it flips centerFlag_, so asking twice about
// one record gives true, then false. Call it just once per pass.
bool ActionRecorder::shouldCenter(const RecordActionData& r) {
  const int code = r.getActionType();
  Unit* unit = Unit::getUnitByID(r.getUnitID());
  Unit* target = Unit::getUnitByID(r.getTargetUnitID());
  HexTile* tile = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
  const bool moveOnScreen = code == RECORDED_MOVE_STEP && isOnScreen(tile);
  // A step that ends on screen needs no camera, and creations and mine detections are not judged
  // by the units' hidden state.
  if (!moveOnScreen && !isCreation(code) && code != RECORDED_MINE_DETECTED) {
    if ((unit && !unit->getIsHidden()) || (target && !target->getIsHidden() && RecordTiles::tileOf(target))) {
      centerFlag_ = !centerFlag_;
      return centerFlag_;
    }
  }
  const bool shownCreation = (code == RECORDED_UNIT_CREATED && r.getIsVisible()) ||
                             code == RECORDED_UNITS_CREATED_IN_TRANSPORTER || code == RECORDED_MINE_LAID ||
                             code == RECORDED_BUILD;
  if (shownCreation && !RecordTiles::isMineTemplate(r.getTemplateID())) {
    centerFlag_ = !centerFlag_;
    return centerFlag_;
  }
  if (code == RECORDED_MOVE_STEP) {
    // Set to false rather than flipped: once the camera has brought the tile on screen, the second
    // pass comes here and the move must run.
    centerFlag_ = false;
    return false;
  }
  if (code == RECORDED_AREA_ATTACK) {
    // Reached when the test of the units above did not settle it: an aimed tile that the active
    // player sees free of fog is enough to call the camera.
    if ((unit && !unit->getIsHidden()) || (tile && !RecordTiles::isFogged(tile, MatchPlayers::activePlayer()))) {
      centerFlag_ = !centerFlag_;
    }
    return centerFlag_;
  }
  if (code == RECORDED_GLOBAL_ABILITY) centerFlag_ = !centerFlag_;
  return centerFlag_;
}

// Looks for the focus in a fixed order: the recorded tile, the target unit, the acting unit. With
// none of them the camera stays where it is.
void ActionRecorder::centerCameraForRecord(const RecordActionData& r, float duration) {
  HexMap* map = HexMap::currentMap;
  if (!map) return;
  Unit* unit = Unit::getUnitByID(r.getUnitID());
  cocos2d::Node* focus = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
  if (!focus) focus = Unit::getUnitByID(r.getTargetUnitID());
  if (!focus) focus = unit;
  if (!focus) return;
  const float scale = calculateTargetScale(unit, focus, savedMapScale_);
  // Halfway between both ends, so that the two can be in view: a unit at (100, 200) and a focus at
  // (500, 400) give (300, 300).
  const cocos2d::Vec2 point = unit ? (unit->getPosition() + focus->getPosition()) * 0.5f : focus->getPosition();
  const cocos2d::Vec2 cell = map->getTileCoordinates(point.x, point.y);
  HexTile* tile = map->getTile(static_cast<int>(cell.x), static_cast<int>(cell.y));
  if (tile) map->moveCameraToTile(tile, duration, scale);
}

// Zooms out when both ends lie further apart than 70 percent of the window's extent along their
// line; otherwise the given scale is returned as it is.
float ActionRecorder::calculateTargetScale(Unit* unit, cocos2d::Node* node, float scale) {
  if (!unit || !node) return scale;
  const float dx = unit->getPosition().x - node->getPosition().x;
  const float dy = unit->getPosition().y - node->getPosition().y;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float w = window.width;
  const float h = window.height;
  // With dx at 0 and dy not, the slope is infinite in floating point, h / m becomes 0 and the
  // extent is the window's height. Two ends at the same point give no usable slope, but their
  // distance of 0 keeps the given scale.
  const float m = dy / dx;
  float extent = std::sqrt(w * w + h * h);
  if (std::fabs(m) > 0 && std::fabs(m) < 1) {
    extent = std::sqrt(w * w + (m * w) * (m * w));
  } else if (std::fabs(m) > 1) {
    extent = std::sqrt((h / m) * (h / m) + h * h);
  }
  const float limit = 0.7f * extent;
  const float distance = std::sqrt(dx * dx + dy * dy);
  // In a window 1000 wide, a slope of 0.5 gives an extent of 1118 and a limit of 783. Ends 1600 by
  // 800 apart are 1789 away, so the scale is 0.4375.
  return distance > limit ? limit / distance : scale;
}
