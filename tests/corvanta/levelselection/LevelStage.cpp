/*
 * Sets up a complete small game world for the level selection tests and takes it down again. The
 * constructor brings up the interface stage, then language, sprite sheets, number font factor, a
 * default profile and finally two campaigns compiled from JSON built here. Nearly all of that is
 * global state, so only one stage should exist at a time, and the destructor puts back or clears
 * what was changed. The remaining methods turn seconds into frames, tap nodes and prepare
 * savegames or finished levels for a test.
 */
#include "LevelStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "2d/Node.h"
#include "AppDelegate.h"
#include "LevelTestSupport.h"
#include "base/Director.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileEnvironment.h"
#include "gamedata/Utility.h"
#include "qzutil/Language.h"
#include "qzutil/LanguageParserOSXStrings.h"
#include "qzutil/Locale.h"

namespace levelstage {

namespace {

// Used both for the declared map size and for the tile rows, so the two always agree: 8 rows of 12
// zeros.
constexpr int kWidth = 12;
constexpr int kHeight = 8;

// Describes one level. Low, high and standard bound and preset the multiplayer money, and the
// order of the factions is the order of the players.
nlohmann::json level(int id, const std::string& nameKey, const std::string& image, std::vector<int> factions,
                     int low, int high, int standard) {
  nlohmann::json players = nlohmann::json::array();
  for (size_t i = 0; i < factions.size(); ++i) {
    // Players look at columns 2, 6 and 10, all inside the 12 columns. A fourth would get 14 and
    // fall outside the map.
    players.push_back({{"factionId", factions[i]}, {"cameraX", 2 + static_cast<int>(i) * 4}, {"cameraY", 3}});
  }
  nlohmann::json entry = {{"id", id},
                          {"name", "Fixture " + std::to_string(id)},
                          {"nameMacro", nameKey},
                          {"flavorTextMacro", "T_LEVEL_90001_BRIEFING"},
                          {"mapWidth", kWidth},
                          {"mapHeight", kHeight},
                          {"tiles", std::vector<std::vector<int>>(kHeight, std::vector<int>(kWidth, 0))},
                          {"players", players},
                          {"multiplayerMoneyMin", low},
                          {"multiplayerMoneyMax", high},
                          {"multiplayerMoneyDefault", standard}};
  // The key is left out altogether when there is no image, which gives the tests a level without a
  // briefing picture.
  if (!image.empty()) entry["flavorTextImage"] = image;
  return entry;
}

// The shipped tables are loaded first because the fixture is compiled against them. Resetting
// before that drops whatever an earlier test left behind.
void loadFixtureLevels() {
  battlefield::resetTables();
  battlefield::loadShipped();
  const nlohmann::json factions = nlohmann::json::array({{{"id", 0}, {"suffix", "L"}, {"nameKey", "T_FACTION_L"}},
                                                         {{"id", 1}, {"suffix", "X"}, {"nameKey", "T_FACTION_X"}},
                                                         {{"id", 2}, {"suffix", "N"}, {"nameKey", "T_FACTION_N"}}});
  // The second level has the same lowest, highest and standard money, so its range is a single
  // value, while the first spans 1000 to 5000.
  const nlohmann::json single = {
      {"id", 991},
      {"nameKey", "T_CAMPAIGN_900_NAME"},
      {"levels", nlohmann::json::array(
                     {level(LEVEL_SINGLE, "T_LEVEL_90001_NAME", "BriefingImage90001", {0, 1, 2}, 1000, 5000, 3000),
                      level(LEVEL_PLAIN, "T_LEVEL_90002_BRIEFING", "", {1, 0}, 2000, 2000, 2000)})}};
  const nlohmann::json versus = {
      {"id", 992},
      {"nameKey", "T_CAMPAIGN_900_NAME"},
      {"isMultiplayer", true},
      {"levels", nlohmann::json::array(
                     {level(LEVEL_VERSUS, "T_LEVEL_90003_NAME", "BriefingImage90001", {2, 1, 0}, 1000, 5000, 2600),
                      level(LEVEL_LONE, "T_LEVEL_90004_NAME", "", {0, 2}, 1000, 5000, 2000)})}};
  const nlohmann::json source = {{"factions", factions}, {"campaigns", nlohmann::json::array({single, versus})}};
  const std::string bytes = battlefield::compileAgainstShipped(source.dump());
  // A fatal assertion returns from the function it is in, which a constructor does not allow;
  // hence a separate void function. The caller goes on after a failure, but the test is marked as
  // failed.
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", bytes));
}

}  // namespace

// The interface stage is created in the initializer list because all that follows, from the sheets
// to isHd(), relies on it.
LevelStage::LevelStage(float width, float height, bool offscreenGL)
    : ui_(std::make_unique<dftest::UiStage>(width, height, offscreenGL)) {
  {
    // The parser lives only for this block, just long enough for the setup call.
    qzutil::LanguageParserOSXStrings parser;
    qzutil::Language::setup(&parser, "l10n", qzutil::Locale::ENGLISH);
  }
  for (const char* sheet : {"gfx/hud_Global", "gfx/hud_Menu", "gfx/missionsL", "gfx/missionsN", "gfx/missionsX",
                            "gfx/factions"}) {
    EXPECT_TRUE(ui_->loadSheet(sheet)) << sheet;
  }
  // A process-wide factor, remembered so that the destructor can restore it. It is 1 on an HD
  // stage and 2 otherwise.
  savedNumberFactor_ = velmora::FONT_SIZE_FACTOR_NUMBER;
  velmora::FONT_SIZE_FACTOR_NUMBER = ui_->isHd() ? 1.0f : 2.0f;

  dunefront::PlayerProfile::purgeInstance();
  *dunefront::PlayerProfile::sharedInstance() = dunefront::PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
  loadFixtureLevels();
}

// The steps let replaced scenes go while profile, tables and language still exist. The interface
// stage is reset by hand, not left to the member's destruction, so that the language is cleared
// after it.
LevelStage::~LevelStage() {
  ui_->step(2);
  dunefront::PlayerProfile::purgeInstance();
  battlefield::resetTables();
  velmora::FONT_SIZE_FACTOR_NUMBER = savedNumberFactor_;
  ui_.reset();
  qzutil::Language::setup(nullptr, "", qzutil::Locale::ENGLISH);
}

// Rounds up to whole frames, so a wait is never shorter than asked and even a tiny positive time
// runs one frame; zero runs none.
void LevelStage::seconds(float s) {
  ui_->step(static_cast<int>(std::ceil(s / cocos2d::HeadlessDriver::DEFAULT_DT)));
}

// The point is in the node's own coordinates, so position and anchor play no part: a node of 100
// by 40 is tapped at (50, 20).
void LevelStage::tapCentre(const cocos2d::Node* node) {
  const cocos2d::Size size = node->getContentSize();
  ui_->tap(node, {size.width / 2.0f, size.height / 2.0f});
}

// Only the presence of the file matters here, so the content is plain text. The name is built with
// the same second argument, 0, that savegameExists uses; the two must stay alike to mean the same
// file.
void LevelStage::writeSavegame(int levelId) {
  writable_.write(dunefront::Utility::getSavegameName(levelId, 0), "not read by these tests");
}

bool LevelStage::savegameExists(int levelId) const { return dunefront::Utility::isSavegameAvailable(levelId, 0); }

void LevelStage::setPerfect(int levelId) { dunefront::PlayerProfile::sharedInstance()->addFinishedLevel(levelId, true); }

}  // namespace levelstage
