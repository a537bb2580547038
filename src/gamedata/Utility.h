#pragma once

#include <functional>
#include <string>
#include <vector>

#include "qzutil/Rand.h"

class Context;

namespace dunefront {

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

  static bool isSpineAnimation(const std::string& name) { return name.find(".json") != std::string::npos; }
  // The remainder made non-negative: 0 to |b| - 1 for b != 0.
  static int eucMod(int a, int b);
};

}  // namespace dunefront
