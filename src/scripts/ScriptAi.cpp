/*
 * Finds the computer player or squad that a script order is meant for, answering null as soon as a
 * link on the way is missing.
 */
#include "scripts/ScriptAi.h"

#include "BackgroundMap/MatchPlayers.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/AiData.h"
#include "gameobjects/player/AiPlayer.h"
#include "gameobjects/player/CCPlayerList.h"

namespace dunefront {
namespace ScriptAi {

AiPlayer* squadAi() {
  Player* profile = Utility::getProfilePlayer();
  // The cast gives null for an opponent of another class and for no opponent alike.
  return profile != nullptr ? dynamic_cast<AiPlayer*>(profile->getOpponent()) : nullptr;
}

SquadData* squad(int squadId) {
  AiPlayer* ai = squadAi();
  AiData* data = ai != nullptr ? ai->getAiData() : nullptr;
  return data != nullptr ? data->getSquadData(squadId) : nullptr;
}

AiPlayer* firstAiPlayer() {
  CCPlayerList* players = MatchPlayers::playerList();
  // Testing the list inside the condition lets a missing one fall through to the null answer.
  for (int i = 0; players != nullptr && i < players->count(); ++i) {
    if (auto* ai = dynamic_cast<AiPlayer*>(players->getPlayer(i))) return ai;
  }
  return nullptr;
}

}  // namespace ScriptAi
}  // namespace dunefront
