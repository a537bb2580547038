// The online map variant table and the unit utilities.
#include <gtest/gtest.h>

#include "GamedataTestSupport.h"
#include "gamedata/FactionData.h"
#include "gamedata/LevelData.h"
#include "gamedata/OnlineMapConfig.h"
#include "gamedata/UnitData.h"
#include "gamedata/UnitUtils.h"

using namespace dunefront;

namespace {

// Checks two small lookup helpers: the table that ties online map variants to levels, and the unit
// utilities for hexagon directions and reinforcement lists. The lookups answer with -1 or an empty
// list when asked for something unknown. The tests that need units or factions compile small
// sources and load them into the global tables, and they reset those tables themselves, since
// there is no fixture here.
TEST(OnlineMapConfigTest, VariantsAndTheirLevels) {
  OnlineMapConfig::init();
  const struct {
    int levelId;
    int variant;
  } variants[] = {{342926, 1}, {1668596888, 12}, {836545710, 0}, {2016605938, 0}, {5, -1}};
  // Two levels share variant 0, 836545710 and 2016605938, so the way back from a variant cannot
  // return both; the table below expects the first.
  for (const auto& v : variants) EXPECT_EQ(OnlineMapConfig::getMapVariantId(v.levelId), v.variant) << v.levelId;
  const struct {
    int variant;
    int levelId;
  } levels[] = {{0, 836545710}, {7, 847658310}, {13, -1}, {-1, -1}};
  for (const auto& l : levels) EXPECT_EQ(OnlineMapConfig::getRealMapId(l.variant), l.levelId) << l.variant;
}

TEST(UnitUtilsTest, OppositeDirectionsLieAcrossTheHexagon) {
  // The opposite side is three steps on, wrapping at six: 1 gives 4, and 4 gives 1.
  const int expected[] = {3, 4, 5, 0, 1, 2};
  for (int d = 0; d < 6; ++d) EXPECT_EQ(UnitUtils::getOppositeDirection(d), expected[d]);
  EXPECT_EQ(UnitUtils::getOppositeDirection(6), -1);
  EXPECT_EQ(UnitUtils::getOppositeDirection(-1), -1);
}

TEST(UnitUtilsTest, ReinforcementsComeCheapestFirst) {
  gdtest::resetTables();
  levelc::SourceLimits limits;
  const std::string units = gdtest::compile(
      R"({"units":{"categories":["C"],"templates":[{"price":300},{"price":100},{"price":200}]}})", limits);
  const std::string factions = gdtest::compile(
      R"({"factions":[{"id":4,"suffix":"L","reinforcements":[0,1,2]},{"id":5,"suffix":"X","reinforcements":[]}]})",
      limits);
  ASSERT_TRUE(LevelData::loadDataBytes("units", units));
  ASSERT_TRUE(LevelData::loadDataBytes("factions", factions));
  // The list holds template ids, not prices: template 1 costs 100, template 2 costs 200 and
  // template 0 costs 300.
  EXPECT_EQ(UnitUtils::getMultiplayerReinforcements(4), (std::vector<int>{1, 2, 0}));
  EXPECT_TRUE(UnitUtils::getMultiplayerReinforcements(5).empty());
  EXPECT_TRUE(UnitUtils::getMultiplayerReinforcements(6).empty());
  // A faction record whose list names templates the unit file lacks sorts them last.
  factionMap[7] = std::make_unique<FactionData>();
  // Put straight into the map, past the loader. Template 40 has no price to sort by, so it goes
  // behind template 2 although it was listed first.
  factionMap[7]->reinforcements = {40, 2};
  EXPECT_EQ(UnitUtils::getMultiplayerReinforcements(7), (std::vector<int>{2, 40}));
  gdtest::resetTables();
}

TEST(UnitUtilsTest, TheFirstFactionOfAnIdStays) {
  gdtest::resetTables();
  levelc::SourceLimits limits;
  const std::string factions =
      gdtest::compile(R"({"factions":[{"id":1,"suffix":"L","nameKey":"T_FACTION_L"},{"id":1,"suffix":"X"}]})", limits);
  // Set before the load, because the name is looked up while the faction is read.
  FactionData::setTextLookup([](const std::string& key) { return "text of " + key; });
  ASSERT_TRUE(LevelData::loadDataBytes("factions", factions));
  // Removed at once so that no later test uses it; the name checked below was already stored.
  FactionData::setTextLookup(nullptr);
  ASSERT_NE(FactionData::get(1), nullptr);
  // The second record with id 1 neither replaces the first nor makes the load fail.
  EXPECT_EQ(FactionData::get(1)->suffix, "L");
  EXPECT_EQ(FactionData::get(1)->name, "text of T_FACTION_L");
  gdtest::resetTables();
}

}  // namespace
