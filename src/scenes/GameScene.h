#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "base/EventKeyboard.h"
#include "gamedata/LevelRecords.h"
#include "gameevents/IGameEventReceiver.h"
#include "scenes/StartSettings.h"

class CCPlayerList;
class CounterAttackHandler;
class DataInputStream;
class DataOutputStream;
class GameEndHandler;
class GlobalHud;
class GlobalHudHandler;
class HexMap;
class Lobby;
class MPDestroyAllHandler;
class NeutralHandler;
class Player;
class TurnHandler;
class Unit;

namespace cocos2d {
class Event;
class EventListenerKeyboard;
}  // namespace cocos2d

namespace qzutil {
class TurnbasedMatch;
}

// The scene of a running match: builds it from a level, reacts to the match's events and keys,
// offers its facts to the rest of the game and takes every per-match singleton down with it.
class GameScene : public cocos2d::Scene, public IGameEventReceiver {
 public:
  // Human or computer for a player entry; Default keeps the game's rule (index 0 and every side
  // of a multiplayer mode human, the others computer).
  enum class Side { Default, Human, Computer };
  // Makes a computer player as Player::createWithFraction would; unset keeps the game's AiPlayer.
  using ComputerMaker =
      std::function<Player*(int factionId, int playerIndex, int gold, int startX, int startY, bool active)>;
  // Reads a computer player's savegame record as Player::createFromSavegame would.
  using ComputerReader = std::function<Player*(DataInputStream& in, int version)>;
  // How the sides of a new match are made; the default is the game's own.
  struct BuildOptions {
    // By player-entry index; entries past the end are Default.
    std::vector<Side> sides;
    ComputerMaker makeComputer;
    // For a match read from a file; unset keeps the game's AiPlayer.
    ComputerReader readComputer;
  };
  // Told the file's path after every save that replaced it.
  using SaveObserver = std::function<void(GameScene* scene, const std::string& path)>;

  // The HUD of the running match; null outside a match.
  static GlobalHud* globalHud_;
  static GlobalHud* getGlobalHud() { return globalHud_; }
  // The HUD's controller; empty before the HUD is made and after the match is taken down.
  std::shared_ptr<GlobalHudHandler> getGlobalHudHandler() const { return globalHudHandler_; }

  // A scene that builds no match: for the parts of the game that only ask a scene's facts.
  static GameScene* create();
  // A new match of the level; null (with everything built so far taken down) when it cannot be
  // built. Autoreleased.
  static GameScene* createWithLevelId(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match,
                                      bool aiShow, Lobby* lobby, const BuildOptions& options = BuildOptions());
  ~GameScene() override;
  // The same match built in steps, for a loading screen that spreads the work over its frames:
  // this makes the sides, the map, the handlers and the HUD (null, with everything taken down,
  // when one cannot be made); placeMoreUnits then places the level's units a few at a time in the
  // level's own order, and finishLevelBuild loads the cargo and starts the match. The steps do
  // exactly what createWithLevelId does at once. Autoreleased.
  static GameScene* beginWithLevelId(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match,
                                     bool aiShow, Lobby* lobby);
  // Up to count more of the level's units; true once every one is placed.
  bool placeMoreUnits(int count);
  // False when the level's triggers are refused; the caller then drops the scene.
  bool finishLevelBuild();
  int getUnitsLeftToPlace() const { return static_cast<int>(unitsToPlace_.size() - unitsPlaced_); }

  // A match resumed from the level's savegame in the slot; null when the file is missing, damaged
  // or hostile (one log line names the file and the section). Autoreleased.
  static GameScene* createWithSavegame(int levelId, int slot, bool aiShow, const BuildOptions& options = BuildOptions());
  // A match resumed from the online match's turn data.
  static GameScene* createWithTBMPSavegame(qzutil::TurnbasedMatch* match, const BuildOptions& options = BuildOptions());

  bool initWithLevelId(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match, bool aiShow,
                       Lobby* lobby, const BuildOptions& options = BuildOptions());
  bool initWithSavegame(int levelId, int slot, bool aiShow, const BuildOptions& options = BuildOptions());
  bool initWithTBMPSavegame(qzutil::TurnbasedMatch* match, const BuildOptions& options = BuildOptions());
  // All or nothing: any refused section fails the build; the caller destroys the scene.
  bool initWithSavegame(DataInputStream* in, bool aiShow, const BuildOptions& options = BuildOptions());
  // A fresh application context with the match's keys declared.
  static void setupContext();
  void setupGlobalHud();
  void buildScene();
  void initDefault();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;
  void handleEvent(const Message& message) override;
  virtual void onKeyPressed(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  virtual void onKeyReleased(cocos2d::EventKeyboard::KeyCode code, cocos2d::Event* event);
  void keyBackClicked();

  // 0 single player, 2 pass-and-play, 3 online turn-based match, 6 lobby-based online mode.
  int getGameMode() const { return gameMode_; }
  void setGameMode(int mode) { gameMode_ = mode; }
  bool isSingleplayerMode() const;
  bool isMultiplayerMode() const;
  const StartSettings& getStartSettings() const { return startSettings_; }
  void setStartSettings(const StartSettings& settings) { startSettings_ = settings; }
  // The local player (see Utility::getProfilePlayer).
  Player* getProfilePlayer() const;
  // Writes the match's savegame or turn-data file (saveMatch).
  virtual void saveGame();
  // The window is closing: saves the match as the pause menu's exit does, when a person could
  // take that exit now (their own turn, the interface free, the match not over); otherwise the
  // save of the last hand-over stands. True when the match was written.
  bool saveBeforeQuit();
  // The old file stays whole unless the whole match was written. False (one "Error:" line) when
  // nothing was replaced; true also when the mode keeps no file.
  bool saveMatch();
  // Sections 1 to 19 in the layouts of the version; false (logged) when a writer refused a value.
  // With sectionEnds, the stream position after each section written (19 when all were).
  bool writeSaveGameData(DataOutputStream* out, int version, std::vector<int>* sectionEnds = nullptr);
  // The file a single-player or pass-and-play match of the level writes in the slot.
  static std::string getSavegamePath(int levelId, int slot);
  int getSavegameVersion() const { return savegameVersion_; }
  int getSaveSlot() const { return saveSlot_; }
  static void setSaveObserver(const SaveObserver& observer);
  // Copies the profile player's gold and experience into the profile and saves it.
  virtual void savePlayerStats();
  // The single-player end screen's profile update.
  void saveNewXPAndGold(int xp, int gold);
  int getLevelId() const { return levelId_; }
  void setLevelId(int levelId) { levelId_ = levelId; }
  bool isTutorial() const { return tutorial_; }
  void setIsTutorial(bool tutorial) { tutorial_ = tutorial; }
  // What the match's purchases and damage have paid into the winner's pool; a rise is announced.
  void incPrizePool(float amount);
  float getPrizePool() const { return prizePool_; }
  bool isPrizePoolClaimed() const { return prizePoolClaimed_; }
  void setPrizePoolClaimed() { prizePoolClaimed_ = true; }
  // The experience gathered in this match.
  int getXp() const { return battleXp_; }
  void setXp(int xp) { battleXp_ = xp; }
  void addXp(int xp) { battleXp_ += xp; }
  // Of the profile player; 0 without one.
  int getKills() const;
  int getLocalGold() const;
  bool isPaused() const { return paused_; }
  // The online match being played (held); null outside mode 3.
  qzutil::TurnbasedMatch* getTBMPMatchData() const { return tbmpMatch_; }
  void setTBMPMatchData(qzutil::TurnbasedMatch* match);
  // An online match the service already reports as over.
  bool isCompletedTBMPMatch() const;
  // The participant id that won the online match; empty while it runs.
  const std::string& getWinningParticipantID() const { return winningParticipantId_; }
  void setWinningParticipantID(const std::string& participantId) { winningParticipantId_ = participantId; }
  // The profile's gold in modes 0 and 3, its experience in modes 0, 3 and 6; 0 otherwise.
  int loadGold() const;
  int loadXp() const;
  // The match's turn cycle; null before the match is built and after it is taken down. A scene
  // that builds its match holds it; one that does not is only told about it.
  TurnHandler* getTurnHandler() const { return turnHandler_; }
  void setTurnHandler(TurnHandler* turnHandler);
  CounterAttackHandler* getCounterHandler() const { return counterAttackHandler_; }
  HexMap* getMap() const { return map_; }
  CCPlayerList* getPlayerList() const { return playerList_; }
  // Null outside the multiplayer modes.
  MPDestroyAllHandler* getDestroyAllHandler() const { return destroyAllHandler_; }
  GameEndHandler* getGameEndHandler() const { return gameEndHandler_; }
  NeutralHandler* getNeutralHandler() const { return neutralHandler_; }

  // When the unit stands on a tile, the camera moves there.
  void centerCamera(Unit* unit, float duration);
  // A tap on the unit as the player would make it; a unit inside a transport passes the
  // selection on to the next unit with attacks.
  void selectUnit(Unit* unit);
  void selectNextUnitWithAttack();
  void selectNextBuilding();
  void moveArrowInDirection(const cocos2d::Vec2& direction);

 protected:
  GameScene();

 private:
  bool makePlayers(const BuildOptions& options);
  bool makeMap();
  // With a stream the turn handler reads its section right after it is made.
  bool makeHandlers(DataInputStream* turns = nullptr);
  // What a savegame's reading carries from one section to the next (GameSceneSavegameRead.cpp).
  struct SavegameLoad;
  bool readMatchStart(SavegameLoad& load);
  bool readPlayers(SavegameLoad& load);
  bool matchOnlinePlayers(SavegameLoad& load);
  bool readUnits(SavegameLoad& load);
  bool linkUnits(SavegameLoad& load);
  bool readSectionsAfterUnits(SavegameLoad& load);
  bool readOwnSections(SavegameLoad& load);
  bool writeSavegameFile(const std::string& path, int version);
  void hangPlayersAndGiveGold();
  bool beginLevelBuild(int levelId, const StartSettings& settings, qzutil::TurnbasedMatch* match, bool aiShow,
                       Lobby* lobby, const BuildOptions& options);
  void startPlacingUnits();
  void endPlacingUnits();
  void loadCargo();
  void registerEvents();
  void tearDown();
  void endInteraction();
  void onGameExit(int argument);
  void onPause();
  void onUnpause();
  void onUnitDamaged(const Message& message);
  bool keysHeldBack() const;
  // Key action 0: presses the skip button that applies, else ends the turn; true when it skipped.
  bool endTurnOrSkip();
  void releaseAction(int action);

  int levelId_ = 0;
  int gameMode_ = 0;
  StartSettings startSettings_;
  qzutil::TurnbasedMatch* tbmpMatch_ = nullptr;
  Lobby* lobby_ = nullptr;
  HexMap* map_ = nullptr;
  CCPlayerList* playerList_ = nullptr;
  MPDestroyAllHandler* destroyAllHandler_ = nullptr;
  GameEndHandler* gameEndHandler_ = nullptr;
  TurnHandler* turnHandler_ = nullptr;
  NeutralHandler* neutralHandler_ = nullptr;
  CounterAttackHandler* counterAttackHandler_ = nullptr;
  std::shared_ptr<GlobalHudHandler> globalHudHandler_;
  float prizePool_ = 0.0f;
  int saveSlot_ = 0;
  int savegameVersion_ = 7;
  int battleXp_ = 0;
  std::string winningParticipantId_;
  bool tutorial_ = false;
  bool paused_ = false;
  bool uiBlockPaused_ = false;
  bool prizePoolClaimed_ = false;
  bool zoomInHeld_ = false;
  bool zoomOutHeld_ = false;
  bool firstEntry_ = true;
  cocos2d::EventListenerKeyboard* keyboardListener_ = nullptr;
  bool cameraLeftHeld_ = false;
  bool cameraRightHeld_ = false;
  bool cameraUpHeld_ = false;
  bool cameraDownHeld_ = false;
  int buildingCycleIndex_ = -1;
  int unitCycleIndex_ = -1;
  // The file a match is being read from, and the level its name gives (-1 for turn data).
  std::string loadingFrom_;
  int expectedLevelId_ = -1;
  // Set once a build has begun: only such a scene owns the match's singletons and takes them
  // down; one made by create() leaves the running match alone.
  bool ownsMatch_ = false;
  // The level's units while they are being placed: the factory takes each record as mutable, so
  // they are a copy, and the highest id seen so far.
  std::vector<dunefront::LevelDataUnit> unitsToPlace_;
  size_t unitsPlaced_ = 0;
  int highestPlacedId_ = 0;
};
