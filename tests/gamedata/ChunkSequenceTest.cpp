// The chunk sequence and the primitive encodings, fed as hand-built bytes.
#include <gtest/gtest.h>

#include "2d/Animation.h"
#include "2d/AnimationCache.h"
#include "Bytes.h"
#include "GamedataTestSupport.h"
#include "LogCapture.h"
#include "gamedata/AbilityData.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"

using namespace dunefront;
using dftest::Bytes;

namespace {

// Loading fills global tables, so they are reset on both sides of a test: no test sees another's
// records, and none are left for other suites.
class ChunkSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override { gdtest::resetTables(); }
  void TearDown() override { gdtest::resetTables(); }
};

// A tile record whose flag fields all hold flagValue; strings as given.
Bytes& tileRecord(Bytes& b, int moveCost, uint32_t flagValue, const std::string& frame = "") {
  // The calls follow the record's byte order, so moving one shifts every field after it. The two
  // floats are read back as attackMod and defenceMod.
  b.be32(static_cast<uint32_t>(moveCost)).bef32(0.75f).bef32(1.25f).be32(2);
  b.be32(flagValue).be32(flagValue).be32(flagValue);
  gdtest::sized(b, frame);
  for (int i = 0; i < 6; ++i) b.be32(flagValue);
  // Of these four numbers the second is read back as enterCost 3 and the fourth as exitCost 4;
  // distinct values show a mix-up.
  b.be32(99).be32(3).be32(0).be32(4);
  gdtest::sized(b, "sand");
  return b.be32(flagValue).be32(flagValue).be32(flagValue);
}

// Writes the tag, the count and that many records, with move costs 1, 2, 3 and so on and all flags
// zero. Returns the same buffer, so chunks can be nested into a sequence.
Bytes& tileChunk(Bytes& b, int count) {
  b.tag("TILE").be32(static_cast<uint32_t>(count));
  for (int i = 0; i < count; ++i) tileRecord(b, i + 1, 0);
  return b;
}

// Writes a chunk of one radar ability. The id is stored as text, which lets a test pass strings
// that are not clean numbers.
Bytes& abilityChunk(Bytes& b, const std::string& idText) {
  b.tag("ABLY").be32(1);
  gdtest::sized(b, idText);
  gdtest::sized(b, "iconRadarActive");
  b.be32(1).bef32(0).be32(5).be32(100).be32(static_cast<uint32_t>(-1));
  gdtest::sized(b, "");
  gdtest::sized(b, "T_TIP");
  return b.be32(2).be32(2).be32(0);
}

// A chunk that comes after its place in the order is not an error: the second case still loads and
// keeps its ability, but its two tiles are never taken.
TEST_F(ChunkSequenceTest, ChunksAreTakenOnlyInTheirFixedOrder) {
  struct Case {
    const char* name;
    Bytes bytes;
    size_t tiles;
    size_t abilities;
  };
  Bytes tileThenAbility, abilityThenTile;
  // The inner call runs first and so writes the earlier chunk.
  abilityChunk(tileChunk(tileThenAbility, 2), "7");
  tileChunk(abilityChunk(abilityThenTile, "7"), 2);
  const Case cases[] = {
      {"tiles then abilities", tileThenAbility, 2, 1},
      {"abilities then tiles", abilityThenTile, 0, 1},
  };
  for (const Case& c : cases) {
    gdtest::resetTables();
    EXPECT_TRUE(LevelData::loadDataBytes(c.name, c.bytes)) << c.name;
    EXPECT_EQ(sTileCategoryData.size(), c.tiles) << c.name;
    EXPECT_EQ(sAbilityData.size(), c.abilities) << c.name;
  }
}

TEST_F(ChunkSequenceTest, AFileOfOnlyAnimationsFillsTheAnimationCache) {
  Bytes b;
  b.tag("ANIM").be32(1);
  gdtest::sized(b, "TestBlink");
  // The 4 is the frame rate, giving the 0.25 second delay below, and the 1 counts the frame names
  // that follow.
  b.be32(0).be32(0).be32(0).be32(4).be32(1);
  gdtest::sized(b, "NoSuchFrame");
  ASSERT_TRUE(LevelData::loadDataBytes("anim", b));
  cocos2d::Animation* animation = cocos2d::AnimationCache::getInstance()->getAnimation("TestBlink");
  ASSERT_NE(animation, nullptr);
  EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.25f);
  // The unknown frame is dropped, yet the animation itself is still cached, with no frames.
  EXPECT_TRUE(animation->getFrames().empty());
  EXPECT_TRUE(sTileCategoryData.empty());
}

TEST_F(ChunkSequenceTest, TileFlagsAreTrueForAnyValueButZero) {
  const struct {
    uint32_t stored;
    bool expected;
  } cases[] = {{0, false}, {1, true}, {2, true}, {0xFFFFFFFF, true}};
  for (const auto& c : cases) {
    // Starts from empty tables, so at(0) can only be this case's record.
    gdtest::resetTables();
    Bytes b;
    b.tag("TILE").be32(1);
    tileRecord(b, 1, c.stored, "t_water");
    ASSERT_TRUE(LevelData::loadDataBytes("tiles", b));
    const TileCategoryData& t = sTileCategoryData.at(0);
    EXPECT_EQ(t.blocksFire, c.expected) << c.stored;
    EXPECT_EQ(t.blocksSeeOver, c.expected) << c.stored;
    EXPECT_EQ(t.isWater, c.expected) << c.stored;
    EXPECT_FLOAT_EQ(t.attackMod, 0.75f);
    EXPECT_FLOAT_EQ(t.defenceMod, 1.25f);
    EXPECT_EQ(t.enterCost, 3);
    EXPECT_EQ(t.exitCost, 4);
    EXPECT_EQ(t.spriteFrame, "t_water");
  }
}

TEST_F(ChunkSequenceTest, AStringEndsAtItsFirstZeroByteButConsumesItsWholeCount) {
  Bytes b;
  b.tag("TILE").be32(2);
  tileRecord(b, 1, 0);
  // The second record's frame: five bytes, the third of them zero.
  Bytes second;
  tileRecord(second, 2, 0, "abXde");
  std::string raw = second.data();
  raw[raw.find("abXde") + 2] = '\0';
  b.raw(raw);
  ASSERT_TRUE(LevelData::loadDataBytes("tiles", b));
  EXPECT_EQ(sTileCategoryData.at(1).spriteFrame, "ab");
  // Shows that all five bytes were consumed. Had the reader stopped at the zero, the leftover
  // bytes would shift every later field and the terrain would not come out as "sand".
  EXPECT_EQ(sTileCategoryData.at(1).terrain, "sand");
}

// Leading spaces are skipped, reading stops at the first non-digit, text without a leading number
// gives 0, and a number too large is held at the largest int.
TEST_F(ChunkSequenceTest, AbilityIdsAreDecimalTextReadLikeAtoi) {
  const struct {
    const char* text;
    int id;
  } cases[] = {{"12", 12}, {"12a", 12}, {"", 0}, {"  -3", -3}, {"x9", 0}, {"99999999999", 2147483647}};
  for (const auto& c : cases) {
    gdtest::resetTables();
    Bytes b;
    abilityChunk(b, c.text);
    ASSERT_TRUE(LevelData::loadDataBytes("ably", b));
    EXPECT_EQ(sAbilityData.at(0).id, c.id) << c.text;
    EXPECT_TRUE(sAbilityData.at(0).maxCooldown);
    EXPECT_NE(AbilityData::getAbilityDataById(c.id), nullptr);
    // Only the data matching the ability's kind is handed out; asking for another kind gives null.
    EXPECT_NE(sAbilityData.at(0).getRadarData(), nullptr);
    EXPECT_EQ(sAbilityData.at(0).getDropUnitData(), nullptr);
  }
}

// Cutting five bytes lands in the second record's closing flags, hence "tiles/1" with records
// counted from zero. In the last case seven numbers lead up to the frame's length, and 0xFFFFFFF0
// read as a signed length is -16.
TEST_F(ChunkSequenceTest, DamagedBytesAreRefusedWithTheFileAndChunkNamed) {
  Bytes good;
  tileChunk(good, 2);
  const std::string whole = good.data();
  const struct {
    const char* name;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"empty", "", "empty"},
      {"unknown tag", "JUNK" + whole, "unknown chunk tag"},
      {"cut inside a record", whole.substr(0, whole.size() - 5), "chunk TILE: tiles/1"},
      {"count beyond the data", Bytes().tag("TILE").be32(1000000).data(), "count 1000000"},
      {"negative string length",
       Bytes().tag("TILE").be32(1).be32(1).be32(0).be32(0).be32(0).be32(0).be32(0).be32(0).be32(0xFFFFFFF0).data(),
       "chunk TILE"},
  };
  for (const auto& c : cases) {
    gdtest::resetTables();
    dftest::LogCapture log;
    EXPECT_FALSE(LevelData::loadDataBytes("data/level_tiles.dat", c.bytes)) << c.name;
    EXPECT_TRUE(log.contains("data/level_tiles.dat")) << c.name;
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
    // Holds for the cut file too, although its first record is complete: a refused file adds
    // nothing.
    EXPECT_TRUE(sTileCategoryData.empty()) << c.name;
  }
}

TEST_F(ChunkSequenceTest, ARefusedFileLeavesTheTablesOfAnEarlierFile) {
  Bytes first;
  tileChunk(first, 3);
  ASSERT_TRUE(LevelData::loadDataBytes("first", first));
  Bytes damaged;
  tileChunk(damaged, 1);
  // Twenty bytes are the tag, the count and the first three numbers of the record, so the data
  // ends inside it.
  EXPECT_FALSE(LevelData::loadDataBytes("second", damaged.data().substr(0, 20)));
  EXPECT_EQ(sTileCategoryData.size(), 3u);
}

TEST_F(ChunkSequenceTest, AMissingFileIsRefused) {
  dftest::LogCapture log;
  EXPECT_FALSE(LevelData::loadDataFile("data/no_such_file.dat"));
  EXPECT_TRUE(log.contains("data/no_such_file.dat"));
}

}  // namespace
