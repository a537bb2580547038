// Levels and campaigns from hand-built "CAMP" chunks: layer decoding, registry and campaign rules.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Bytes.h"
#include "GamedataTestSupport.h"
#include "LogCapture.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"

using namespace dunefront;
using dftest::Bytes;

namespace {

// The defaults describe a complete 2 by 2 level with one player and no layers, so a test sets only
// what it is about. layerCount and layers must be kept in step by hand: the count is written as it
// stands and the callback appends raw bytes, so a mismatch shifts whatever is read after it.
struct LevelSpec {
  int id = 1;
  int width = 2;
  int height = 2;
  int layerCount = 0;
  std::function<void(Bytes&)> layers = [](Bytes&) {};
  int players = 1;
  std::vector<int> tutorialFlags;
  int factionId = 0;
};

// The order of the writes is the record layout. Nothing marks where a field begins, so one field
// too many or too few makes the reader take later bytes for the wrong fields.
void levelRecord(Bytes& b, const LevelSpec& s) {
  b.be32(static_cast<uint32_t>(s.id));
  gdtest::sized(b, "Level");
  b.be32(static_cast<uint32_t>(s.width)).be32(static_cast<uint32_t>(s.height)).be32(0);
  gdtest::sized(b, "T_NAME");
  gdtest::sized(b, "T_BRIEF");
  gdtest::sized(b, "");
  b.be32(static_cast<uint32_t>(s.layerCount));
  s.layers(b);
  b.be32(static_cast<uint32_t>(s.players));
  // A player takes four words, the faction first; the other three are the same for all players.
  for (int p = 0; p < s.players; ++p) b.be32(static_cast<uint32_t>(s.factionId)).be32(1).be32(2).be32(1);
  b.be32(0).be32(0);
  gdtest::sized(b, "");
  b.be32(1).be32(4);
  gdtest::sized(b, "onEnter");
  // Each parameter holds its own index, so params[5] reads back as 5 only if all six were taken in
  // order.
  for (int i = 0; i < 6; ++i) b.be32(static_cast<uint32_t>(i));
  b.be32(0);
  // The count comes before the flags; a level without flags writes just a 0.
  b.be32(static_cast<uint32_t>(s.tutorialFlags.size()));
  for (int f : s.tutorialFlags) b.be32(static_cast<uint32_t>(f));
  b.be32(100).be32(900).be32(500).be32(3);
}

// Tests fill this by position: {10, 1, 0, 0, {first, second}} is campaign 10 with unlockedField 1
// and two levels. The three flag fields share a type, so swapping them would still compile and
// quietly change what the tests mean.
struct CampaignSpec {
  int id = 10;
  uint32_t unlockedField = 0;
  uint32_t multiplayerField = 0;
  uint32_t activeField = 0;
  std::vector<LevelSpec> levels;
};

void campaignRecord(Bytes& b, const CampaignSpec& c) {
  b.be32(static_cast<uint32_t>(c.id)).be32(static_cast<uint32_t>(-1)).be32(c.unlockedField).be32(c.multiplayerField);
  gdtest::sized(b, "T_CAMP");
  gdtest::sized(b, "T_DESC");
  gdtest::sized(b, "");
  b.be32(c.activeField).be32(static_cast<uint32_t>(c.levels.size()));
  for (const LevelSpec& l : c.levels) levelRecord(b, l);
}

// A sprite chunk with two entries: the tag XXXX with nothing behind it, then an SSHT sheet that
// maps one index to a frame name. The reader has to get past the first entry to find the sheet.
Bytes sheetChunk(const std::string& sheet, int index, const std::string& frame) {
  Bytes b;
  b.tag("SPRT").be32(2).tag("XXXX").tag("SSHT");
  gdtest::sized(b, sheet);
  b.be32(1);
  gdtest::sized(b, frame);
  return b.be32(static_cast<uint32_t>(index));
}

// The result can stand alone as a file or be appended to a sheetChunk, which gives a file of two
// chunks.
Bytes campChunk(const std::vector<CampaignSpec>& campaigns) {
  Bytes b;
  b.tag("CAMP").be32(static_cast<uint32_t>(campaigns.size()));
  for (const CampaignSpec& c : campaigns) campaignRecord(b, c);
  return b;
}

class LevelRecordTest : public ::testing::Test {
 protected:
  // The tables are global, so they are emptied before a test as well as after it; counts and
  // lookups then see only what the test loaded.
  void SetUp() override { gdtest::resetTables(); }
  void TearDown() override { gdtest::resetTables(); }
};

TEST_F(LevelRecordTest, UnitsLayerCellsOfMinusOneHoldNoUnit) {
  LevelSpec level;
  level.layerCount = 1;
  // Cells run down the columns: (0,0), (0,1), (1,0), (1,1). An empty cell is a lone 0xFFFF, while
  // a unit goes on with more fields, so cells differ in length and one misread cell spoils those
  // behind it.
  level.layers = [](Bytes& b) {
    gdtest::sized(b, "Units");
    b.be32(1).be32(0);
    b.be16(0xFFFF);                           // (0,0) empty
    b.be16(5).be16(0).be16(0xFFFF).be16(42);  // (0,1): template 5, player 0, carries nothing, unit id 42
    gdtest::sized(b, "ignored");
    // Squad 3, facing 2, rotation 90, then two words, the second of which comes back as
    // rotationParam2.
    b.be16(3).be16(2).bef32(90.0f).be32(7).be32(8);
    b.be16(0xFFFF).be16(0xFFFF);  // (1,0) and (1,1) empty
  };
  ASSERT_TRUE(LevelData::loadDataBytes("level", campChunk({{10, 0, 0, 0, {level}}})));
  const LevelData* loaded = LevelData::getLevelDataById(1);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->unitData.size(), 1u);
  const LevelDataUnit& u = loaded->unitData[0];
  EXPECT_EQ(u.x, 0);
  EXPECT_EQ(u.y, 1);
  EXPECT_EQ(u.templateId, 5);
  // 0xFFFF stands for none in this field too and must arrive as -1, not as 65535.
  EXPECT_EQ(u.carriedTemplateId, -1);
  EXPECT_EQ(u.unitId, 42);
  EXPECT_EQ(u.squadId, 3);
  EXPECT_EQ(u.faceDirection, 2);
  EXPECT_FLOAT_EQ(u.rotation, 90.0f);
  EXPECT_EQ(u.rotationParam2, 8);
  EXPECT_EQ(loaded->getTriggerData().at(0).callback, "onEnter");
  EXPECT_EQ(loaded->getTriggerData().at(0).params[5], 5);
}

TEST_F(LevelRecordTest, TilesGridIsUnsignedAndTilesWithoutGridFlagIsASpriteLayer) {
  LevelSpec level;
  level.layerCount = 2;
  // Both layers are named Tiles; the first word tells them apart. With 1 it is a grid whose cells
  // run down the columns, so 1, 0xFFFE, 3, 4 puts 65534 at (0,1) and 3 at (1,0). With 0 it is a
  // list of sprite objects, here a single one.
  level.layers = [](Bytes& b) {
    gdtest::sized(b, "Tiles");
    b.be32(1).be32(0).be16(1).be16(0xFFFE).be16(3).be16(4);
    gdtest::sized(b, "Tiles");
    b.be32(0).be32(0).be32(1);
    // The leading 3 is a frame index that the sheet turns into o_palm_1, and 45 is the rotation.
    // The last two words are the offsets, which are signed: -2 and 6.
    b.be32(3).be32(10).be32(20).be32(45).be32(0).be32(0).be32(0).be32(static_cast<uint32_t>(-2)).be32(6);
  };
  Bytes file = sheetChunk("Tiles", 3, "o_palm_1");
  file.raw(campChunk({{10, 0, 0, 0, {level}}}));
  ASSERT_TRUE(LevelData::loadDataBytes("level", file));
  const LevelData* loaded = LevelData::getLevelDataById(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->getTileIndex(0, 1), 65534);
  EXPECT_EQ(loaded->getTileIndex(1, 0), 3);
  // Column 2 and row -1 lie outside the 2 by 2 map. Such a cell has index -1 and, as checked
  // below, a null tile type.
  EXPECT_EQ(loaded->getTileIndex(2, 0), -1);
  EXPECT_EQ(loaded->getTileIndex(0, -1), -1);
  EXPECT_EQ(loaded->getTileType(5, 5), nullptr);
  // The grid is reached through getTileIndex and adds no entry here, so the sprite layer is the
  // only one.
  ASSERT_EQ(loaded->layerData.size(), 1u);
  const std::vector<SpriteObject>* objects = loaded->layerData[0]->getSpriteData();
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(objects->size(), 1u);
  EXPECT_EQ((*objects)[0].frame, "o_palm_1");
  EXPECT_EQ((*objects)[0].rotation, 45);
  EXPECT_EQ((*objects)[0].offsetX, -2);
  EXPECT_EQ((*objects)[0].offsetY, 6);
}

TEST_F(LevelRecordTest, TileLayerFramesComeFromTheSheetOfTheSameFile) {
  LevelSpec level;
  level.width = 3;
  level.height = 1;
  level.layerCount = 1;
  level.layers = [](Bytes& b) {
    gdtest::sized(b, "decals");
    b.be32(1).be32(0).be16(0xFFFF).be16(3).be16(4);
  };
  // The cells 0xFFFF, 3 and 4 show three outcomes: an empty cell gives "0", an index the sheet
  // holds gives its name, and one it lacks gives an empty string. A sheet from an earlier load
  // does not count, so index 3 comes out empty there too.
  const struct {
    const char* name;
    bool sheetInSameFile;
    const char* expected[3];
  } cases[] = {
      {"sheet in the same file", true, {"0", "t_rocks_1", ""}},
      {"sheet from an earlier file", false, {"0", "", ""}},
  };
  for (const auto& c : cases) {
    // SetUp runs once per test, not per case, so the loop clears the tables itself.
    gdtest::resetTables();
    Bytes file;
    if (c.sheetInSameFile) {
      file = sheetChunk("decals", 3, "t_rocks_1");
    } else {
      ASSERT_TRUE(LevelData::loadDataBytes("tiles", sheetChunk("decals", 3, "t_rocks_1")));
    }
    file.raw(campChunk({{10, 0, 0, 0, {level}}}));
    ASSERT_TRUE(LevelData::loadDataBytes("level", file)) << c.name;
    // The outer index is the column, so with one row the cells are [0][0], [1][0] and [2][0].
    const auto* columns = LevelData::getLevelDataById(1)->layerData.at(0)->getTileData();
    ASSERT_NE(columns, nullptr);
    for (int x = 0; x < 3; ++x) EXPECT_EQ((*columns)[static_cast<size_t>(x)][0], c.expected[x]) << c.name << x;
  }
}

TEST_F(LevelRecordTest, CampaignFlagsDecideWhichLevelsStartEnabled) {
  // A nonzero multiplayerField enables both levels whatever the other field says. Otherwise
  // unlockedField 0 enables the first level alone, and 1 enables neither.
  const struct {
    uint32_t unlockedField;
    uint32_t multiplayerField;
    bool first;
    bool second;
  } cases[] = {{0, 0, true, false}, {0, 1, true, true}, {1, 1, true, true}, {1, 0, false, false}};
  for (const auto& c : cases) {
    gdtest::resetTables();
    LevelSpec first, second;
    second.id = 2;
    ASSERT_TRUE(
        LevelData::loadDataBytes("level", campChunk({{10, c.unlockedField, c.multiplayerField, 0, {first, second}}})));
    EXPECT_EQ(LevelData::getLevelDataById(1)->isEnabledByDefault(), c.first);
    EXPECT_EQ(LevelData::getLevelDataById(2)->isEnabledByDefault(), c.second);
    EXPECT_EQ(LevelData::getLevelDataById(2)->getCampaignId(), 10);
    EXPECT_TRUE(LevelData::getLevelDataById(2)->isLastLevelOfCampaign());
    EXPECT_FALSE(LevelData::getLevelDataById(1)->isLastLevelOfCampaign());
  }
}

TEST_F(LevelRecordTest, TutorialFlagsZeroAndOneMakeATutorial) {
  // A 0 or a 1 makes the level a tutorial, and another flag beside it does not undo that: {0, 7}
  // still counts, while {2, 3} and an empty list do not.
  const struct {
    std::vector<int> flags;
    bool tutorial;
  } cases[] = {{{1}, true}, {{0, 7}, true}, {{2, 3}, false}, {{}, false}};
  for (const auto& c : cases) {
    gdtest::resetTables();
    LevelSpec level;
    level.tutorialFlags = c.flags;
    ASSERT_TRUE(LevelData::loadDataBytes("level", campChunk({{10, 0, 0, 0, {level}}})));
    EXPECT_EQ(LevelData::getLevelDataById(1)->isTutorial(), c.tutorial) << c.flags.size();
  }
}

TEST_F(LevelRecordTest, LookupsTakeTheFirstOfTwiceHeldIds) {
  LevelSpec a, b;
  // Both levels keep id 1, so the width tells which one a lookup found. The second is not dropped:
  // the count is 2, but the id leads to the level of width 2.
  b.width = 5;
  ASSERT_TRUE(LevelData::loadDataBytes("level", campChunk({{10, 0, 0, 0, {a, b}}})));
  EXPECT_EQ(LevelData::getLevelCount(), 2);
  EXPECT_EQ(LevelData::getLevelDataById(1)->getMapWidth(), 2);
  EXPECT_EQ(LevelData::getLevelDataById(77), nullptr);
  EXPECT_EQ(CampaignData::getCampaignDataById(11), nullptr);
}

TEST_F(LevelRecordTest, NextCampaignSkipsTheFirstAndTheLastOfTheTable) {
  LevelSpec l1, l2, l3, l4;
  l2.id = 2;
  l3.id = 3;
  l4.id = 4;
  ASSERT_TRUE(LevelData::loadDataBytes(
      "level", campChunk({{10, 0, 0, 0, {l1}}, {20, 0, 0, 0, {l2}}, {30, 0, 0, 0, {l3}}, {40, 0, 0, 0, {l4}}})));
  // Campaign 10 is first in the table and gets no successor. 20 leads to 30, but 30 gets -1
  // because the one behind it, 40, is the last.
  EXPECT_EQ(CampaignData::getNextCampaignId(10), -1);
  EXPECT_EQ(CampaignData::getNextCampaignId(20), 30);
  EXPECT_EQ(CampaignData::getNextCampaignId(30), -1);
  EXPECT_EQ(CampaignData::getCampaignDataById(30)->getPlayerFractionIdentifier(), 0);
}

TEST_F(LevelRecordTest, DamagedLevelsAreRefused) {
  LevelSpec tooWide;
  tooWide.width = 5000;
  LevelSpec unitOfMissingPlayer;
  unitOfMissingPlayer.players = 0;
  unitOfMissingPlayer.layerCount = 1;
  // The unit names player 3 in a level with no players. The rest of its record and the three empty
  // cells are complete, so the player index is what the reader has to object to.
  unitOfMissingPlayer.layers = [](Bytes& b) {
    gdtest::sized(b, "Units");
    b.be32(1).be32(0).be16(5).be16(3).be16(0xFFFF).be16(1);
    gdtest::sized(b, "");
    b.be16(0).be16(0).bef32(0).be32(0).be32(0).be16(0xFFFF).be16(0xFFFF).be16(0xFFFF);
  };
  LevelSpec gridBeyondData;
  gridBeyondData.width = 1000;
  gridBeyondData.height = 1000;
  gridBeyondData.layerCount = 1;
  // The layer announces a grid of 1000 by 1000 cells and writes none of them. Two bytes a cell
  // would make 2,000,000, far more than the chunk holds.
  gridBeyondData.layers = [](Bytes& b) {
    gdtest::sized(b, "Tiles");
    b.be32(1).be32(0);
  };
  const struct {
    const char* name;
    LevelSpec level;
    const char* field;
  } cases[] = {
      {"map too wide", tooWide, "mapWidth"},
      {"unit of a missing player", unitOfMissingPlayer, "units"},
      {"grid beyond the data", gridBeyondData, "cells"},
  };
  for (const auto& c : cases) {
    gdtest::resetTables();
    // Capturing starts after the reset, so the messages checked below come from this load.
    dftest::LogCapture log;
    EXPECT_FALSE(LevelData::loadDataBytes("data/level.dat", campChunk({{10, 0, 0, 0, {c.level}}}))) << c.name;
    EXPECT_TRUE(log.contains("chunk CAMP")) << c.name;
    EXPECT_TRUE(log.contains(c.field)) << c.name;
    EXPECT_EQ(LevelData::getLevelCount(), 0) << c.name;
  }
}

TEST_F(LevelRecordTest, ReferencesIntoTablesLoadedLaterAreCheckedBeforeAMatch) {
  LevelSpec level;
  level.layerCount = 2;
  // The last cell, (1,1), needs tile category 2 and the unit needs template 1, so the level is
  // usable only with at least three categories and two templates.
  level.layers = [](Bytes& b) {
    gdtest::sized(b, "Tiles");
    b.be32(1).be32(0).be16(0).be16(0).be16(0).be16(2);
    gdtest::sized(b, "Units");
    b.be32(1).be32(0).be16(1).be16(0).be16(0xFFFF).be16(1);
    gdtest::sized(b, "");
    b.be16(0).be16(0).bef32(0).be32(0).be32(0).be16(0xFFFF).be16(0xFFFF).be16(0xFFFF);
  };
  ASSERT_TRUE(LevelData::loadDataBytes("level", campChunk({{10, 0, 0, 0, {level}}})));
  // The pointer is used through the whole loop, which may therefore release the unit and tile
  // tables but not the levels.
  const LevelData* loaded = LevelData::getLevelDataById(1);
  ASSERT_NE(loaded, nullptr);
  // Each of the first two cases lacks one table entry: three categories without templates fail on
  // template 1, two categories with both templates fail on category 2.
  const struct {
    const char* name;
    const char* source;
    bool usable;
    const char* logged;
  } cases[] = {
      {"no templates yet", R"({"tiles":[{},{},{}]})", false, "names template 1"},
      {"tile category missing", R"({"tiles":[{},{}],"units":{"categories":["C"],"templates":[{},{}]}})", false,
       "category 2"},
      {"both loaded", R"({"tiles":[{},{},{}],"units":{"categories":["C"],"templates":[{},{}]}})", true, ""},
  };
  for (const auto& c : cases) {
    UnitData::releaseData();
    TileCategoryData::releaseData();
    sUnitCategories.clear();
    levelc::SourceLimits limits;
    ASSERT_TRUE(LevelData::loadDataBytes(c.name, gdtest::compile(c.source, limits))) << c.name;
    // Created after the load, so that the usable case can demand an empty log from the check
    // alone.
    dftest::LogCapture log;
    EXPECT_EQ(loaded->checkAgainstTemplates(), c.usable) << c.name;
    if (c.usable) {
      EXPECT_TRUE(log.lines().empty()) << c.name;
    } else {
      EXPECT_TRUE(log.contains(c.logged)) << c.name;
    }
  }
}

}  // namespace
