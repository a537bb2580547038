#pragma once

class CCPlayerList;
class Player;

// The players of the running match as the map reads them from the application context:
// "player.list", "watching.player" and "active.player".
class MatchPlayers {
 public:
  // Null when the key is absent or holds something else.
  static Player* watchingPlayer();
  static Player* activePlayer();
  static CCPlayerList* playerList();
  // The player's first position in the player list: its discovery bit. -1 for a null player,
  // one not in the list, and one whose position does not fit the discovery byte (logged once).
  static int discoveryBitOf(Player* player);
  // Forgets that the overflow was logged (tests).
  static void resetOverflowLog();

  // While alive, the three keys are read once, not at every tile: for the passes over the whole
  // map in which nothing changes who watches or plays.
  class Pin {
   public:
    Pin();
    ~Pin();
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
  };
};
