/*
 * Builds small campaigns as JSON, compiles them to bytes and loads those as the level data, then
 * runs a stub selection scene on which single campaign pages can be placed. The constructor loads
 * the campaigns first and then calls restart(), which makes the scene; box() needs both, as it
 * looks the campaign up by id and hands the scene to the page. Calls to start or continue a level
 * end in the stub, which notes them and gives the answer a test has set. Restarting swaps the
 * scene but keeps the loaded campaigns.
 */
#include "CampaignStage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelTestSupport.h"
#include "base/Director.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/menulevelselection/levelselection/CampaignBox.h"
#include "ui/buttons/MenuButton.h"
#include "util/LanguageConfig.h"

namespace campaignstage {

namespace {

constexpr int kWidth = 12;
constexpr int kHeight = 8;

// Makes one player per entry of factions, in that order. Cameras stand at x = 2, 6, 10, so three
// players fit the map's width of 12 and a fourth, at 14, would not. The tiles are 8 rows of 12
// zeros, row first. The tutorialFlags key is left out entirely for ordinary levels.
nlohmann::json fixtureLevel(int id, std::vector<int> factions, bool tutorial) {
  nlohmann::json players = nlohmann::json::array();
  for (size_t i = 0; i < factions.size(); ++i) {
    players.push_back({{"factionId", factions[i]}, {"cameraX", 2 + static_cast<int>(i) * 4}, {"cameraY", 3}});
  }
  nlohmann::json entry = {{"id", id},
                          {"name", "Fixture " + std::to_string(id)},
                          {"nameMacro", "T_LEVEL_90001_NAME"},
                          {"flavorTextMacro", "T_LEVEL_90001_BRIEFING"},
                          {"mapWidth", kWidth},
                          {"mapHeight", kHeight},
                          {"tiles", std::vector<std::vector<int>>(kHeight, std::vector<int>(kWidth, 0))},
                          {"players", players},
                          {"multiplayerMoneyMin", 1000},
                          {"multiplayerMoneyMax", 5000},
                          {"multiplayerMoneyDefault", 3000}};
  if (tutorial) entry["tutorialFlags"] = std::vector<int>{0};
  return entry;
}

nlohmann::json fixtureCampaign(int id, const char* nameKey, int levels, std::vector<int> factions, bool open,
                               bool multiplayer) {
  nlohmann::json list = nlohmann::json::array();
  // Only the first level of a single player campaign becomes a tutorial. Ids run on from the
  // campaign's: five levels of 9302 give 93021 to 93025. An eleventh level would get 93031, the
  // first id of campaign 9303, so ten is the limit.
  for (int k = 0; k < levels; ++k) list.push_back(fixtureLevel(level(id, k), factions, !multiplayer && k == 0));
  nlohmann::json entry = {{"id", id},
                          {"nameKey", nameKey},
                          {"descriptionKey", "T_CAMPAIGN_900_DESC"},
                          {"image", "CampaignPicture900"},
                          {"unlockedByDefault", open},
                          {"isMultiplayer", multiplayer},
                          {"isActive", true},
                          {"levels", list}};
  return entry;
}

}  // namespace

corvanta::FactionData factionRecord() {
  corvanta::FactionData data;
  data.firstNameKey = "T_MULTIPLAYER_ARMYNAME_L";
  data.secondNameKey = "T_MULTIPLAYER_ARMYNAME_X";
  data.tutorialNameKey = "T_TUTORIAL_NAME";
  data.firstFrame = "FactionL";
  data.secondFrame = "FactionX";
  data.firstCode = "L";
  data.secondCode = "X";
  data.firstFontSize = LanguageConfig::getFontSize(FONT_SIZE_1);
  data.secondFontSize = LanguageConfig::getFontSize(FONT_SIZE_1);
  return data;
}

// Starts from reset tables and loads the shipped ones before compiling, since the fixtures are
// compiled against them. It returns void because the ASSERT macros need that; a failed one leaves
// this function only, and the caller goes on.
void loadCampaigns() {
  battlefield::resetTables();
  battlefield::loadShipped();
  const nlohmann::json factions = nlohmann::json::array({{{"id", 0}, {"suffix", "L"}, {"nameKey", "T_FACTION_L"}},
                                                         {{"id", 1}, {"suffix", "X"}, {"nameKey", "T_FACTION_X"}},
                                                         {{"id", 2}, {"suffix", "N"}, {"nameKey", "T_FACTION_N"}}});
  nlohmann::json versus = fixtureCampaign(CAMPAIGN_VERSUS, "T_CAMPAIGN_900_NAME", 1, {2, 1, 0}, true, true);
  // fixtureCampaign() gives all its levels the same sides, so the map with the sides 0 and 2 is
  // added by hand, as level 93042.
  versus["levels"].push_back(fixtureLevel(level(CAMPAIGN_VERSUS, 1), {0, 2}, false));
  const nlohmann::json campaigns = nlohmann::json::array(
      {fixtureCampaign(CAMPAIGN_SEVEN, "T_MULTIPLAYER_WAITING_FOR_TURN_TBMP", 7, {0, 1}, true, false),
       fixtureCampaign(CAMPAIGN_FIVE, "T_CAMPAIGN_900_NAME", 5, {1, 0}, true, false),
       fixtureCampaign(CAMPAIGN_LOCKED, "T_CAMPAIGN_900_NAME", 3, {0, 1}, false, false), versus});
  const nlohmann::json source = {{"factions", factions}, {"campaigns", campaigns}};
  const std::string bytes = battlefield::compileAgainstShipped(source.dump());
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
}

// An unknown id fails the test but still has to yield a reference, so one static empty record is
// returned, shared by all failed lookups.
dunefront::CampaignData& campaign(int id) {
  dunefront::CampaignData* found = dunefront::CampaignData::getCampaignDataById(id);
  EXPECT_NE(found, nullptr) << id;
  static dunefront::CampaignData none;
  return found != nullptr ? *found : none;
}

// The scene is autoreleased, so the caller must give it to an owner before the pool is drained;
// restart() passes it to the director at once.
StubScene* StubScene::create(dunefront::GameMode mode) {
  auto* scene = new StubScene();
  scene->initScene(mode);
  scene->autorelease();
  return scene;
}

void StubScene::onEnterTransitionDidFinish() {
  AbstractLevelSelectionScene::onEnterTransitionDidFinish();
  // No carousel or faction choice comes in whose entry would lower the block of the entry.
  dunefront::Utility::decrementBlockCount();
}

// The id is noted before the answer is given, so refused calls are listed too.
bool StubScene::continueLevel(int levelId) {
  continued.push_back(levelId);
  return continueAnswer;
}

// Ids and settings are added together, so equal indexes in both lists belong to one call. A false
// startAnswer wins over passThrough; with both true, the result is that of the real start.
bool StubScene::startLevel(int levelId, const StartSettings& settings) {
  started.push_back(levelId);
  startSettings.push_back(settings);
  if (!startAnswer) return false;
  return passThrough ? AbstractLevelSelectionScene::startLevel(levelId, settings) : true;
}

CampaignStage::CampaignStage(float width, float height, dunefront::GameMode mode, bool offscreenGL)
    : stage_(width, height, offscreenGL) {
  loadCampaigns();
  restart(mode);
}

// The director swaps scenes on a later frame, hence the steps before anything is loaded. scene_ is
// a plain pointer that owns nothing, so pointers to the former scene or its boxes must not be used
// after this call. The new stub starts with empty lists and default answers.
void CampaignStage::restart(dunefront::GameMode mode) {
  scene_ = StubScene::create(mode);
  cocos2d::Director::getInstance()->replaceScene(scene_);
  stage_.ui().step(2);
  // The scene that left let go of the mission sheets nothing drew from; the pages made next need
  // them, as a real selection's own pages would have kept them.
  for (const char* sheet : {"gfx/missionsL", "gfx/missionsN", "gfx/missionsX"}) stage_.ui().loadSheet(sheet);
}

// Returns null, with nothing added, if the page can't be made. Otherwise the scene owns the page,
// placed at (240, 160) in a 480 by 320 window, and one step has run before the caller gets it.
CampaignBox* CampaignStage::box(int campaignId, int unlockLevelId) {
  CampaignBox* page = CampaignBox::createWithData(campaign(campaignId), scene_, unlockLevelId);
  if (page == nullptr) return nullptr;
  const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
  page->setPosition(window.width / 2.0f, window.height / 2.0f);
  scene_->addChild(page);
  stage_.ui().step();
  return page;
}

}  // namespace campaignstage
