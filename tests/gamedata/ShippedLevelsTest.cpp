// What each shipped level of the training campaign is built to give its players: the full armies of
// the reference match, a job for every support role, hidden units behind cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GamedataTestSupport.h"
#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

using namespace dunefront;

namespace {

const UnitData& templateOf(const LevelDataUnit& placed) { return sUnitData.at(static_cast<size_t>(placed.templateId)); }

std::vector<const LevelDataUnit*> unitsOf(const LevelData& level, int player) {
  std::vector<const LevelDataUnit*> out;
  for (const LevelDataUnit& u : level.unitData) {
    if (u.playerIndex == player) out.push_back(&u);
  }
  return out;
}

int countTiles(const LevelData& level, bool (*wanted)(const TileCategoryData&)) {
  int n = 0;
  for (int y = 0; y < level.mapHeight; ++y) {
    for (int x = 0; x < level.mapWidth; ++x) {
      const TileCategoryData* t = level.getTileType(x, y);
      if (t && wanted(*t)) ++n;
    }
  }
  return n;
}

// A bridge or a ford: a tile units may cross with water on the row above it and on the row below.
bool isCrossing(const LevelData& level, int x, int y) {
  const TileCategoryData* here = level.getTileType(x, y);
  if (!here || here->moveCost < 0 || here->isWater) return false;
  const int shift = (y % 2 == 1) ? 0 : -1;
  auto water = [&level](int cx, int cy) {
    const TileCategoryData* t = level.getTileType(cx, cy);
    return t && t->isWater;
  };
  const bool above = water(x + shift, y - 1) || water(x + shift + 1, y - 1);
  const bool below = water(x + shift, y + 1) || water(x + shift + 1, y + 1);
  return above && below;
}

class ShippedLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gdtest::resetTables();
    gdtest::loadShipped();
  }
  void TearDown() override { gdtest::resetTables(); }

  static const LevelData& level(int id) {
    const LevelData* l = LevelData::getLevelDataById(id);
    if (!l) ADD_FAILURE() << "no level " << id;
    static const LevelData empty;
    return l ? *l : empty;
  }

  static std::string suffixOf(const LevelData& level, int player) {
    const FactionData* f = FactionData::get(level.playerData.at(static_cast<size_t>(player)).factionId);
    return f ? f->suffix : std::string();
  }
};

TEST_F(ShippedLevelsTest, TheTrainingCampaignListsItsLevelsInOrder) {
  const auto campaign =
      std::find_if(sCampaignData.begin(), sCampaignData.end(), [](const CampaignData& c) { return c.id == 900; });
  ASSERT_NE(campaign, sCampaignData.end());
  EXPECT_EQ(campaign->levelIds, (std::vector<int>{90001, 90002, 90003, 90004}));
  for (int id : campaign->levelIds) EXPECT_EQ(level(id).getCampaignId(), 900) << id;
}

TEST_F(ShippedLevelsTest, EveryCargoFitsItsCarrier) {
  int loaded = 0;
  for (const std::unique_ptr<LevelData>& l : LevelData::levelData) {
    for (const LevelDataUnit& u : l->unitData) {
      if (u.carriedTemplateId <= 0) continue;
      ++loaded;
      const UnitData& carrier = templateOf(u);
      ASSERT_FALSE(carrier.transportData.empty()) << "level " << l->id << ": " << carrier.identifier << " carries";
      const std::vector<int>& takes = carrier.transportData.front().transportableUnits;
      EXPECT_NE(std::find(takes.begin(), takes.end(), u.carriedTemplateId), takes.end())
          << "level " << l->id << ": " << carrier.identifier << " cannot carry template " << u.carriedTemplateId;
    }
  }
  EXPECT_GT(loaded, 0);
}

TEST_F(ShippedLevelsTest, OpenDesertFieldsEveryUnitTypeOfBothArmies) {
  const LevelData& desert = level(90002);
  EXPECT_EQ(desert.mapWidth, 40);
  EXPECT_EQ(desert.mapHeight, 30);
  for (int player : {0, 1}) {
    const std::string prefix = suffixOf(desert, player) + "_";
    std::set<int> placed;
    const std::vector<const LevelDataUnit*> units = unitsOf(desert, player);
    for (const LevelDataUnit* u : units) {
      EXPECT_EQ(templateOf(*u).identifier.rfind(prefix, 0), 0u) << templateOf(*u).identifier;
      placed.insert(u->templateId);
    }
    for (size_t id = 0; id < sUnitData.size(); ++id) {
      if (sUnitData[id].identifier.rfind(prefix, 0) == 0) {
        EXPECT_TRUE(placed.count(static_cast<int>(id))) << prefix << ": " << sUnitData[id].identifier << " missing";
      }
    }
    EXPECT_GE(units.size(), 70u) << prefix;
    EXPECT_LE(units.size(), 80u) << prefix;
  }
  EXPECT_GE(countTiles(desert, [](const TileCategoryData& t) { return t.isAirfield; }), 2 * 10);
  EXPECT_GT(countTiles(desert, [](const TileCategoryData& t) { return t.isTrench; }), 0);
  EXPECT_GT(countTiles(desert, [](const TileCategoryData& t) { return t.isWater; }), desert.mapHeight);
  int crossings = 0;
  for (int y = 0; y < desert.mapHeight; ++y) {
    for (int x = 0; x < desert.mapWidth; ++x) crossings += isCrossing(desert, x, y) ? 1 : 0;
  }
  EXPECT_GE(crossings, 2);
  int mines = 0, crates = 0;
  for (const LevelDataUnit* u : unitsOf(desert, -1)) {
    mines += templateOf(*u).mineData.empty() ? 0 : 1;
    crates += templateOf(*u).hasInstantSupply ? 1 : 0;
  }
  EXPECT_GT(mines, 0);
  EXPECT_GT(crates, 0);
}

TEST_F(ShippedLevelsTest, SupplyLinesGivesEverySupportRoleSomethingToDo) {
  const LevelData& valley = level(90003);
  std::set<int> neutralMines;
  for (const LevelDataUnit* u : unitsOf(valley, -1)) {
    if (!templateOf(*u).mineData.empty()) neutralMines.insert(u->templateId);
  }
  ASSERT_FALSE(neutralMines.empty()) << "nothing for the engineers to find";
  for (int player : {0, 1}) {
    int loadedTransports = 0, supplyTrucks = 0, airplanes = 0, airfields = 0, minelayers = 0, builders = 0;
    for (const LevelDataUnit* u : unitsOf(valley, player)) {
      const UnitData& t = templateOf(*u);
      loadedTransports += (!t.transportData.empty() && !t.movementData.empty() && u->carriedTemplateId > 0) ? 1 : 0;
      supplyTrucks += (!t.supplyData.empty() && !t.movementData.empty() && t.builderData.empty()) ? 1 : 0;
      airplanes += t.airplaneData.empty() ? 0 : 1;
      airfields += (t.isBase && !t.dealerData.empty() && t.dealerData.front().sellsAirplanes) ? 1 : 0;
      minelayers += t.minelayerData.empty() ? 0 : 1;
      for (const DetectMineComponentData& d : t.detectMineData) {
        const bool findsOne = std::any_of(d.detectableMines.begin(), d.detectableMines.end(),
                                          [&neutralMines](int m) { return neutralMines.count(m) > 0; });
        EXPECT_TRUE(findsOne) << t.identifier << " detects none of the level's mines";
      }
      for (const BuilderUnitData& b : t.builderData) {
        // Something to build on: a tile of the level that one of its buildings may stand on.
        bool site = false;
        for (const BuildableBuilding& building : b.buildings) {
          for (int y = 0; y < valley.mapHeight && !site; ++y) {
            for (int x = 0; x < valley.mapWidth && !site; ++x) {
              const int tile = valley.getTileIndex(x, y);
              site = std::find(building.tileCategories.begin(), building.tileCategories.end(), tile) !=
                     building.tileCategories.end();
            }
          }
        }
        builders += site ? 1 : 0;
      }
    }
    EXPECT_GE(loadedTransports, 2) << "player " << player;
    EXPECT_GE(supplyTrucks, 1) << "player " << player;
    EXPECT_GE(airplanes, 1) << "player " << player;
    EXPECT_GE(airfields, 1) << "player " << player << ": the airplanes have nowhere to land";
    EXPECT_GE(minelayers, 1) << "player " << player;
    EXPECT_GE(builders, 1) << "player " << player;
  }
}

TEST_F(ShippedLevelsTest, DustAndShadowsHidesCamouflagedUnitsBehindCover) {
  const LevelData& dust = level(90004);
  EXPECT_LE(dust.mapWidth * dust.mapHeight, 16 * 12);
  EXPECT_GE(countTiles(dust, [](const TileCategoryData& t) { return t.blocksSight; }), 20);
  for (int player : {0, 1}) {
    int hidden = 0, automatic = 0;
    for (const LevelDataUnit* u : unitsOf(dust, player)) {
      const UnitData& t = templateOf(*u);
      if (t.camouflageData.empty()) continue;
      const TileCategoryData* tile = dust.getTileType(u->x, u->y);
      ASSERT_NE(tile, nullptr);
      hidden += tile->camouflageAllowed ? 1 : 0;
      automatic += t.camouflageData.front().camouflageType == CamouflageUnitData::kCamouflageAutomatic ? 1 : 0;
    }
    EXPECT_GE(hidden, 4) << "player " << player;
    EXPECT_GE(automatic, 1) << "player " << player;
  }
}

}  // namespace
