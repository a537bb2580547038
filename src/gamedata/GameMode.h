#pragma once

namespace dunefront {

// Stored in the application context under "game.mode"; the values are part of savegames.
enum GameMode {
  GAME_MODE_SINGLE_PLAYER = 0,
  GAME_MODE_PASS_AND_PLAY = 2,
  GAME_MODE_ONLINE_TURN_BASED = 3,
  GAME_MODE_LOBBY_MULTIPLAYER = 6,
};

}  // namespace dunefront
