// The replay of the recorded turn: every action is issued again as the task that produced it,
// one after another, each waiting for its completion event and a short pause while the viewer
// can see it, and running at once when the viewer cannot.
#include <algorithm>
#include <cmath>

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
#include "gamedata/tasks/CombatTaskData.h"
#include "gamedata/tasks/TargetedUnitInteractionTaskData.h"
#include "gamedata/tasks/TaskData.h"
#include "gameobjects/components/TransportComponent.h"
#include "gameobjects/components/visual/DeathAnimation.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "gameobjects/units/UnitFactory.h"
#include "pathfinder/Path.h"
#include "record/ActionRecorder.h"
#include "record/RecordTiles.h"

namespace {

constexpr float kFirstStepDelay = 0.9f;
constexpr float kCameraSeconds = 1.0f;
constexpr float kFogFadeSeconds = 0.5f;
constexpr uint8_t kHiddenByReplay = 0x02;
constexpr uint8_t kHiddenAsMine = 0x10;

void setAnimationSpeed(float speed) { dunefront::Utility::getApplicationContext()->setFloat("animation.speed", speed); }

float deathSeconds(const Unit* unit) {
  const DeathAnimation* death = unit ? unit->getDeatAnimationComp() : nullptr;
  return death && death->hasAnimation() ? death->getAnimationDuration() : 0.0f;
}

bool isCreation(int code) {
  return code == RECORDED_UNIT_CREATED || code == RECORDED_UNITS_CREATED_IN_TRANSPORTER || code == RECORDED_MINE_LAID ||
         code == RECORDED_BUILD;
}

// A tile at least one tile size inside every window edge; no tile counts as on screen.
bool isOnScreen(HexTile* tile) {
  if (!tile) return true;
  const cocos2d::Vec2 p = tile->convertToWorldSpace(cocos2d::Vec2::ZERO);
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const cocos2d::Size size = tile->getContentSize();
  return p.x >= size.width && p.y >= size.height && p.x <= window.width - size.width &&
         p.y <= window.height - size.height;
}

}  // namespace

void ActionRecorder::startReplay(const Message& message) {
  const auto* players = dynamic_cast<const TwoPlayerMessage*>(&message);
  if (!players) return;
  viewer_ = players->getPlayer1();
  previousPlayer_ = players->getPlayer2();
  replaying_ = true;
  anyVisibleActionShown_ = actions_.empty();
  restoreCurrentState();
  createdUnitsCount_ = 0;
  if (HexMap* map = HexMap::currentMap) savedMapScale_ = map->getScale();
  scheduleStep(kFirstStepDelay);
  const auto first = getFirstVisibleAction(viewer_);
  if (first != actions_.end()) centerCameraForRecord(*first, 0);
}

void ActionRecorder::scheduleStep(float seconds) {
  runAction(cocos2d::Sequence::createWithTwoActions(cocos2d::DelayTime::create(seconds),
                                                    cocos2d::CallFunc::create([this] { replayNextRecordedAction(); })));
}

void ActionRecorder::setCurrent(Unit* unit, Unit* target) {
  if (unit) unit->retain();
  if (target) target->retain();
  if (currentUnit_) currentUnit_->release();
  if (currentTarget_) currentTarget_->release();
  currentUnit_ = unit;
  currentTarget_ = target;
}

void ActionRecorder::sendSkipTasks() {
  awaitedEvent_ = -1;
  // Held through the tasks: a skipped attack may destroy either unit.
  Unit* unit = currentUnit_;
  Unit* target = currentTarget_;
  if (unit) unit->retain();
  if (target) target->retain();
  if (unit) unit->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  if (target) target->scheduleTask(TaskData(OBJECT_TASK_SKIP));
  if (unit) unit->release();
  if (target) target->release();
}

void ActionRecorder::finishReplay() {
  const int argument = skipping_ || !anyVisibleActionShown_ ? 1 : 0;
  replaying_ = false;
  skipping_ = false;
  centerFlag_ = false;
  currentActionVisible_ = false;
  setCurrent(nullptr, nullptr);
  setAnimationSpeed(1.0f - dunefront::PlayerProfile::sharedInstance()->getAnimationSpeed());
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_REPLAY_FINISHED, argument, 0, viewer_));
}

void ActionRecorder::replayNextRecordedAction() {
  // A loop instead of recursion: a skipped turn runs every remaining step within one call.
  while (replaying_) {
    if (actions_.empty()) {
      finishReplay();
      return;
    }
    setAnimationSpeed(skipping_ ? 0.0f : 1.0f);
    const RecordActionData r = actions_.front();
    setCurrent(Unit::getUnitByID(r.getUnitID()), Unit::getUnitByID(r.getTargetUnitID()));
    currentActionVisible_ = checkIfActionIsVisible(viewer_, r);
    if (currentActionVisible_) shouldCenter(r);
    if (centerFlag_ && currentActionVisible_) {
      if (skipping_) continue;
      centerCameraForRecord(r, kCameraSeconds);
      scheduleStep(kCameraSeconds);
      return;
    }
    if (!centerFlag_ && currentActionVisible_) anyVisibleActionShown_ = true;
    currentAbilityId_ = -1;
    const Continuation next = executeAction(r);
    switch (next.kind) {
      case Continuation::Await:
        // The awaited event was set before the task went out; a completion that came at once
        // has already scheduled the next step.
        if (currentActionVisible_ && !skipping_) return;
        sendSkipTasks();
        break;
      case Continuation::After:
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

ActionRecorder::Continuation ActionRecorder::replayMove(const RecordActionData& first) {
  Unit* unit = currentUnit_;
  Path* path = Path::createEmptyPath(unit);
  while (!actions_.empty() && actions_.front().getActionType() == RECORDED_MOVE_STEP &&
         actions_.front().getUnitID() == first.getUnitID()) {
    if (actions_.front().getIsVisible()) currentActionVisible_ = true;
    path->addTile(actions_.front().getTargetTileX(), actions_.front().getTargetTileY());
    actions_.erase(actions_.begin());
    if (actions_.size() >= 2 && actions_[0].getActionType() == RECORDED_RESERVED_1 &&
        actions_[1].getActionType() == RECORDED_MOVE_STEP && actions_[0].getUnitID() == actions_[1].getUnitID()) {
      actions_.erase(actions_.begin());
    }
  }
  unit->getContext()->set(Context::CONTEXT_KEY_UNIT_PATH, path);
  awaitedEvent_ = EVENT_MOVEMENT_FINISHED;
  unit->scheduleTask(TaskData(TASK_START_MOVEMENT, 0, 1));
  return {Continuation::Await, EVENT_MOVEMENT_FINISHED};
}

ActionRecorder::Continuation ActionRecorder::executeAction(const RecordActionData& r) {
  const int code = r.getActionType();
  Unit* unit = currentUnit_;
  Unit* target = currentTarget_;
  auto dropped = [&](const char* why) {
    cocos2d::log("Replay: action %d of unit %d dropped: %s", code, r.getUnitID(), why);
    actions_.erase(actions_.begin());
    return Continuation{Continuation::SkipAndNext};
  };
  if (code == RECORDED_MOVE_STEP) {
    if (!unit) return dropped("the unit is gone");
    return replayMove(r);
  }
  const bool needsUnit = code != RECORDED_SURRENDER && code != RECORDED_UNIT_CREATED &&
                         code != RECORDED_UNIT_CREATED_IN_TRANSPORTER && code != RECORDED_UNITS_CREATED_IN_TRANSPORTER;
  if (needsUnit && !unit) return dropped("the unit is gone");
  const bool needsTarget = code == RECORDED_ATTACK || code == RECORDED_SUPPLY || code == RECORDED_CAPTURE ||
                           code == RECORDED_LOAD || code == RECORDED_UNIT_CREATED_IN_TRANSPORTER;
  if (needsTarget && !target) return dropped("the other unit is gone");

  switch (code) {
    case RECORDED_ATTACK: {
      CombatTaskData attack(TASK_ATTACK, unit, target, false);
      attack.setIsReachtionShoot(!r.getArgList().empty() && r.getArgAt(0) == 0);
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_COMBAT_FINISHED;
      unit->scheduleTask(attack);
      return {Continuation::Await, EVENT_COMBAT_FINISHED};
    }
    case RECORDED_SUPPLY:
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_SUPPLY_FINISHED;
      unit->scheduleTask(UnitInteractionTaskData(OBJECT_TASK_SUPPLY_START, unit, target));
      return {Continuation::Await, EVENT_SUPPLY_FINISHED};
    case RECORDED_CAPTURE:
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_CAPTURE_FINISHED;
      unit->scheduleTask(UnitInteractionTaskData(TASK_CAPTURE_START, unit, target));
      return {Continuation::Await, EVENT_CAPTURE_FINISHED};
    case RECORDED_LOAD:
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_LOADING_FINISHED;
      unit->scheduleTask(UnitInteractionTaskData(TASK_LOAD_START, unit, target));
      return {Continuation::Await, EVENT_LOADING_FINISHED};
    case RECORDED_UNLOAD: {
      TransportComponent* transport = unit->getTransportComp();
      if (!transport || transport->getLoadedUnits().empty()) return dropped("the transporter carries nothing");
      const auto& loaded = transport->getLoadedUnits();
      Unit* cargo = std::find(loaded.begin(), loaded.end(), target) != loaded.end() ? target : loaded.front();
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_UNLOADING_FINISHED;
      unit->scheduleTask(
          TargetedUnitInteractionTaskData(TASK_UNLOAD_START, unit, cargo, r.getTargetTileX(), r.getTargetTileY()));
      return {Continuation::Await, EVENT_UNLOADING_FINISHED};
    }
    case RECORDED_FORTIFY:
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_FORTIFY_FINISHED;
      unit->scheduleTask(TaskData(TASK_FORTIFY));
      return {Continuation::Await, EVENT_FORTIFY_FINISHED};
    case RECORDED_UNFORTIFY:
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_UNFORTIFY_FINISHED;
      unit->scheduleTask(TaskData(TASK_UNFORTIFY, 0));
      return {Continuation::Await, EVENT_UNFORTIFY_FINISHED};
    case RECORDED_CAMOUFLAGE:
      actions_.erase(actions_.begin());
      if (currentActionVisible_) awaitedEvent_ = EVENT_CAMOUFLAGE_CYCLE_FINISHED;
      unit->scheduleTask(TaskData(TASK_CAMOUFLAGE, currentActionVisible_ ? 1 : 0));
      if (!currentActionVisible_) return {Continuation::SkipAndNext};
      return {Continuation::Await, EVENT_CAMOUFLAGE_CYCLE_FINISHED};
    case RECORDED_UNCAMOUFLAGE:
      actions_.erase(actions_.begin());
      unit->scheduleTask(TaskData(TASK_UNCAMOUFLAGE));
      return {Continuation::After, -1, kCameraSeconds};
    case RECORDED_SILENT_RUN_ON:
    case RECORDED_SILENT_RUN_OFF:
      actions_.erase(actions_.begin());
      unit->scheduleTask(TaskData(code == RECORDED_SILENT_RUN_ON ? TASK_SILENT_RUN_ON : TASK_SILENT_RUN_OFF));
      return {Continuation::NextAtOnce};
    case RECORDED_DEATH:
      actions_.erase(actions_.begin());
      awaitedEvent_ = EVENT_UNIT_DEATH_FINISHED;
      unit->scheduleTask(TaskData(TASK_SELF_DESTROY));
      return {Continuation::Await, EVENT_UNIT_DEATH_FINISHED};
    case RECORDED_UNIT_CREATED: {
      actions_.erase(actions_.begin());
      Unit* created = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
          r.getUnitID(), r.getTemplateID(), r.getTargetPlayerID(), r.getTargetTileX(), r.getTargetTileY(),
          r.getSquadID(), -1, r.getTargetUnitID());
      if (!created) return {Continuation::NextAtOnce};
      created->setIsHiddenBy(kHiddenByReplay, true, 0);
      HexTile* tile = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
      // Row 0 is an ordinary row: only a missing or fogged tile keeps the new unit hidden.
      const bool keepHidden = !tile || RecordTiles::isFogged(tile, MatchPlayers::activePlayer());
      created->setIsHiddenBy(kHiddenByReplay, keepHidden, skipping_ ? 0.0f : kFogFadeSeconds);
      if (created->getMineComp()) created->addHiddenState(kHiddenAsMine);
      created->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
      if (!r.getIsVisible()) return {Continuation::NextAtOnce};
      return {Continuation::After, -1, created->getMineComp() ? 0.0f : kFogFadeSeconds};
    }
    case RECORDED_UNIT_CREATED_IN_TRANSPORTER: {
      actions_.erase(actions_.begin());
      Unit* created = UnitFactory::sharedInstance()->createPlayerUnitWithUnitTemplate(
          r.getUnitID(), r.getTemplateID(), r.getTargetPlayerID(), r.getTargetTileX(), r.getTargetTileY(),
          r.getSquadID(), target->getID(), -1);
      if (created) {
        created->setIsHiddenBy(kHiddenByReplay, true, 0);
        created->scheduleTask(TaskData(OBJECT_TASK_CHANGE_VALUES));
      }
      return {Continuation::NextAtOnce};
    }
    case RECORDED_SURRENDER: {
      actions_.erase(actions_.begin());
      // Only the player whose turn is replayed can have given up in it.
      const bool ownSurrender = recordedPlayer_ && r.getTargetPlayerID() == recordedPlayer_->getPlayerIndex();
      if (!ownSurrender) {
        cocos2d::log("Replay: a surrender of player %d in a turn of another player is dropped", r.getTargetPlayerID());
      } else if (CCPlayerList* players = MatchPlayers::playerList()) {
        for (Player* player : players->getPlayers()) {
          if (player && player->getPlayerIndex() == r.getTargetPlayerID()) player->setSurrendered(true);
        }
      }
      return {Continuation::NextAtOnce};
    }
    default:
      // No replay here yet, or none at all (codes 1, 21, 37 and beyond): going on beats waiting
      // for an event that never comes.
      return dropped("no replay for this code");
  }
}

void ActionRecorder::skip() {
  if (!replaying_ || skipping_) return;
  setAnimationSpeed(0.0f);
  skipping_ = true;
  sendSkipTasks();
  stopAllActions();
  replayNextRecordedAction();
  abilityRunning_ = false;
}

float ActionRecorder::delayAfterCompletion(const Message& message) {
  if (message.getEventID() == EVENT_COMBAT_FINISHED) {
    const auto* m = dynamic_cast<const UnitInteractionMessage*>(&message);
    const Unit* initiator = m ? m->getActiveUnit() : nullptr;
    const Unit* target = m ? m->getPassiveUnit() : nullptr;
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
    for (const Unit* hit : m->getPassiveUnits()) {
      if (hit && hit->getCurrentHealth() < 1) d = std::max(d, 0.6f + deathSeconds(hit));
    }
    return d;
  }
  return 0.1f;
}

bool ActionRecorder::shouldCenter(const RecordActionData& r) {
  const int code = r.getActionType();
  Unit* unit = Unit::getUnitByID(r.getUnitID());
  Unit* target = Unit::getUnitByID(r.getTargetUnitID());
  HexTile* tile = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
  const bool moveOnScreen = code == RECORDED_MOVE_STEP && isOnScreen(tile);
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
    centerFlag_ = false;
    return false;
  }
  if (code == RECORDED_AREA_ATTACK) {
    if ((unit && !unit->getIsHidden()) || (tile && !RecordTiles::isFogged(tile, MatchPlayers::activePlayer()))) {
      centerFlag_ = !centerFlag_;
    }
    return centerFlag_;
  }
  if (code == RECORDED_GLOBAL_ABILITY) centerFlag_ = !centerFlag_;
  return centerFlag_;
}

void ActionRecorder::centerCameraForRecord(const RecordActionData& r, float duration) {
  HexMap* map = HexMap::currentMap;
  if (!map) return;
  Unit* unit = Unit::getUnitByID(r.getUnitID());
  cocos2d::Node* focus = RecordTiles::tileAt(r.getTargetTileX(), r.getTargetTileY());
  if (!focus) focus = Unit::getUnitByID(r.getTargetUnitID());
  if (!focus) focus = unit;
  if (!focus) return;
  const float scale = calculateTargetScale(unit, focus, savedMapScale_);
  const cocos2d::Vec2 point = unit ? (unit->getPosition() + focus->getPosition()) * 0.5f : focus->getPosition();
  const cocos2d::Vec2 cell = map->getTileCoordinates(point.x, point.y);
  HexTile* tile = map->getTile(static_cast<int>(cell.x), static_cast<int>(cell.y));
  if (tile) map->moveCameraToTile(tile, duration, scale);
}

float ActionRecorder::calculateTargetScale(Unit* unit, cocos2d::Node* node, float scale) {
  if (!unit || !node) return scale;
  const float dx = unit->getPosition().x - node->getPosition().x;
  const float dy = unit->getPosition().y - node->getPosition().y;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  const float w = window.width;
  const float h = window.height;
  const float m = dy / dx;
  float extent = std::sqrt(w * w + h * h);
  if (std::fabs(m) > 0 && std::fabs(m) < 1) {
    extent = std::sqrt(w * w + (m * w) * (m * w));
  } else if (std::fabs(m) > 1) {
    extent = std::sqrt((h / m) * (h / m) + h * h);
  }
  const float limit = 0.7f * extent;
  const float distance = std::sqrt(dx * dx + dy * dy);
  return distance > limit ? limit / distance : scale;
}
