#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gamedata/GameMode.h"

class CCPlayerList;
class CounterAttackHandler;
class GameEndHandler;
class GameScene;
class HexMap;
class MPDestroyAllHandler;
class NeutralHandler;
class Player;
class TurnHandler;

namespace dunefront {

// A new match built from a level id into a game scene, in the order the game scene builds one:
// the context keys, the players, the map, the rule, turn, neutral and counter-attack handlers,
// the units with their cargo, the recorder, the running state, the start event and the first
// snapshot. It holds what the scene will hold once the scene builds matches itself (the player
// list and the handlers) and tears the match down in the scene's order. No HUD, script host,
// interstitial or savegame path: until the HUD exists the players' contexts hang below the map's.
class MatchAssembly {
 public:
  // Human or computer for a player entry; Default keeps the game's rule (index 0 and every side
  // of a multiplayer mode human, the others computer).
  enum class Side { Default, Human, Computer };
  // Makes a computer player as the game's factory would; null keeps the game's AiPlayer.
  using ComputerMaker =
      std::function<Player*(int factionId, int playerIndex, int gold, int startX, int startY, bool active)>;

  struct Settings {
    int levelId = 0;
    int gameMode = GAME_MODE_SINGLE_PLAYER;
    bool aiShow = false;
    // The faction whose side takes the first turn; -1 for none chosen, which refuses the build.
    int faction = 0;
    // Each player's gold in pass-and-play, the local side's gold in lobby mode.
    int startGold = 0;
    // By player-entry index; entries past the end are Default.
    std::vector<Side> sides;
    ComputerMaker makeComputer;
  };

  // The data a match reads: the level file (once per run), the sprite sheets the units draw
  // from, the tile, unit and animation tables, a check that the level names only templates
  // those tables hold, and the global and in-game sounds. False with a log line when any of the
  // data is missing or refused.
  static bool loadLevel(int levelId);
  // The same without the sounds, drawing from the given sheets only.
  static bool loadLevelTables(int levelId, const std::vector<const char*>& sheets);
  // The sheets a match draws from: tiles and markers, ground decals, both armies, flags and their
  // wave frames, barriers, explosions and wrecks.
  static const std::vector<const char*>& matchSheets();

  // The match, its scene not yet on stage; null (with a log line, and everything built so far
  // torn down) when the level, a player or the map cannot be made.
  static std::unique_ptr<MatchAssembly> build(const Settings& settings);

  ~MatchAssembly();
  MatchAssembly(const MatchAssembly&) = delete;
  MatchAssembly& operator=(const MatchAssembly&) = delete;

  GameScene* getScene() const { return scene_; }
  HexMap* getMap() const { return map_; }
  CCPlayerList* getPlayerList() const { return players_; }
  TurnHandler* getTurnHandler() const { return turnHandler_; }
  // Null outside the multiplayer modes.
  MPDestroyAllHandler* getDestroyAllHandler() const { return destroyAllHandler_; }
  GameEndHandler* getGameEndHandler() const { return gameEndHandler_; }
  NeutralHandler* getNeutralHandler() const { return neutralHandler_; }
  CounterAttackHandler* getCounterAttackHandler() const { return counterAttackHandler_; }

 private:
  MatchAssembly() = default;

  static void setupContext();
  bool init(const Settings& settings);
  bool makePlayers(const Settings& settings);
  bool makeMap(int levelId);
  bool makeHandlers();
  void hangPlayersAndGiveGold(const Settings& settings);
  void placeUnits(int levelId);
  void loadCargo(int levelId);
  void buildScene();
  void tearDown();

  GameScene* scene_ = nullptr;
  HexMap* map_ = nullptr;
  CCPlayerList* players_ = nullptr;
  MPDestroyAllHandler* destroyAllHandler_ = nullptr;
  GameEndHandler* gameEndHandler_ = nullptr;
  TurnHandler* turnHandler_ = nullptr;
  NeutralHandler* neutralHandler_ = nullptr;
  CounterAttackHandler* counterAttackHandler_ = nullptr;
};

}  // namespace dunefront
