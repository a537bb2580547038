/*
 * Builds a small campaign table as JSON, compiles it against the shipped data and loads it as the
 * "level" table, so that the carousel tests meet campaigns whose ids and sides they know. Two
 * builder functions make the JSON, and it reaches LevelData only after the shipped tables were
 * reset, loaded again and searched for clashing ids. The same code sets and clears the faction
 * record in the shared SharedData object and makes bare scenes that carry a game mode.
 */
#include "CarouselFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelTestSupport.h"
#include "SharedData.h"
#include "gamedata/LevelData.h"

namespace carouselfixture {

namespace {

constexpr int kSide = 8;

// The order of factions becomes the order of the players.
nlohmann::json level(int id, std::vector<int> factions, bool tutorial) {
  nlohmann::json players = nlohmann::json::array();
  for (size_t i = 0; i < factions.size(); ++i) {
    // The cameras stand at x 1, 4 and 7 for three players, inside the 8 tile wide map; a fourth
    // would land at 10, outside it.
    players.push_back({{"factionId", factions[i]}, {"cameraX", 1 + static_cast<int>(i) * 3}, {"cameraY", 2}});
  }
  // nlohmann::json takes a brace list for an object only if each element is a pair starting with a
  // string; one malformed element would quietly turn the level into an array.
  nlohmann::json entry = {{"id", id},
                          {"name", "Carousel " + std::to_string(id)},
                          {"nameMacro", "T_LEVEL_90001_NAME"},
                          {"flavorTextMacro", "T_LEVEL_90001_BRIEFING"},
                          {"mapWidth", kSide},
                          {"mapHeight", kSide},
                          {"tiles", std::vector<std::vector<int>>(kSide, std::vector<int>(kSide, 0))},
                          {"players", players},
                          {"multiplayerMoneyMin", 1000},
                          {"multiplayerMoneyMax", 5000},
                          {"multiplayerMoneyDefault", 2000}};
  if (tutorial) entry["tutorialFlags"] = {0};
  return entry;
}

nlohmann::json campaign(int id, bool multiplayer, bool active, nlohmann::json firstLevel) {
  return {{"id", id},
          {"nameKey", "T_CAMPAIGN_900_NAME"},
          {"isMultiplayer", multiplayer},
          {"isActive", active},
          {"unlockedByDefault", true},
          {"levels", nlohmann::json::array({std::move(firstLevel)})}};
}

}  // namespace

// Below the shipped levels' ids: the fixture's levels join the shipped ones in one table, and a
// shipped level of the same id would be found first and answer with its own sides.
int firstLevelOf(Campaign c) { return 8000 + static_cast<int>(c); }

bool loadCampaigns() {
  battlefield::resetTables();
  battlefield::loadShipped();
  const nlohmann::json factions = nlohmann::json::array({{{"id", 0}, {"suffix", "L"}, {"nameKey", "T_FACTION_L"}},
                                                         {{"id", 1}, {"suffix", "X"}, {"nameKey", "T_FACTION_X"}},
                                                         {{"id", 2}, {"suffix", "N"}, {"nameKey", "T_FACTION_N"}}});
  auto at = [](Campaign c) { return firstLevelOf(c); };
  // This search has to come before the fixture is loaded, since afterwards the ids would be found
  // anyway. Campaign 3, for example, asks for level 8003.
  for (Campaign c : {CAMPAIGN_L_FIRST, CAMPAIGN_L_SECOND, CAMPAIGN_X, CAMPAIGN_TUTORIAL, CAMPAIGN_L_INACTIVE,
                     CAMPAIGN_MP_FIRST, CAMPAIGN_MP_SECOND, CAMPAIGN_MP_THIRD}) {
    if (dunefront::LevelData::getLevelDataById(at(c)) != nullptr) {
      ADD_FAILURE() << "the fixture level " << at(c) << " of campaign " << c << " is a shipped level's id";
      return false;
    }
  }
  // Campaigns 4 and 5 repeat campaign 1 except for one property each, the tutorial flags and
  // isActive, so a page too many points at the rule that failed.
  const nlohmann::json campaigns = nlohmann::json::array({
      campaign(CAMPAIGN_L_FIRST, false, true, level(at(CAMPAIGN_L_FIRST), {0, 1}, false)),
      campaign(CAMPAIGN_L_SECOND, false, true, level(at(CAMPAIGN_L_SECOND), {0, 2}, false)),
      campaign(CAMPAIGN_X, false, true, level(at(CAMPAIGN_X), {1, 0}, false)),
      campaign(CAMPAIGN_TUTORIAL, false, true, level(at(CAMPAIGN_TUTORIAL), {0, 1}, true)),
      campaign(CAMPAIGN_L_INACTIVE, false, false, level(at(CAMPAIGN_L_INACTIVE), {0, 1}, false)),
      campaign(CAMPAIGN_MP_FIRST, true, true, level(at(CAMPAIGN_MP_FIRST), {2, 0, 1}, false)),
      campaign(CAMPAIGN_MP_SECOND, true, true, level(at(CAMPAIGN_MP_SECOND), {2, 1, 0}, false)),
      campaign(CAMPAIGN_MP_THIRD, true, true, level(at(CAMPAIGN_MP_THIRD), {0, 1}, false)),
  });
  const nlohmann::json source = {{"factions", factions}, {"campaigns", campaigns}};
  const std::string bytes = battlefield::compileAgainstShipped(source.dump());
  return !bytes.empty() && dunefront::LevelData::loadDataBytes("level", bytes);
}

GameFactions::GameFactions() {
  corvanta::FactionData factions;
  factions.firstNameKey = "T_MULTIPLAYER_ARMYNAME_L";
  factions.secondNameKey = "T_MULTIPLAYER_ARMYNAME_X";
  factions.tutorialNameKey = "T_TUTORIAL_NAME";
  factions.firstCode = "L";
  factions.secondCode = "X";
  corvanta::SharedData::sharedInstance()->setFactionData(factions);
}

// Leaves a default-made record, not the one that stood before, so two of these objects must not
// overlap.
GameFactions::~GameFactions() { corvanta::SharedData::sharedInstance()->setFactionData(corvanta::FactionData()); }

ModeScene* ModeScene::create(dunefront::GameMode mode) {
  auto* scene = new ModeScene();
  // A scene that fails here is not in the autorelease pool yet, so it is deleted by hand. One that
  // succeeds must be retained or given a parent by the caller before the pool is drained.
  if (!scene->initScene(mode)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

}  // namespace carouselfixture
