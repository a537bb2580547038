// Unit templates from hand-built "UNIT" chunks: the record's odd encodings and its component bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bytes.h"
#include "GamedataTestSupport.h"
#include "LogCapture.h"
#include "gamedata/LevelData.h"
#include "gamedata/UnitData.h"

using namespace dunefront;
using dftest::Bytes;

namespace {

// Builds unit chunks byte by byte and checks what the loader makes of them. RawUnit holds the few
// fields the tests vary; unitRecord() writes one record with fixed values for the rest, and
// unitChunk() puts the categories and the record count in front. The bytes carry no field names,
// so the order of the writes is the format: one value too many or too few shifts all that follows.
// The result goes through LevelData::loadDataBytes and is read from the global unit tables, which
// the fixture empties around each test.
struct RawUnit {
  uint32_t noFade = 0;
  // Stored the other way round from its neighbours: 0 switches instant supply on, so 1 is the
  // plain default.
  uint32_t instantSupply = 1;
  uint32_t leavesDecoy = 0;
  int category = 0;
  std::vector<std::string> properties;
  std::vector<std::pair<int, int>> impactSpots;
  // Kept apart from the component bytes, so a test can announce more components than it supplies.
  // A valid record needs the two to agree.
  int componentCount = 0;
  Bytes components;
};

void unitRecord(Bytes& b, const RawUnit& u) {
  for (const char* s : {"Tank", "T_UNIT_1", "tank", "L_TankHeavy_1"}) gdtest::sized(b, s);
  b.be32(u.noFade);
  gdtest::sized(b, "");
  b.be32(300).be32(10).be32(20).be32(4).be32(100).bef32(1.5f).be32(3).be32(30).be32(0).be32(u.instantSupply);
  // Both counts come together, but only the property names follow at once; the component bodies
  // stand at the very end of the record.
  b.be32(static_cast<uint32_t>(u.componentCount)).be32(static_cast<uint32_t>(u.properties.size()));
  for (const std::string& p : u.properties) gdtest::sized(b, p);
  gdtest::sized(b, "sfx_id_tank");
  b.be32(0).be32(0);
  gdtest::sized(b, "");
  b.be32(0).be32(static_cast<uint32_t>(u.category)).be32(0).be32(0);
  gdtest::sized(b, "sfx_death_tank");
  for (int i = 0; i < 6; ++i) b.be32(0);
  gdtest::sized(b, "");
  gdtest::sized(b, "L_TankHeavy_Wreck_1");
  b.be32(0).be32(0).be32(u.leavesDecoy).be32(0).be32(0);
  for (int i = 0; i < 3; ++i) gdtest::sized(b, "");
  // Coordinates are written as unsigned words, yet negative ones survive: -1 is stored with all
  // bits set and comes back as -1.
  b.be32(static_cast<uint32_t>(u.impactSpots.size()));
  for (const auto& p : u.impactSpots) b.be32(static_cast<uint32_t>(p.first)).be32(static_cast<uint32_t>(p.second));
  b.raw(u.components);
}

// Two categories by default, so a record may use category 0 or 1 in a chunk loaded on its own.
Bytes unitChunk(const std::vector<RawUnit>& units, int categories = 2) {
  Bytes b;
  b.tag("UNIT").be32(static_cast<uint32_t>(categories));
  for (int i = 0; i < categories; ++i) gdtest::sized(b, "UNIT_CAT_" + std::to_string(i));
  b.be32(1).be32(2).be32(1).be32(0).be32(static_cast<uint32_t>(-5)).be32(5);
  gdtest::sized(b, "Destroyed");
  b.be32(10).be32(static_cast<uint32_t>(units.size()));
  for (const RawUnit& u : units) unitRecord(b, u);
  return b;
}

// Each override is a pair of tile category and cost, preceded by the number of pairs.
Bytes movementBody(const std::vector<std::pair<int, int>>& overrides) {
  Bytes b;
  b.be32(0);
  gdtest::sized(b, "sfx_move_tank");
  gdtest::sized(b, "");
  b.be32(30).be32(10).bef32(1.5f).be32(1).be32(static_cast<uint32_t>(overrides.size()));
  for (const auto& o : overrides) b.be32(static_cast<uint32_t>(o.first)).be32(static_cast<uint32_t>(o.second));
  return b.be32(0);
}

class UnitRecordTest : public ::testing::Test {
 protected:
  // The tiles have to be loaded before any units: movement costs start from their move costs, and
  // overrides are checked against their number. A failed assertion here keeps the test body from
  // running.
  void SetUp() override {
    gdtest::resetTables();
    levelc::SourceLimits limits;
    const std::string tiles = gdtest::compile(R"({"tiles":[{"moveCost":1},{"moveCost":2},{"moveCost":-1}]})", limits);
    ASSERT_TRUE(LevelData::loadDataBytes("tiles", tiles));
  }
  void TearDown() override { gdtest::resetTables(); }
};

TEST_F(UnitRecordTest, FlagFieldsUseTheirOwnTruthRules) {
  const struct {
    uint32_t stored;
    bool noFade;
    bool instantSupply;
    bool leavesDecoy;
  } cases[] = {{0, false, true, false}, {1, true, false, true}, {2, false, true, true}};
  // The three fields get the same stored number but read it differently. noFade is true only for
  // 1, instantSupply only for 0, and leavesDecoy for anything but 0, so the value 2 tells all
  // three apart.
  for (const auto& c : cases) {
    // Empties the unit tables so that at(0) can only be the record of this round.
    UnitData::releaseData();
    RawUnit u;
    u.noFade = c.stored;
    u.instantSupply = c.stored;
    u.leavesDecoy = c.stored;
    ASSERT_TRUE(LevelData::loadDataBytes("units", unitChunk({u})));
    const UnitData& t = sUnitData.at(0);
    EXPECT_EQ(t.noFade, c.noFade) << c.stored;
    EXPECT_EQ(t.hasInstantSupply, c.instantSupply) << c.stored;
    EXPECT_EQ(t.leavesDecoy, c.leavesDecoy) << c.stored;
    EXPECT_EQ(t.hapticEffectShoot, 0);
    EXPECT_FLOAT_EQ(t.healthDamageRatio, 1.5f);
  }
}

TEST_F(UnitRecordTest, PropertyNamesSetOnlyTheirFlags) {
  RawUnit u;
  // Names must match exactly, including case: "Not Selectable" sets its flag, while "not
  // attackable" in small letters sets nothing and does not make the load fail.
  u.properties = {"Is Ship", "Not Selectable", "not attackable", "discoveredBySight"};
  u.impactSpots = {{3, 4}, {-1, 0}};
  ASSERT_TRUE(LevelData::loadDataBytes("units", unitChunk({u})));
  const UnitData& t = sUnitData.at(0);
  EXPECT_TRUE(t.notSelectable);
  EXPECT_TRUE(t.discoveredBySight);
  EXPECT_FALSE(t.notAttackable);
  EXPECT_FALSE(t.isBase);
  ASSERT_EQ(t.impactSpots.size(), 2u);
  EXPECT_FLOAT_EQ(t.impactSpots[0].x, 3.0f);
  EXPECT_FLOAT_EQ(t.impactSpots[0].y, 4.0f);
  EXPECT_FLOAT_EQ(t.impactSpots[1].x, -1.0f);
  // A record without components leaves its component lists empty.
  EXPECT_TRUE(t.combatData.empty());
}

TEST_F(UnitRecordTest, MovementCostsStartFromTheTileDefaults) {
  const struct {
    std::vector<std::pair<int, int>> overrides;
    std::vector<int> costs;
  } cases[] = {
      {{}, {1, 2, -1}},
      {{{2, 4}}, {1, 2, 4}},
      {{{0, 3}, {0, 5}}, {5, 2, -1}},
  };
  // The tiles give 1, 2, -1 to start with. The override {2, 4} opens the closed third tile, and of
  // two overrides for tile 0 the later one wins, leaving 5.
  for (const auto& c : cases) {
    UnitData::releaseData();
    RawUnit u;
    u.componentCount = 1;
    u.components.be32(UNIT_DATA_MOVEMENT).raw(movementBody(c.overrides));
    ASSERT_TRUE(LevelData::loadDataBytes("units", unitChunk({u})));
    const MovementUnitData& m = sUnitData.at(0).movementData.at(0);
    EXPECT_EQ(m.movementCosts, c.costs);
    // A tile category outside the table costs -1, the same as a tile that cannot be entered.
    EXPECT_EQ(m.getMovementCost(7), -1);
    EXPECT_TRUE(m.consumesFuel);
  }
}

TEST_F(UnitRecordTest, ComponentBodiesLandInTheListsOfTheirKind) {
  RawUnit u;
  // Two camouflage bodies, one dealer, one suppression and one leader; the number must equal the
  // bodies written below.
  u.componentCount = 5;
  u.components.be32(UNIT_DATA_CAMOUFLAGE).be32(1).be32(0).bef32(0.0f).be32(0);
  u.components.be32(UNIT_DATA_CAMOUFLAGE).be32(1).be32(1).bef32(0.25f).be32(1);
  u.components.be32(UNIT_DATA_DEALER).be32(1).be32(0).be32(1).be32(3);
  // Three entries of flag and template id: (1, 1), (0, 0) and (1, 0). The one with flag 0 is not
  // taken over, which leaves 1 and 0 in that order.
  u.components.be32(1).be32(1).be32(0).be32(0).be32(1).be32(0).be32(0);
  u.components.be32(UNIT_DATA_SUPPRESSION).be32(5).be32(2).be32(1);
  u.components.be32(UNIT_DATA_LEADER).bef32(1.25f).be32(2);
  // Gives the table a template 1, which the dealer's list names. Without it that reference would
  // point outside the table.
  RawUnit target;
  ASSERT_TRUE(LevelData::loadDataBytes("units", unitChunk({u, target})));
  const UnitData& t = sUnitData.at(0);
  ASSERT_EQ(t.camouflageData.size(), 2u);
  // A stored factor of 0 is replaced by 0.5, while the 0.25 of the second component is kept.
  EXPECT_FLOAT_EQ(t.camouflageData[0].runningMod, 0.5f);
  EXPECT_FLOAT_EQ(t.camouflageData[1].runningMod, 0.25f);
  ASSERT_EQ(t.dealerData.size(), 1u);
  // Flags airplanes 1, ground 0, ships 1; the listed pairs (1, 1) and (1, 0) are the not-sold list.
  const DealerUnitData& dealer = t.dealerData[0];
  EXPECT_EQ(dealer.notSoldUnits, (std::vector<int>{1, 0}));
  EXPECT_TRUE(dealer.isNotSold(0));
  EXPECT_FALSE(dealer.isNotSold(3));
  // The lowest set bit of the mask decides.
  const struct {
    int mask;
    bool sells;
  } masks[] = {{0, false}, {1, true}, {2, false}, {4, true}, {6, false}, {7, true}, {8, false}};
  // Mask 6 has bits 2 and 4; bit 2 is the lowest and stands for ground units, which are not sold,
  // so the ships of bit 4 do not help. Mask 7 starts with bit 1 and sells.
  for (const auto& m : masks) EXPECT_EQ(dealer.canSellUnitType(m.mask), m.sells) << m.mask;
  ASSERT_EQ(t.suppressionData.size(), 1u);
  EXPECT_EQ(t.suppressionData[0].multipliedDmg, 5);
  EXPECT_EQ(t.suppressionData[0].reducedDmg, 2);
  EXPECT_EQ(t.suppressionData[0].ammoConsumption, 1);
  ASSERT_EQ(t.leaderData.size(), 1u);
  EXPECT_FLOAT_EQ(t.leaderData[0].dmgMultiplier, 1.25f);
}

TEST_F(UnitRecordTest, ASecondChunkAppendsCategoriesAndReplacesTemplates) {
  ASSERT_TRUE(LevelData::loadDataBytes("first", unitChunk({RawUnit(), RawUnit()}, 2)));
  RawUnit third;
  // Valid only because categories add up: two from the first chunk and two from the second make 0
  // to 3.
  third.category = 3;
  ASSERT_TRUE(LevelData::loadDataBytes("second", unitChunk({third}, 2)));
  EXPECT_EQ(sUnitCategories.size(), 4u);
  // Each chunk adds one row, so the rows grow together with the categories, while the two
  // templates of the first chunk give way to the one of the second.
  EXPECT_EQ(sUnitBlockMovementData.size(), 2u);
  ASSERT_EQ(sUnitData.size(), 1u);
  EXPECT_EQ(sUnitData[0].category, 3);
  EXPECT_TRUE(unitBlocksMovement(0, 0));
  EXPECT_FALSE(unitBlocksMovement(0, 1));
  // A row or column outside the table blocks nothing; the lookup answers false instead of reading
  // past the end.
  EXPECT_FALSE(unitBlocksMovement(9, 0));
  EXPECT_FALSE(unitBlocksMovement(0, -1));
}

TEST_F(UnitRecordTest, ReferencesOutsideTheTablesAreRefused) {
  RawUnit badCategory;
  // One past the end: the chunk defines categories 0 and 1.
  badCategory.category = 2;
  RawUnit badOverride;
  badOverride.componentCount = 1;
  // One past the end again: the fixture loaded tile categories 0 to 2.
  badOverride.components.be32(UNIT_DATA_MOVEMENT).raw(movementBody({{3, 1}}));
  RawUnit badType;
  badType.componentCount = 1;
  badType.components.be32(23).be32(0);
  RawUnit badDealer;
  badDealer.componentCount = 1;
  badDealer.components.be32(UNIT_DATA_DEALER).be32(1).be32(1).be32(1).be32(1).be32(1).be32(5).be32(0);
  RawUnit tooManyComponents;
  // Announces 100000 components with no bytes behind them, so the count itself has to be refused.
  tooManyComponents.componentCount = 100000;
  const struct {
    const char* name;
    RawUnit unit;
    const char* logged;
  } cases[] = {
      {"category", badCategory, "templates/0/category: unit category 2"},
      {"cost override", badOverride, "templates/0/movement/0/costOverrides/0/tileCategory: tile category 3"},
      {"component type", badType, "component type 23"},
      {"dealer template", badDealer, "templates/0/dealer/0/notSoldList/0/templateId: template 5"},
      {"component count", tooManyComponents, "componentCount"},
  };
  for (const auto& c : cases) {
    // Clears the unit tables first, so the check for an empty table at the end speaks only about
    // this load.
    UnitData::releaseData();
    dftest::LogCapture log;
    // The first argument is just the name that shows up in the log; the data comes from the bytes.
    EXPECT_FALSE(LevelData::loadDataBytes("data/level_units.dat", unitChunk({c.unit}))) << c.name;
    EXPECT_TRUE(log.contains("data/level_units.dat refused: chunk UNIT: ")) << c.name;
    // back() on an empty log would be undefined, hence the check while building the message.
    EXPECT_TRUE(log.contains(c.logged)) << c.name << ": " << (log.lines().empty() ? "" : log.lines().back());
    // A refused chunk must leave no half-read template behind.
    EXPECT_TRUE(sUnitData.empty()) << c.name;
  }
}

}  // namespace
