/*
 * Turns the game-over event into what the player sees next. handleEvent accepts one such event per
 * running game and routes it by mode: single player goes to its end scene, online matches are
 * saved, sent and given the multiplayer end scene, and pass and play shows a popup whose buttons
 * restart or leave. The online path depends on its order, because sendMatchResult uploads the
 * match file that saveGame has just written. Players are held for the life of the handler, the
 * scene is not.
 */
#include "gameobjects/system/GameEndHandler.h"

#include <cstdlib>
#include <map>
#include <string>

#include "Popup.h"
#include "base/Director.h"
#include "base/Log.h"
#include "cocos2dextensions/CCEmptyTransition.h"
#include "cocos2dextensions/CustomLabel.h"
#include "core/Context.h"
#include "gamedata/Analytics.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"
#include "platform/FileUtils.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "platforms/mobile/scenes/EndScene.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MultiplayerEndScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"
#include "ui/NotificationManager.h"

using dunefront::Utility;

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kEmptyTransitionSeconds = 0.5f;
constexpr float kPopupTextWidth = 220.0f;
constexpr float kPopupFontSize = 14.0f;
const char* const kPopupFont = "DejaVu Sans";

// Without a scene the current one stays on screen.
void replaceScene(cocos2d::Scene* scene) {
  if (scene) cocos2d::Director::getInstance()->replaceScene(scene);
}

}  // namespace

GameEndHandler* GameEndHandler::createWithPlayers(GameScene* gameScene, const std::vector<Player*>& players) {
  auto* handler = new GameEndHandler();
  GameEventDispatcher::sharedInstance()->registerEventReceiver(handler, EVENT_GAME_OVER, 0);
  handler->gameScene_ = gameScene;
  for (Player* player : players) {
    if (!player) continue;
    // Balanced by the release in the destructor.
    player->retain();
    handler->players_.push_back(player);
  }
  handler->autorelease();
  return handler;
}

GameEndHandler::~GameEndHandler() {
  // The dispatcher must not go on calling a handler that no longer exists.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  for (Player* player : players_) player->release();
}

void GameEndHandler::handleEvent(const Message& message) {
  if (message.getEventID() != EVENT_GAME_OVER) return;
  Context* root = Utility::getApplicationContext();
  // State 1 is the only one that accepts a game over, and the next line moves it to 2, so a second
  // event for the same game does nothing.
  if (!root || root->getInt("game.state") != 1) return;
  root->setInt("game.state", 2);
  if (!gameScene_ || !gameScene_->isMultiplayerMode()) {
    // The first argument tells the cases apart: 0 is a surrender, while a rule's decision arrives
    // as 1.
    gameOverSingleplayer(message.getArg1() == 0);
    return;
  }
  auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  if (playerMessage && message.getArg1() == 1) {
    // The player in the message is the winner, and null stands for a draw.
    gameOverMultiplayer(playerMessage->getPlayer(), false);
    return;
  }
  if (message.getArg1() != 0 || gameScene_->getGameMode() != dunefront::GAME_MODE_ONLINE_TURN_BASED) return;
  auto* active = dynamic_cast<Player*>(root->get(Context::CONTEXT_KEY_ACTIVE_PLAYER));
  // The active player is the one giving up, so the opponent wins; this applies only when the
  // active player is this device's own.
  if (active && active == gameScene_->getProfilePlayer()) gameOverMultiplayer(active->getOpponent(), true);
}

void GameEndHandler::dismissTopPopup() {
  NotificationManager* notifications = NotificationManager::sharedInstance();
  if (!notifications->isActive()) return;
  if (Popup* top = notifications->getTopPopup()) top->dismiss();
}

void GameEndHandler::gameOverSingleplayer(bool surrendered) {
  if (!surrendered) dismissTopPopup();
  for (const auto& entry : MissionManager::sharedInstance()->getMissions()) {
    ScriptMission* mission = entry.second;
    // Missions still open when the game ends count as failed; completed ones keep their status.
    if (mission->getStatus() != ScriptMission::kCompleted) mission->setStatus(ScriptMission::kFailed);
  }
  EndScene* endScene = EndScene::create(gameScene_, surrendered);
  replaceScene(cocos2d::TransitionFade::create(kFadeSeconds, endScene));
}

void GameEndHandler::gameOverMultiplayer(Player* winner, bool surrendered) {
  dismissTopPopup();
  if (!gameScene_) return;
  switch (gameScene_->getGameMode()) {
    case dunefront::GAME_MODE_ONLINE_TURN_BASED:
      gameOverOnline(winner, surrendered);
      break;
    case dunefront::GAME_MODE_PASS_AND_PLAY:
      gameOverPassAndPlay(winner, surrendered);
      break;
    default:
      break;
  }
}

void GameEndHandler::gameOverOnline(Player* winner, bool surrendered) {
  Player* profilePlayer = gameScene_->getProfilePlayer();
  // False for a draw as well as for a defeat.
  const bool won = winner && winner == profilePlayer;
  const int levelId = gameScene_->getLevelId();
  gameScene_->savePlayerStats();
  dunefront::Analytics::onMapFinished(won, surrendered, levelId, dunefront::GAME_MODE_ONLINE_TURN_BASED);
  // Has to come before the saves below, so that the winning participant is on the scene when it is
  // written.
  storeWinningParticipant(won);
  // The claim reaches the disk before the end scene pays the prize: a stop in between may lose
  // the prize once, but never pays it twice.
  const bool claimedBefore = gameScene_->isPrizePoolClaimed();
  // claimedBefore was read ahead of this line and goes to the end scene: a first win passes false
  // although the flag is now set, and reopening that finished match passes true.
  if (won) gameScene_->setPrizePoolClaimed();
  if (won && !claimedBefore) gameScene_->saveGame();
  MultiplayerEndScene* endScene =
      MultiplayerEndScene::create(gameScene_, gameScene_->getTBMPMatchData(), won, profilePlayer, levelId,
                                  gameScene_->getStartSettings(), gameScene_->getPrizePool(), claimedBefore);
  // Held while the match is saved and sent; nothing in between may drain it away.
  if (endScene) endScene->retain();
  // Saves for defeats, draws and repeated wins too, and refreshes the file that sendMatchResult
  // reads.
  gameScene_->saveGame();
  sendMatchResult(winner);
  if (endScene) {
    replaceScene(CCEmptyTransition::transitionWithDuration(kEmptyTransitionSeconds, endScene));
    // The running transition has its own hold on the scene by now, so the local reference can go.
    endScene->release();
  }
}

void GameEndHandler::storeWinningParticipant(bool won) {
  qzutil::TurnbasedMatch* match = gameScene_->getTBMPMatchData();
  if (!match) return;
  const std::string& localId = dunefront::PlayerProfile::sharedInstance()->getOnlineParticipantId();
  qzutil::MultiplayerManager* manager = qzutil::MultiplayerManager::sharedInstance();
  for (const std::string& participantId : match->getParticipantsIDs()) {
    qzutil::MultiplayerParticipant* participant =
        manager->getPlayerFromParticipantId(match->getMatchIdentifier(), participantId);
    // A participant that cannot be looked up is passed over, and no id is stored for it.
    if (!participant) continue;
    const bool isLocal = participant->getPlayerIdentifier() == localId;
    // With local participant A and opponent B, a win stores A, as both sides of the comparison are
    // true; otherwise B is stored, as both are false.
    if (isLocal == won) gameScene_->setWinningParticipantID(participantId);
  }
}

void GameEndHandler::sendMatchResult(Player* winner) {
  qzutil::TurnbasedMatch* match = gameScene_->getTBMPMatchData();
  if (!match) {
    cocos2d::log("GameEndHandler: online match ended without match data; no result sent");
    return;
  }
  const std::string& matchId = match->getMatchIdentifier();
  const std::string path = Utility::getTBMPSavegameFilepath(matchId);
  ssize_t size = 0;
  unsigned char* bytes = cocos2d::FileUtils::getInstance()->getFileData(path, "r", &size);
  // Without the file there is nothing to send, so no result is reported and the match stays
  // unfinished at the service for now.
  if (!bytes) {
    cocos2d::log(
        "GameEndHandler: match file %s could not be read; the result stays saved in it and is sent when "
        "the match is opened again",
        path.c_str());
    return;
  }
  std::vector<qzutil::MultiplayerParticipantResult*> results;
  if (winner) {
    Player* loser = winner->getOpponent();
    results.push_back(qzutil::MultiplayerParticipantResult::create(winner->getTBMPParticipantId(),
                                                                   qzutil::MultiplayerParticipantResult::kWon));
    // Without an opponent the losing entry carries an empty participant id.
    results.push_back(qzutil::MultiplayerParticipantResult::create(loser ? loser->getTBMPParticipantId() : "",
                                                                   qzutil::MultiplayerParticipantResult::kLost));
  } else {
    // A draw has no winner to derive the two sides from, so their ids come from the match itself.
    results.push_back(qzutil::MultiplayerParticipantResult::create(match->getActiveParticipantID(),
                                                                   qzutil::MultiplayerParticipantResult::kTied));
    results.push_back(qzutil::MultiplayerParticipantResult::create(match->getNextParticipantID(),
                                                                   qzutil::MultiplayerParticipantResult::kTied));
  }
  qzutil::MultiplayerManager::sharedInstance()->finishTurnBasedGame(matchId, static_cast<unsigned long>(size),
                                                                    reinterpret_cast<const char*>(bytes), results, "");
  // getFileData hands over a malloc'd buffer, which must be freed here and only after the call
  // that reads it.
  std::free(bytes);
}

void GameEndHandler::gameOverPassAndPlay(Player* winner, bool surrendered) {
  std::string text;
  if (winner) {
    // The army name replaces the ARMYNAME placeholder in the translated text.
    const std::map<std::string, std::string> params{{"ARMYNAME", Utility::getMultiplayerArmyName(winner)}};
    text = qzutil::Language::getStringWithParams(std::string("T_MULTIPLAYER_ARMY_X_WON"), params);
  } else {
    text = qzutil::Language::getString("T_MULTIPLAYER_GAME_DRAWN");
  }
  text += "\n\n" + qzutil::Language::getString("T_MULTIPLAYER_START_NEW_GAME");
  cocos2d::Label* label =
      CustomLabel::createCustomLabel(text, kPopupFont, kPopupFontSize, cocos2d::Size(kPopupTextWidth, 0.0f),
                                     cocos2d::TextHAlignment::CENTER, cocos2d::TextVAlignment::CENTER);
  if (label) label->setTextColor(cocos2d::Color4B(Popup::TEXT_COLOR_DEFAULT, 255));
  if (Popup* popup = Popup::createWithNode(label)) {
    // Both buttons call back into this handler, which therefore has to outlive the popup.
    popup->addOkButton(this, CC_CALLFUNC_SELECTOR(GameEndHandler::onMultiplayerRestartClicked), true);
    popup->addCancelButton(this, CC_CALLFUNC_SELECTOR(GameEndHandler::onMultiplayerQuitClicked), true);
    popup->show(true);
  }
  const int levelId = gameScene_->getLevelId();
  // Both players share the device, so any decided match is reported as won and only a draw as not
  // won.
  dunefront::Analytics::onMapFinished(winner != nullptr, surrendered, levelId, dunefront::GAME_MODE_PASS_AND_PLAY);
  // The match is over, so its saved game must not be offered for this level again.
  if (Utility::isAnySavegameAvailable(levelId)) Utility::removeSavegame(levelId, 0);
}

void GameEndHandler::onMultiplayerRestartClicked() {
  if (!gameScene_) return;
  // Starts the same level again with the start settings of the match that just ended.
  replaceScene(cocos2d::TransitionFade::create(
      kFadeSeconds, LoadingSceneGame::create(gameScene_->getLevelId(), gameScene_->getStartSettings(), false)));
}

void GameEndHandler::onMultiplayerQuitClicked() {
  // Falls back to mode 0 when there is no scene to ask.
  replaceScene(LoadingSceneMenu::create(gameScene_ ? gameScene_->getGameMode() : 0, 0, -1, -1));
}
