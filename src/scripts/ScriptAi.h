#pragma once

class AiPlayer;
class SquadData;

namespace dunefront {

// The computer players a mission script's orders reach.
namespace ScriptAi {

// The profile player's opponent when it is a computer player: the side whose squads the
// script commands. Null in a match without one.
AiPlayer* squadAi();
// The squad of the squad AI; null when either is missing.
SquadData* squad(int squadId);
// The first computer player of the player list.
AiPlayer* firstAiPlayer();

}  // namespace ScriptAi

}  // namespace dunefront
