#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "gameobjects/GameObject.h"
#include "gameobjects/player/AbilityDataStore.h"
#include "gameobjects/player/TileMarks.h"

class DataInputStream;
class DataOutputStream;
class HexMap;
class HexTile;
class Unit;

// Three values per entry, kept for the computer player's squads; nothing reads them back.
struct SquadBufferStore {
  int first = 0;
  int second = 0;
  int third = 0;
};

// One side of a match: its gold and statistics, the units it owns (retained, one reference per
// entry) with the leaders among them, the tiles and enemies its units see, the camera view of its
// turns, its global-ability stores and the units that destroy themselves at its next turn start.
// It keeps these current from the match's events and writes its own savegame record. Abstract:
// the human and the computer player say which they are.
class Player : public GameObject {
 public:
  // Autoreleased, or null when the player cannot be initialised.
  template <class T>
  static T* createWithFraction(int factionId, int playerIndex, int gold, int startX, int startY, bool isActive) {
    T* player = new T();
    if (!player->initWithFraction(factionId, playerIndex, gold, startX, startY, isActive)) {
      delete player;
      return nullptr;
    }
    player->autorelease();
    return player;
  }
  // Autoreleased, or null for a record that cannot be read.
  template <class T>
  static T* createFromSavegame(DataInputStream& in, int version) {
    T* player = new T();
    if (!player->initWithSaveGame(in, version)) {
      delete player;
      return nullptr;
    }
    player->autorelease();
    return player;
  }

  ~Player() override;

  // Life cycle.
  virtual bool initWithFraction(int factionId, int playerIndex, int gold, int startX, int startY, bool isActive);
  // False (with a log line, nothing registered) for a record that cannot be read.
  virtual bool initWithSaveGame(DataInputStream& in, int version);
  virtual void write(DataOutputStream& out, int version) const;
  // False with a log line, and the player unchanged, for a failed stream, a negative count or a
  // list longer than the bytes left.
  virtual bool read(DataInputStream& in, int version);
  virtual bool getIsAI() = 0;
  virtual bool canSeeReplay() = 0;
  void handleEvent(const Message& message) override;
  void setName(const std::string& name) override;
  void setCurrentMap(HexMap* map) { currentMap_ = map; }
  HexMap* getCurrentMap() const { return currentMap_; }

  // Identity and turn.
  int getPlayerIndex() const { return playerIndex_; }
  int getIndex() const { return playerIndex_; }
  int getFractionId() const { return factionId_; }
  std::string getFactionSuffix() const;
  std::string getUnitName() const { return name_; }
  const std::string& getTBMPParticipantId() const { return participantId_; }
  void setTBMPParticipantId(const std::string& id) { participantId_ = id; }
  // The application context's "active.player" is this player.
  bool isMyTurn() const;
  // Two-sided matches only: the other of the first two players; null otherwise.
  Player* getOpponent() const;
  bool getIsActive() const { return isActive_; }
  bool getIsWatching() const { return watching_; }
  void setWatching(bool watching) { watching_ = watching; }
  bool hasSurrendered() const { return surrendered_; }
  void setSurrendered(bool surrendered) { surrendered_ = surrendered; }
  bool getHasEyeOfGod() const { return eyeOfGodCounter_ != 0; }
  void setEyeOfGodCounter(int turns) { eyeOfGodCounter_ = turns; }
  void enableAICalculation() { aiCalculationEnabled_ = true; }
  void disableAICalculation() { aiCalculationEnabled_ = false; }
  bool isAICalculationEnabled() const { return aiCalculationEnabled_; }

  // Gold: every change but setGoldSilent sends one synchronous PlayerMessage.
  int getGold() const { return gold_; }
  int getLocalGold() const { return localGold_; }
  int getCombinedGold() const { return gold_ + localGold_; }
  void setGold(int gold);
  void setGoldSilent(int gold) { gold_ = gold; }
  void addGold(int delta);
  void setLocalGold(int gold);
  // Spends local gold first; a shortfall comes out of gold, whose event goes out first.
  void addLocalGold(int delta);

  // Statistics.
  int getXp() const { return xp_; }
  // Only ever raises.
  void setXp(int xp);
  int getKills() const { return kills_; }
  void setKills(int kills) { kills_ = kills; }
  int getDiedUnitsCount() const { return diedUnitsCount_; }
  int getSpentGold() const { return spentGold_; }
  int getBoughtUnits() const { return boughtUnits_; }
  void increaseBoughtUnits() { ++boughtUnits_; }
  int getCapturedBuildings() const { return capturedBuildings_; }
  void increaseCapturedBuildings() { ++capturedBuildings_; }

  // Camera view of this player's turns: before the game starts, the start tile's column and row.
  float getCameraX() const { return cameraX_; }
  float getCameraY() const { return cameraY_; }
  float getCameraZoom() const { return cameraZoom_; }
  bool getCameraRestore() const { return cameraRestore_; }
  // Stops the map's camera move and shows the remembered view.
  void applyCameraView();
  void rememberCameraView();
  void computeStartView();

  // Units (PlayerVisibility.cpp).
  // Appends and retains; a unit with a leader component also joins the leaders.
  void addUnit(Unit* unit);
  // Removes the first entry from the leaders and the units; takes the unit out of the scene when
  // asked, then releases it.
  void removeUnit(Unit* unit, bool removeFromScene);
  std::vector<Unit*> getActiveUnits() const { return units_; }
  std::vector<Unit*>& getLeaderUnits() { return leaderUnits_; }
  int countUnits() const { return static_cast<int>(units_.size()); }

  // Visibility (PlayerVisibility.cpp). The lists keep their order of discovery; membership is
  // answered from marks beside each list, since a refresh runs for every tile an own unit enters.
  int addVisibleTilesOfUnit(Unit* unit);
  void updateVisibleTilesAndEnemyUnits();
  void updateVisibleEnemyUnits();
  bool canSeeTile(HexTile* tile) const;
  bool canSeeTileAt(int column, int row) const;
  bool canSeeEnemyUnit(Unit* unit) const;
  bool addEnemyUnitIfVisible(Unit* unit);
  void addEnemyUnitsIfVisible(const std::vector<Unit*>& units);
  void removeFromVisibleEnemyUnits(Unit* unit);
  std::vector<Unit*> detectNewEnemyUnitsByUnit(Unit* unit, bool notify);
  bool fireSightedEventByOwnUnitSeeingUnit(Unit* enemy);
  const std::vector<HexTile*>& getVisibleTiles() const { return visibleTiles_; }
  const std::vector<Unit*>& getVisibleEnemyUnits() const { return visibleEnemyUnits_; }

  // Self-destruction (PlayerSelfDestroy.cpp).
  void markUnitForSelfdestroy(Unit* unit);
  void unmarkUnitForSelfdestroy(Unit* unit);
  bool checkForAtleastOneSelfDestroy() const { return !selfDestroyList_.empty(); }
  void letUnitsDestroyThemselves();
  void startSelfDestroy();

  // Abilities.
  bool hasAbilityDataStore(int abilityId) const { return abilityStores_.count(abilityId) != 0; }
  // Null for an id without a store (callers ask hasAbilityDataStore first).
  AbilityDataStore* getAbilityDataStore(int abilityId);
  // An id that already has a store keeps it.
  void addAbilityData(int abilityId, int cooldown, int useCount, int cost, bool blocked, bool enabled);
  const std::map<int, AbilityDataStore>& getAbilityDataStores() const { return abilityStores_; }

  // Mission-script and squad bookkeeping.
  const std::vector<std::string>& getDelayedScriptFuncList() const { return delayedScriptFuncs_; }
  void addDelayedScriptFunc(const std::string& name);
  void clearDelayedScriptFuncList() { delayedScriptFuncs_.clear(); }
  void addSquadData(int first, int second, int third) { squadData_.push_back({first, second, third}); }
  void clearSquadData() { squadData_.clear(); }

  // Game-end queries (PlayerGameEnd.cpp); dead units never count.
  bool noUnitsLeft() const;
  bool noUnitsLeftMP() const { return noUnitsLeft(); }
  bool noUnitsLeftExt(const std::vector<int>& templateIds) const;
  bool onlyBaseLeft() const;
  bool hasCombatUnitsLeft(int ammunition) const;
  bool hasNoMoveableUnitsLeft() const;
  bool hasSupplyTruckLeft(int load) const;
  bool hasBaseLeft(int load) const;
  bool canBuyAnyUnit();
  bool isStuck();

  // A scheduler callback that cancels its own schedule, then queues the computer turn's start.
  void startAICalculation(float dt);

 protected:
  Player() = default;

  // For players whose sight a test or a scripted view sets directly.
  void addVisibleTile(HexTile* tile);

 private:
  void registerEvents();
  void handleTurnEvent(const Message& message);
  void handleTurnStarted(const Message& message);
  // Part of the unit, combat and movement reactions (PlayerUnitEvents.cpp); false when the event
  // is not one of them.
  bool handleUnitEvent(const Message& message);
  void attach(Unit* unit);
  // Attaches, then reports the enemies it sees if it added visible tiles.
  void attachAndLook(Unit* unit);
  void attachAndDetect(Unit* unit);
  // Takes a unit that changed sides off the list (it stays on the map) and refreshes.
  void letGo(Unit* unit);
  void clearVisibleEnemyUnits();
  void offerUnitsOf(HexTile* tile);
  void sendSighting(Unit* viewer, Unit* enemy, int meta, bool queued);
  static bool replaying();
  int gameMode() const;

  int gold_ = 0;
  int localGold_ = 0;
  int xp_ = 0;
  int kills_ = 0;
  int playerIndex_ = 0;
  int eyeOfGodCounter_ = 0;
  std::string name_;
  std::string participantId_;
  float cameraX_ = 0;
  float cameraY_ = 0;
  float cameraZoom_ = 1;
  int factionId_ = -1;
  std::vector<Unit*> units_;
  // Retained, no duplicates.
  std::vector<Unit*> selfDestroyList_;
  std::vector<HexTile*> visibleTiles_;
  // Retained, so a listed unit's address is never taken by a newer unit while it is listed.
  std::vector<Unit*> visibleEnemyUnits_;
  // Membership only: the lists above decide every order.
  TileMarks visibleTileMarks_;
  std::unordered_set<const Unit*> visibleEnemySet_;
  bool cameraRestore_ = false;
  bool aiCalculationEnabled_ = true;
  HexMap* currentMap_ = nullptr;
  int spentGold_ = 0;
  int boughtUnits_ = 0;
  int capturedBuildings_ = 0;
  std::vector<SquadBufferStore> squadData_;
  std::vector<std::string> delayedScriptFuncs_;
  std::vector<Unit*> leaderUnits_;
  int diedUnitsCount_ = 0;
  bool surrendered_ = false;
  bool isActive_ = false;
  std::map<int, AbilityDataStore> abilityStores_;
  bool watching_ = false;
};
