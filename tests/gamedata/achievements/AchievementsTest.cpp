// Achievement conditions on factory-built units of level 90001: what each hook steps in the local
// table and what it reports to the game service, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AiWorld.h"
#include "BackgroundMap/HexMap.h"
#include "BackgroundMap/HexTile.h"
#include "RecordingSocialGaming.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/AchievementManager.h"
#include "gamedata/CampaignData.h"
#include "gamedata/IncrementalAchievementData.h"
#include "gamedata/LevelData.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/TileCategoryData.h"
#include "gamedata/Utility.h"
#include "gamedata/achievements/Achievements.h"
#include "gameobjects/components/attack/AttackHandlerComponent.h"
#include "gameobjects/units/Unit.h"
#include "qzutil/FrameworkConstants.h"
#include "record/ActionRecorder.h"
#include "scenes/GameScene.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptMission.h"

namespace {

namespace fc = qzutil::FrameworkConstants;
using dunefront::AchievementManager;
using dunefront::Achievements;
using Calls = std::vector<std::string>;

// Shipped templates.
constexpr int kInfantry = 4;
// The letter at the end of a name tells apart templates that exist for both factions: 17 and 47
// are both leaders, 27 and 57 both fighters. Tests pair an attacker of one side with a target of
// the other.
constexpr int kTank = 10;
constexpr int kTankHunter = 16;
constexpr int kLeaderL = 17;
constexpr int kHybridGun = 23;
constexpr int kMortarL = 25;
constexpr int kFighter = 27;
constexpr int kDiveBomber = 31;
constexpr int kAirfieldL = 33;
constexpr int kInfantryX = 34;
constexpr int kInfantryAtX = 35;
constexpr int kEngineerX = 38;
constexpr int kTankX = 40;
constexpr int kLeaderX = 47;
constexpr int kMortarX = 55;
constexpr int kFighterX = 57;

// Gives the exact text the recorder writes for an unforced request. A forced one ends in "
// forced", so it fails the comparison.
std::string unlock(const std::string& id) { return "unlock " + id; }
// The value is the total reached after the step, not the size of the step: two steps in a row read
// 1 and then 2.
std::string progress(const std::string& id, int value) { return "progress " + id + " " + std::to_string(value); }

// Every test shares process-wide state: the achievement table, the recorder, the mission list, the
// profile and the context flags. The fixture resets all of it on both sides of a test, so counts
// start at 0 and a first step reports 1.
class AchievementsTest : public AiWorld {
 protected:
  void SetUp() override {
    AiWorld::SetUp();
    // A fatal failure in the base class only leaves the base SetUp, so without this check the
    // set-up would go on in a half-built world.
    if (HasFatalFailure()) return;
    AchievementManager::purgeInstance();
    ActionRecorder::purgeInstance();
    MissionManager::purgeInstance();
    clearMatchFlags();
    // Installed last, and its constructor empties the call list, so nothing from the set-up above
    // is left in it.
    service_ = std::make_unique<RecordingSocialGaming>();
  }

  // googletest runs this even after a fatal failure in SetUp, when service_ may still be null;
  // reset() on an empty pointer does nothing. The recorder goes first, and the logout undoes the
  // login that some tests make.
  void TearDown() override {
    service_.reset();
    clearMatchFlags();
    MissionManager::purgeInstance();
    ActionRecorder::purgeInstance();
    AchievementManager::purgeInstance();
    dunefront::PlayerProfile::sharedInstance()->onLogout();
    AiWorld::TearDown();
  }

  // This is the live list, not a copy. A test with several steps has to clear it between them, or
  // the expected calls pile up.
  static const Calls& calls() { return RecordingSocialGaming::calls(); }
  static void clearCalls() { RecordingSocialGaming::calls().clear(); }
  // Returns -1 when the table has no such incremental entry, so an expected 0 also proves that the
  // entry exists.
  static int localCount(const std::string& id) {
    auto* entry = AchievementManager::sharedInstance()->getAchievementByID<dunefront::IncrementalAchievementData>(id);
    return entry ? entry->getCurrentValue() : -1;
  }
  // False means either locked or missing from the table; an EXPECT_FALSE on it does not prove that
  // the entry exists.
  static bool localUnlocked(const std::string& id) {
    auto* entry = AchievementManager::sharedInstance()->getAchievementByID<dunefront::BaseAchievementData>(id);
    return entry && entry->isUnlocked();
  }
  void setMode(int mode) { context()->setInt("game.mode", mode); }
  // The application context outlives the test, and a left-over pass-and-play mode or tutorial
  // flag silently stops every later test of the process from tracking anything.
  void clearMatchFlags() {
    // Zero in all three keys is the first row of the tracking test: single player, no cutscene, no
    // tutorial, and so tracked.
    for (const char* key : {"game.mode", "game.tutorial", "cutscene.mode"}) context()->setInt(key, 0);
  }

  // The attack that left the target without health.
  void kill(Unit* attacker, Unit* target) {
    // Health is written directly and no combat is calculated, so the hook sees a dead target
    // whatever the weapons would have done. The last argument of the hook matters: with true, a
    // tank's attack on a dead enemy leader reports nothing.
    target->setCurrentHealth(0, false);
    Achievements::onUnitAttacked(attacker, target, false);
  }

 private:
  // Held by pointer so that SetUp and TearDown, not the fixture's constructor and destructor,
  // decide when the game service is swapped.
  std::unique_ptr<RecordingSocialGaming> service_;
};

// Each row sets all four inputs, so no row inherits a flag from the one before. The last row also
// turns the replay flag off again after the replay row turned it on.
TEST_F(AchievementsTest, TrackingFollowsModeTutorialCutsceneAndReplay) {
  struct Case {
    const char* name;
    int mode;
    int cutscene;
    int tutorial;
    bool replaying;
    bool tracked;
  };
  const Case cases[] = {
      {"single player", 0, 0, 0, false, true},    {"online turn-based", 3, 0, 0, false, true},
      {"pass-and-play", 2, 0, 0, false, false},   {"mode 6", 6, 0, 0, false, false},
      {"tutorial", 0, 0, 1, false, false},        {"cutscene", 0, 1, 0, false, false},
      {"replay of a turn", 0, 0, 0, true, false}, {"tutorial flag 2 is no tutorial", 0, 0, 2, false, true},
  };
  // One unit serves all rows: the hook is called directly and the unit never really moves.
  Unit* infantry = spawn(kInfantry, 0, 3, 3);
  for (const Case& c : cases) {
    setMode(c.mode);
    context()->setInt("cutscene.mode", c.cutscene);
    context()->setInt("game.tutorial", c.tutorial);
    ActionRecorder::sharedInstance()->setReplaying(c.replaying);
    EXPECT_EQ(Achievements::trackAchievement(), c.tracked) << c.name;
    // Rows in modes 2, 3 and 6 check only the answer of trackAchievement(). The hook itself is
    // tried in mode 0, where player 0 is the profile's player.
    if (c.mode != 0) continue;
    clearCalls();
    Achievements::onUnitMoved(infantry);
    // A tracked infantry move makes exactly one progress request, so the number of calls is enough
    // to tell the two outcomes apart.
    EXPECT_EQ(calls().size(), c.tracked ? 1u : 0u) << c.name;
  }
}

// A computer player being active does not stop tracking; the replay flag does, as the table above
// shows.
TEST_F(AchievementsTest, TheComputersLiveTurnIsTracked) {
  player(1)->setIsAI(true);
  setActivePlayer(player(1));
  EXPECT_TRUE(Achievements::trackAchievement());
}

TEST_F(AchievementsTest, ExperienceAndFinishedMapsAreNotGated) {
  // Mode 2 and tutorial flag 1 each switch trackAchievement() off on their own, so whatever is
  // reported below has not passed through that check.
  setMode(2);
  context()->setInt("game.tutorial", 1);
  // The limit is inclusive: one point short of rank 6 reports nothing, and exactly the points for
  // rank 6 unlock the achievement.
  Achievements::onIncreaseXP(dunefront::Utility::getXpForRank(6) - 1);
  EXPECT_TRUE(calls().empty());
  Achievements::onIncreaseXP(dunefront::Utility::getXpForRank(6));
  EXPECT_EQ(calls(), Calls{unlock(fc::ACHIEVEMENT_GENERAL)});
  EXPECT_TRUE(localUnlocked(fc::ACHIEVEMENT_GENERAL));

  clearCalls();
  GameScene* scene = GameScene::create();
  // The scene carries a mode of its own beside the context's "game.mode", so both are set to
  // pass-and-play.
  scene->setGameMode(2);
  scene->setLevelId(kLevelId);
  Achievements::onFinishMap(scene, true);
  // Pass-and-play earns no experience, so the score is 0.
  EXPECT_EQ(calls(), Calls{"score " + fc::LEADERBOARD_XP + " 0"});
}

// Adds three small campaigns whose last levels are known, and a profile score that no other value
// in the test could be mistaken for.
class FinishMapTest : public AchievementsTest {
 protected:
  // 501 and 502 form one campaign, so 502 is its last level and 501 is not. 503 is alone in its
  // campaign and therefore its last level.
  static constexpr int kFirstL1 = 501;
  static constexpr int kLastL1 = 502;
  static constexpr int kLastX5 = 503;
  // Put before 504 in its campaign, so finishing it completes no campaign and the mission check
  // alone decides about the extra unlock.
  static constexpr int kKnockKnock = 263028047;

  void SetUp() override {
    AchievementsTest::SetUp();
    // The check in the parent's SetUp returned only from that function; it has to be repeated here
    // before the tables are touched.
    if (HasFatalFailure()) return;
    addCampaign(455140792, {kFirstL1, kLastL1});
    addCampaign(1957116481, {kLastX5});
    addCampaign(77, {kKnockKnock, 504});
    // Each won map in these tests reports this number as its score, which shows that the score is
    // read from the profile.
    dunefront::PlayerProfile::sharedInstance()->setXp(1234);
  }

  void TearDown() override {
    // The profile outlives the test, and ExperienceAndFinishedMapsAreNotGated expects a score of
    // 0.
    dunefront::PlayerProfile::sharedInstance()->setXp(0);
    AchievementsTest::TearDown();
  }

  // The shipped table may hold a campaign of this id: the fixture's levels stand in for its own.
  static void addCampaign(int id, const std::vector<int>& levels) {
    auto& table = dunefront::sCampaignData;
    // remove_if moves the entries to keep to the front and erase cuts off the rest, so at most the
    // new campaign carries this id after the push_back.
    table.erase(std::remove_if(table.begin(), table.end(), [id](const dunefront::CampaignData& c) { return c.id == id; }),
                table.end());
    dunefront::CampaignData campaign;
    campaign.id = id;
    campaign.isActive = true;
    campaign.levelIds = levels;
    // The campaign is moved from here and must not be read afterwards. The loop below uses the
    // parameter, which was copied into levelIds and is still whole.
    dunefront::sCampaignData.push_back(std::move(campaign));
    for (int levelId : levels) {
      auto level = std::make_unique<dunefront::LevelData>();
      level->id = levelId;
      // The link is needed both ways: the campaign lists its levels in order, and each level names
      // its campaign.
      level->campaignId = id;
      dunefront::LevelData::levelData.push_back(std::move(level));
    }
  }

  // Returns a copy of the calls, so a result stays valid when the next finish() clears the list.
  Calls finish(int levelId, int mode, bool won = true) {
    clearCalls();
    GameScene* scene = GameScene::create();
    scene->setLevelId(levelId);
    scene->setGameMode(mode);
    Achievements::onFinishMap(scene, won);
    return calls();
  }

  static std::string score(int xp) { return "score " + fc::LEADERBOARD_XP + " " + std::to_string(xp); }
};

TEST_F(FinishMapTest, ReportsScoreCampaignOnlineWinsAndMissions) {
  // The mission is there for every row, yet only the knock-knock level unlocks its achievement:
  // both the level and the mission are needed.
  MissionManager::sharedInstance()->addMission(ScriptMission::create(7));
  struct Case {
    const char* name;
    int levelId;
    int mode;
    Calls expected;
  };
  const Case cases[] = {
      {"last level of L1", kLastL1, 0, {score(1234), unlock(fc::ACHIEVEMENT_CAMPAIGN_L1)}},
      {"not the last level", kFirstL1, 0, {score(1234)}},
      {"last level of X5", kLastX5, 0, {score(1234), unlock(fc::ACHIEVEMENT_CAMPAIGN_X5)}},
      {"online win",
       kFirstL1,
       3,
       {score(1234), progress(fc::ACHIEVEMENT_TACTICIAN, 1), progress(fc::ACHIEVEMENT_DESERTFOX, 1)}},
      {"knock knock with mission 7", kKnockKnock, 0, {score(1234), unlock(fc::ACHIEVEMENT_KNOCKKNOCK)}},
      // A level missing from the table unlocks no campaign, and the later steps still run.
      {"unknown level",
       424242,
       6,
       {score(1234), progress(fc::ACHIEVEMENT_TACTICIAN, 2), progress(fc::ACHIEVEMENT_DESERTFOX, 2)}},
  };
  // The rows share one achievement table and depend on their order: the online win steps both
  // counters to 1, so the row in mode 6 expects 2. That mode counts here although
  // trackAchievement() refuses it.
  for (const Case& c : cases) EXPECT_EQ(finish(c.levelId, c.mode), c.expected) << c.name;
  EXPECT_TRUE(localUnlocked(fc::ACHIEVEMENT_CAMPAIGN_L1));
  EXPECT_TRUE(localUnlocked(fc::ACHIEVEMENT_KNOCKKNOCK));
  // The local table must agree with the last number sent to the service.
  EXPECT_EQ(localCount(fc::ACHIEVEMENT_TACTICIAN), 2);
  EXPECT_EQ(localCount(fc::ACHIEVEMENT_DESERTFOX), 2);
}

TEST_F(FinishMapTest, LostMapReportsNothing) {
  // The last level of a campaign in mode 3 would report a score, an unlock and two counters if it
  // were won, so the empty list is due to the loss alone.
  EXPECT_TRUE(finish(kLastL1, 3, false).empty());
  EXPECT_FALSE(localUnlocked(fc::ACHIEVEMENT_CAMPAIGN_L1));
  EXPECT_EQ(localCount(fc::ACHIEVEMENT_TACTICIAN), 0);
}

TEST_F(FinishMapTest, KnockKnockNeedsMissionSeven) {
  // SetUp purged the mission manager, so the first try runs without missions; the second shows
  // that another mission number does not help.
  EXPECT_EQ(finish(kKnockKnock, 0), Calls{score(1234)});
  MissionManager::sharedInstance()->addMission(ScriptMission::create(6));
  EXPECT_EQ(finish(kKnockKnock, 0), Calls{score(1234)});
}

TEST_F(FinishMapTest, ServiceHearsAnUnlockAgain) {
  finish(kLastL1, 0);
  // The first call has already unlocked the entry locally. The second must send the unlock all the
  // same, so the local state does not filter requests.
  EXPECT_EQ(finish(kLastL1, 0), (Calls{score(1234), unlock(fc::ACHIEVEMENT_CAMPAIGN_L1)}));
}

// Each row is one kill by a unit of player 0, with every request it causes in order. The hybrid
// gun shows that one kill can step two achievements.
TEST_F(AchievementsTest, KillsOfTheProfilePlayer) {
  struct Case {
    const char* name;
    int attacker;
    int target;
    Calls expected;
  };
  const Case cases[] = {
      {"kingslayer L", kTank, kLeaderX, {unlock(fc::ACHIEVEMENT_KINGSLAYER)}},
      {"kingslayer X", kTank, kLeaderL, {unlock(fc::ACHIEVEMENT_KINGSLAYER)}},
      {"lead by example", kLeaderL, kTankX, {progress(fc::ACHIEVEMENT_LEADEXAMPLE, 1)}},
      {"bomb carpet", kDiveBomber, kInfantryX, {unlock(fc::ACHIEVEMENT_BOMBCARPET)}},
      {"dogfighter", kFighter, kFighterX, {progress(fc::ACHIEVEMENT_DOGFIGHTER, 1)}},
      {"hunting trophy", kTankHunter, kTankX, {progress(fc::ACHIEVEMENT_HUNTINGTROPHY, 1)}},
      {"anti land air, then heavy impact",
       kHybridGun,
       kInfantryX,
       {progress(fc::ACHIEVEMENT_ANTILANDAIR, 1), progress(fc::ACHIEVEMENT_HEAVYIMPACT, 1)}},
      {"a plain kill", kTank, kInfantryX, {}},
  };
  // Each pair stands more than a leader's radius away from the others.
  int slot = 0;
  for (const Case& c : cases) {
    // Without a fresh table the counts would run on from row to row, and the expected 1 would hold
    // only for the first step of each achievement.
    AchievementManager::purgeInstance();
    // Rows 0 to 3 stand at x = 0, 4, 8 and 12 on y = 2, rows 4 to 7 at the same columns on y = 8.
    // Units stay on the map, and the leader of row 2 at (8, 2) would otherwise also inspire later
    // attackers.
    const int x = (slot % 4) * 4;
    const int y = slot < 4 ? 2 : 8;
    ++slot;
    Unit* attacker = spawn(c.attacker, 0, x, y);
    Unit* target = spawn(c.target, 1, x + 1, y);
    // Cleared after spawning, so that the list holds only what the kill reports.
    clearCalls();
    kill(attacker, target);
    EXPECT_EQ(calls(), c.expected) << c.name;
  }
}

TEST_F(AchievementsTest, NoAttackerOrAnotherPlayersAttackerCountsNothing) {
  Unit* tank = spawn(kTank, 0, 3, 3);
  Unit* leader = spawn(kLeaderX, 1, 4, 3);
  leader->setCurrentHealth(0, false);
  Achievements::onUnitAttacked(nullptr, leader, true);
  // The same pair as in the kingslayer row, a tank and a leader with no health; only the last
  // argument differs, and nothing is unlocked.
  Achievements::onUnitAttacked(tank, leader, true);
  // A mortar steps heavy impact for player 0 even when its target survives, so the silence here
  // comes from its owner.
  Unit* enemyGun = spawn(kMortarX, 1, 5, 5);
  Achievements::onUnitAttacked(enemyGun, tank, false);
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(localUnlocked(fc::ACHIEVEMENT_KINGSLAYER));
}

TEST_F(AchievementsTest, HeavyImpactWhetherOrNotTheTargetSurvives) {
  Unit* mortar = spawn(kMortarL, 0, 3, 3);
  Unit* target = spawn(kInfantryX, 1, 5, 3);
  // The target still has its health in the first call and none in the second. Both count, so the
  // total goes from 1 to 2.
  Achievements::onUnitAttacked(mortar, target, false);
  kill(mortar, target);
  EXPECT_EQ(calls(), (Calls{progress(fc::ACHIEVEMENT_HEAVYIMPACT, 1), progress(fc::ACHIEVEMENT_HEAVYIMPACT, 2)}));
}

TEST_F(AchievementsTest, PointBlankOnlyFromWithinTheTargetsMinimumRange) {
  Unit* near = spawn(kTank, 0, 3, 3);
  Unit* far = spawn(kTank, 0, 6, 3);
  Unit* mortar = spawn(kMortarX, 1, 4, 3);
  // Proves that the mortar has a weapon usable against the tank, which leaves distance as the one
  // difference between the two kills.
  ASSERT_NE(mortar->getCombatComp(near), nullptr);
  // The tank two tiles away goes first: its kill must leave the list empty before the adjacent
  // tank unlocks the achievement on the same mortar.
  kill(far, mortar);
  EXPECT_TRUE(calls().empty());
  kill(near, mortar);
  EXPECT_EQ(calls(), Calls{unlock(fc::ACHIEVEMENT_POINTBLANK)});
}

TEST_F(AchievementsTest, PointBlankNeedsAWeaponOfTheTarget) {
  Unit* tank = spawn(kTank, 0, 3, 3);
  Unit* mortar = spawn(kMortarX, 1, 4, 3);
  // A gun whose weapons are switched off has no minimum range to be inside.
  mortar->getAttackHandlerComp()->disableComponent();
  // Tank and mortar stand exactly as the near pair of the test above; without a combat component
  // there is no range to compare, and the hook must cope with null.
  ASSERT_EQ(mortar->getCombatComp(tank), nullptr);
  kill(tank, mortar);
  EXPECT_TRUE(calls().empty());
}

TEST_F(AchievementsTest, HuntingTrophyCountsOnPastItsTargetAndStaysThere) {
  auto* trophy = AchievementManager::sharedInstance()->getAchievementByID<dunefront::IncrementalAchievementData>(
      fc::ACHIEVEMENT_HUNTINGTROPHY);
  ASSERT_NE(trophy, nullptr);
  const int target = trophy->getMaxValue();
  // One step short of the goal, so the first kill reaches it and the second would pass it.
  trophy->setCurrentValue(target - 1);
  Unit* hunter = spawn(kTankHunter, 0, 3, 3);
  Unit* first = spawn(kTankX, 1, 4, 3);
  Unit* second = spawn(kTankX, 1, 3, 4);
  kill(hunter, first);
  EXPECT_TRUE(trophy->isUnlocked());
  kill(hunter, second);
  // Reaching the goal sends a progress request and no separate unlock. The second kill is still
  // reported, but with the goal's value again and not one more.
  EXPECT_EQ(calls(),
            (Calls{progress(fc::ACHIEVEMENT_HUNTINGTROPHY, target), progress(fc::ACHIEVEMENT_HUNTINGTROPHY, target)}));
}

TEST_F(AchievementsTest, InspiredOncePerLeaderOfAnotherTemplateInReach) {
  // Leader radius 2: two leaders next to the attacker, one three tiles away.
  Unit* attacker = spawn(kTank, 0, 5, 5);
  spawn(kLeaderL, 0, 6, 5);
  spawn(kLeaderL, 0, 4, 5);
  spawn(kLeaderL, 0, 8, 5);
  // Confirms that all three leaders are registered, so a result of two steps comes from the
  // distances 1, 1 and 3 and not from a missing leader.
  ASSERT_EQ(player(0)->getLeaderUnits().size(), 3u);
  kill(attacker, spawn(kInfantryX, 1, 5, 6));
  // Each leader in reach makes its own request, hence 1 and 2 and not a single request with 2.
  EXPECT_EQ(calls(), (Calls{progress(fc::ACHIEVEMENT_INSPIRED, 1), progress(fc::ACHIEVEMENT_INSPIRED, 2)}));

  // A leader does not inspire a unit of its own template.
  clearCalls();
  // Any of the three will do: at x = 4, 6 and 8 each has another leader two tiles away, within the
  // radius, and still only the leader's own kill is reported.
  Unit* leader = player(0)->getLeaderUnits().front();
  kill(leader, spawn(kInfantryX, 1, 7, 6));
  EXPECT_EQ(calls(), Calls{progress(fc::ACHIEVEMENT_LEADEXAMPLE, 1)});
}

TEST_F(AchievementsTest, TrenchCountsOnlyForTheProfilePlayer) {
  // Online, the participant id that matches the login decides who the profile's player is. Here
  // that is player 1, so player 0, who counts in the offline tests, must count nothing.
  setMode(3);
  dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("local-participant");
  player(0)->setTBMPParticipantId("remote-participant");
  player(1)->setTBMPParticipantId("local-participant");
  HexTile* trench = findTile([](HexTile* t) { return t->getTileData()->isTrench; });
  ASSERT_NE(trench, nullptr);
  // This unit does stand on a trench tile, which leaves its owner as the reason for the silence.
  Unit* theirs = spawn(kInfantryAtX, 0, trench->getMapPositionX(), trench->getMapPositionY());
  Achievements::onTrenchifyUnit(theirs);
  EXPECT_TRUE(calls().empty());
  Unit* ours = spawn(kInfantryAtX, 1, 0, 0);
  Achievements::onTrenchifyUnit(ours);
  EXPECT_EQ(calls(), Calls{progress(fc::ACHIEVEMENT_ENTRENCHED, 1)});
  // TearDown logs the profile out but does not touch the players' ids, so the test clears them
  // itself.
  player(0)->setTBMPParticipantId("");
  player(1)->setTBMPParticipantId("");
}

TEST_F(AchievementsTest, CapturedBuildingsByTemplate) {
  // Both units belong to player 1, yet only the airfield counts: the template decides, not the
  // owner.
  Achievements::onCaptureBuilding(spawn(kAirfieldL, 1, 3, 3));
  Achievements::onCaptureBuilding(spawn(kInfantryX, 1, 4, 3));
  EXPECT_EQ(calls(), Calls{progress(fc::ACHIEVEMENT_CONQUERER, 1)});
}

TEST_F(AchievementsTest, TankSetNeedsOneOfEachOfTheFactionsSeven) {
  struct Case {
    const char* name;
    int mode;
    int playerIndex;
    std::vector<int> owned;
    bool unlocks;
  };
  // Online, player 1 (faction X) is this device's side.
  dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("local-participant");
  player(1)->setTBMPParticipantId("local-participant");
  // The second row owns seven tanks but only six different ones, so the number of tanks is not
  // enough. The third lists its tanks backwards to show that the order of purchase is irrelevant.
  const Case cases[] = {
      {"L 10 to 16", 0, 0, {10, 11, 12, 13, 14, 15, 16}, true},
      {"two of 10 and no 16", 0, 0, {10, 10, 11, 12, 13, 14, 15}, false},
      {"X 40 to 46", 3, 1, {46, 45, 44, 43, 42, 41, 40}, true},
      {"L tanks of faction X", 3, 1, {10, 11, 12, 13, 14, 15, 16}, false},
      {"X tanks of the other side", 0, 1, {40, 41, 42, 43, 44, 45, 46}, false},
  };
  for (const Case& c : cases) {
    AchievementManager::purgeInstance();
    clearCalls();
    setMode(c.mode);
    std::vector<Unit*> units;
    for (size_t i = 0; i < c.owned.size(); ++i) {
      units.push_back(spawn(c.owned[i], c.playerIndex, static_cast<int>(i), 2));
    }
    // The hook gets only the tank bought last; the other six must be found among the player's
    // units.
    Achievements::onUnitPurchased(units.back());
    EXPECT_EQ(calls(), c.unlocks ? Calls{unlock(fc::ACHIEVEMENT_SHAPESNSIZES)} : Calls{}) << c.name;
    for (Unit* unit : units) {
      // Both the player and the tile have to let go of the unit. Otherwise the seven tanks of the
      // first row would still complete the set in the second, and their tiles would stay occupied.
      player(c.playerIndex)->removeUnit(unit, false);
      map()->getTile(unit->getMapPositionX(), unit->getMapPositionY())->removeUnit(unit);
    }
  }
  player(1)->setTBMPParticipantId("");
}

TEST_F(AchievementsTest, RadarAndDropAbilities) {
  setActivePlayer(player(0));
  Achievements::onGlobalAbilityUsed(2, -1, 3);
  EXPECT_EQ(calls(), Calls{progress(fc::ACHIEVEMENT_NOPLACETOHIDE, 3)});
  clearCalls();
  // The second use reports 0, not the 3 of the first: the number sent is the count of this use and
  // not a running sum.
  Achievements::onGlobalAbilityUsed(2, -1, 0);
  EXPECT_EQ(calls(), Calls{progress(fc::ACHIEVEMENT_NOPLACETOHIDE, 0)});
  clearCalls();
  // For ability 0 the second argument is the template dropped. Infantry, an unknown template and
  // ability 1 all count nothing, while the fighter below counts as one step.
  Achievements::onGlobalAbilityUsed(0, kInfantry, -1);
  Achievements::onGlobalAbilityUsed(0, 9999, -1);
  Achievements::onGlobalAbilityUsed(1, -1, -1);
  EXPECT_TRUE(calls().empty());
  Achievements::onGlobalAbilityUsed(0, kFighter, -1);
  EXPECT_EQ(calls(), Calls{progress(fc::ACHIEVEMENT_PARATROOPERS, 1)});

  clearCalls();
  // An active computer player is tracked in general, so this hook must refuse it by itself. The
  // call after it checks that having no active player is tolerated too.
  player(0)->setIsAI(true);
  Achievements::onGlobalAbilityUsed(2, -1, 3);
  setActivePlayer(nullptr);
  Achievements::onGlobalAbilityUsed(2, -1, 3);
  EXPECT_TRUE(calls().empty());
}

TEST_F(AchievementsTest, UnitHooksOfTheProfilePlayer) {
  struct Case {
    const char* name;
    // All these hooks take just the unit, so a plain function pointer lets one table drive them.
    void (*hook)(Unit*);
    int templateId;
    int playerIndex;
    Calls expected;
  };
  const Case cases[] = {
      {"infantry moves", Achievements::onUnitMoved, kInfantry, 0, {progress(fc::ACHIEVEMENT_MOVE, 1)}},
      {"a tank moves", Achievements::onUnitMoved, kTank, 0, {}},
      {"an enemy moves", Achievements::onUnitMoved, kInfantryX, 1, {}},
      {"fortify", Achievements::onUsedFortify, kTank, 0, {progress(fc::ACHIEVEMENT_DEFMODE, 1)}},
      {"switch of infantry", Achievements::onUseSwitch, kInfantry, 0, {progress(fc::ACHIEVEMENT_CLOUDSNJEEP, 1)}},
      {"switch of a gun", Achievements::onUseSwitch, kHybridGun, 0, {}},
      {"engineer", Achievements::onAbilitiesEngineer, kEngineerX, 0, {progress(fc::ACHIEVEMENT_ENGINEERING, 1)}},
      {"not an engineer", Achievements::onAbilitiesEngineer, kInfantry, 0, {}},
      {"plane discovers", Achievements::onDiscoverEnemy, kFighter, 0, {progress(fc::ACHIEVEMENT_EYESINTHESKY, 1)}},
      {"tank discovers", Achievements::onDiscoverEnemy, kTank, 0, {}},
      {"enemy plane discovers", Achievements::onDiscoverEnemy, kFighterX, 1, {}},
  };
  int column = 0;
  for (const Case& c : cases) {
    AchievementManager::purgeInstance();
    clearCalls();
    // The running column gives each of the eleven units a tile of its own on row 1, since earlier
    // ones are not removed.
    c.hook(spawn(c.templateId, c.playerIndex, column++, 1));
    EXPECT_EQ(calls(), c.expected) << c.name;
  }
  clearCalls();
  // No unit at all must be ignored, not dereferenced.
  Achievements::onDiscoverEnemy(nullptr);
  EXPECT_TRUE(calls().empty());
}

}  // namespace
