/*
 * Reacts to the match's messages once the scene is registered: purchases and damage feed the prize
 * pool and the battle experience, pause and unpause freeze and revive map, HUD and recorder, and
 * game over and exit end the interaction. handleEvent passes the larger cases to their own
 * methods. Money and experience are not counted while the recorder replays. Saving happens on a
 * confirmed exit or through saveBeforeQuit.
 */
#include <cmath>

#include "AdBannerManager.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/UnitData.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/GameObject.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "util/GlobalHudHandler.h"

namespace {

// Shares of a unit's price that go into the winner's pool.
constexpr float kPurchaseShare = 0.5625f;
constexpr float kDamageShare = 0.1875f;
// Battle experience per point of damage dealt to a computer's unit.
constexpr float kXpPerDamage = 0.02f;

// Rounds halves up for amounts of zero or more: 18.75 becomes 19.25 and is cut to 19.
int rounded(float value) { return static_cast<int>(value + 0.5f); }

}  // namespace

void GameScene::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_REPLAY_START:
      // A finished online match is not played back; the recorder skips to its end inside this
      // call.
      if (gameMode_ == dunefront::GAME_MODE_ONLINE_TURN_BASED && isCompletedTBMPMatch()) {
        ActionRecorder::sharedInstance()->skip();
      }
      return;
    case EVENT_TURN_STARTED:
      if (isRunning()) AdBannerManager::showBanner();
      return;
    case EVENT_UNIT_PURCHASED:
      // A replay sends the purchase again, and counting it would pay its share into the pool
      // twice.
      if (ActionRecorder::sharedInstance()->isReplaying()) return;
      if (dynamic_cast<const UnitMessage*>(&message) == nullptr) return;
      incPrizePool(static_cast<float>(message.getArg1()) * kPurchaseShare);
      return;
    case EVENT_UNIT_DAMAGED:
      onUnitDamaged(message);
      return;
    case EVENT_GAME_OVER:
      endInteraction();
      return;
    case EVENT_GAME_EXIT:
      onGameExit(message.getArg1());
      return;
    case EVENT_GAME_PAUSED:
      onPause();
      return;
    case EVENT_GAME_UNPAUSED:
      onUnpause();
      return;
    default:
      return;
  }
}

// The pool keeps its fractions and only the message is rounded. Purchases of 100 and then a hit on
// a unit priced 100 report 56 and 19, while the pool goes from 56.25 to 75.
void GameScene::incPrizePool(float amount) {
  prizePool_ += amount;
  // A zero or negative amount still changes the pool but is not announced.
  if (amount <= 0) return;
  GameEventDispatcher::sharedInstance()->sendMessage(
      Message(EVENT_PRIZE_POOL_CHANGED, rounded(amount), rounded(prizePool_)));
}

void GameScene::onUnitDamaged(const Message& message) {
  if (ActionRecorder::sharedInstance()->isReplaying()) return;
  const auto* unitMessage = dynamic_cast<const UnitMessage*>(&message);
  Unit* unit = unitMessage != nullptr ? unitMessage->getUnit() : nullptr;
  if (unit == nullptr) return;
  const int damage = message.getArg1();
  Player* owner = unit->getPlayer();
  if (owner != nullptr && owner->getIsAI()) {
    // In single precision, as the experience has always been counted: 30 damage adds nothing.
    const float gained = static_cast<float>(battleXp_) + static_cast<float>(damage) * kXpPerDamage;
    // The cast drops the fraction at each hit, so it never carries over: with 10 experience, 120
    // damage gives 12.4 and leaves 12.
    battleXp_ = static_cast<int>(gained);
  }
  const dunefront::UnitData* data = dunefront::UnitData::get(unit->getTemplateID());
  if (data != nullptr) incPrizePool(static_cast<float>(data->price) * kDamageShare);
}

// Runs for game over and again for the exit, so it has to cope with a second call in the same
// match.
void GameScene::endInteraction() {
  if (map_ != nullptr) map_->resetMarkers(false, false);
  Context* root = dunefront::Utility::getApplicationContext();
  if (auto* selected = dynamic_cast<GameObject*>(root->get("active.selection"))) {
    selected->scheduleTask(TaskData(TASK_TAP, -1, -1));
  }
  AdBannerManager::hideBanner();
  // The end of a match must not leave the input switched off by a skipped computer turn.
  cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void GameScene::onGameExit(int argument) {
  // 1: the pause menu's confirmed exit, the only exit that keeps the match.
  if (argument == 1) {
    // Saved before endInteraction and before the recorder is purged, so the save still finds the
    // selection and the recorder in place.
    saveGame();
    if (gameMode_ == dunefront::GAME_MODE_SINGLE_PLAYER) savePlayerStats();
  }
  endInteraction();
  // The recorder leaves the scene graph before its shared instance is purged.
  ActionRecorder::sharedInstance()->removeFromParentAndCleanup(true);
  ActionRecorder::purgeInstance();
}

// Returns true only if it saved. A person must be able to leave at this moment: no game over,
// cutscene, replay or blocked UI, and the active player is not a computer.
bool GameScene::saveBeforeQuit() {
  GlobalHud* hud = getGlobalHud();
  Context* context = hud != nullptr ? hud->getContext() : dunefront::Utility::getApplicationContext();
  auto* active = context != nullptr ? dynamic_cast<Player*>(context->get("active.player")) : nullptr;
  const bool personMayLeave = globalHudHandler_ != nullptr && !globalHudHandler_->isGameOver() &&
                              !globalHudHandler_->isCutScene() && !globalHudHandler_->isReplay() &&
                              !dunefront::Utility::isUIBlocked() && active != nullptr && !active->getIsAI();
  if (!personMayLeave) {
    cocos2d::log("GameScene: closed while nobody could leave the match; its last hand-over's save stands");
    return false;
  }
  // The match alone: the profile keeps what it had, so a run closed right after a save leaves
  // every file as it was.
  saveGame();
  return true;
}

void GameScene::onPause() {
  // Pausing twice has the effect of pausing once, so a single unpause is enough to resume.
  if (paused_) return;
  paused_ = true;
  if (map_ != nullptr) HexMap::pauseAnimationsRecursively(map_);
  if (globalHud_ != nullptr) HexMap::pauseAnimationsRecursively(globalHud_);
  ActionRecorder::sharedInstance()->pause();
}

void GameScene::onUnpause() {
  if (!paused_) return;
  if (map_ != nullptr) HexMap::resumeAnimationsRecursively(map_);
  if (globalHud_ != nullptr) HexMap::resumeAnimationsRecursively(globalHud_);
  ActionRecorder::sharedInstance()->resume();
  paused_ = false;
}
