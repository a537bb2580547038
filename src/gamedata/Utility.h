#pragma once

#include <functional>
#include <string>
#include <vector>

#include "math/Vec2.h"
#include "qzutil/Rand.h"

class AttackComponent;
class Context;
class HexMap;
class HexTile;
class Path;
class Player;
class Unit;

namespace dunefront {

class CalcDmgData;

// The game's single random generator; its state travels with savegames and turn snapshots.
extern qzutil::Rand random;

// Rules and shared state that the whole game reads: the context root, the random generator,
// the input-block and sound-pause counters, experience ranks, stars and their gold, faction
// lookups, the order of levels and the savegame files.
class Utility {
 public:
  static Context* getApplicationContext();
  static void purgeApplicationContext();

  static qzutil::Rand* getRandom() { return &random; }
  static void setRandomSeed(unsigned long seed) { random.seed(seed); }
  static uint64_t getRandomSeed() { return random.getCurrentSeed(); }
  static unsigned long generateRandomSeed();

  // Input on the map is ignored while the count is above 0.
  static void incrementBlockCount();
  static void decrementBlockCount();
  static bool isUIBlocked();
  static int getUIBlockCount();
  static void resetBlockCount();
  // The game scene parks its count while off screen and takes it back on return.
  static void pauseUiBlock();
  static void resumeUiBlock();

  // The sound system installs what pausing and resuming mean; nothing happens before that.
  static void setSoundPauseHandlers(std::function<void()> pause, std::function<void()> resume);
  static void incrementSoundPauseCount();
  static void decrementSoundPauseCount();
  static void resetSoundPauseCount();
  static bool isSoundPaused();

  static int getXpForRank(int rank);
  static int getRank(int xp);
  static int getXpForStars(int stars, int rank);
  static int getStars(int xp);
  static int getGoldForStars(int stars, int rank);
  static std::string getStarSpriteNameForRank(int rank);

  static std::string getFactionSuffix(int factionId);
  static std::string getFactionName(int factionId);
  // Empty for an unknown faction.
  static std::string getMultiplayerArmyName(int factionId);
  // The player's faction; the unknown-faction answers for no player (UtilityPlayers.cpp).
  static std::string getFactionName(Player* player);
  static std::string getMultiplayerArmyName(Player* player);
  // The side of this device: the first player in single player, the player of the profile's
  // participant online; null in other modes or without a player list.
  static Player* getProfilePlayer();
  // That player's watching flag; false without a local player.
  static bool profilePlayerWatching();
  static int getFactionIdentifier(const std::string& suffix);

  // The level after this one in its campaign, else the first of the next campaign; -1 at the end.
  static int getNextLevel(int levelId);
  // 0 infantry, 1 other ground unit, 2 artillery, 3 airplane, -1 an immobile object.
  static int getUnitType(int templateId);

  static std::string getSavegameName(int levelId, int slot);
  static bool isSavegameAvailable(int levelId, int slot);
  static bool isAnySavegameAvailable(int levelId) { return isSavegameAvailable(levelId, 0); }
  static void removeSavegame(int levelId, int slot);
  static void removeSavegame(const std::string& name);
  // The match id comes from the match service; characters other than letters, digits, '_' and
  // '-' are written as %XX so that no id can name a file outside the writable path.
  static std::string getTBMPSavegameName(const std::string& matchId);
  static std::string getTBMPSavegameFilepath(const std::string& matchId);
  static void removeTBMPSavegame(const std::string& matchId);
  static std::vector<std::string> getAllAvailableSavegames();

  // Health points the defender takes from the attacker (not clamped, may be 0). Only an impact
  // (include-random without average-random) outside the tutorial draws from random. 0 with a log
  // line when the attacker has no weapon for the defender or either unit stands off the map.
  static int calculateDamage(Unit* attacker, Unit* defender, CalcDmgData data);

  static bool isSpineAnimation(const std::string& name) { return name.find(".json") != std::string::npos; }
  // The remainder made non-negative: 0 to |b| - 1 for b != 0.
  static int eucMod(int a, int b);

  // Sight and fire lines. Tile lists are counted: element 0 is the used length 1 + 2n, then n
  // (column, row) pairs. Origins are map coordinates; their integer parts name the tile.
  // One tile along the grid: dx 1 or -1 a diagonal step to the row above (dy -1) or below (any
  // other dy) on the right or left side, dx 0 a step left (dy -1) or right; other dx: no move.
  static void getNextTile(int& x, int& y, int dx, int dy);
  // The allowed tiles the viewer sees along straight lines from the origin.
  static std::vector<int> calculateSightTiles(Unit* viewer, int range, cocos2d::Vec2 origin,
                                              const std::vector<int>& allowed, bool includeOrigin, int minRange);
  // The tiles a weapon of the template reaches: a fixed cone for coneDir != 0, else the allowed
  // tiles along unobstructed straight lines.
  static std::vector<int> calculateFireTiles(int templateId, int coneDir, int range, cocos2d::Vec2 origin,
                                             const std::vector<int>& allowed, bool includeOrigin, int minRange);

  // Attack and visibility checks. They change nothing, except that a range check asks the
  // attacker to recompute its fire range.
  static bool canAttack(Unit* attacker, Unit* target, bool checkRange, bool ignoreHidden, AttackComponent* weapon,
                        bool ignoreLimits);
  static bool canTechnicallyAttack(Unit* attacker, Unit* target, AttackComponent* weapon);
  static bool isUnitVisisble(Unit* unit);
  static bool canBeSuppressed(Unit* unit);
  static bool pathBlockedByPlanes(Path* path);
  static bool pathBlockedHiddenUnits(Path* path, Unit* unit);
  // Up to six neighbours in a fixed order, only those on the map.
  static std::vector<HexTile*> getTilesArroundTile(HexTile* tile, HexMap* map);
  static std::vector<HexTile*> getTilesArroundUnit(Unit* unit, HexMap* map);
  // Ground units and landed aircraft share one layer.
  static bool isLayerEqual(int a, int b);
};

}  // namespace dunefront
