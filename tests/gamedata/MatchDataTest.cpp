// The files a match loads, found through the resource search path.
#include <gtest/gtest.h>

#include "GamedataTestSupport.h"
#include "TempDir.h"
#include "gamedata/LevelData.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/UnitData.h"
#include "platform/FileUtils.h"

using namespace dunefront;

namespace {

// Loads a match by path from a temporary directory that SetUp fills with the shipped data files.
// The engine's search paths are pointed at that directory, so a test can overwrite one file with
// junk and see from the result whether a load read it. The data tables are shared by the whole
// process and are therefore reset before and after each test.
class MatchDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gdtest::resetTables();
    for (const auto& file : gdtest::shippedFiles()) dir_.write("data/" + file.first + ".dat", file.second);
    saved_ = cocos2d::FileUtils::getInstance()->getSearchPaths();
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir_.path()});
  }
  void TearDown() override {
    // The search paths belong to a process-wide singleton, so they must be put back for the tests
    // that follow.
    cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
    gdtest::resetTables();
  }

  dftest::TempDir dir_;
  std::vector<std::string> saved_;
};

TEST_F(MatchDataTest, ASecondMatchReadsOnlyTheAnimationsAgain) {
  ASSERT_TRUE(LevelData::loadLevelData());
  ASSERT_TRUE(LevelData::loadMatchData());
  ASSERT_EQ(sUnitData.size(), 71u);
  // Damaged template files on disk go unnoticed by a second match: it does not read them.
  dir_.write("data/level_tiles.dat", "JUNK");
  dir_.write("data/level_units.dat", "JUNK");
  EXPECT_TRUE(LevelData::loadMatchData());
  dir_.write("data/level_animations.dat", "JUNK");
  // The junk is noticed this time, yet the failed load leaves the 71 templates in place.
  EXPECT_FALSE(LevelData::loadMatchData());
  EXPECT_EQ(sUnitData.size(), 71u);
  EXPECT_TRUE(LevelData::getLevelDataById(90001)->checkAgainstTemplates());
}

TEST_F(MatchDataTest, UnitsWaitForTheirTiles) {
  dir_.write("data/level_tiles.dat", "JUNK");
  EXPECT_FALSE(LevelData::loadMatchData());
  EXPECT_TRUE(sUnitData.empty());
}

}  // namespace
