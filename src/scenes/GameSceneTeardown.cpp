#include <initializer_list>

#include "2d/AnimationCache.h"
#include "BackgroundMap/HexMap.h"
#include "base/Director.h"
#include "base/EventDispatcher.h"
#include "base/EventListenerKeyboard.h"
#include "base/Log.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "core/Integer.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameobjects/components/BaseInputComponent.h"
#include "gameobjects/components/TouchTimer.h"
#include "gameobjects/components/visual/GoldAnimation.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/NeutralHandler.h"
#include "gameobjects/system/CounterAttackHandler.h"
#include "gameobjects/system/GameEndHandler.h"
#include "gameobjects/system/SandstormHandler.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/system/multiplayer/MPDestroyAllHandler.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/TriggerManager.h"
#include "ui/GlobalHud.h"
#include "util/GlobalHudHandler.h"
#include "util/BlockButtonManager.h"
#include "util/InteractionButtonHandler.h"
#include "util/ResourceManager.h"
#include "util/pricetag/PriceTagSystem.h"

namespace {

// Queued messages delivered at most this many rounds; a queue that keeps refilling itself is
// left to the dispatcher.
constexpr int kDeliveryRounds = 1000;

template <class T>
void releaseHeld(T*& held) {
  if (held == nullptr) return;
  held->release();
  held = nullptr;
}

void clearMatchKeys(int gameMode) {
  Context* root = dunefront::Utility::getApplicationContext();
  root->set("active.selection", nullptr);
  root->set("active.player", nullptr);
  if (gameMode != dunefront::GAME_MODE_LOBBY_MULTIPLAYER) root->set("player.list", nullptr);
  root->set("aoe.combat", Integer::createWithValue(-1));
  root->set("aoe.initial.attacker", nullptr);
  root->set("aoe.counter.unit", nullptr);
  root->set("watching.player", nullptr);
  dunefront::Utility::purgeApplicationContext();
}

void disposeUnits() {
  // A copy: disposing a unit may change the registry it is walked from.
  const Unit::UnitList units = Unit::getUnitList();
  for (const auto& entry : units) {
    if (entry.second != nullptr) entry.second->dispose();
  }
  Unit::resetUnitList();
}

}  // namespace

void GameScene::tearDown() {
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  if (ownsMatch_) {
    // A queued message keeps its player alive and listening: it is delivered while its match
    // still stands, not into the next one.
    for (int round = 0; round < kDeliveryRounds && dispatcher->queuedMessageCount() > 0; ++round) {
      dispatcher->update(0);
    }
  }
  PriceTagSystem::purgeInstance();
  dispatcher->unregisterEventReceiver(this);
  // Input that a skipped computer turn switched off stays off no longer than the match.
  cocos2d::Director::getInstance()->getEventDispatcher()->setEnabled(true);
  if (!ownsMatch_) {
    releaseHeld(keyboardListener_);
    return;
  }

  TouchTimer::installInScene(nullptr);
  ScriptManager::purgeInstance();
  MissionManager::purgeInstance();
  TriggerManager::purgeInstance();
  if (ActionRecorder* recorder = ActionRecorder::sharedInstance()) recorder->removeFromParentAndCleanup(true);
  ActionRecorder::purgeInstance();
  InteractionButtonHandler::purgeInstance();
  if (turnHandler_ != nullptr) turnHandler_->disable();
  if (destroyAllHandler_ != nullptr) destroyAllHandler_->disable();
  // A released handler may live on in the autorelease pool until the frame ends; a match built
  // in that frame must not reach this scene through it.
  for (IGameEventReceiver* handler : std::initializer_list<IGameEventReceiver*>{
           destroyAllHandler_, gameEndHandler_, neutralHandler_, counterAttackHandler_}) {
    if (handler != nullptr) dispatcher->unregisterEventReceiver(handler);
  }

  if (globalHud_ != nullptr && globalHud_->getGameScene() == this) {
    globalHud_->removeFromParentAndCleanup(true);
    releaseHeld(globalHud_);
  }

  releaseHeld(playerList_);
  releaseHeld(destroyAllHandler_);
  releaseHeld(gameEndHandler_);
  releaseHeld(turnHandler_);
  releaseHeld(neutralHandler_);
  releaseHeld(counterAttackHandler_);
  clearMatchKeys(gameMode_);

  if (map_ != nullptr) {
    cocos2d::log("Map not nullptr");
    map_->removeAllChildrenWithCleanup(false);
    dispatcher->unregisterEventReceiver(map_);
    map_->removeFromParentAndCleanup(false);
    releaseHeld(map_);
  }
  dunefront::Utility::resetBlockCount();
  BaseInputComponent::disposeActiveTouches();
  cocos2d::AnimationCache::destroyInstance();
  velmora::ResourceManager::sharedInstance()->clearNonRequiredResources(false);
  unscheduleUpdate();

  SandstormHandler::purgeInstance();
  releaseHeld(keyboardListener_);
  GoldAnimation::purgeInstance();
  disposeUnits();
  // Units that go with their players ask for the recorder on their way out and make one anew
  // after the match's went: that one must not listen into the next match.
  ActionRecorder::purgeInstance();
  removeAllChildrenWithCleanup(true);
  // The next match starts with no blocked buttons.
  BlockButtonManager::purgeInstance();
  // Last: the controller holds the HUD, which goes with it.
  globalHudHandler_.reset();
}
