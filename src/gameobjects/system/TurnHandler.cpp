#include "gameobjects/system/TurnHandler.h"

#include <algorithm>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "qzutil/MultiplayerManager.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/FullscreenOverlay.h"
#include "ui/NotificationManager.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "util/LibraryDelegate.h"

namespace {

constexpr GameEvent kHandledEvents[] = {EVENT_GAME_STARTED, EVENT_TURN_ENDED, EVENT_REPLAY_FINISHED,
                                        EVENT_INTERSTITIAL_DONE};

}  // namespace

TurnHandler* TurnHandler::createWithPlayers(GameScene* gameScene, const std::vector<Player*>& players) {
  auto* handler = new TurnHandler();
  if (!handler->initWithPlayers(gameScene, players)) {
    delete handler;
    return nullptr;
  }
  handler->autorelease();
  return handler;
}

TurnHandler::~TurnHandler() {
  // The service holds its delegates, so a handler still listed there is never destroyed.
  if (enabled_) stopCallbacks();
  for (Player* player : players_) player->release();
  for (cocos2d::Ref* node :
       std::initializer_list<cocos2d::Ref*>{switchOverlay_, playButton_, topSubtitle_, bottomSubtitle_}) {
    if (node) node->release();
  }
}

bool TurnHandler::initWithPlayers(GameScene* gameScene, const std::vector<Player*>& players) {
  gameScene_ = gameScene;
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kHandledEvents) dispatcher->registerEventReceiver(this, event, 0);
  if (gameMode() == dunefront::GAME_MODE_ONLINE_TURN_BASED) {
    qzutil::MultiplayerManager::sharedInstance()->addDelegate(this, std::string());
  }
  enabled_ = true;
  buildSwitchOverlay();
  orderPlayers(players);
  return true;
}

void TurnHandler::disable() {
  if (!enabled_) return;
  enabled_ = false;
  // The service's list may hold the last reference; the handler stays until this call is over.
  retain();
  stopCallbacks();
  if (qzutil::MultiplayerManager::hasInstance()) {
    qzutil::MultiplayerManager::sharedInstance()->removeDelegate(this, std::string());
  }
  // The scene is going away; nothing after this may reach it.
  gameScene_ = nullptr;
  release();
}

void TurnHandler::stopCallbacks() {
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  if (cocos2d::Director::hasInstance()) {
    cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
  }
  sendPending_ = false;
  // The delayed steps capture the handler; a node that outlives it must not run them.
  for (cocos2d::Node* node :
       std::initializer_list<cocos2d::Node*>{switchOverlay_, playButton_, topSubtitle_, bottomSubtitle_}) {
    if (node) node->stopAllActions();
  }
  if (gameScene_) gameScene_->stopAllActionsByTag(kSceneActionTag);
  // The overlay's taps call into the handler, and the notification node would keep it on screen
  // over whatever comes next.
  if (switchOverlay_) {
    switchOverlay_->setTouchEnabled(false);
    if (overlayShown_) removeSwitchPlayerLayer();
  }
}

void TurnHandler::orderPlayers(const std::vector<Player*>& players) {
  players_ = players;
  const int faction = gameScene_ ? gameScene_->getStartSettings().faction : -1;
  const auto first = std::find_if(players_.begin(), players_.end(),
                                  [faction](Player* player) { return player && player->getFractionId() == faction; });
  if (first != players_.end()) std::rotate(players_.begin(), first, first + 1);
  players_.erase(std::remove(players_.begin(), players_.end(), nullptr), players_.end());
  for (Player* player : players_) player->retain();
}

void TurnHandler::write(DataOutputStream& out) const {
  const Turn turn = savingTurnEnd_ ? nextTurn() : Turn{currentIndex_, round_, turnCount_};
  out.writeInt32(turn.index);
  out.writeInt32(turn.round);
  out.writeInt32(turn.count);
}

bool TurnHandler::read(DataInputStream& in, int /*version*/) {
  const int index = in.readInt32();
  const int round = in.readInt32();
  const int turnCount = in.readInt32();
  if (in.hasFailed()) {
    cocos2d::log("TurnHandler: the turn section is cut short; refused");
    return false;
  }
  if (index < 0 || index >= static_cast<int>(players_.size()) || round < 0 || turnCount < 0) {
    cocos2d::log("TurnHandler: the turn section names player %d of %d, round %d, turn %d; refused", index,
                 static_cast<int>(players_.size()), round, turnCount);
    return false;
  }
  // A lobby match is resumed by whichever device opens it, so it always starts with the first side.
  currentIndex_ = gameMode() == dunefront::GAME_MODE_LOBBY_MULTIPLAYER ? 0 : index;
  round_ = round;
  turnCount_ = turnCount;
  return true;
}

Player* TurnHandler::getCurrentPlayer() const {
  if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(players_.size())) return nullptr;
  return players_[static_cast<size_t>(currentIndex_)];
}

void TurnHandler::handleEvent(const Message& message) {
  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      onGameStarted(message);
      return;
    case EVENT_TURN_ENDED:
      onTurnEnded();
      return;
    case EVENT_INTERSTITIAL_DONE:
      onInterstitialDone();
      return;
    case EVENT_REPLAY_FINISHED:
      onReplayFinished();
      return;
    default:
      return;
  }
}

void TurnHandler::onGameStarted(const Message& message) {
  if (gameScene_ && gameScene_->isCompletedTBMPMatch()) return;
  Player* current = getCurrentPlayer();
  setActivePlayer(current, gameMode() == dunefront::GAME_MODE_PASS_AND_PLAY);
  recalculateFog(false);
  scheduleNewTurnTasks();
  // A savegame written as a turn ended continues with the next turn, which begins as it would
  // have after the switch: with the ended turn's replay for a side that watches it, and as a new
  // turn, not a resumed one. A save from within a turn resumes that turn.
  Player* ended = ActionRecorder::sharedInstance()->getTurnPlayer();
  const bool savedLocally =
      gameMode() == dunefront::GAME_MODE_SINGLE_PLAYER || gameMode() == dunefront::GAME_MODE_PASS_AND_PLAY;
  if (message.getArg1() == 1 && savedLocally && ended != nullptr && ended != current) {
    beginTurnAfter(ended, current);
  } else {
    GameEventDispatcher::sharedInstance()->sendAsyncMessage(
        new PlayerMessage(EVENT_TURN_STARTED, message.getArg1(), round_, current));
  }
  // Only a match that a computer opens needs this: otherwise a switch starts every computer.
  if (current && current->getIsAI()) queueComputerStart();
}

void TurnHandler::onTurnEnded() {
  cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
  if (gameMode() == dunefront::GAME_MODE_LOBBY_MULTIPLAYER) {
    scheduler->schedule(CC_SCHEDULE_SELECTOR(TurnHandler::switchLobbyPlayer), this, 0.0f, false);
    return;
  }
  LibraryDelegate* library = LibraryDelegate::sharedInstance();
  if ((currentIndex_ == 0 || isMultiplayer()) && library->canShowDefaultInterstitial()) {
    // The library sends EVENT_INTERSTITIAL_DONE once the player closes it.
    library->showDefaultInterstitial();
    return;
  }
  library->requestDefaultInterstitial();
  GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_INTERSTITIAL_DONE, 1, 0));
}

void TurnHandler::onInterstitialDone() {
  interstitialDone_ = true;
  cocos2d::Director::getInstance()->getScheduler()->schedule(CC_SCHEDULE_SELECTOR(TurnHandler::schedulePlayerSwitch),
                                                             this, 0.0f, false);
}

void TurnHandler::onReplayFinished() {
  GameEventDispatcher::sharedInstance()->sendAsyncMessage(
      new PlayerMessage(EVENT_TURN_STARTED, -1, round_, getCurrentPlayer()));
  if (computerStartAfterReplay_) {
    computerStartAfterReplay_ = false;
    queueComputerStart();
  }
}

int TurnHandler::gameMode() const { return gameScene_ ? gameScene_->getGameMode() : 0; }

bool TurnHandler::isMultiplayer() const { return gameScene_ && gameScene_->isMultiplayerMode(); }
