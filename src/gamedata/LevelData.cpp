/*
 * Loads the level data files into the global tables and answers questions about single levels.
 * Each file is read into a temporary LevelFileContents and applied only if the whole read
 * succeeds. Because levels can be read before the templates they name, checkAgainstTemplates() has
 * to compare them once all tables are loaded. Levels are owned by levelData, and lookups hand out
 * plain pointers into it.
 */
#include "gamedata/LevelData.h"

#include <algorithm>

#include "base/Data.h"
#include "base/Log.h"
#include "gamedata/AbilityData.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelFileReader.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "platform/FileUtils.h"

namespace dunefront {

std::vector<std::unique_ptr<LevelData>> LevelData::levelData;

// The grid is indexed by column, then row. Outside the map, or without a grid, the result is -1.
int LevelData::getTileIndex(int x, int y) const {
  if (x < 0 || x >= static_cast<int>(tileGrid.size())) return -1;
  const std::vector<int>& column = tileGrid[static_cast<size_t>(x)];
  if (y < 0 || y >= static_cast<int>(column.size())) return -1;
  return column[static_cast<size_t>(y)];
}

const TileCategoryData* LevelData::getTileType(int x, int y) const {
  const int category = getTileIndex(x, y);
  if (category < 0) return nullptr;
  if (const TileCategoryData* tile = TileCategoryData::get(category)) return tile;
  // A category that is not in the table falls back to category 0, so callers on the map get null
  // only if that one is missing too.
  return TileCategoryData::get(0);
}

bool LevelData::hasTutorialFlag(int flag) const {
  return std::find(tutorialFlags.begin(), tutorialFlags.end(), flag) != tutorialFlags.end();
}

bool LevelData::isTutorial() const {
  return hasTutorialFlag(TUTORIAL_FLAG_BASICS) || hasTutorialFlag(TUTORIAL_FLAG_ADVANCED);
}

bool LevelData::isLastLevelOfCampaign() const {
  const CampaignData* campaign = CampaignData::getCampaignDataById(campaignId);
  if (!campaign || campaign->levelIds.empty()) return false;
  return campaign->levelIds.back() == id;
}

// Supplies the upper bound that reading leaves out: with two players, -1, 0 and 1 are valid and 2
// is not.
bool LevelData::playerIndexesValid() const {
  for (const LevelDataUnit& u : unitData) {
    if (u.playerIndex < -1 || u.playerIndex >= static_cast<int>(playerData.size())) return false;
  }
  return true;
}

namespace {
bool isTemplate(int templateId) { return templateId >= 0 && templateId < static_cast<int>(sUnitData.size()); }
}  // namespace

bool LevelData::checkAgainstTemplates() const {
  const int templates = static_cast<int>(sUnitData.size());
  for (const LevelDataUnit& u : unitData) {
    // Only upper bounds are needed, as BinaryFieldReader::readCell() skips negative template ids
    // and refuses carried ids below -1.
    if (u.templateId >= templates || u.carriedTemplateId >= templates) {
      cocos2d::log("level %d: the unit at %d,%d names template %d, which is not loaded", id, u.x, u.y,
                   u.carriedTemplateId >= templates ? u.carriedTemplateId : u.templateId);
      return false;
    }
  }
  for (int templateId : reinforcementData) {
    if (!isTemplate(templateId)) {
      cocos2d::log("level %d: reinforcement template %d is not loaded", id, templateId);
      return false;
    }
  }
  for (const AbilityData& ability : sAbilityData) {
    const SpawnUnitAbilityData* spawn = ability.getSpawnUnitData();
    // Both templates must exist; unlike a carried unit, -1 is not accepted here.
    if (spawn && (!isTemplate(spawn->templateForL) || !isTemplate(spawn->templateForOthers))) {
      cocos2d::log("ability %d spawns a template that is not loaded", ability.id);
      return false;
    }
    const DropUnitAbilityData* drop = ability.getDropUnitData();
    if (!drop) continue;
    for (int templateId : drop->dropUnits) {
      if (!isTemplate(templateId)) {
        cocos2d::log("ability %d drops template %d, which is not loaded", ability.id, templateId);
        return false;
      }
    }
  }
  const int categories = static_cast<int>(sTileCategoryData.size());
  for (size_t x = 0; x < tileGrid.size(); ++x) {
    for (size_t y = 0; y < tileGrid[x].size(); ++y) {
      // With 12 categories, 11 passes and 12 is refused. getTileType() would otherwise show such a
      // tile as category 0.
      if (tileGrid[x][y] >= categories) {
        cocos2d::log("level %d: the tile at %zu,%zu has category %d, which is not loaded", id, x, y, tileGrid[x][y]);
        return false;
      }
    }
  }
  return true;
}

bool LevelData::loadDataBytes(const std::string& label, const std::string& bytes) {
  LevelFileContents contents;
  std::string error;
  if (!LevelFileReader::read(bytes, contents, error)) {
    cocos2d::log("level data file %s refused: %s", label.c_str(), error.c_str());
    return false;
  }
  LevelFileReader::apply(contents);
  return true;
}

bool LevelData::loadDataFile(const std::string& fileName) {
  cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
  const cocos2d::Data data = files->getDataFromFile(files->fullPathForFilename(fileName));
  std::string bytes;
  // The explicit size keeps zero bytes inside the data. A file that could not be read leaves bytes
  // empty and still goes through the reader, whose verdict is logged with the file name.
  if (!data.isNull()) bytes.assign(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
  return loadDataBytes(fileName, bytes);
}

bool LevelData::loadLevelData() { return loadDataFile("data/level.dat"); }
bool LevelData::loadTileData() { return loadDataFile("data/level_tiles.dat"); }
bool LevelData::loadUnitData() { return loadDataFile("data/level_units.dat"); }
bool LevelData::loadAnimationData() { return loadDataFile("data/level_animations.dat"); }

bool LevelData::loadMatchData() {
  // Tiles and units are loaded only while their tables are empty, whereas the animations are
  // loaded on every call.
  if (sTileCategoryData.empty() && !loadTileData()) return false;
  if (sUnitData.empty() && !loadUnitData()) return false;
  return loadAnimationData();
}

int LevelData::getLevelCount() { return static_cast<int>(levelData.size()); }

// The pointer stays valid only while levelData keeps the level, so it must not be held across
// releaseLevelData().
LevelData* LevelData::getLevelDataById(int levelId) {
  for (const std::unique_ptr<LevelData>& level : levelData) {
    if (level->id == levelId) return level.get();
  }
  return nullptr;
}

// Campaigns are not released here. Until levels are loaded again, their faction lookup finds no
// level and returns -1.
void LevelData::releaseLevelData() {
  levelData.clear();
  UnitData::releaseData();
  TileCategoryData::releaseData();
}

}  // namespace dunefront
