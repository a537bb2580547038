// The bookkeeping of a finished single-player match, checked in the profile it leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LevelTestSupport.h"
#include "WritableDir.h"
#include "gamedata/CampaignData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "platforms/mobile/scenes/EndSceneResults.h"
#include "scripts/ScriptMission.h"

namespace {

using dunefront::CampaignData;
using dunefront::LevelData;
using dunefront::PlayerProfile;
using dunefront::Utility;

constexpr int kFirst = 501;
constexpr int kSecond = 502;
constexpr int kLastOfCampaign = 503;
constexpr int kNextCampaignFirst = 601;
// An id with no row in the level table; SetUp adds none for it.
constexpr int kNoData = 777;
constexpr int kStartGold = 1000;
constexpr int kLocalGold = 200;

// The defaults describe an objective without a counter: no progress and a maximum of -1. With text
// set to false it is made without a text key.
struct Objective {
  int id;
  bool primary;
  int status;
  int xp;
  int progress = 0;
  int maxProgress = -1;
  bool text = true;
};

// Together the two completed objectives are worth 50 + 30 = 80 XP, and the medal for finishing
// them all pays the same 80 again unless the match overrides it.
const Objective kPrimaryDone{1, true, ScriptMission::kCompleted, 50};
const Objective kSecondaryDone{2, false, ScriptMission::kCompleted, 30};
const Objective kPrimaryFailed{1, true, ScriptMission::kFailed, 50};

// Rank 1, star 2: the next star begins at 1900, so the small rewards below cross none.
constexpr int kMidStar = 1510;

// Runs the settling against a profile of its own and small hand-made tables, with savers that
// record what would be written.
class EndSceneResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The campaign and level tables are global, so they are emptied before the rows go in and
    // again in TearDown.
    battlefield::resetTables();
    // The successor of a campaign is looked for after it in the table, never in its last row.
    addCampaign(900, {901});
    addCampaign(1, {kFirst, kSecond, kLastOfCampaign});
    addCampaign(2, {kNextCampaignFirst, 602});
    addCampaign(999, {998});
  }
  void TearDown() override {
    // Drops the references taken in missions(); the objectives of all cases of a test live until
    // here.
    for (ScriptMission* m : held_) m->release();
    battlefield::resetTables();
  }
  // Links both ways: the campaign lists its level ids and each level names its campaign. The order
  // of the calls matters, since the next campaign is the one that follows in the table.
  static void addCampaign(int id, const std::vector<int>& levels) {
    CampaignData campaign;
    campaign.id = id;
    campaign.isActive = true;
    campaign.levelIds = levels;
    dunefront::sCampaignData.push_back(std::move(campaign));
    for (int levelId : levels) {
      auto level = std::make_unique<LevelData>();
      level->id = levelId;
      level->campaignId = id;
      LevelData::levelData.push_back(std::move(level));
    }
  }
  // Autoreleased objectives are held by the pool until the test ends.
  std::map<int, ScriptMission*> missions(const std::vector<Objective>& objectives) {
    // Keyed by id, so two objectives with the same id would leave the later one in the map.
    std::map<int, ScriptMission*> out;
    for (const Objective& o : objectives) {
      // Objectives without text come from the plain create, which takes the id alone; everything
      // else about them is set below.
      ScriptMission* m = o.text ? ScriptMission::createByFactory(o.id, o.primary, "T_OBJECTIVE", {}, -1)
                                : ScriptMission::create(o.id);
      m->setIsPrimary(o.primary);
      m->setXp(o.xp);
      m->setProgress(o.progress);
      m->setMaxProgress(o.maxProgress);
      m->setStatus(o.status);
      // The map holds bare pointers, so held_ records a reference that TearDown gives back.
      m->retain();
      held_.push_back(m);
      out[o.id] = m;
    }
    return out;
  }

  // What the savers were asked to write, in order, so that a test can check the number of saves as
  // well as the values.
  struct Saved {
    std::vector<std::pair<int, int>> xpAndGold;
    int profileSaves = 0;
  };
  // Settles first and unlocks second, with the same savers, as unlocking works on the settled
  // result. The savers refer to the caller's record, which has to outlive both calls.
  EndSceneResults settleAndUnlock(const EndSceneMatch& match, Saved& saved) {
    EndSceneResults::Savers savers;
    savers.saveXpAndGold = [&](int xp, int gold) {
      saved.xpAndGold.emplace_back(xp, gold);
      // The profile is updated here as a real save would do it; the checks on profile_ rely on
      // these two lines.
      profile_.setXp(xp);
      profile_.setGold(gold);
    };
    savers.saveProfile = [&] { ++saved.profileSaves; };
    EndSceneResults r = EndSceneResults::settle(match, profile_, savers);
    r.unlock(profile_, savers);
    return r;
  }

  std::vector<ScriptMission*> held_;
  // A separate object, not the shared instance, so nothing has to be restored afterwards.
  PlayerProfile profile_{dunefront::ProfileEnvironment::systemDefaults()};
  dftest::WritableDir dir_;
};

TEST_F(EndSceneResultsTest, TheResultIsWrittenToTheProfile) {
  // The level's record before the match: never finished, finished, or finished with every
  // objective done.
  enum Before { kNew, kPlain, kPerfect };
  struct Case {
    const char* name;
    int level;
    Before before;
    bool tutorial;
    bool surrendered;
    int medalOverride;
    // A counted objective that is still open pays its share when the match ends: 40 XP at 1 of 4
    // gives 10. One without a counter pays nothing.
    std::vector<Objective> objectives;
    bool defeat;
    // The sum is written as match XP, objectives, medal. A first full victory gives 40 + 80 + 80 =
    // 200, which ends at 1710 and stays below the next star at 1900, so no star gold comes in.
    int xp;  // gained over kMidStar
    bool gold;  // the local gold is paid
    // 0 stands for finished but not perfect, 1 for perfect.
    int perfectAfter;  // -1: not finished
    // -1 in this column and the next means that nothing is reported as unlocked.
    int unlockedLevel;
    int unlockedCampaign;
  } cases[] = {
      {"first victory, all done", kFirst, kNew, false, false, -1, {kPrimaryDone, kSecondaryDone},
       false, 40 + 80 + 80, true, 1, kSecond, -1},
      {"first victory, medal override", kFirst, kNew, false, false, 25, {kPrimaryDone, kSecondaryDone},
       false, 40 + 80 + 25, true, 1, kSecond, -1},
      {"a plain victory is not perfect", kFirst, kNew, false, false, -1,
       {kPrimaryDone, {2, false, ScriptMission::kFailed, 30}}, false, 40 + 50, true, 0, kSecond, -1},
      {"perfect again pays no medal", kFirst, kPerfect, false, false, -1, {kPrimaryDone, kSecondaryDone},
       false, 40 + 80, true, 1, kSecond, -1},
      {"a plain victory never downgrades", kFirst, kPerfect, false, false, -1,
       {kPrimaryDone, {2, false, ScriptMission::kFailed, 30}}, false, 40 + 50, true, 1, kSecond, -1},
      {"a perfect victory upgrades", kFirst, kPlain, false, false, -1, {kPrimaryDone, kSecondaryDone},
       false, 40 + 80 + 80, true, 1, kSecond, -1},
      {"primary failed, script ended", kFirst, kNew, false, false, -1, {kPrimaryFailed, kSecondaryDone},
       true, 40 + 30, false, -1, -1, -1},
      {"surrender, partly done", kFirst, kNew, false, true, -1,
       {kPrimaryDone, {2, false, 1, 40, 1, 4}, {3, false, 1, 30}}, true, 40 + 50 + 10, false, -1, -1, -1},
      {"tutorial first", kFirst, kNew, true, false, -1, {kPrimaryDone, kSecondaryDone},
       false, 40 + 80 + 80, false, 1, kSecond, -1},
      {"tutorial again", kFirst, kPlain, true, false, -1, {kPrimaryDone, kSecondaryDone},
       false, 0, false, 1, kSecond, -1},
      {"tutorial again, its script's medal", kFirst, kPlain, true, false, 25, {kPrimaryDone},
       false, 25, false, 1, kSecond, -1},
      {"last level of a campaign", kLastOfCampaign, kNew, false, false, -1, {kPrimaryDone},
       false, 40 + 50 + 50, true, 1, kNextCampaignFirst, 2},
      {"no level data", kNoData, kNew, false, false, -1, {kPrimaryDone}, false, 40 + 50 + 50, true, 1, -1, -1},
      {"an objective without text", kFirst, kNew, false, false, -1,
       {kPrimaryDone, {2, true, ScriptMission::kFailed, 300, 0, -1, false}}, false, 40 + 50 + 50, true, 1, kSecond,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new profile, levels finished or unlocked by one case would change the outcome of
    // the next.
    profile_ = PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    profile_.setXp(kMidStar);
    profile_.setGold(kStartGold);
    // The earlier result has to be in the profile before the match is settled, since the medal and
    // the tutorial's pay depend on it.
    if (c.before != kNew) profile_.addFinishedLevel(c.level, c.before == kPerfect);
    EndSceneMatch match;
    match.levelId = c.level;
    match.tutorial = c.tutorial;
    match.surrendered = c.surrendered;
    match.startXp = kMidStar;
    match.startGold = kStartGold;
    match.matchXp = 40;
    match.localGold = kLocalGold;
    match.kills = 3;
    match.medalXpOverride = c.medalOverride;
    match.missions = missions(c.objectives);
    Saved saved;
    const EndSceneResults r = settleAndUnlock(match, saved);

    EXPECT_EQ(r.defeat, c.defeat);
    // A defeat and a tutorial leave the gold at 1000; any other victory here ends at 1200.
    const int gold = kStartGold + (c.gold ? kLocalGold : 0);
    // XP and gold are written together, in one save for the whole match.
    ASSERT_EQ(saved.xpAndGold.size(), 1u);
    EXPECT_EQ(saved.xpAndGold[0], std::make_pair(kMidStar + c.xp, gold));
    EXPECT_EQ(profile_.getXp(), kMidStar + c.xp);
    EXPECT_EQ(profile_.hasFinishedLevel(c.level), c.perfectAfter >= 0);
    EXPECT_EQ(profile_.hasPerfectlyFinishedLevel(c.level), c.perfectAfter == 1);
    EXPECT_EQ(r.unlockedLevelId, c.unlockedLevel);
    EXPECT_EQ(r.unlockedCampaignId, c.unlockedCampaign);
    // The unlocks are asked of the profile as well as of the result, but not for -1, which is no
    // id.
    if (c.unlockedLevel >= 0) {
      EXPECT_TRUE(profile_.hasUnlockedLevel(c.unlockedLevel));
    }
    if (c.unlockedCampaign >= 0) {
      EXPECT_TRUE(profile_.hasUnlockedCampaign(c.unlockedCampaign));
    }
    EXPECT_EQ(saved.profileSaves, c.defeat ? 0 : 1) << "the second save follows a victory only";
    EXPECT_EQ(r.kills, 3);
    EXPECT_EQ(r.startProgress.starStartXp, Utility::getXpForStars(2, 1)) << "the debriefing counts from the start";
  }
}

TEST_F(EndSceneResultsTest, TheMedalPlateShowsEvenWhenItPaysNothing) {
  // An earlier perfect finish takes the medal's pay away while the objectives still count as done,
  // so the flag and the amount have to be read apart.
  profile_.addFinishedLevel(kFirst, true);
  EndSceneMatch match;
  match.levelId = kFirst;
  match.missions = missions({kPrimaryDone});
  Saved saved;
  const EndSceneResults r = settleAndUnlock(match, saved);
  EXPECT_TRUE(r.allObjectivesDone);
  EXPECT_EQ(r.medalXp, 0);
}

TEST_F(EndSceneResultsTest, AReplayedTutorialsPlatesSayNothing) {
  // The earlier finish is what makes this match a replay.
  profile_.addFinishedLevel(kFirst, false);
  EndSceneMatch match;
  match.levelId = kFirst;
  match.tutorial = true;
  // Outside a replay these would pay 50 for the finished objective and 20 for the one at 2 of 4.
  match.missions = missions({kPrimaryDone, {2, false, 1, 40, 2, 4}});
  Saved saved;
  settleAndUnlock(match, saved);
  // plateXp is given nothing but the objective, so it is asked after the settling, which has to
  // have dealt with the objectives by then.
  for (const auto& entry : match.missions) EXPECT_EQ(EndSceneResults::plateXp(entry.second), 0) << entry.first;
}

TEST_F(EndSceneResultsTest, StarsAndRanksPayTheirGoldOnceEach) {
  struct Case {
    const char* name;
    int startXp;
    int matchXp;
    // Each pair pays once, including star 0 of a new rank. 600 + 650 ends at 1250 and passes three
    // such steps; 100 + 150 ends at exactly 250, which already counts as star 2.
    std::vector<std::pair<int, int>> reached;  // (stars, rank)
  } cases[] = {
      // Rank 0 star 3 up to rank 1 star 1: star 4, the new rank's star 0, then its star 1.
      {"stars and a rank", 600, 650, {{4, 0}, {0, 1}, {1, 1}}},
      {"one star exactly", 100, 150, {{2, 0}}},
      {"none", 110, 10, {}},
      // Rank 6 with 4 stars is the top: nothing more is paid however much is gained.
      {"rank 6 with 4 stars", 110000, 20000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile_ = PlayerProfile(dunefront::ProfileEnvironment::systemDefaults());
    EndSceneMatch match;
    match.levelId = kFirst;
    match.startXp = c.startXp;
    match.startGold = kStartGold;
    match.matchXp = c.matchXp;
    match.surrendered = true;  // no local gold muddles the star gold
    Saved saved;
    const EndSceneResults r = settleAndUnlock(match, saved);
    int gold = kStartGold;
    for (const auto& sr : c.reached) gold += Utility::getGoldForStars(sr.first, sr.second);
    // The star gold is part of the single save, not a second one.
    ASSERT_EQ(saved.xpAndGold.size(), 1u);
    EXPECT_EQ(saved.xpAndGold[0], std::make_pair(c.startXp + c.matchXp, gold));
    // The rank is taken from the start XP, although the profile already holds the final amount.
    EXPECT_EQ(r.startProgress.rank, Utility::getRank(c.startXp)) << "the presentation starts before the match";
  }
}

TEST_F(EndSceneResultsTest, TheLevelsSavegameGoesWhateverTheResult) {
  for (bool surrendered : {true, false}) {
    SCOPED_TRACE(surrendered);
    // Written again in each round, because the round before has removed slot 0.
    dir_.write(Utility::getSavegameName(kFirst, 0), "saved");
    dir_.write(Utility::getSavegameName(kFirst, 1), "other slot");
    EndSceneMatch match;
    match.levelId = kFirst;
    match.surrendered = surrendered;
    Saved saved;
    settleAndUnlock(match, saved);
    EXPECT_FALSE(Utility::isSavegameAvailable(kFirst, 0));
    // The other slot of the same level stays, so the removal must go by level and slot together.
    EXPECT_TRUE(Utility::isSavegameAvailable(kFirst, 1));
  }
}

TEST_F(EndSceneResultsTest, TheNextCampaignsFirstLevelOpenByDefaultIsNotReported) {
  // Changes the shared table row; the next SetUp builds the tables anew, so other tests do not see
  // it.
  LevelData::getLevelDataById(kNextCampaignFirst)->enabledByDefault = true;
  EndSceneMatch match;
  // No objectives and no surrender count as a victory, which the unlocking needs. Without the flag
  // set above, the same level reports 601 as unlocked.
  match.levelId = kLastOfCampaign;
  Saved saved;
  const EndSceneResults r = settleAndUnlock(match, saved);
  EXPECT_EQ(r.unlockedCampaignId, 2);
  EXPECT_EQ(r.unlockedLevelId, -1);
  EXPECT_TRUE(profile_.hasUnlockedCampaign(2));
}

}  // namespace
