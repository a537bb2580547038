/*
 * Fills the global game tables with a few known rows before a test and empties them afterwards, so
 * rule tests run without the real game data. Tests derive from it or alias it, and add their own
 * units through addUnit, since the unit table starts empty. The rows depend on one another: the
 * level ids listed in a campaign must match the levels added, and each level names its campaign.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gamedata/CampaignData.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"

// Small level, campaign, faction and unit tables, put in place for one test and removed after.
class GameTablesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Order matters, since next-level lookups go from campaign 1 to 2. The multiplayer campaign in
    // front and the empty one at the end are there to be passed over.
    addCampaign(100, true, {});
    addCampaign(1, false, {10, 11});
    addCampaign(2, false, {20});
    addCampaign(3, false, {});
    addLevel(10, 1, "desert-night");
    addLevel(11, 1, "oasis");
    addLevel(20, 2, "-dash first");
    addFaction(1, "L", "Allied Army");
    addFaction(2, "X", "Axis Army");
    dunefront::sUnitCategories = {"UNIT_CAT_INFANTRY", "UNIT_CAT_TANK", "UNIT_CAT_ARTILLERY", "UNIT_CAT_ANTIAIR",
                                  "UNIT_CAT_BUILDING"};
  }

  // The campaign, level and unit helpers append, so without this a second test would see doubled
  // rows and unit ids that no longer start at 0.
  void TearDown() override {
    dunefront::sCampaignData.clear();
    dunefront::LevelData::levelData.clear();
    dunefront::factionMap.clear();
    dunefront::sUnitData.clear();
    dunefront::sUnitCategories.clear();
  }

  static void addCampaign(int id, bool multiplayer, std::vector<int> levels) {
    dunefront::CampaignData campaign;
    campaign.id = id;
    campaign.isMultiplayer = multiplayer;
    campaign.isActive = true;
    campaign.levelIds = std::move(levels);
    dunefront::sCampaignData.push_back(std::move(campaign));
  }

  static void addLevel(int id, int campaignId, const std::string& name) {
    auto level = std::make_unique<dunefront::LevelData>();
    level->id = id;
    level->campaignId = campaignId;
    level->name = name;
    dunefront::LevelData::levelData.push_back(std::move(level));
  }

  // Adding the same id twice replaces the earlier faction, unlike the appending helpers.
  static void addFaction(int id, const std::string& suffix, const std::string& name) {
    auto faction = std::make_unique<dunefront::FactionData>();
    faction->id = id;
    faction->suffix = suffix;
    faction->name = name;
    dunefront::factionMap[id] = std::move(faction);
  }

  // Appends a template; returns its id.
  static int addUnit(int category, bool moves, bool flies, const std::string& identifier = "") {
    dunefront::UnitData unit;
    unit.category = category;
    unit.identifier = identifier;
    if (moves) unit.movementData.emplace_back();
    if (flies) unit.airplaneData.emplace_back();
    dunefront::sUnitData.push_back(std::move(unit));
    return static_cast<int>(dunefront::sUnitData.size()) - 1;
  }
};
