// Sources the game could not play: levelc refuses each with the field, the value and the bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LevelFileWriter.h"
#include "SourceCompiler.h"
#include "gamedata/AbilityData.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"

namespace {

using nlohmann::json;

// Three terrains: land (0), water (1), an impassable cliff units may still be placed on (2).
const char* const kTiles =
    R"({"tiles":[{"moveCost":1},{"moveCost":-1},{"moveCost":-1,"placeableWhenImpassable":true}]})";
// 0: a headquarters; 1: infantry that cannot enter water; 2: an airfield base (sells airplanes only).
const char* const kUnits = R"({"units":{"categories":["UNIT_CAT_INFANTRY"],"templates":[
 {"spriteFrame":"hq","nameKey":"T_HQ","properties":["Is Base"],"dealer":[{"sellsGroundUnits":true}]},
 {"spriteFrame":"inf","unloadSprite":"unloadActive","movement":[{"costOverrides":[{"tileCategory":1,"cost":-1}]}]},
 {"properties":["Is Base"],"dealer":[{"sellsAirplanes":true}]}]}})";

// A playable level with the given replacements of its units, players and extra fields.
std::string level(const std::string& units, const std::string& players = R"([{"active":true}])",
                  const std::string& extra = "") {
  // The map is one row with one tile of each category, so a unit's x is also the category it
  // stands on: x 1 is water, x 2 the cliff. Units that give no y stand in row 0. The text of extra
  // goes straight behind the players array, so it must bring its own leading comma.
  return R"({"campaigns":[{"levels":[{"id":1,"mapWidth":3,"mapHeight":1,"tiles":[[0,1,2]],"units":)" + units +
         R"(,"players":)" + players + extra + "}]}]}";
}

// Compiles a source on top of kTiles and kUnits and compares whole messages. Tests that need other
// bounds, or none, make their own SourceLimits instead of calling compile.
class LevelCompilerChecksTest : public ::testing::Test {
 protected:
  // The tile and unit sources pass through the same limits object before the tested one. That is
  // how a bound such as 0..2 for template ids reaches a source that defines no templates itself.
  // Contents are new for each parse, while the errors collect in one list.
  static std::vector<std::string> compile(const std::string& source, bool withNames) {
    levelc::SourceLimits limits;
    // With these flags unset, frames and text keys are not looked up: kUnits uses hq, inf and T_HQ
    // and must still compile without errors when withNames is false.
    if (withNames) {
      limits.namesLoaded = true;
      // The refusal cases rely on hqInactive, radarInactive, t_lava, o_palm and tank not being in
      // this list. unloadInactive has to stay, because the infantry of kUnits has the unloadSprite
      // unloadActive and the inactive twin of that name is looked up too.
      limits.frameNames = {"hq", "inf", "unloadActive", "unloadInactive", "iconInactive", "iconActive", "t_sand"};
      limits.textsLoaded = true;
      limits.textKeys = {"T_HQ", "T_LEVEL"};
    }
    std::vector<std::string> errors;
    for (const char* s : {kTiles, kUnits}) {
      dunefront::LevelFileContents contents;
      EXPECT_TRUE(levelc::SourceCompiler::parse(json::parse(s), "base.json", limits, contents, errors));
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    dunefront::LevelFileContents contents;
    // The result is dropped because callers judge the source by its messages; an empty list means
    // it was accepted.
    levelc::SourceCompiler::parse(json::parse(source), "test.json", limits, contents, errors);
    return errors;
  }
  // Compares the complete text at any position in the list. A source may raise further errors, but
  // a changed path, value or bound in the expected message fails its case.
  static bool names(const std::vector<std::string>& errors, const std::string& message) {
    return std::any_of(errors.begin(), errors.end(), [&message](const std::string& e) { return e == message; });
  }
};

TEST_F(LevelCompilerChecksTest, APlayableLevelCompiles) {
  // The infantry sits on the edges of several rules: it stands on the cliff, which costs -1 but
  // allows placing, and has the lowest player index, -1, and the highest facing, 6. The
  // headquarters gives no playerIndex and still counts for player 0, who would otherwise be
  // refused for owning none.
  const std::vector<std::string> errors = compile(
      level(
          R"([{"x":0,"templateId":0,"unitId":1},{"x":2,"templateId":1,"playerIndex":-1,"faceDirection":6,"unitId":2}])"),
      true);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelCompilerChecksTest, UnplayableSourcesAreRefusedWithFieldValueAndBound) {
  // Gives player 0 a headquarters on land, so that a case raises the error it is about and not the
  // one for a side without a base.
  const std::string hq = R"({"x":0,"templateId":0})";
  // Paths count from zero, so behind the headquarters the tested unit is units/1. Template ids 3
  // and 5 are too high because kUnits has three templates, 0..2. An unloadSprite is also checked
  // through its twin: hqActive is refused with hqInactive in the message, a name the source itself
  // does not contain.
  const struct {
    const char* name;
    std::string source;
    bool withNames;
    const char* message;
  } cases[] = {
      {"infantry on water", level("[" + hq + R"(,{"x":1,"templateId":1}])"), false,
       "test.json:/campaigns/0/levels/0/units/1: template 1 (inf) cannot enter the tile at 1,0: category 1 costs "
       "it -1, at least 0 is needed"},
      {"headquarters on water", level(R"([{"x":1,"templateId":0}])"), false,
       "test.json:/campaigns/0/levels/0/units/0: template 0 (hq) cannot enter the tile at 1,0: category 1 costs "
       "it -1, at least 0 is needed"},
      {"player past the list", level("[" + hq + R"(,{"x":2,"templateId":1,"playerIndex":1}])"), false,
       "test.json:/campaigns/0/levels/0/units/1: playerIndex 1 is outside -1..0: the level has 1 player entries "
       "(-1: no player)"},
      {"player below -1", level("[" + hq + R"(,{"x":2,"templateId":1,"playerIndex":-2}])"), false,
       "test.json:/campaigns/0/levels/0/units/1: playerIndex -2 is outside -1..0: the level has 1 player entries "
       "(-1: no player)"},
      {"facing", level("[" + hq + R"(,{"x":2,"templateId":1,"faceDirection":7}])"), false,
       "test.json:/campaigns/0/levels/0/units/1: faceDirection 7 is outside 0..6 (0: the default facing, 1..6: "
       "facings 0..5)"},
      {"side without headquarters", level(R"([{"x":2,"templateId":1}])"), false,
       "test.json:/campaigns/0/levels/0/players/0: player 0 plays but owns no headquarters (a base whose dealer "
       "sells ground units)"},
      {"airfield is no headquarters", level(R"([{"x":0,"templateId":2}])"), false,
       "test.json:/campaigns/0/levels/0/players/0: player 0 plays but owns no headquarters (a base whose dealer "
       "sells ground units)"},
      {"reinforcement template", level("[" + hq + "]", R"([{"active":true}])", R"(,"reinforcements":[1,3])"), false,
       "test.json:/campaigns/0/levels/0/reinforcements/1: value 3 is outside 0..2"},
      {"duplicated level id", R"({"campaigns":[{"levels":[{"id":4},{"id":5}]},{"levels":[{"id":4}]}]})", false,
       "test.json:/campaigns/1/levels/0/id: level id 4 is already used by /campaigns/0/levels/0"},
      {"active campaign without levels", R"({"campaigns":[{"id":77,"isActive":true,"levels":[]}]})", false,
       "test.json:/campaigns/0/levels: campaign 77 is active with 0 levels, at least 1 is needed (or isActive false)"},
      {"spawn template", R"({"abilities":[{"type":3,"spawn":{"templateForL":1,"templateForOthers":5}}]})", false,
       "test.json:/abilities/0/spawn/templateForOthers: value 5 is outside 0..2"},
      {"layer frame",
       level("[" + hq + R"(])", R"([{"active":true}])",
             R"(,"layers":[{"name":"tileset","rows":[["t_sand","","t_lava"]]}])"),
       true, "test.json:/campaigns/0/levels/0/layers/0/rows: frame \"t_lava\" is in no name list"},
      {"object frame",
       level("[" + hq + R"(])", R"([{"active":true}])",
             R"(,"layers":[{"name":"objects","objects":[{"frame":"o_palm"}]}])"),
       true, "test.json:/campaigns/0/levels/0/layers/0/objects/0/frame: frame \"o_palm\" is in no name list"},
      {"ability twin frame", R"({"abilities":[{"type":2,"buttonFrame":"radarInactive"}]})", true,
       "test.json:/abilities/0/buttonFrame: frame \"radarInactive\" is in no name list"},
      {"ability frame's active twin", R"({"abilities":[{"type":2,"buttonFrame":"iconInactive"},
         {"type":2,"buttonFrame":"unloadActive"},{"type":2,"buttonFrame":"hqInactive"}]})",
       true, "test.json:/abilities/2/buttonFrame: frame \"hqInactive\" is in no name list"},
      {"template frame", R"({"units":{"templates":[{"spriteFrame":"tank"}]}})", true,
       "test.json:/units/templates/0/spriteFrame: frame \"tank\" is in no name list"},
      {"unload twin", R"({"units":{"templates":[{"unloadSprite":"iconActive"},{"unloadSprite":"hqActive"}]}})", true,
       "test.json:/units/templates/1/unloadSprite: frame \"hqInactive\" is in no name list"},
      {"text key", level("[" + hq + R"(])", R"([{"active":true}])", R"(,"nameMacro":"T_NOPE")"), true,
       "test.json:/campaigns/0/levels/0/nameMacro: text key \"T_NOPE\" is missing from the English texts"},
      {"ability tooltip", R"({"abilities":[{"type":2,"tooltipKey":"T_GONE"}]})", true,
       "test.json:/abilities/0/tooltipKey: text key \"T_GONE\" is missing from the English texts"},
  };
  for (const auto& c : cases) {
    // Each call begins with new limits, so nothing that one case defines can bound or clash with
    // the next.
    const std::vector<std::string> errors = compile(c.source, c.withNames);
    // Ends the test when a source raised nothing, since the message of the next check reads
    // front().
    ASSERT_FALSE(errors.empty()) << c.name;
    EXPECT_TRUE(names(errors, c.message)) << c.name << ": " << errors.front();
  }
}

TEST_F(LevelCompilerChecksTest, OnlyAnActiveCampaignNeedsALevel) {
  // A campaign that is not active may lack levels. Once it is active it needs one, and
  // isMultiplayer does not lift that rule.
  const struct {
    const char* campaign;
    bool refused;
  } cases[] = {
      {R"({"id":5})", false},
      {R"({"id":5,"isActive":true,"isMultiplayer":true})", true},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> errors = compile(std::string(R"({"campaigns":[)") + c.campaign + "]}", false);
    EXPECT_EQ(!errors.empty(), c.refused) << c.campaign << (errors.empty() ? "" : ": " + errors.front());
  }
}

TEST_F(LevelCompilerChecksTest, ASyntaxErrorNamesItsLineAndColumn) {
  const std::string path = (std::filesystem::temp_directory_path() / "levelc_syntax_error.json").string();
  {
    // The stream lives in its own block, so it is closed and its text written out before readFile
    // opens the path.
    std::ofstream out(path);
    // In the third line the opening brace is at column 3, the key at 4 to 13, the colon at 14, the
    // 1 at 16 and the comma at 17. The comma itself is legal; the parser stops at the closing
    // brace behind it, column 18.
    out << "{\n \"tiles\": [\n  {\"moveCost\": 1,}\n ]\n}\n";
  }
  levelc::SourceLimits limits;
  dunefront::LevelFileContents contents;
  std::vector<std::string> errors;
  EXPECT_FALSE(levelc::SourceCompiler::readFile(path, limits, contents, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("line 3, column 18"), std::string::npos) << errors[0];
  std::filesystem::remove(path);
}

TEST_F(LevelCompilerChecksTest, TheReaderTakesNeutralUnitsAndRefusesOtherIndexes) {
  // Two players make -1..1 the accepted range, so -2 and 2 are the nearest values outside it on
  // either side.
  const struct {
    int playerIndex;
    bool loads;
  } cases[] = {{-1, true}, {0, true}, {1, true}, {-2, false}, {2, false}};
  for (const auto& c : cases) {
    // The compiler refuses the bad indexes too; its contents still carry them, as a damaged file would.
    const std::string source = R"({"campaigns":[{"levels":[{"id":3,"mapWidth":2,"mapHeight":1,"players":[{},{}],)"
                               R"("units":[{"x":1,"templateId":0,"playerIndex":)" +
                               std::to_string(c.playerIndex) + "}]}]}]}";
    // New limits know no templates or tiles, so templateId 0 passes and the player index alone
    // decides. The two players are empty objects, not active ones, and need no headquarters.
    levelc::SourceLimits limits;
    dunefront::LevelFileContents contents;
    std::vector<std::string> errors;
    EXPECT_EQ(levelc::SourceCompiler::parse(json::parse(source), "test.json", limits, contents, errors), c.loads)
        << c.playerIndex;
    levelc::LevelFileWriter::buildSheets(contents);
    // Drops the level of the round before; otherwise the count of 0 expected after a refused load
    // could not hold.
    dunefront::LevelData::releaseLevelData();
    EXPECT_EQ(dunefront::LevelData::loadDataBytes("level", levelc::LevelFileWriter::toBytes(contents)), c.loads)
        << c.playerIndex;
    if (c.loads) {
      ASSERT_NE(dunefront::LevelData::getLevelDataById(3), nullptr);
      // The index has to come through writing and reading with its sign, so -1 must not turn into
      // a large positive number.
      EXPECT_EQ(dunefront::LevelData::getLevelDataById(3)->unitData.at(0).playerIndex, c.playerIndex);
    } else {
      EXPECT_EQ(dunefront::LevelData::getLevelCount(), 0) << c.playerIndex;
    }
  }
  // The level table outlives the test and this fixture has no TearDown, so the last loaded level
  // is released here.
  dunefront::LevelData::releaseLevelData();
}

// Read before the unit file, the level file cannot bound these ids: the check before a match does.
// Read after it, the reader refuses them itself.
TEST_F(LevelCompilerChecksTest, TemplateIdsOfReinforcementsAndAbilitiesAreChecked) {
  // Each extra is the tail of a source that is left open inside a level, so it must close the
  // level, the campaign and the arrays itself before it can add abilities. The unit file has two
  // templates: ids 0 and 1 exist, 2 and 9 do not.
  const struct {
    const char* name;
    const char* extra;
    bool usable;
  } cases[] = {
      {"in the table", R"("reinforcements":[0,1]}]}],"abilities":[{"type":3,"spawn":{"templateForL":1}}]})", true},
      {"reinforcement", R"("reinforcements":[0,2]}]}]})", false},
      {"spawn", R"("reinforcements":[0]}]}],"abilities":[{"type":3,"spawn":{"templateForOthers":2}}]})", false},
      {"drop", R"("reinforcements":[0]}]}],"abilities":[{"type":0,"drop":{"offers":[{"templateId":9}]}}]})", false},
  };
  // The limits are new here, so parse has no template count to hold the ids against. Its result is
  // ignored and the bytes are written in any case.
  const auto bytesOf = [](const std::string& source) {
    levelc::SourceLimits limits;
    dunefront::LevelFileContents contents;
    std::vector<std::string> errors;
    levelc::SourceCompiler::parse(json::parse(source), "test.json", limits, contents, errors);
    return levelc::LevelFileWriter::toBytes(contents);
  };
  const std::string units = bytesOf(R"({"units":{"categories":["C"],"templates":[{},{}]}})");
  // Abilities and unit categories are tables of their own and are cleared beside the level data.
  // Both load orders need this fresh start.
  const auto reset = [] {
    dunefront::LevelData::releaseLevelData();
    dunefront::sAbilityData.clear();
    dunefront::sUnitCategories.clear();
  };
  for (const auto& c : cases) {
    const std::string level = bytesOf(std::string(R"({"campaigns":[{"levels":[{"id":8,)") + c.extra);
    reset();
    // In this order the level has to load even with bad ids, as there are no templates yet to
    // compare them with.
    ASSERT_TRUE(dunefront::LevelData::loadDataBytes("level", level)) << c.name;
    ASSERT_TRUE(dunefront::LevelData::loadDataBytes("units", units)) << c.name;
    ASSERT_NE(dunefront::LevelData::getLevelDataById(8), nullptr) << c.name;
    // The check is called on a level but covers the abilities too: the spawn and drop cases list
    // the valid reinforcement 0 alone and must still come out as unusable.
    EXPECT_EQ(dunefront::LevelData::getLevelDataById(8)->checkAgainstTemplates(), c.usable) << c.name;
    reset();
    ASSERT_TRUE(dunefront::LevelData::loadDataBytes("units", units)) << c.name;
    // With the two templates already in place, the same bytes are refused at load, so no later
    // check is needed to catch them.
    EXPECT_EQ(dunefront::LevelData::loadDataBytes("level", level), c.usable) << c.name;
  }
  reset();
}

}  // namespace
