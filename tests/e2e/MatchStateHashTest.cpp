/*
 * Checks that the match hash moves with the state a replay restores and stays put for unit fields
 * left out of it, and that the difference report puts each deviation into words. The parameterised
 * suite hashes a single unit record before and after one change. The live match test alters real
 * units, tiles and the random state, and undoes each change before making the next. The last test
 * builds two states by hand and needs no running match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "MatchRun.h"
#include "MatchStateDiff.h"
#include "MatchStateHash.h"
#include "gamedata/Utility.h"
#include "gameobjects/units/Unit.h"
#include "headless/TraceHash.h"
#include "record/SerializableUnit.h"

namespace {

uint64_t recordHash(const SerializableUnit& record) {
  cocos2d::StateHasher hasher;
  e2e::addUnitRecord(hasher, record);
  return hasher.value();
}

struct RecordCase {
  const char* name;
  std::function<void(SerializableUnit&)> change;
  bool counts;
};

class UnitRecordHashTest : public ::testing::TestWithParam<RecordCase> {};

// Starts from a record with non-default values, applies the case's one change and hashes again.
// Comparing the inequality with counts checks both directions: a field that counts has to alter
// the hash, and one that doesn't has to leave it equal.
TEST_P(UnitRecordHashTest, OnlyWhatAReplayRestoresChangesTheHash) {
  SerializableUnit record;
  record.unitId = 7;
  record.currentHealth = 40;
  record.mapX = 3;
  record.mapY = 4;
  const uint64_t before = recordHash(record);
  GetParam().change(record);
  EXPECT_EQ(recordHash(record) != before, GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnitRecordHashTest,
    ::testing::Values(RecordCase{"Health", [](SerializableUnit& r) { r.currentHealth = 39; }, true},
                      RecordCase{"Column", [](SerializableUnit& r) { r.mapX = 4; }, true},
                      RecordCase{"ActionPoints", [](SerializableUnit& r) { r.actionPoints = 2; }, true},
                      RecordCase{"DiscoveredBy", [](SerializableUnit& r) { r.discoveredBy = {1}; }, true},
                      RecordCase{"SwitchState", [](SerializableUnit& r) { r.switchState = 3; }, false},
                      RecordCase{"ChargeUses", [](SerializableUnit& r) { r.chargeUsesThisTurn = 1; }, false}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(MatchStateHashTest, FollowsTheUnitsTheSmokeAndTheRandomState) {
  e2e::MatchRun run(e2e::MatchOptions{});
  ASSERT_TRUE(run.start());
  HexMap* map = run.match()->getMap();
  const uint64_t start = e2e::matchStateHash(map);
  EXPECT_EQ(e2e::matchStateHash(map), start) << "hashing changes nothing";

  Unit* unit = Unit::getUnitByID(3);
  ASSERT_NE(unit, nullptr);
  // Each change is taken back and the starting hash confirmed, so the next inequality can only
  // come from its own change. Without that, a leftover difference in health would let the smoke
  // check pass by itself.
  unit->setCurrentHealth(unit->getCurrentHealth() - 1, false);
  EXPECT_NE(e2e::matchStateHash(map), start) << "a unit's health";
  unit->setCurrentHealth(unit->getCurrentHealth() + 1, false);
  EXPECT_EQ(e2e::matchStateHash(map), start);

  HexTile* tile = map->getTile(6, 6);
  tile->setSmokeTurnCount(2);
  EXPECT_NE(e2e::matchStateHash(map), start) << "a tile's smoke";
  tile->setSmokeTurnCount(0);
  EXPECT_EQ(e2e::matchStateHash(map), start);

  // The state is read before the draw because drawing advances it; writing it back has to bring
  // the starting hash back too.
  const uint64_t state = dunefront::Utility::getRandomSeed();
  dunefront::Utility::getRandom()->nextNumber();
  EXPECT_NE(e2e::matchStateHash(map), start) << "one random draw";
  dunefront::Utility::setRandomSeed(static_cast<unsigned long>(state));
  EXPECT_EQ(e2e::matchStateHash(map), start);
}

TEST(MatchStateDiffTest, NamesEachUnitFieldTileAndTheRandomStateThatDiffer) {
  e2e::MatchState expected;
  SerializableUnit tank;
  tank.unitId = 3;
  tank.currentHealth = 40;
  tank.discoveredBy = {1};
  expected.units[3] = tank;
  expected.units[5] = SerializableUnit::destroyedId(5);
  // Six tiles at the width of 3 passed to describeDifferences make two rows. Index 4 is then
  // column 4 % 3 = 1 and row 4 / 3 = 1, reported as 1,1.
  expected.smokeTurns = {0, 0, 0, 0, 0, 0};
  expected.randomState = 7;
  EXPECT_TRUE(e2e::describeDifferences(expected, expected, 3).empty());

  e2e::MatchState actual = expected;
  actual.units[3].currentHealth = 12;
  actual.units[3].mapY = 2;
  actual.units[3].discoveredBy = {0, 1};
  // Unit 5 is now only in the expected state and unit 9 only in the actual one, which gives one
  // missing and one extra line.
  actual.units.erase(5);
  actual.units[9] = SerializableUnit::destroyedId(9);
  actual.smokeTurns[4] = 2;
  actual.randomState = 8;
  // The vectors are compared whole, so the order is checked as well: units by rising id, then
  // smoke, then the random state.
  const std::vector<std::string> expectedLines = {"unit 3 currentHealth: 40 -> 12",
                                                  "unit 3 mapY: 0 -> 2",
                                                  "unit 3 discoveredBy: [1] -> [0 1]",
                                                  "unit 5 missing",
                                                  "unit 9 extra",
                                                  "smoke at 1,1: 0 -> 2",
                                                  "random state: 7 -> 8"};
  EXPECT_EQ(e2e::describeDifferences(expected, actual, 3), expectedLines);
}

}  // namespace
