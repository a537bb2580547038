/*
 * Finds the player that belongs to this device and answers small questions about players. The
 * lookup runs from the application context through its player list to a choice by game mode, and
 * profilePlayerWatching builds on it.
 */
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"

namespace dunefront {

// A null player is passed on as faction id -1, so the overload taking an id decides the name.
std::string Utility::getFactionName(Player* player) { return getFactionName(player ? player->getFractionId() : -1); }

std::string Utility::getMultiplayerArmyName(Player* player) {
  return getMultiplayerArmyName(player ? player->getFractionId() : -1);
}

Player* Utility::getProfilePlayer() {
  Context* root = getApplicationContext();
  auto* list = root ? dynamic_cast<CCPlayerList*>(root->get(Context::CONTEXT_KEY_PLAYER_LIST)) : nullptr;
  if (!list) return nullptr;
  switch (root->getInt("game.mode")) {
    case GAME_MODE_SINGLE_PLAYER:
      return list->getPlayer(0);
    case GAME_MODE_ONLINE_TURN_BASED: {
      const std::string& participant = PlayerProfile::sharedInstance()->getOnlineParticipantId();
      // A device that is not signed in is none of the match's participants.
      if (participant.empty()) return nullptr;
      for (Player* player : list->getPlayers()) {
        // Null entries are skipped and the first exact match wins.
        if (player && player->getTBMPParticipantId() == participant) return player;
      }
      return nullptr;
    }
    default:
      // Other modes have no profile player, so callers must expect null.
      return nullptr;
  }
}

bool Utility::profilePlayerWatching() {
  Player* player = getProfilePlayer();
  return player && player->getIsWatching();
}

}  // namespace dunefront
