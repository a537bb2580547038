/*
 * Checks how the profile and the achievement table are turned into the bytes of user.sav and
 * onlinecfg.sav and read back, first in memory and then through a data directory. Fields were
 * added at the end of the format from version to version, so oldUserFile() builds any stage of it
 * and the tests check where reading stops and which defaults remain. Damaged input is made by
 * patching or cutting those bytes at computed offsets. The disk tests add the rule that a file
 * which cannot be used is moved aside and not overwritten.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "Bytes.h"
#include "LogCapture.h"
#include "ProfileTestEnvironment.h"
#include "TempDir.h"
#include "WritableDir.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/ProfileFiles.h"
#include "platform/AtomicFile.h"
#include "qzutil/FrameworkConstants.h"

using dunefront::AchievementManager;
using dunefront::IncrementalAchievementData;
using dunefront::PlayerProfile;
using dunefront::ProfileFiles;
namespace fc = qzutil::FrameworkConstants;

namespace {

// Strings are stored as a 32-bit byte count followed by the bytes, without a terminator.
dftest::Bytes& sized(dftest::Bytes& b, const std::string& text) {
  return b.be32(static_cast<uint32_t>(text.size())).str(text);
}

// A "user.sav" of an older format, byte by byte as that version wrote it.
std::string oldUserFile(int version, int gold = 250, std::vector<uint32_t> legacy = {}) {
  dftest::Bytes b;
  b.be32(version);
  sized(b, "Rommelino");
  b.be32(static_cast<uint32_t>(gold)).be32(4000).be32(17);
  // Up to version 9 the achievements are 22 plain numbers right after the start count; resize()
  // pads or cuts the caller's list to exactly that many. From version 10 a block of records
  // further down replaces them.
  if (version <= 9) {
    legacy.resize(22, 0);
    for (uint32_t v : legacy) b.be32(v);
  }
  b.bef32(0.25f).bef32(0.5f).bef32(0.75f).be16(0).be16(1);
  // Three lists, each led by its count: one unlocked campaign, two unlocked levels (11 and 12),
  // and one finished level, 11, with its perfect flag set.
  b.be32(1).be32(455140792);
  b.be32(2).be32(11).be32(12);
  b.be32(1).be32(11).be32(1);
  // 0xFFFFFFFF is -1 when read as signed, meaning no last multiplayer campaign.
  b.be32(455140792).be32(0xFFFFFFFF).bef32(0.5f).be32(3);
  b.u8(1).be16(6).be32(86400).be64(1600000000).u8(0).be16(1).u8(0);
  // This time is stored as decimal text, unlike the 64-bit binary number in the line above.
  sized(b, "1690000000");
  b.u8(3);
  // Each early return marks the last field of a version. A new field therefore belongs after the
  // existing ones, behind a return for the versions that lack it.
  if (version <= 4) return b;
  b.be32(12);
  if (version < 7) return b;
  sized(b, "1690000500");
  if (version < 8) return b;
  b.be64(3600).u8(1).u8(0);
  sized(b, "saved-id");
  b.be64(5);
  sized(b, "1690001000");
  b.be32(2);
  if (version < 9) return b;
  // Version 11 added the grid key as the 29th binding; with this pattern it becomes 100 + 28 =
  // 128. The first binding, end turn, is 59 so that it differs from the default 164.
  const int bindings = version <= 10 ? 28 : 29;
  for (int i = 0; i < bindings; ++i) b.be32(i == 0 ? 59 : 100 + i);
  b.u8(1).bef32(0.8f);
  if (version == 9) return b;
  // Two achievement records: a counting one (type 1), locked at 40, and a plain one (type 0),
  // unlocked. Three tests below rely on the plain record coming last.
  b.be32(2);
  sized(b, fc::ACHIEVEMENT_DEFMODE).u8(1).u8(0).be32(40);
  sized(b, fc::ACHIEVEMENT_POINTBLANK).u8(0).u8(1);
  b.u8(0);
  if (version < 11) return b;
  b.u8(1);
  if (version == 11) return b;
  b.u8(1);
  return b;
}

// Profile and achievement table are separate objects, but user.sav holds both, so the read and
// write calls take the two together.
class ProfileFilesTest : public ::testing::Test {
 protected:
  profiletest::FakeWorld world;
  PlayerProfile profile{world.environment()};
  AchievementManager achievements;
};

TEST_F(ProfileFilesTest, CurrentVersionRoundTripsEveryStoredField) {
  // The accented letters take two bytes each in UTF-8, so a length counted in characters would cut
  // the name short.
  profile.setName("Ünïcode Name");
  profile.setGold(1234);
  profile.setXp(56789);
  profile.increaseAppstartCount();
  profile.setMusicVolume(0.1f);
  profile.setSoundVolume(0.2f);
  profile.setVibraAmount(0.3f);
  profile.disableTutorialHint();
  profile.setVibraEnabled(false);
  profile.addUnlockedCampaign(7);
  profile.addUnlockedCampaign(3);
  profile.addUnlockedLevel(70);
  profile.addFinishedLevel(70, true);
  profile.addFinishedLevel(71, false);
  profile.setLastSingleplayerCampaignId(7);
  profile.setLastMultiplayerCampaignId(8);
  profile.setAnimationSpeed(0.5f);
  profile.setHasAds(false);
  // A negative interval shows that the stored 16-bit value keeps its sign.
  profile.setRequestSocialInterval(-3);
  profile.setAnalyticsTimeout(99);
  profile.setAnalyticsPopupState(true);
  profile.setReceivedSpecialReward();
  profile.setReceivedFacebookLikeReward();
  profile.increaseLastDailyRewardDay();
  profile.setLastPlayedLevel(71);
  profile.setCloudSaveEnabled(true);
  profile.setCloudSaveEnabledPopupShown(true);
  profile.incrementCloudsaveProgress();
  profile.setCloudSaveVersionID(4);
  profile.getKeyBindings().setKeyForAction(dunefront::KEY_ACTION_GRID, 131);
  profile.setUseMouseMovement(true);
  profile.setCameraSpeed(0.9f);
  profile.setShowGameroomPermissionPopup(false);
  profile.setShowGrid(true);
  profile.setRenameShown(true);
  profile.addRateMeTimeout("RateMe.rateme.timeout.0", 45);
  profile.setInterstitialRefreshTime(120);
  achievements.unlockAchievement(fc::ACHIEVEMENT_KNOCKKNOCK);
  achievements.incrementAchievement(fc::ACHIEVEMENT_MOVE);

  const std::string user = ProfileFiles::writeUser(profile, achievements);
  const std::string config = ProfileFiles::writeOnlineConfig(profile);

  // A new profile takes some defaults from the clock. Moving it on by 50 seconds makes a time that
  // was not restored from the file differ in the byte comparison.
  world.nowSeconds += 50;
  PlayerProfile read(world.environment());
  AchievementManager readAchievements;
  ASSERT_TRUE(ProfileFiles::readUser(user, read, readAchievements));
  ASSERT_TRUE(ProfileFiles::readOnlineConfig(config, read));
  // Serialising the copy reproduces the bytes: nothing was dropped or changed on the way.
  EXPECT_EQ(ProfileFiles::writeUser(read, readAchievements), user);
  EXPECT_EQ(ProfileFiles::writeOnlineConfig(read), config);
  EXPECT_EQ(read.getLastSaveGameVersion(), 12);
  EXPECT_EQ(read.getName(), "Ünïcode Name");
  EXPECT_EQ(read.getRequestSocialInterval(), -3);
  EXPECT_EQ(read.getSavegameID(), profile.getSavegameID());
  EXPECT_EQ(read.getKeyBindings().getKeyFor(dunefront::KEY_ACTION_GRID), 131);
  EXPECT_EQ(readAchievements.achievementsUnlocked(), 1);
  EXPECT_EQ(read.getRateMeTimeout().at("RateMe.rateme.timeout.0"), 45);
}

TEST_F(ProfileFilesTest, OlderVersionsStopAtTheirLastField) {
  const int64_t now = world.nowSeconds;
  // Each row lists what a version can supply; the rest must be the default. Version 6 knows the
  // last played level (12) but not the like time, which stays at the current time. Version 10 has
  // 28 bindings, so the grid key stays 130, while version 11 reads 128.
  const struct {
    int version;
    int lastPlayed;
    int64_t likeTime;
    int64_t playtime;
    int gridKey;
    bool mouse;
    bool gameroom;
    bool grid;
    bool rename;
  } cases[] = {
      {4, -1, now, 0, 130, false, true, false, false},
      {6, 12, now, 0, 130, false, true, false, false},
      {7, 12, 1690000500, 0, 130, false, true, false, false},
      {9, 12, 1690000500, 3600, 130, true, true, false, false},
      {10, 12, 1690000500, 3600, 130, true, false, false, false},
      {11, 12, 1690000500, 3600, 128, true, false, true, false},
      {12, 12, 1690000500, 3600, 128, true, false, true, true},
  };
  for (const auto& c : cases) {
    PlayerProfile read(world.environment());
    AchievementManager table;
    ASSERT_TRUE(ProfileFiles::readUser(oldUserFile(c.version), read, table)) << c.version;
    EXPECT_EQ(read.getLastSaveGameVersion(), c.version);
    EXPECT_EQ(read.getName(), "Rommelino");
    EXPECT_EQ(read.getGold(), 250);
    EXPECT_EQ(read.getLastMultiplayerCampaignId(), -1);
    EXPECT_EQ(read.getRequestSocialInterval(), 6);
    EXPECT_EQ(read.getLastDailyRewardTime(), 1690000000);
    EXPECT_EQ(read.getLastDailyRewardDay(), 3);
    EXPECT_TRUE(read.hasPerfectlyFinishedLevel(11));
    EXPECT_FALSE(read.showTutorialHint());
    EXPECT_EQ(read.getLastPlayedLevel(), c.lastPlayed) << c.version;
    EXPECT_EQ(read.getLastFacebookLikeTime(), c.likeTime) << c.version;
    EXPECT_EQ(read.getPlaytime(), c.playtime) << c.version;
    EXPECT_EQ(read.getKeyBindings().getKeyFor(dunefront::KEY_ACTION_GRID), c.gridKey) << c.version;
    EXPECT_EQ(read.getUseMouseMovement(), c.mouse) << c.version;
    EXPECT_EQ(read.getShowGameroomPermissionPopup(), c.gameroom) << c.version;
    EXPECT_EQ(read.getShowGrid(), c.grid) << c.version;
    EXPECT_EQ(read.getRenameShown(), c.rename) << c.version;
    if (c.version >= 9) {
      EXPECT_EQ(read.getKeyBindings().getKeyFor(dunefront::KEY_ACTION_END_TURN), 59);
    }
    // Version 10 is the first with achievement records. Before it the value comes from the old
    // numbers, which are all zero here.
    const auto* defmode = table.getAchievementByID<IncrementalAchievementData>(fc::ACHIEVEMENT_DEFMODE);
    EXPECT_EQ(defmode->getCurrentValue(), c.version >= 10 ? 40 : 0) << c.version;
  }
}

TEST_F(ProfileFilesTest, LegacyAchievementValuesFeedTheCountingEntries) {
  // The position in the old list decides which entry a number feeds. One number may feed two
  // entries, as position 2 does, and position 5 feeds none.
  std::vector<uint32_t> legacy(22, 0);
  legacy[0] = 15;   // paratroopers: exactly the target
  legacy[1] = 700;  // move
  legacy[2] = 4;    // tactician and desert fox share it
  legacy[5] = 999;  // an ignored position
  legacy[21] = 51;  // eyes in the sky: above the target
  // Version 9 is the last one that still carries the old numbers. Values pass through the usual
  // clamp: 15 of 15 unlocks, 51 becomes 50 and unlocks, and 700 of 1500 stays locked.
  ASSERT_TRUE(ProfileFiles::readUser(oldUserFile(9, 250, legacy), profile, achievements));
  const struct {
    const std::string& id;
    int value;
    bool unlocked;
  } cases[] = {
      {fc::ACHIEVEMENT_PARATROOPERS, 15, true}, {fc::ACHIEVEMENT_MOVE, 700, false},
      {fc::ACHIEVEMENT_TACTICIAN, 4, false},    {fc::ACHIEVEMENT_DESERTFOX, 4, false},
      {fc::ACHIEVEMENT_EYESINTHESKY, 50, true}, {fc::ACHIEVEMENT_CONQUERER, 0, false},
  };
  for (const auto& c : cases) {
    const auto* entry = achievements.getAchievementByID<IncrementalAchievementData>(c.id);
    EXPECT_EQ(entry->getCurrentValue(), c.value) << c.id;
    EXPECT_EQ(entry->isUnlocked(), c.unlocked) << c.id;
  }
}

TEST_F(ProfileFilesTest, NegativeGoldAndXpLoadAsZero) {
  std::string file = oldUserFile(12, -100);
  // Version, name length, the nine letters of the name and the gold come first, so the XP starts
  // at byte 21. The four bytes written there are -5.
  const size_t xpAt = 4 + 4 + 9 + 4;
  file.replace(xpAt, 4, std::string("\xff\xff\xff\xfb", 4));
  ASSERT_TRUE(ProfileFiles::readUser(file, profile, achievements));
  EXPECT_EQ(profile.getGold(), 0);
  EXPECT_EQ(profile.getXp(), 0);
}

TEST_F(ProfileFilesTest, UnknownAchievementTypeKeepsTheRestAtDefaults) {
  std::string file = oldUserFile(12);
  // The last three bytes are the game-room, grid and rename flags after the block; the record
  // before them (point blank, type 0) has its type byte just before its unlocked byte.
  const size_t typeByte = file.size() - 3 - 2;
  // readUser() still succeeds after this change, since an unknown record type is not treated as
  // damage. The counter before the record keeps its 40.
  file[typeByte] = 9;
  dftest::LogCapture log;
  ASSERT_TRUE(ProfileFiles::readUser(file, profile, achievements));
  EXPECT_TRUE(log.contains("Undefined Achievement Type"));
  EXPECT_EQ(achievements.getAchievementByID<IncrementalAchievementData>(fc::ACHIEVEMENT_DEFMODE)->getCurrentValue(),
            40);
  EXPECT_FALSE(
      achievements.getAchievementByID<dunefront::BaseAchievementData>(fc::ACHIEVEMENT_POINTBLANK)->isUnlocked());
  // The end of the unknown record cannot be found, so the flags behind it are not read. The file
  // holds the opposite of all three values expected here, which shows that they are defaults.
  EXPECT_TRUE(profile.getShowGameroomPermissionPopup());
  EXPECT_FALSE(profile.getShowGrid());
  EXPECT_FALSE(profile.getRenameShown());
}

TEST_F(ProfileFilesTest, DamagedUserFilesAreRefused) {
  const std::string good = oldUserFile(12);
  // The sum below gives offset 45. The count written there is the largest int, far more entries
  // than the file has bytes for.
  std::string hugeCount = good;
  // The unlocked-campaign count sits after version, name, gold, XP, start count, three floats
  // and two int16 flags.
  const size_t countAt = 4 + 4 + 9 + 4 + 4 + 4 + 12 + 4;
  hugeCount.replace(countAt, 4, std::string("\x7f\xff\xff\xff", 4));
  std::string negativeName = good;
  // The name length follows the four version bytes; this value is -16.
  negativeName.replace(4, 4, std::string("\xff\xff\xff\xf0", 4));
  // The cuts fall in different fields: 10 bytes hold the version, the name length and two letters.
  // The file without its last byte lacks just the rename flag, but version 12 promises that flag,
  // so the whole file is refused, whereas an older version may properly end earlier.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"only a version", good.substr(0, 4)},
      {"cut in the name", good.substr(0, 10)},
      {"cut in the middle", good.substr(0, good.size() / 2)},
      {"last byte missing", good.substr(0, good.size() - 1)},
      {"huge list count", hugeCount},
      {"negative name length", negativeName},
  };
  for (const auto& c : cases) {
    // New objects for each case, so nothing read from one damaged file can influence the next.
    PlayerProfile read(world.environment());
    AchievementManager table;
    EXPECT_FALSE(ProfileFiles::readUser(c.bytes, read, table)) << c.what;
  }
}

TEST_F(ProfileFilesTest, OnlineConfigRenamesRateMeKeysAndKeepsDefaults) {
  // The order is interstitial weights, offerwall weights, refresh time, Supersonic timer and
  // rate-me timeouts. The three lists each start with a count.
  dftest::Bytes b;
  b.be32(1);
  sized(b, "DefaultInterstitials.AdmobInterstitials.weight").be32(5);
  b.be32(0);
  b.be32(60).be32(7);
  b.be32(2);
  sized(b, "rateme.timeout.0").be32(45);
  sized(b, "other").be32(9);
  ASSERT_TRUE(ProfileFiles::readOnlineConfig(b, profile));
  const auto weights = profile.getInterstitialWeight();
  EXPECT_EQ(weights.at("DefaultInterstitials.AdmobInterstitials.weight"), 5);
  // Lists are merged into the defaults: a key missing from the file keeps its value, and the empty
  // offerwall list leaves both default entries.
  EXPECT_EQ(weights.at("DefaultInterstitials.UnityAdsInterstitials.weight"), 1);
  EXPECT_EQ(profile.getOfferwallWeight().size(), 2u);
  EXPECT_EQ(profile.getInterstitialRefreshTime(), 60);
  EXPECT_EQ(profile.getSupersonicTimer(), 7);
  const auto timeouts = profile.getRateMeTimeout();
  // The stored key "rateme.timeout.0" gains the prefix "RateMe.", whereas "other" is taken as it
  // stands.
  EXPECT_EQ(timeouts.at("RateMe.rateme.timeout.0"), 45);
  EXPECT_EQ(timeouts.at("RateMe.rateme.timeout.1"), 120);
  EXPECT_EQ(timeouts.at("other"), 9);
}

TEST_F(ProfileFilesTest, EmptyOnlineConfigKeepsWeightsAndZeroesTimers) {
  dftest::Bytes b;
  // Five zeros are a complete file: two empty lists, two timers and a third empty list. An empty
  // list leaves the defaults alone, but a timer of 0 is a value and replaces them.
  b.be32(0).be32(0).be32(0).be32(0).be32(0);
  ASSERT_TRUE(ProfileFiles::readOnlineConfig(b, profile));
  EXPECT_EQ(profile.getInterstitialWeight().size(), 5u);
  EXPECT_EQ(profile.getRateMeTimeout().at("RateMe.rateme.timeout.0"), 30);
  EXPECT_EQ(profile.getInterstitialRefreshTime(), 0);
  EXPECT_EQ(profile.getSupersonicTimer(), 0);
}

TEST_F(ProfileFilesTest, DamagedOnlineConfigsAreRefused) {
  // In order: no bytes at all, an end right after the first timer, a count far beyond the data,
  // and a key said to be 100 bytes long with five present.
  const std::string cases[] = {
      std::string(),
      dftest::Bytes().be32(0).be32(0).be32(1),
      dftest::Bytes().be32(0x40000000),
      dftest::Bytes().be32(1).be32(100).str("short"),
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(ProfileFiles::readOnlineConfig(bytes, profile)) << bytes.size();
}

TEST(ProfileTextNumbers, ParseLikeTheFilesStoreThem) {
  // Leading blanks and a sign are accepted, reading stops at the first character that is not a
  // digit, and text without digits gives 0. The last row is the largest 64-bit value.
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {{"1690000000", 1690000000},        {"-42", -42}, {"  17", 17}, {"12abc", 12}, {"abc", 0}, {"", 0},
               {"9223372036854775807", INT64_MAX}};
  for (const auto& c : cases) EXPECT_EQ(ProfileFiles::parseTextNumber(c.text), c.value) << c.text;
}

// GoogleTest builds a new fixture object for each test, so each one has its own TempDir along with
// a new profile and table.
class ProfileDiskTest : public ProfileFilesTest {
 protected:
  dftest::TempDir dir;
};

TEST_F(ProfileDiskTest, SaveAndLoadThroughTheDataDirectory) {
  profile.setGold(777);
  ASSERT_TRUE(profile.saveTo(dir.path(), achievements));
  // A successful save ends the first-start state in memory too, not just for the next profile that
  // loads the file.
  EXPECT_FALSE(profile.isFirstAppStart());
  PlayerProfile read(world.environment());
  AchievementManager table;
  read.loadFrom(dir.path(), table);
  EXPECT_FALSE(read.isFirstAppStart());
  EXPECT_EQ(read.getGold(), 777);
  EXPECT_EQ(world.achievementRequests, 1);
}

TEST_F(ProfileDiskTest, MissingFilesMeanFirstStart) {
  profile.loadFrom(dir.path(), achievements);
  EXPECT_TRUE(profile.isFirstAppStart());
  EXPECT_EQ(profile.getName(), "Recruit");
}

TEST_F(ProfileDiskTest, PlayTimeGrowsByWholeSecondsAtEachSave) {
  // The clock has moved 90 seconds since the profile was built. The second save adds just the 10
  // seconds since the first; counting from the start again would give 190.
  world.nowSeconds += 90;
  ASSERT_TRUE(profile.saveTo(dir.path(), achievements));
  EXPECT_EQ(profile.getPlaytime(), 90);
  EXPECT_EQ(profile.getLastSaveTimestamp(), std::to_string(world.nowSeconds));
  world.nowSeconds += 10;
  ASSERT_TRUE(profile.saveTo(dir.path(), achievements));
  EXPECT_EQ(profile.getPlaytime(), 100);
}

TEST_F(ProfileDiskTest, AFailedWriteLeavesThePreviousFileWhole) {
  profile.setGold(100);
  ASSERT_TRUE(profile.saveTo(dir.path(), achievements));
  const std::string before = dftest::readFile(dir.file("user.sav"));
  profile.setGold(200);
  // The failure is injected after a good save, so there is an older file to lose. It is cleared
  // straight after the attempt to keep it away from later writes.
  cocos2d::AtomicFile::injectFailureAfter(20);
  EXPECT_FALSE(profile.saveTo(dir.path(), achievements));
  cocos2d::AtomicFile::clearInjectedFailure();
  EXPECT_EQ(dftest::readFile(dir.file("user.sav")), before);
  PlayerProfile read(world.environment());
  AchievementManager table;
  read.loadFrom(dir.path(), table);
  EXPECT_EQ(read.getGold(), 100);
}

TEST_F(ProfileDiskTest, DamagedFilesAreKeptAsideAndDefaultsStay) {
  const std::string good = oldUserFile(12);
  // Two missing bytes at the very end are enough to refuse the file. Its name, gold, keys and
  // achievements were all readable, yet none of them may reach the profile, so the checks below
  // expect defaults throughout.
  dir.write("user.sav", good.substr(0, good.size() - 2));
  // A list count of 5 with nothing behind it. The explicit length is needed because the text
  // starts with zero bytes.
  dir.write("onlinecfg.sav", std::string("\x00\x00\x00\x05", 4));
  dftest::LogCapture log;
  profile.loadFrom(dir.path(), achievements);
  EXPECT_EQ(profile.getName(), "Recruit");
  EXPECT_EQ(profile.getGold(), 0);
  EXPECT_EQ(profile.getKeyBindings().getKeyFor(dunefront::KEY_ACTION_END_TURN), 164);
  EXPECT_EQ(achievements.achievementsUnlocked(), 0);
  EXPECT_EQ(profile.getRateMeTimeout().at("RateMe.rateme.timeout.0"), 30);
  EXPECT_EQ(dftest::readFile(dir.file("user.sav.bad")), good.substr(0, good.size() - 2));
  EXPECT_EQ(dftest::readFile(dir.file("onlinecfg.sav.bad")).size(), 4u);
  EXPECT_TRUE(log.contains("user.sav is damaged"));
  EXPECT_TRUE(log.contains("onlinecfg.sav is damaged"));
}

TEST_F(ProfileDiskTest, EveryRefusedGenerationKeepsItsOwnCopy) {
  const std::string good = oldUserFile(12);
  // Three different damages, so the copies can be told apart: two bytes short, cut after the first
  // letter of the name, and a single zero byte.
  const std::string generations[] = {good.substr(0, good.size() - 2), good.substr(0, 9), std::string("\x00", 1)};
  for (const std::string& damaged : generations) {
    dir.write("user.sav", damaged);
    PlayerProfile read(world.environment());
    AchievementManager table;
    // Each load moves the refused file to the first free name, .bad, then .bad.1, then .bad.2.
    // Reusing .bad would replace the copy most likely to hold the player's progress.
    read.loadFrom(dir.path(), table);
  }
  EXPECT_EQ(dftest::readFile(dir.file("user.sav.bad")), generations[0]) << "the first copy holds the progress";
  EXPECT_EQ(dftest::readFile(dir.file("user.sav.bad.1")), generations[1]);
  EXPECT_EQ(dftest::readFile(dir.file("user.sav.bad.2")), generations[2]);
}

// A record of a type this build does not know ends what can be read; the save that follows
// writes defaults for the rest, so the original must survive beside it.
TEST_F(ProfileDiskTest, AnUnknownAchievementTypeKeepsTheOriginalBesideBeforeTheFirstSave) {
  std::string file = oldUserFile(12);
  // The same byte as in the in-memory test: the type of the last record, five bytes from the end.
  file[file.size() - 3 - 2] = 9;
  dir.write("user.sav", file);
  dftest::LogCapture log;
  profile.loadFrom(dir.path(), achievements);
  EXPECT_EQ(profile.getName(), "Rommelino") << "what came before the record is used";
  EXPECT_TRUE(log.contains("unknown achievement record"));
  // Loading succeeded in part, so saving is allowed and writes defaults for what was not read. The
  // saved file therefore differs from the original, and the .bad copy must already hold every byte
  // of it.
  ASSERT_TRUE(profile.saveTo(dir.path(), achievements));
  EXPECT_EQ(dftest::readFile(dir.file("user.sav.bad")), file);
  EXPECT_NE(dftest::readFile(dir.file("user.sav")), file);
}

// Only a missing file is a first start: anything else in its place is the player's and must
// never be replaced by a fresh profile, nor throw out of the reader.
TEST_F(ProfileDiskTest, AUserFileThatCannotBeReadIsNeverOverwritten) {
  struct Case {
    const char* what;
    std::function<void(const dftest::TempDir& data)> make;
    bool movable;  // a plain file can be moved aside; a directory cannot
  };
  // Opening a named pipe for reading normally blocks until a writer appears, and there is none
  // here, so a loader that opened it like a plain file would hang this test. The directory is the
  // one case that stays in place.
  const Case cases[] = {
      {"no read permission",
       [](const dftest::TempDir& data) { ::chmod(data.write("user.sav", "intact progress").c_str(), 0); }, true},
      {"a directory", [](const dftest::TempDir& data) { std::filesystem::create_directory(data.file("user.sav")); },
       false},
      {"a named pipe", [](const dftest::TempDir& data) { ::mkfifo(data.file("user.sav").c_str(), 0600); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dftest::TempDir data;
    const std::string path = data.file("user.sav");
    // File permissions do not stop root from reading the first case, but its text is no valid
    // profile, so it is refused and moved aside all the same.
    c.make(data);
    // Even root, who may read anything, must not see a first start here.
    PlayerProfile read(world.environment());
    AchievementManager table;
    dftest::LogCapture log;
    read.loadFrom(data.path(), table);
    EXPECT_FALSE(read.isFirstAppStart());
    read.setGold(5);
    // The result is left unchecked because it differs by case: once the old file has been moved
    // its name is free, while the directory still blocks it. What counts is that the original
    // survives.
    read.saveTo(data.path(), table);
    if (c.movable) {
      EXPECT_TRUE(log.contains("kept as")) << "said where the file went";
      EXPECT_FALSE(std::filesystem::is_directory(data.file("user.sav.bad")));
      EXPECT_TRUE(std::filesystem::exists(data.file("user.sav.bad")));
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(path));
      EXPECT_TRUE(log.contains("will not be saved"));
    }
    ::chmod(data.file("user.sav.bad").c_str(), 0600);
  }
}

TEST_F(ProfileFilesTest, RateMeTimeoutsKeepTheirKeysAcrossLoads) {
  PlayerProfile& p = profile;
  std::map<std::string, int> timeouts;
  // Twelve numbers matter because keys sort as text: ".10" and ".11" come before ".2", and
  // "RateMe.earlyKey" comes before them all. A reader that derived keys from their position in the
  // list would mix the values up.
  for (int i = 0; i < 12; ++i) timeouts["RateMe.rateme.timeout." + std::to_string(i)] = 100 + i;
  timeouts["RateMe.earlyKey"] = 7;
  dftest::Bytes b;
  b.be32(0).be32(0).be32(0).be32(0);
  b.be32(static_cast<uint32_t>(timeouts.size()));
  for (const auto& entry : timeouts) sized(b, entry.first).be32(static_cast<uint32_t>(entry.second));
  ASSERT_TRUE(ProfileFiles::readOnlineConfig(b, p));
  // Each round reads what the previous one wrote. Keys that already have the prefix must not gain
  // a second one, and values must stay with their keys, so the map is still the same after three
  // rounds.
  for (int round = 0; round < 3; ++round) {
    const std::string written = ProfileFiles::writeOnlineConfig(p);
    PlayerProfile again(world.environment());
    ASSERT_TRUE(ProfileFiles::readOnlineConfig(written, again));
    p = again;
  }
  EXPECT_EQ(p.getRateMeTimeout(), timeouts);
}

}  // namespace

namespace {

TEST(PlayerProfileSingleton, KeepsItsStateAcrossAPurge) {
  // A directory of its own: a profile saved by an earlier test of this process is no first start.
  PlayerProfile::purgeInstance();
  dunefront::AchievementManager::purgeInstance();
  // The directory is set up after the two purges, since purging a profile saves it and an older
  // one would otherwise land here.
  const dftest::WritableDir data;
  PlayerProfile* profile = PlayerProfile::sharedInstance();
  EXPECT_EQ(PlayerProfile::sharedInstance(), profile);
  EXPECT_TRUE(profile->isFirstAppStart());
  EXPECT_FALSE(profile->getName().empty());
  profile->setGold(55);
  dunefront::AchievementManager::sharedInstance()->unlockAchievement(fc::ACHIEVEMENT_KINGSLAYER);
  // The profile is purged before the achievement table because its save also writes the shared
  // achievements. In the reverse order the unlock above would be gone before it reached the file.
  PlayerProfile::purgeInstance();
  dunefront::AchievementManager::purgeInstance();

  // This is a new object that loads the saved file, so the gold and the unlocked entry checked
  // below come from disk.
  PlayerProfile* again = PlayerProfile::sharedInstance();
  EXPECT_FALSE(again->isFirstAppStart());
  EXPECT_EQ(again->getGold(), 55);
  EXPECT_EQ(dunefront::AchievementManager::sharedInstance()->achievementsUnlocked(), 1);
  PlayerProfile::purgeInstance();
  dunefront::AchievementManager::purgeInstance();
}

}  // namespace
