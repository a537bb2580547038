// The compiler and the reader against each other: what the compiler writes, the reader reads back
// field for field, and what the reader would refuse, the compiler refuses with the field's pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "GamedataTestSupport.h"
#include "LevelFileWriter.h"
#include "SourceCompiler.h"
#include "gamedata/LevelData.h"
#include "gamedata/LevelFileReader.h"

using namespace dunefront;

namespace {

// Three categories, numbered 0 to 2 by position. The other sources refer to them by these numbers,
// and the move costs 1, 3 and -1 reappear in the unit's cost table, so changing the list changes
// expectations further down.
const char* const kTiles =
    R"({"tiles":[{"moveCost":1,"terrain":"sand"},{"moveCost":3,"attackMod":0.5,"blocksSight":true},
  {"moveCost":-1,"isWater":true,"spriteFrame":"t_water"}]})";

// One template holding a record of every component kind with values off their defaults, and a
// second one for references to point at.
const char* const kUnits = R"({"units":{"categories":["UNIT_CAT_INFANTRY","UNIT_CAT_AIR"],
 "blockMovement":[[true,false],[false,true]],"minRandomDmg":-4,"maxRandomDmg":6,"destroyedSpriteSheet":"Destroyed",
 "maxRangeDmg":9,"templates":[
 {"name":"Everything","nameKey":"T_UNIT_1","spriteFrame":"N_TestUnit","noFade":true,"price":120,"maxHealth":80,
  "healthDamageRatio":0.75,"hasInstantSupply":true,"isSignalUnit":true,"category":1,"properties":["Is Base","Is Ship"],
  "selectionSounds":["sfx_id_tank","sfx_id_jeep"],"impactSpots":[{"x":3,"y":4},{"x":-1,"y":0}],"leavesDecoy":true,
  "combat":[{"attackSound":"sfx_shot_mg","damage":20,"firingRange":2,"hasDirectFiring":true,"strongAgainst":[1.0,0.25],
             "impacts":[{"key":"tank","skeletonFile":"fx/hit.json","sound":"sfx_imp_small","postImpactSoundDelay":0.5,
                         "counterAttackDelay":0.25}],"coneDir":2,"attackDuration":0.6},
            {"damage":7,"hasDirectFiring":false,"hasAutoFire":true}],
  "movement":[{"movementSound":"sfx_move_tank","maxFuel":40,"speed":1.5,"consumesFuel":true,
               "costOverrides":[{"tileCategory":2,"cost":4},{"tileCategory":2,"cost":6}],"kept":3}],
  "animation":[{"skeletonFile":"units/tank.json","flagOffsetX":2,"entries":[{"name":"idle","a":1,"b":2}]}],
  "transport":[{"maxLoad":2,"destroyAfterUnloading":true,"showsCarriedUnit":true,"transporterSprite":"_Load","keptFlag":true,
                "transportableUnits":[1],"unloadTileCategories":[0,1],"transporterTileCategories":[0]}],
  "dealer":[{"sellsAirplanes":true,"sellsGroundUnits":true,"notSoldList":[{"listed":true,"templateId":1},{"listed":false,"templateId":0}]}],
  "supply":[{"canSupplyAirplanes":true,"maxSupplyLoad":5,"packages":2,"canSupplyFuel":true,"suppliableTemplates":[0,1]}],
  "airplane":[{"animationParam1":3,"hoverSpeed":0.5,"animationName1":"fly","landedCategory":0}],
  "camouflage":[{"camouflageType":1,"runningSilentType":2,"runningMod":0.25,"keptFlag":true}],
  "builder":[{"buildings":[{"cost":50,"templateId":1,"siteSprite":"a","neutral":true,"tileCategories":[1,2]}]}],
  "sonar":[{"value1":1,"value2":2,"value3":3,"text":"ping"}],
  "mine":[{"isAttackable":true,"markerFrame":"m","laySound":"sfx_set_mine_land","placeableTileCategories":[0]}],
  "minelayer":[{"mineTemplateId":1,"usesAmmo":true,"markerFrame":"k","frameSet":"lay"}],
  "detectMine":[{"goldCosts":20,"radius":2,"buttonText1":"d1","detectSound":"sfx_mine_scan","detectableMines":[1]}],
  "disarmMine":[{"goldCosts":10,"ressourceRecovery":5,"text2":"x","values":[2,3]}],
  "bridgeHandler":[{"flag1":true,"value1":4,"value2":7,"flag4":true}],
  "transform":[{"value1":1,"flag1":true,"text1":"t","text3":"u","values":[9]}],
  "smokeMortar":[{"cost":40,"radius":1,"turns":2,"minRange":2,"maxRange":3,"useAmmo":true,"soundName":"s"}],
  "spriteTile":[{"entries":[{"key":0,"frame":"N_WireBarrier_1"},{"key":0,"frame":"N_WireBarrier_2"}],"flag2":true}],
  "charge":[{"costMultiplier":1.5,"additionalRange":1}],
  "suppression":[{"multipliedDmg":5,"reducedDmg":2,"ammoConsumption":1}],
  "switch":[{"slaveTemplateId":1,"switchName":"a","buttonIconKey":"b","backName":"c","backIconKey":"d","carryMode":6}],
  "leader":[{"dmgMultiplier":1.2,"radius":2}],
  "stars":[{"hpStars":1,"damageStars":2,"mobilityStars":3}]},
 {"name":"Target","price":10}]}})";

// Refers to the tile categories of kTiles and the two templates of kUnits by number, so it
// compiles only after both. Some entries are there for the rules they trigger: two factions share
// id 0, one offer is marked as not offered, and the units are listed in a different order from the
// one they are read back in.
const char* const kLevel = R"({"factions":[{"id":0,"suffix":"L","nameKey":"T_FACTION_L","reinforcements":[1,0]},
 {"id":0,"suffix":"dup","nameKey":"T_FACTION_X"}],
 "campaigns":[{"id":5,"unlockedByDefault":true,"isActive":true,"nameKey":"T_C","levels":[
  {"id":77,"name":"Two by three","mapWidth":2,"mapHeight":3,"tiles":[[0,1],[1,0],[0,0]],
   "units":[{"x":1,"y":2,"templateId":1,"playerIndex":1,"unitId":9,"faceDirection":3,"rotation":45.0},
            {"x":0,"y":1,"templateId":0,"carriedTemplateId":1,"squadId":2}],
   "layers":[{"name":"tileset","rows":[["t_road_straight",""],["0","t_rocks_1"],["t_road_straight","t_oasis"]]},
             {"name":"Tiles","objects":[{"frame":"o_palm_1","x":5,"y":6,"rotation":30,"offsetX":-1,"offsetY":2},
                                        {"frame":"","x":1}]}],
   "players":[{"factionId":0,"cameraX":1,"cameraY":1,"active":true},{"factionId":1,"active":false}],
   "missions":[{"id":1,"text":"Hold","a":2,"flag":true,"values":[3]}],"rewards":[{"v1":1,"v6":6}],
   "scriptFilename":"mission_77","triggers":[{"type":4,"callback":"onTurn","p1":0,"p2":3}],
   "reinforcements":[0,1],"tutorialFlags":[2],"multiplayerMoneyMin":100,"multiplayerMoneyMax":200,
   "multiplayerMoneyDefault":150,"mapType":1}]}],
 "abilities":[{"id":0,"type":0,"buttonFrame":"iconParatrooperActive","drop":{"extraCost":5,
                "offers":[{"templateId":1},{"offered":false,"templateId":0}]}},
              {"id":1,"type":1,"maxCooldown":true,"airstrike":{"damage":40,"areaDamage":true,"strongAgainst":[0.5]}},
              {"id":2,"type":2,"maxUses":-1},{"id":3,"type":3,"spawn":{"templateForL":0,"templateForOthers":1,"flag":true}}]})";

// The round trip applies what it read to the global tables, so each test starts with them empty
// and leaves them empty.
class CompilerRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { gdtest::resetTables(); }
  void TearDown() override { gdtest::resetTables(); }

  // Compiles a source and reads the bytes back; both sides as the dump's text form.
  static void expectRoundTrip(const std::string& source, levelc::SourceLimits& limits) {
    // The path is source text to parsed contents, to bytes in memory, to contents read back. Only
    // the reader's result is applied, so later checks on the tables see what went through the
    // bytes.
    LevelFileContents parsed;
    std::vector<std::string> errors;
    // A fatal failure leaves only this helper; the calling test carries on with its next line. The
    // first error is looked up only when parsing fails.
    ASSERT_TRUE(levelc::SourceCompiler::parse(nlohmann::json::parse(source), "test.json", limits, parsed, errors))
        << errors.front();
    const std::string bytes = levelc::LevelFileWriter::toBytes(parsed);
    LevelFileContents read;
    std::string error;
    ASSERT_TRUE(LevelFileReader::read(bytes, read, error)) << error;
    // Comparing the indented dumps covers every field the dump writes and makes a mismatch show up
    // as differing lines. A field the dump does not write is not compared here.
    EXPECT_EQ(levelc::SourceCompiler::dump(read).dump(1), levelc::SourceCompiler::dump(parsed).dump(1));
    // Fills the global tables that the tests inspect afterwards; without it sUnitData.at(0) would
    // throw.
    LevelFileReader::apply(read);
  }
};

TEST_F(CompilerRoundTripTest, EveryFieldOfEveryRecordComesBack) {
  // One object serves all three sources, because each parse leaves behind the table sizes that
  // later references are checked against. The order matters: kUnits names tile category 2, which
  // is in range only once kTiles has been parsed.
  levelc::SourceLimits limits;
  expectRoundTrip(kTiles, limits);
  expectRoundTrip(kUnits, limits);
  expectRoundTrip(kLevel, limits);

  const UnitData& u = sUnitData.at(0);
  int kinds = 0;
  // The cast is needed because the visitor is called on a const record; the lambda only reads. It
  // adds one for each kind whose list has at least one entry.
  const_cast<UnitData&>(u).forEachComponentList(
      [&kinds](int, const char*, const auto& list) { kinds += !list.empty(); });
  // Every component kind must appear in the first template, so a new kind also needs a record in
  // kUnits.
  EXPECT_EQ(kinds, UNIT_DATA_TYPE_COUNT);
  // The table starts from the tiles' own costs 1, 3 and -1. Both overrides name category 2, first
  // with 4 and then with 6, and the later one wins.
  EXPECT_EQ(u.movementData.at(0).movementCosts, (std::vector<int>{1, 3, 6}));
  EXPECT_TRUE(u.isBase);
  EXPECT_EQ(u.combatData.size(), 2u);
  EXPECT_TRUE(u.combatData[0].hasDirectFiring);
  EXPECT_FALSE(u.combatData[1].hasDirectFiring);
  // The source lists two factors, 1.0 and 0.25. Index 1 gives the second, and index 5, past the
  // end of the list, gives 0 instead of failing.
  EXPECT_FLOAT_EQ(u.combatData[0].getStrongAgainst(1), 0.25f);
  EXPECT_FLOAT_EQ(u.combatData[0].getStrongAgainst(5), 0.0f);
  // The entry for template 0 has listed set to false, so only template 1 remains.
  EXPECT_EQ(u.dealerData.at(0).notSoldUnits, (std::vector<int>{1}));
  EXPECT_TRUE(u.transportData.at(0).destroyAfterUnloading);
  // Two entries share key 0; the later frame replaces the earlier one.
  EXPECT_EQ(u.spriteTileData.at(0).getFrame(0), "N_WireBarrier_2");

  const LevelData* level = LevelData::getLevelDataById(77);
  ASSERT_NE(level, nullptr);
  // Compares addresses: the level must point at the entry in the global tile table, not at a copy.
  EXPECT_EQ(level->getTileType(1, 0), &sTileCategoryData[1]);
  ASSERT_EQ(level->unitData.size(), 2u);
  // Units are not kept in source order. The unit at 0,1 is listed second but comes first here, and
  // the one at 1,2 follows it. That one names no carried template, so it holds the default -1.
  EXPECT_EQ(level->unitData[0].x, 0);
  EXPECT_EQ(level->unitData[1].carriedTemplateId, -1);
  // Depends on the templates that the kUnits round trip applied before the level.
  EXPECT_TRUE(level->checkAgainstTemplates());
  // Both factions have id 0, and here the first one stays, unlike the cost overrides and sprite
  // frames, where the last wins.
  EXPECT_EQ(factionMap.at(0)->suffix, "L");
  // Template 0 is marked as not offered and is left out.
  EXPECT_EQ(sAbilityData.at(0).dropUnitData.dropUnits, (std::vector<int>{1}));
  EXPECT_EQ(sAbilityData.at(3).spawnUnitData.templateForL, 0);
  EXPECT_EQ(sAbilityData.at(3).spawnUnitData.templateForOthers, 1);
}

TEST_F(CompilerRoundTripTest, TheShippedFilesComeBackWhole) {
  // Shared across the loop, so references in a later file are checked against the sizes that
  // earlier files left behind. The order given by sourceNames therefore matters.
  levelc::SourceLimits limits;
  // Without the variable the sources are looked for under the working directory.
  const char* root = std::getenv("DF_SOURCE_DIR");
  // Levels drawn in Tiled name their maps relative to the sources.
  limits.sourceDir = std::string(root ? root : ".") + "/content/data";
  for (const std::string& name : levelc::SourceCompiler::sourceNames()) {
    std::ifstream in(limits.sourceDir + "/" + name + ".json");
    // A source that is listed but cannot be opened stops the test and is named, instead of being
    // parsed as empty text.
    ASSERT_TRUE(in) << name;
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    expectRoundTrip(source, limits);
  }
}

// Each message starts with the file name and the pointer to the offending value. Ranges run from 0
// to the table size less one: two templates give 0..1, and with no unit categories the range is
// 0..-1, so even the default 0 is refused. Coordinates left out count as 0, which is why two units
// that give only x 1 share a cell.
TEST_F(CompilerRoundTripTest, SourcesTheReaderWouldRefuseAreNamedByPointer) {
  const struct {
    const char* name;
    std::string source;
    // Only the beginning of the expected error, so a case may leave out the rest of the wording.
    const char* message;
  } cases[] = {
      {"range as text", R"({"units":{"templates":[{"combat":[{"firingRange":"far"}]}]}})",
       "test.json:/units/templates/0/combat/0/firingRange: expected a number"},
      {"fractional range", R"({"units":{"templates":[{"combat":[{"firingRange":1.5}]}]}})",
       "test.json:/units/templates/0/combat/0/firingRange: expected an integer"},
      {"unknown field", R"({"units":{"templates":[{"colour":3}]}})",
       "test.json:/units/templates/0/colour: unknown field"},
      {"unknown chunk", R"({"unit":{}})", "test.json:/unit: unknown field"},
      {"dangling template",
       R"({"units":{"categories":["C"],"templates":[{"transport":[{"transportableUnits":[2]}]},{}]}})",
       "test.json:/units/templates/0/transport/0/transportableUnits/0: value 2 is outside 0..1"},
      {"category", R"({"units":{"categories":["C"],"templates":[{"category":1}]}})",
       "test.json:/units/templates/0/category: value 1 is outside 0..0"},
      {"category left out", R"({"units":{"templates":[{}]}})",
       "test.json:/units/templates/0/category: is missing; its default 0 is outside 0..-1"},
      {"cost override tile", R"({"units":{"templates":[{"movement":[{"costOverrides":[{"tileCategory":3}]}]}]}})",
       "test.json:/units/templates/0/movement/0/costOverrides/0/tileCategory: value 3 is outside 0..2"},
      {"matrix", R"({"units":{"categories":["C"],"blockMovement":[[true,true]]}})",
       "test.json:/units/blockMovement/0: longer than the list of unit categories"},
      {"unit off the map", R"({"campaigns":[{"levels":[{"mapWidth":2,"mapHeight":1,"players":[{}],
         "units":[{"x":2,"y":0}]}]}]})",
       "test.json:/campaigns/0/levels/0/units/0: stands outside the map"},
      {"two units on a cell", R"({"campaigns":[{"levels":[{"mapWidth":2,"mapHeight":1,"players":[{}],
         "units":[{"x":1},{"x":1}]}]}]})",
       "test.json:/campaigns/0/levels/0/units/1: shares its cell"},
      {"two units with one id", R"({"campaigns":[{"levels":[{"mapWidth":3,"mapHeight":1,"players":[{}],
         "units":[{"x":0,"unitId":4},{"x":1,"unitId":5},{"x":2,"unitId":4}]}]}]})",
       "test.json:/campaigns/0/levels/0/units/2/unitId: unit id 4 of the Units layer is already used by "
       "/campaigns/0/levels/0/units/0"},
      {"unit of no player", R"({"campaigns":[{"levels":[{"mapWidth":2,"mapHeight":1,"units":[{"playerIndex":0}]}]}]})",
       "test.json:/campaigns/0/levels/0/units: name a player the level does not have"},
      {"grid rows", R"({"campaigns":[{"levels":[{"mapWidth":2,"mapHeight":2,"tiles":[[0,0]]}]}]})",
       "test.json:/campaigns/0/levels/0/tiles: needs mapHeight (2) rows"},
      {"grid category", R"({"campaigns":[{"levels":[{"mapWidth":1,"mapHeight":1,"tiles":[[5]]}]}]})",
       "test.json:/campaigns/0/levels/0/tiles/0/0: value 5 is outside 0..2"},
      {"map side", R"({"campaigns":[{"levels":[{"mapWidth":2000}]}]})",
       "test.json:/campaigns/0/levels/0/mapWidth: is outside 0..1024"},
      {"reserved layer name",
       R"({"campaigns":[{"levels":[{"mapWidth":1,"mapHeight":1,"layers":[{"name":"Units","rows":[["a"]]}]}]}]})",
       "test.json:/campaigns/0/levels/0/layers/0/name: is reserved"},
  };
  for (const auto& c : cases) {
    // Fresh limits for each case, so sizes from one source cannot widen the ranges of the next.
    // Compiling kTiles into them first provides the three tile categories behind the expected
    // 0..2.
    levelc::SourceLimits limits;
    gdtest::compile(kTiles, limits);
    const std::vector<std::string> errors = gdtest::compileErrors(c.source, limits);
    // Fatal, because the failure message below takes the first error from the list.
    ASSERT_FALSE(errors.empty()) << c.name;
    // A match at position 0 makes this a prefix test, and one matching error is enough; the source
    // may raise others as well.
    const bool named =
        std::any_of(errors.begin(), errors.end(), [&c](const std::string& e) { return e.rfind(c.message, 0) == 0; });
    EXPECT_TRUE(named) << c.name << ": " << errors.front();
  }
}

}  // namespace
