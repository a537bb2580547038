#include <map>
#include <string>
#include <vector>

#include "BackgroundMap/FogOfWarLayer.h"
#include "BackgroundMap/HexMap.h"
#include "actions/ActionInterval.h"
#include "actions/CallFunc.h"
#include "actions/Sequence.h"
#include "base/Director.h"
#include "base/Scheduler.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gamedata/tasks/TaskData.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/system/TurnHandler.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/Language.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "ui/FullscreenOverlay.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace {

constexpr float kComputerTurnFadeIn = 0.25f;
constexpr float kSwitchFadeIn = 0.75f;
constexpr float kPassAndPlayButtonDelay = 0.5f;
constexpr float kAfterSwitch = 1.0f;

int appInt(const char* key) {
  Context* root = dunefront::Utility::getApplicationContext();
  return root ? root->getInt(key) : 0;
}

cocos2d::Sequence* delayThen(float seconds, const std::function<void()>& step) {
  return cocos2d::Sequence::create(cocos2d::DelayTime::create(seconds), cocos2d::CallFunc::create(step), nullptr);
}

}  // namespace

void TurnHandler::schedulePlayerSwitch(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(TurnHandler::schedulePlayerSwitch),
                                                               this);
  const int aiShow = appInt("ai.show");
  const bool multiplayer = isMultiplayer();
  if (gameScene_ && (currentIndex_ == 0 || multiplayer)) {
    // Online turn data names the side that sent it; the receiving device makes the switch.
    savingTurnEnd_ = gameMode() == dunefront::GAME_MODE_SINGLE_PLAYER || gameMode() == dunefront::GAME_MODE_PASS_AND_PLAY;
    gameScene_->saveGame();
    savingTurnEnd_ = false;
    gameScene_->savePlayerStats();
  }
  playButtonActive_ = false;
  playButton_->stopAllActions();
  playButton_->setVisible(false);
  if (multiplayer || aiShow != 1) showOverlay();

  if (!multiplayer && currentIndex_ == 0 && aiShow != 1) {
    // The human hands over to the computer: the overlay stays up through the computer's turns.
    setSubtitles(qzutil::Language::getString("T_AI_CALUCLATION"), qzutil::Language::getString("T_AI_WAIT"));
    switchOverlay_->setOpacity(0);
    switchOverlay_->fadeIn(kComputerTurnFadeIn);
    switchOverlay_->runAction(delayThen(kComputerTurnFadeIn, [this] { switchPlayer(); }));
    return;
  }

  const int mode = gameMode();
  const int last = static_cast<int>(players_.size()) - 1;
  const size_t next = currentIndex_ >= last ? 0 : static_cast<size_t>(currentIndex_ + 1);
  if (multiplayer && next < players_.size()) {
    if (mode == dunefront::GAME_MODE_PASS_AND_PLAY) {
      const std::string army = dunefront::Utility::getFactionName(players_[next]);
      const std::map<std::string, std::string> params{{"ARMYNAME", army}};
      topSubtitle_->setString(
          qzutil::Language::getStringWithParams(std::string("T_MULTIPLAYER_WAITING_FOR_TURN"), params));
    } else {
      topSubtitle_->setString(qzutil::Language::getString("T_MULTIPLAYER_TURNDATA_SEND"));
    }
    bottomSubtitle_->setString(nextRoundText());
  }
  // Only a shown overlay fades: a fade left on a hidden one would replay when it next appears.
  if (overlayShown_ && switchOverlay_->getOpacity() != 255) switchOverlay_->fadeIn(kSwitchFadeIn);
  switch (mode) {
    case dunefront::GAME_MODE_LOBBY_MULTIPLAYER:
      switchLobbyPlayer(0.0f);
      return;
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
      sendTurnData(true, std::string());
      return;
    case dunefront::GAME_MODE_SINGLE_PLAYER:
      switchPlayer();
      return;
    case dunefront::GAME_MODE_PASS_AND_PLAY:
      turnDataDone_ = true;
      interstitialDone_ = true;
      playButton_->runAction(delayThen(kPassAndPlayButtonDelay, [this] { enablePlayButton(); }));
      return;
    default:
      return;
  }
}

void TurnHandler::switchPlayer() {
  playButtonActive_ = false;
  const int aiVs = appInt("ai.vs");
  const int aiShow = appInt("ai.show");
  Player* previous = getCurrentPlayer();
  advance();
  Player* current = getCurrentPlayer();
  setActivePlayer(current, gameMode() == dunefront::GAME_MODE_PASS_AND_PLAY);
  GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_ACTIVE_PLAYER_CHANGED, 0, 0, current));
  recalculateFog(true);
  scheduleNewTurnTasks();

  beginTurnAfter(previous, current);
  if (gameMode() == dunefront::GAME_MODE_ONLINE_TURN_BASED) return;

  // In single player the overlay stays through the computer's turns and goes when the human's
  // turn begins; between humans it goes at once.
  const bool firstSide = currentIndex_ == 0;
  if (aiShow != 1 && (aiVs != 1 || firstSide)) fadeOutOverlay();
  // The first side is the human one in the game's own matches; a computer there (a match of
  // two computers) is started like any other.
  if (!firstSide || (current && current->getIsAI())) queueComputerStart();
}

void TurnHandler::beginTurnAfter(Player* previous, Player* current) {
  ActionRecorder* recorder = ActionRecorder::sharedInstance();
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  if (recorder->hasActionsRecorded() && recorder->checkForAtLeastOneVisibleAction(current) && current &&
      current->canSeeReplay() && previous && appInt("ai.show") != 1) {
    dispatcher->sendAsyncMessage(new TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, current, previous));
  } else {
    dispatcher->sendAsyncMessage(new PlayerMessage(EVENT_TURN_STARTED, 0, round_, current));
    recorder->resetNewlyCreatedUnits();
    recorder->resetNewSmokeTiles();
  }
}

void TurnHandler::switchLobbyPlayer(float) {
  cocos2d::Director::getInstance()->getScheduler()->unschedule(CC_SCHEDULE_SELECTOR(TurnHandler::switchLobbyPlayer),
                                                               this);
  playButtonActive_ = false;
  advance();
  Player* current = getCurrentPlayer();
  if (Context* root = dunefront::Utility::getApplicationContext())
    root->set(Context::CONTEXT_KEY_ACTIVE_PLAYER, current);
  Player* local = gameScene_ ? gameScene_->getProfilePlayer() : nullptr;
  for (Player* player : players_) {
    if (player == current) {
      player->setWatching(false);
      GameEventDispatcher::sharedInstance()->sendAsyncMessage(new PlayerMessage(EVENT_TURN_STARTED, 0, round_, player));
      continue;
    }
    player->setWatching(true);
    if (player == local) dunefront::Utility::incrementBlockCount();
  }
  recalculateFog(true);
  scheduleNewTurnTasks();
}

void TurnHandler::startAiCalculation() {
  // A computer that watches the previous turn plays only once the replay has put the match back
  // where that turn left it: orders given during the replay would act on units the replay moves.
  if (ActionRecorder::sharedInstance()->isReplaying()) {
    computerStartAfterReplay_ = true;
    return;
  }
  if (Player* current = getCurrentPlayer()) current->startAICalculation(0.0f);
}

TurnHandler::Turn TurnHandler::nextTurn() const {
  Turn next{currentIndex_ + 1, round_, turnCount_ + 1};
  if (next.index >= static_cast<int>(players_.size())) {
    next.index = 0;
    ++next.round;
  }
  return next;
}

void TurnHandler::advance() {
  const Turn next = nextTurn();
  currentIndex_ = next.index;
  round_ = next.round;
  turnCount_ = next.count;
}

void TurnHandler::setActivePlayer(Player* player, bool alsoWatching) {
  Context* root = dunefront::Utility::getApplicationContext();
  if (!root) return;
  root->modify(Context::CONTEXT_KEY_ACTIVE_PLAYER, player);
  if (alsoWatching) root->modify(Context::CONTEXT_KEY_WATCHING_PLAYER, player);
}

void TurnHandler::recalculateFog(bool skipFading) {
  HexMap* map = HexMap::currentMap;
  if (!map) return;
  map->recalculateFogOfWar();
  if (skipFading && map->getFogOfWarLayer()) map->getFogOfWarLayer()->skipFading();
}

void TurnHandler::scheduleNewTurnTasks() {
  // A unit's new turn may change the registry (a unit that destroys itself), so each id is
  // looked up again when its turn comes.
  std::vector<int> ids;
  for (const auto& entry : Unit::getUnitList()) {
    if (entry.second) ids.push_back(entry.first);
  }
  for (int id : ids) {
    if (Unit* unit = Unit::getUnitByID(id)) unit->scheduleTask(TaskData(TASK_NEW_TURN, 0, 0));
  }
}

void TurnHandler::fadeOutOverlay() {
  switchOverlay_->fadeOut(kAfterSwitch);
  switchOverlay_->runAction(delayThen(kAfterSwitch, [this] { removeSwitchPlayerLayer(); }));
}

void TurnHandler::queueComputerStart() {
  if (!gameScene_) return;
  // A start still waiting belongs to a turn that has already ended.
  gameScene_->stopAllActionsByTag(kSceneActionTag);
  cocos2d::Action* start = delayThen(kAfterSwitch, [this] { startAiCalculation(); });
  start->setTag(kSceneActionTag);
  gameScene_->runAction(start);
}
