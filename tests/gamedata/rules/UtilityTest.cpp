/*
 * Exercises the shared helpers of Utility: UI block and sound pause counters, the application
 * context, the random generator, rank and gold tables, faction, level and unit lookups, and
 * savegame files. Much of this is static state or real files in the writable path, so the tests
 * reset counters, purge the context and delete the files they create. Tests that need game tables
 * run on the GameTablesFixture alias; the others are plain tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "GameTablesFixture.h"
#include "LogCapture.h"
#include "core/Context.h"
#include "gamedata/GameConstants.h"
#include "gamedata/Utility.h"
#include "platform/FileUtils.h"

using dunefront::Utility;

namespace {

// The count never drops below zero, so a stray decrement cannot cancel a later block. A block
// added during a pause does not survive it: with 2 blocks before the pause and 1 added during it,
// resuming gives 2.
TEST(UtilityCounters, BlockCountPausesAndResumes) {
  Utility::resetBlockCount();
  Utility::decrementBlockCount();
  EXPECT_EQ(Utility::getUIBlockCount(), 0);
  Utility::incrementBlockCount();
  Utility::incrementBlockCount();
  EXPECT_TRUE(Utility::isUIBlocked());
  Utility::pauseUiBlock();
  EXPECT_FALSE(Utility::isUIBlocked());
  Utility::incrementBlockCount();
  Utility::resumeUiBlock();
  EXPECT_EQ(Utility::getUIBlockCount(), 2);
  Utility::decrementBlockCount();
  Utility::decrementBlockCount();
  EXPECT_FALSE(Utility::isUIBlocked());
  Utility::resetBlockCount();
}

TEST(UtilityCounters, SoundPauseCountsReasonsAndResumesAtZero) {
  int pauses = 0, resumes = 0;
  Utility::setSoundPauseHandlers([&] { ++pauses; }, [&] { ++resumes; });
  Utility::resetSoundPauseCount();
  // Cleared after the reset, so that whatever the reset does to the handlers is not counted below.
  resumes = 0;
  Utility::incrementSoundPauseCount();
  Utility::incrementSoundPauseCount();
  EXPECT_EQ(pauses, 2);
  Utility::decrementSoundPauseCount();
  EXPECT_TRUE(Utility::isSoundPaused());
  EXPECT_EQ(resumes, 0);
  Utility::decrementSoundPauseCount();
  EXPECT_FALSE(Utility::isSoundPaused());
  EXPECT_EQ(resumes, 1);
  // A decrement at zero leaves the sound unpaused but still calls the resume handler, hence 2. The
  // pause handler likewise runs on each increment, not just the first.
  Utility::decrementSoundPauseCount();
  EXPECT_FALSE(Utility::isSoundPaused());
  EXPECT_EQ(resumes, 2);
  // The handlers hold references to local variables, so they must be removed before this test
  // returns.
  Utility::setSoundPauseHandlers(nullptr, nullptr);
}

TEST(UtilityContext, RootLivesUntilPurged) {
  Context* root = Utility::getApplicationContext();
  root->setInt("game.mode", 3);
  EXPECT_EQ(Utility::getApplicationContext(), root);
  Utility::purgeApplicationContext();
  // Asks for the root again instead of using the old pointer, which must not be relied on after
  // the purge. The new context reads 0 for a value that was never set.
  EXPECT_EQ(Utility::getApplicationContext()->getInt("game.mode"), 0);
  Utility::purgeApplicationContext();
}

TEST(UtilityRandom, SeedRestoresTheSequence) {
  Utility::setRandomSeed(4242);
  // Read before any draw, so that setting it again replays the sequence from its start.
  const uint64_t seed = Utility::getRandomSeed();
  const int first = Utility::getRandom()->inRange(1, 1000);
  const int second = Utility::getRandom()->inRange(1, 1000);
  Utility::setRandomSeed(static_cast<unsigned long>(seed));
  EXPECT_EQ(Utility::getRandom()->inRange(1, 1000), first);
  EXPECT_EQ(Utility::getRandom()->inRange(1, 1000), second);
}

TEST(UtilityRanks, ThresholdsAndRanks) {
  // From rank 1 on, these follow 1000 * (2^r - 1): rank 3 gives 1000 * 7 = 7000. Large ranks stop
  // at INT_MAX instead of overflowing, and negative ones give 0.
  const int thresholds[] = {0, 1000, 3000, 7000, 15000, 31000, 63000, 127000};
  for (int r = 0; r <= 7; ++r) EXPECT_EQ(Utility::getXpForRank(r), thresholds[r]) << r;
  EXPECT_EQ(Utility::getXpForRank(-3), 0);
  EXPECT_EQ(Utility::getXpForRank(40), INT_MAX);
  EXPECT_EQ(Utility::getXpForRank(INT_MAX), INT_MAX);
  // Rank stops at 6: 200000 points lie above the 127000 threshold for rank 7, yet still give rank
  // 6 with 4 stars. Negative points count as none.
  const struct {
    int xp;
    int rank;
    int stars;
  } cases[] = {{0, 0, 0},    {99, 0, 0},   {100, 0, 1},   {449, 0, 2},    {450, 0, 3}, {999, 0, 4},
               {1000, 1, 0}, {2400, 1, 4}, {63000, 6, 0}, {200000, 6, 4}, {-50, 0, 0}, {INT_MAX, 6, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(Utility::getRank(c.xp), c.rank) << c.xp;
    EXPECT_EQ(Utility::getStars(c.xp), c.stars) << c.xp;
  }
  EXPECT_STREQ(dunefront::PLAYER_RANK_IDENTIFIERS[Utility::getRank(200000)], "General");
}

// Stars come at 10, 25, 45 and 70 percent of the way to the next rank. Rank 4 runs from 15000 to
// 31000, so its first star needs 15000 + 1600 = 16600. Gold has no such common rule: at rank 0 it
// grows by half the points, at rank 1 by 50 a star.
TEST(UtilityRanks, StarThresholdsAndGold) {
  const struct {
    int rank;
    int xp[5];
    int gold[5];
  } cases[] = {
      {0, {0, 100, 250, 450, 700}, {350, 400, 475, 575, 700}},
      {1, {1000, 1200, 1500, 1900, 2400}, {850, 950, 1000, 1050, 1100}},
      {4, {15000, 16600, 19000, 22200, 26200}, {2037, 2837, 3237, 3637, 4037}},
  };
  for (const auto& c : cases) {
    for (int stars = 0; stars <= 4; ++stars) {
      EXPECT_EQ(Utility::getXpForStars(stars, c.rank), c.xp[stars]) << c.rank << "/" << stars;
      EXPECT_EQ(Utility::getGoldForStars(stars, c.rank), c.gold[stars]) << c.rank << "/" << stars;
    }
  }
  EXPECT_EQ(Utility::getStarSpriteNameForRank(5), "RanksStar2");
  EXPECT_EQ(Utility::getStarSpriteNameForRank(4), "RanksStar1");
}

// The result lies between 0 and |b| - 1, whatever the signs: -7 = 3 * -3 + 2 gives 2. INT_MIN % -1
// and a zero divisor are undefined with the built-in operator, so both are fixed at 0.
TEST(UtilityMath, EuclideanModulo) {
  const struct {
    int a, b, r;
  } cases[] = {{7, 3, 1}, {-7, 3, 2}, {7, -3, 1}, {-7, -3, 2}, {-3, 3, 0}, {INT_MIN, -1, 0}, {5, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Utility::eucMod(c.a, c.b), c.r) << c.a << " % " << c.b;
}

using UtilityTables = GameTablesFixture;

// Unknown ids differ by function: suffix and name fall back to "N", the army name to an empty
// string. The reverse lookup gives -1.
TEST_F(UtilityTables, FactionLookups) {
  EXPECT_EQ(Utility::getFactionSuffix(2), "X");
  EXPECT_EQ(Utility::getFactionSuffix(9), "N");
  EXPECT_EQ(Utility::getFactionName(1), "Allied Army");
  EXPECT_EQ(Utility::getFactionName(-1), "N");
  EXPECT_EQ(Utility::getMultiplayerArmyName(9), "");
  EXPECT_EQ(Utility::getFactionIdentifier("X"), 2);
  EXPECT_EQ(Utility::getFactionIdentifier("Q"), -1);
}

// Level 11 ends campaign 1, so the first level of campaign 2 follows. After 20 only a campaign
// without levels is left, which gives -1, as does an unknown level.
TEST_F(UtilityTables, NextLevelWithinAndAcrossCampaigns) {
  const struct { int level, next; } cases[] = {{10, 11}, {11, 20}, {20, -1}, {999, -1}};
  for (const auto& c : cases) EXPECT_EQ(Utility::getNextLevel(c.level), c.next) << c.level;
}

// Flying wins over the category, so a flying unit of category 1 is type 3. Category 0 needs
// movement data to have a type, while 2 and 3 get theirs without it.
TEST_F(UtilityTables, UnitTypes) {
  const struct {
    int category;
    bool moves, flies;
    int type;
  } cases[] = {{0, true, false, 0},  {1, true, false, 1},   {2, false, false, 2}, {1, true, true, 3},
               {3, false, false, 1}, {4, false, false, -1}, {0, false, false, -1}};
  for (const auto& c : cases) {
    const int id = addUnit(c.category, c.moves, c.flies);
    EXPECT_EQ(Utility::getUnitType(id), c.type) << "category " << c.category;
  }
  EXPECT_EQ(Utility::getUnitType(-1), -1);
  EXPECT_EQ(Utility::getUnitType(5000), -1);
}

TEST(UtilitySavegames, NamesAndPresence) {
  EXPECT_EQ(Utility::getSavegameName(42, 0), "level42-0.sav");
  // Removes a file that an earlier run may have left, which would break the next check.
  Utility::removeSavegame(42, 0);
  EXPECT_FALSE(Utility::isAnySavegameAvailable(42));
  const std::string path = cocos2d::FileUtils::getInstance()->getWritablePath() + "level42-0.sav";
  // The temporary stream closes at the end of this statement, so the file is on disk before it is
  // looked for.
  std::ofstream(path) << "x";
  EXPECT_TRUE(Utility::isSavegameAvailable(42, 0));
  dftest::LogCapture log;
  Utility::removeSavegame(42, 0);
  EXPECT_TRUE(log.contains("Utility::removeSavegame(int levelId: level42-0.sav)"));
  EXPECT_FALSE(Utility::isAnySavegameAvailable(42));
  Utility::removeSavegame(42, 0);
  // Removing a file that is already gone logs a line too, so two removals give two lines.
  EXPECT_EQ(log.lines().size(), 2u);
}

// Letters, digits, underscore and dash stay; other bytes become a percent sign and two uppercase
// hex digits. The percent sign is escaped as well, so a raw "%2F" in an id cannot be confused with
// an escaped slash.
TEST(UtilitySavegames, MatchIdsCannotLeaveTheWritablePath) {
  const struct {
    const char* id;
    const char* name;
  } cases[] = {
      {"abc_DEF-123", "match_abc_DEF-123.sav"}, {"../../etc/passwd", "match_%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.sav"},
      {"a b%", "match_a%20b%25.sav"},           {"", "match_.sav"},
      {"\xC3\xA9", "match_%C3%A9.sav"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utility::getTBMPSavegameName(c.id), c.name) << c.id;
    const std::string path = Utility::getTBMPSavegameFilepath(c.id);
    // The search starts behind the writable path, which has slashes of its own.
    EXPECT_EQ(path.find('/', cocos2d::FileUtils::getInstance()->getWritablePath().size()), std::string::npos) << path;
  }
  const std::string path = Utility::getTBMPSavegameFilepath("m-1");
  std::ofstream(path) << "turn";
  Utility::removeTBMPSavegame("m-1");
  EXPECT_FALSE(std::ifstream(path).good());
}

TEST_F(UtilityTables, AllSavegamesEndWithTheProfile) {
  const std::string dir = cocos2d::FileUtils::getInstance()->getWritablePath();
  std::ofstream(dir + "level11-0.sav") << "x";
  const auto names = Utility::getAllAvailableSavegames();
  // The profile is expected last although this test never writes it. The whole list is compared,
  // so a leftover savegame that the lookup finds would fail the test.
  EXPECT_EQ(names, (std::vector<std::string>{"level11-0.sav", "user.sav"}));
  Utility::removeSavegame(11, 0);
}

}  // namespace
