/*
 * Builds a level as JSON, compiles it against the shipped tables and loads the resulting bytes
 * into the global level data. The level is known by its id from then on, so a test adds it first
 * and passes the same id to the options helper. Each call wraps its single level in a campaign of
 * its own.
 */
#include "SceneLevels.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "LevelTestSupport.h"
#include "gamedata/LevelData.h"

namespace scenetest {

namespace {

constexpr int kWidth = 12;
constexpr int kHeight = 8;

}  // namespace

void addLevel(int levelId, const std::vector<int>& factions, const std::vector<UnitEntry>& units) {
  // An empty level table triggers the load, so later calls skip it.
  if (dunefront::LevelData::getLevelCount() == 0) battlefield::loadShipped();
  nlohmann::json players = nlohmann::json::array();
  // Camera x is 2, 6 and 10 for the first three players, all below the width of 12.
  for (size_t i = 0; i < factions.size(); ++i) {
    players.push_back({{"factionId", factions[i]}, {"cameraX", 2 + static_cast<int>(i) * 4}, {"cameraY", 3}});
  }
  nlohmann::json placed = nlohmann::json::array();
  for (const UnitEntry& u : units) {
    nlohmann::json entry = {
        {"x", u.x}, {"y", u.y}, {"templateId", u.templateId}, {"playerIndex", u.playerIndex}, {"unitId", u.unitId}};
    if (u.carriedTemplateId != -1) entry["carriedTemplateId"] = u.carriedTemplateId;
    if (u.faceDirection != 0) entry["faceDirection"] = u.faceDirection;
    placed.push_back(entry);
  }
  const nlohmann::json level = {{"id", levelId},
                                {"name", "Scene " + std::to_string(levelId)},
                                {"mapWidth", kWidth},
                                {"mapHeight", kHeight},
                                {"tiles", std::vector<std::vector<int>>(kHeight, std::vector<int>(kWidth, 0))},
                                {"players", players},
                                {"units", placed}};
  const nlohmann::json source = {
      {"campaigns",
       nlohmann::json::array({{{"id", 998}, {"nameKey", "T_TEST"}, {"levels", nlohmann::json::array({level})}}})}};
  const std::string bytes = battlefield::compileAgainstShipped(source.dump());
  // A fatal assertion returns from this helper alone; the calling test runs on unless it checks
  // for the failure.
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
}

e2e::MatchOptions optionsFor(int levelId, int mode, std::vector<GameScene::Side> sides) {
  e2e::MatchOptions options;
  options.levelId = levelId;
  options.gameMode = mode;
  options.sides = std::move(sides);
  return options;
}

}  // namespace scenetest
