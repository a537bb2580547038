#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamedata/LevelRecords.h"

namespace dunefront {

struct TileCategoryData;

enum TutorialFlags { TUTORIAL_FLAG_BASICS = 0, TUTORIAL_FLAG_ADVANCED = 1 };

// One playable level: its map, layers, placed units, players and script. The static part is
// the registry of every level the level data file holds, and the loaders of the four files.
class LevelData {
 public:
  // Sides beyond this are refused as damaged: a real map is a few dozen tiles across.
  static constexpr int kMaxMapSide = 1024;

  LevelData() = default;
  LevelData(LevelData&&) = default;
  LevelData& operator=(LevelData&&) = default;
  virtual ~LevelData() = default;

  std::vector<LevelDataPlayer> playerData;
  std::vector<LevelDataMission> missionData;
  std::vector<LevelDataReward> rewardData;
  std::vector<LevelDataTrigger> triggerData;
  bool enabledByDefault = false;
  int id = -1;
  int campaignId = 0;
  int mapWidth = 0;
  int mapHeight = 0;
  int multiplayerMoneyMin = 0;
  int multiplayerMoneyMax = 0;
  int multiplayerMoneyDefault = 0;
  int mapType = 0;
  // Sorted by column, then row: the order of the "Units" layer.
  std::vector<LevelDataUnit> unitData;
  // mapWidth columns of mapHeight categories, or empty when the level has no "Tiles" layer.
  std::vector<std::vector<int>> tileGrid;
  std::vector<int> reinforcementData;
  std::vector<int> tutorialFlags;
  std::string name, nameMacro, flavorTextMacro, flavorTextImage, scriptFilename;
  std::vector<std::unique_ptr<LevelLayer>> layerData;

  template <class V>
  void fields(V& v) {
    v.i32("id", id);
    v.str("name", name);
    v.i32("mapWidth", mapWidth);
    v.i32("mapHeight", mapHeight);
    v.check(mapWidth >= 0 && mapWidth <= kMaxMapSide, "mapWidth", "is outside 0..1024");
    v.check(mapHeight >= 0 && mapHeight <= kMaxMapSide, "mapHeight", "is outside 0..1024");
    v.unusedI32();
    v.str("nameMacro", nameMacro);
    v.str("flavorTextMacro", flavorTextMacro);
    v.str("flavorTextImage", flavorTextImage);
    v.layers(*this);
    v.records("players", playerData);
    v.records("missions", missionData);
    v.records("rewards", rewardData);
    v.str("scriptFilename", scriptFilename);
    v.records("triggers", triggerData);
    v.templateRefList("reinforcements", reinforcementData);
    v.i32List("tutorialFlags", tutorialFlags);
    v.i32("multiplayerMoneyMin", multiplayerMoneyMin);
    v.i32("multiplayerMoneyMax", multiplayerMoneyMax);
    v.i32("multiplayerMoneyDefault", multiplayerMoneyDefault);
    v.i32("mapType", mapType);
    if constexpr (V::kReading) v.check(playerIndexesValid(), "units", "name a player the level does not have");
  }

  int getId() const { return id; }
  int getCampaignId() const { return campaignId; }
  int getMapWidth() const { return mapWidth; }
  int getMapHeight() const { return mapHeight; }
  bool isEnabledByDefault() const { return enabledByDefault; }
  int getReinforcementCount() const { return static_cast<int>(reinforcementData.size()); }
  const std::vector<LevelDataPlayer>& getPlayerData() const { return playerData; }
  const std::vector<LevelDataUnit>& getUnitData() const { return unitData; }
  const std::vector<LevelDataTrigger>& getTriggerData() const { return triggerData; }
  const std::vector<std::unique_ptr<LevelLayer>>& getLayerData() const { return layerData; }
  const std::string& getScriptFilename() const { return scriptFilename; }

  // -1 outside the grid.
  int getTileIndex(int x, int y) const;
  // Null outside the grid; a category outside the tile table gives category 0, as the map does.
  const TileCategoryData* getTileType(int x, int y) const;
  bool hasTutorialFlag(int flag) const;
  bool isTutorial() const;
  bool isLastLevelOfCampaign() const;
  void addLayer(std::unique_ptr<LevelLayer> layer) { layerData.push_back(std::move(layer)); }
  bool playerIndexesValid() const;
  // The level file is read before the unit and tile templates, so the references of its units
  // and tiles into those tables are checked here, before a match is built from the level. Logs
  // and returns false when one does not resolve.
  bool checkAgainstTemplates() const;

  // Each loader reads one file of the resource tree; false (with a log line naming the file and
  // the chunk) when the file is missing or damaged, in which case no table changed.
  static bool loadDataFile(const std::string& fileName);
  // The same for bytes already in memory; label names them in log lines.
  static bool loadDataBytes(const std::string& label, const std::string& bytes);
  static bool loadLevelData();
  static bool loadTileData();
  static bool loadUnitData();
  static bool loadAnimationData();
  // What a match needs before it is built: the tile and unit templates once per run (tiles first,
  // as movement costs start from them), the animations every time. False when a file was refused.
  static bool loadMatchData();

  static int getLevelCount();
  static LevelData* getLevelDataById(int levelId);
  static void releaseLevelData();

  static std::vector<std::unique_ptr<LevelData>> levelData;
};

}  // namespace dunefront
