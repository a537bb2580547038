/*
 * Drives a player's camera, visibility and pending self-destructions from the game and turn
 * events. The view is remembered when the player's turn ends and applied when the next one starts,
 * unless a finished replay cleared cameraRestore_ in between.
 */
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/Message.h"
#include "gameevents/PlayerMessage.h"
#include "gameobjects/player/Player.h"

void Player::handleTurnEvent(const Message& message) {
  const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  const bool namesMe = playerMessage && playerMessage->getPlayer() == this;
  switch (message.getEventID()) {
    case EVENT_GAME_STARTED:
      if (message.getArg1() == 0) computeStartView();
      return;
    case EVENT_TURN_STARTED:
      handleTurnStarted(message);
      return;
    case EVENT_END_TURN_REQUESTED:
      // The resulting EVENT_TURN_ENDED is what makes the player remember the camera in the case
      // below.
      if (namesMe) GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(EVENT_TURN_ENDED, 0, 0, this));
      return;
    case EVENT_TURN_ENDED:
      if (namesMe) rememberCameraView();
      return;
    case EVENT_GAME_EXIT:
      if (isMyTurn()) rememberCameraView();
      return;
    case EVENT_REPLAY_FINISHED:
      // A watched replay (0) leaves the camera where the replay took it.
      cameraRestore_ = message.getArg1() == 1;
      return;
    default:
      return;
  }
}

void Player::handleTurnStarted(const Message& message) {
  // Runs before the check for whose turn it is, so sight is also refreshed when an opponent's turn
  // starts.
  updateVisibleTilesAndEnemyUnits();
  const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
  if (!playerMessage || playerMessage->getPlayer() != this) return;
  if (eyeOfGodCounter_ > 0) --eyeOfGodCounter_;
  if (cameraRestore_) {
    // With "ai.show" set to 1, an AI player's turn leaves the camera alone.
    const bool aiShown = getContext() && getContext()->getInt("ai.show") == 1 && getIsAI();
    const bool viewer =
        dunefront::Utility::getProfilePlayer() == this || gameMode() == dunefront::GAME_MODE_PASS_AND_PLAY;
    if (!aiShown && viewer) applyCameraView();
  }
  // A replay suppresses the restore for one own turn only.
  cameraRestore_ = true;
  if (!selfDestroyList_.empty()) {
    if (gameMode() != dunefront::GAME_MODE_LOBBY_MULTIPLAYER) {
      // Must go out before the units are handled, because letUnitsDestroyThemselves() sends the
      // matching stop once the list is empty.
      GameEventDispatcher::sharedInstance()->sendMessage(Message(EVENT_CUTSCENE_STARTED, 1, 0));
    }
    letUnitsDestroyThemselves();
  }
}
