/*
 * Decides after certain game events whether a match is over and who has won. Each event is mapped
 * to the player or players whose state it may have changed, and one shared check judges them and
 * triggers the game over. Events are ignored while the game is not in its running state, during a
 * replay and while a profile player is watching. The players are retained from initialisation
 * until the handler is destroyed.
 */
#include "gameobjects/system/multiplayer/MPDestroyAllHandler.h"

#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/UnitInteractionMessage.h"
#include "gameevents/UnitMessage.h"
#include "gameobjects/player/Player.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"

using dunefront::Utility;

namespace {

// All of these are registered at initialisation. Those without a case of their own in handleEvent
// are read as unit messages, so another event of that kind needs just an entry here.
constexpr GameEvent kJudgedEvents[] = {EVENT_CAMOUFLAGE_CYCLE_FINISHED,
                                       EVENT_CAPTURE_FINISHED,
                                       EVENT_FORTIFY_FINISHED,
                                       EVENT_INSTANT_SUPPLY,
                                       EVENT_UNIT_DESTROYED,
                                       EVENT_UNIT_OUT_OF_AMMO,
                                       EVENT_UNIT_OUT_OF_FUEL,
                                       EVENT_TURN_STARTED,
                                       EVENT_REPLAY_FINISHED};

Player* playerOfUnit(Unit* unit) { return unit ? unit->getPlayer() : nullptr; }

}  // namespace

MPDestroyAllHandler* MPDestroyAllHandler::createWithPlayers(GameScene* gameScene, const std::vector<Player*>& players) {
  auto* handler = new MPDestroyAllHandler();
  if (!handler->initWithPlayers(gameScene, players)) {
    delete handler;
    return nullptr;
  }
  handler->autorelease();
  return handler;
}

MPDestroyAllHandler::~MPDestroyAllHandler() {
  // Unregistering comes first, so the dispatcher keeps no pointer to a dying handler. The releases
  // match the retains in initWithPlayers.
  GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this);
  for (Player* player : players_) player->release();
}

bool MPDestroyAllHandler::initWithPlayers(GameScene* gameScene, const std::vector<Player*>& players) {
  if (!initHandler(gameScene)) return false;
  for (Player* player : players) {
    // Null entries are dropped here, which lets the destructor release the list without checking.
    if (!player) continue;
    player->retain();
    players_.push_back(player);
  }
  GameEventDispatcher* dispatcher = GameEventDispatcher::sharedInstance();
  for (GameEvent event : kJudgedEvents) dispatcher->registerEventReceiver(this, event, kEventPriority);
  return true;
}

// A missing scene counts as pass-and-play, so the fuller set of checks applies.
bool MPDestroyAllHandler::isPassAndPlay() const {
  return !gameScene_ || gameScene_->getGameMode() == dunefront::GAME_MODE_PASS_AND_PLAY;
}

bool MPDestroyAllHandler::isJudging() const {
  Context* root = Utility::getApplicationContext();
  if (!root || root->getInt("game.state") != 1) return false;
  if (ActionRecorder::sharedInstance()->isReplaying()) return false;
  return !Utility::profilePlayerWatching();
}

void MPDestroyAllHandler::handleEvent(const Message& message) {
  if (!isJudging()) return;
  switch (message.getEventID()) {
    case EVENT_REPLAY_FINISHED:
      if (auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message))
        checkBothSides(playerMessage->getPlayer());
      break;
    case EVENT_TURN_STARTED: {
      auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
      Player* player = playerMessage ? playerMessage->getPlayer() : nullptr;
      if (!player) break;
      // Online, the start of a turn matters only if the opponent has surrendered. In pass-and-play
      // both sides are judged at each turn start, which also finds a draw by two stuck sides.
      if (!isPassAndPlay()) {
        Player* opponent = player->getOpponent();
        if (!opponent || !opponent->hasSurrendered()) break;
      }
      checkBothSides(player);
      break;
    }
    case EVENT_CAPTURE_FINISHED:
      if (auto* interaction = dynamic_cast<const UnitInteractionMessage*>(&message)) {
        Player* captorPlayer = playerOfUnit(interaction->getActiveUnit());
        // The side judged is the captor's opponent, not the player whose unit did the capturing.
        if (captorPlayer) checkAndHandlePlayerState(captorPlayer->getOpponent());
      }
      break;
    default:
      if (auto* unitMessage = dynamic_cast<const UnitMessage*>(&message)) {
        // A message without a unit, or a unit without an owner, ends up as null here, and the
        // check answers null with false.
        checkAndHandlePlayerState(playerOfUnit(unitMessage->getUnit()));
      }
      break;
  }
}

void MPDestroyAllHandler::checkBothSides(Player* player) {
  if (!player) return;
  // Stopping after the first hit keeps the game over to one result: if both sides have no units
  // left, the opponent is judged first and the given player wins.
  if (checkAndHandlePlayerState(player->getOpponent())) return;
  checkAndHandlePlayerState(player);
}

bool MPDestroyAllHandler::checkAndHandlePlayerState(Player* player) {
  if (!player) return false;
  // Tested before the draw, so a side without units or leaders loses even if both sides are stuck.
  if (player->noUnitsLeftMP() || player->getLeaderUnits().empty()) {
    triggerGameOver(player->getOpponent());
    return true;
  }
  if (player->hasSurrendered()) triggerGameOver(player->getOpponent());
  if (!isPassAndPlay()) return false;
  Player* opponent = player->getOpponent();
  if (opponent && player->isStuck() && opponent->isStuck()) {
    // A null winner stands for the draw.
    triggerGameOver(nullptr);
    return true;
  }
  return false;
}
