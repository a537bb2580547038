/*
 * Drives mission objectives in a running match, partly through Lua source and partly through the
 * host's own calls, and checks what the manager then holds, announces, plays and saves. The
 * experience share is tested without a match. The fixture starts from an empty mission script, so
 * each test creates the objectives it needs, while a receiver notes the id of each one announced.
 * The manager is a shared instance and is purged after each test; the savegame tests also purge it
 * between writing a block and reading it, so that what they find can only come from the bytes.
 */
#include <string>
#include <vector>

#include "ScriptMatch.h"
#include "base/AutoreleasePool.h"
#include "core/DataInputStream.h"
#include "core/DataOutputStream.h"
#include "gameevents/GameEventDispatcher.h"
#include "gameevents/MissionMessage.h"
#include "qzutil/AudioPlayer.h"
#include "qzutil/Language.h"
#include "scripts/MissionManager.h"
#include "scripts/ScriptManager.h"
#include "scripts/ScriptMission.h"
#include "sound/SoundSystem.h"

// The mission objectives: their experience share, their announcements and jingles, their texts
// and their savegame block.

namespace {

// One row of the share calculation; expected is the result for an objective worth 100 experience
// points.
struct PartialXpCase {
  int maxProgress;
  int progress;
  bool reverse;
  int expected;
};

TEST(MissionPartialXp, CountsTheShareOfTheTargetInSinglePrecision) {
  // With 3 of 4 done the share is 75, or 25 when counting down. A target of zero or below has no
  // share and gives the full 100. Nothing is clamped: 6 of 4 gives 150 and -2 of 4 gives -50.
  // Fractions are cut, not rounded, so one third counted down from 100 is 66 rather than 67.
  const PartialXpCase cases[] = {
      {4, 3, false, 75},  {4, 3, true, 25},    {0, 3, false, 100}, {-1, 3, false, 100},
      {4, 6, false, 150}, {4, -2, false, -50}, {3, 1, false, 33},  {3, 1, true, 66},
  };
  for (const PartialXpCase& c : cases) {
    ScriptMission* mission = ScriptMission::create(1);
    mission->setXp(100);
    mission->setMaxProgress(c.maxProgress);
    mission->setProgress(c.progress);
    mission->setIsReverseCount(c.reverse);
    EXPECT_EQ(mission->getPartialXp(), c.expected) << c.maxProgress << " " << c.progress << " " << c.reverse;
  }
  // No frame runs in this test, so the autoreleased objectives are freed by hand, once the last
  // one has been read.
  cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

// Remembers the objectives announced, in order.
class MissionAnnouncements : public IGameEventReceiver {
 public:
  MissionAnnouncements() {
    GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_MISSION_STATUS_CHANGED, 0);
  }
  // The dispatcher is shared and would otherwise go on calling a receiver that no longer exists.
  ~MissionAnnouncements() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    const auto* mission = dynamic_cast<const MissionMessage*>(&message);
    // A message of another type, or one without an objective, is recorded as -99 instead of being
    // skipped, so it shows up when the lists are compared.
    ids.push_back(mission != nullptr && mission->getMission() != nullptr ? mission->getMission()->getId() : -99);
  }
  std::vector<int> ids;
};

// The recorder is a member, so it is registered before the match starts and hears everything up to
// the end of the test.
class MissionMatch : public ScriptMatch {
 protected:
  void SetUp() override {
    // A failed assertion in here keeps the test body from running, so the tests may rely on the
    // match, its host and the sound system being there.
    ASSERT_TRUE(startMatch("empty_mission.lua"));
    ASSERT_TRUE(hostReady());
    ASSERT_TRUE(velmora::SoundSystem::hasInstance());
    // Puts a text with two placeholders into the shared language table, as if it had been read
    // from a language file.
    qzutil::Language::sharedInstance.parserCallback("T_TEST_OBJECTIVE", "Hold {TOWN} with {NR} tanks");
  }
  void TearDown() override {
    // Purged before the base class takes the match down, so that no objective is carried into the
    // next test.
    MissionManager::purgeInstance();
    ScriptMatch::TearDown();
  }

  static ScriptManager* host() { return ScriptManager::sharedInstance(); }
  static MissionManager* missions() { return MissionManager::sharedInstance(); }
  static ScriptMission* mission(int id) { return missions()->getMissionById(id); }
  static velmora::SoundSystem* sound() { return velmora::SoundSystem::sharedInstance(); }
  // The piece the background loop plays now, or "" for none.
  static std::string loopPiece() {
    qzutil::AudioPlayer* player = sound()->getLoopPlayer();
    return player != nullptr ? player->getSoundFile() : "";
  }

  MissionAnnouncements announced_;
};

TEST_F(MissionMatch, PrimaryEndsPlayTheirJinglesAndEverySetIsAnnounced) {
  ASSERT_TRUE(
      start("ScriptManager:createMission(1, true, 'T_TEST_OBJECTIVE')\n"
            "ScriptManager:createMission(2, true, 'T_TEST_OBJECTIVE')\n"
            "ScriptManager:createMission(3, false, 'T_TEST_OBJECTIVE')"));
  // Gives the jingle a loop to interrupt. Its player also serves as the mark for "nothing was
  // played".
  sound()->playBackgroundLoop("music_menu", false, 0.0f, -1);
  qzutil::AudioPlayer* menuLoop = sound()->getLoopPlayer();

  struct Step {
    int id;
    int status;
    const char* piece;  // the loop's piece afterwards; null: the loop is untouched
  };
  // Traced for objectives 1 and 2: finishing 1 leaves 2 open, 1 is then opened again, and
  // finishing 2 leaves 1 open. Only the last step finds both completed, and only then does the
  // jingle for a won game play.
  const Step steps[] = {
      {3, ScriptMission::kCompleted, nullptr},  // a secondary objective never plays one
      {1, ScriptMission::kCompleted, nullptr},  // another primary one is still open
      {1, 1, nullptr},                          // open again: nothing to play
      {2, ScriptMission::kCompleted, nullptr},  // objective 1 is open again
      {1, ScriptMission::kCompleted, "music_game_won"},
  };
  for (const Step& step : steps) {
    host()->setMissionStatus(step.id, step.status);
    if (step.piece == nullptr) {
      // Compares the player and not the name of the piece, so restarting the same music would be
      // noticed too.
      EXPECT_EQ(sound()->getLoopPlayer(), menuLoop) << step.id << " " << step.status;
    } else {
      EXPECT_EQ(loopPiece(), step.piece);
      // The interrupted music is remembered, to follow once the jingle is over.
      EXPECT_EQ(sound()->getFollowUpLoopName(), "music_menu");
    }
  }
  // Each change is announced, secondary objectives and the reopened one included, whether or not a
  // jingle played.
  EXPECT_EQ(announced_.ids, (std::vector<int>{3, 1, 1, 2, 1}));
}

TEST_F(MissionMatch, AFailedPrimaryPlaysTheLostJingleEveryTime) {
  ASSERT_TRUE(host()->createMission(4, true, "T_TEST_OBJECTIVE", -1));
  host()->setMissionStatus(4, ScriptMission::kFailed);
  qzutil::AudioPlayer* first = sound()->getLoopPlayer();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(loopPiece(), "music_game_lost");
  // The same jingle again: the one playing fades and a new one starts after it.
  host()->setMissionStatus(4, ScriptMission::kFailed);
  // The status was failed already, so the repeat must not be dropped as no change. The name of the
  // piece would read the same either way; only a different player shows the restart.
  EXPECT_NE(sound()->getLoopPlayer(), first);
  EXPECT_EQ(loopPiece(), "music_game_lost");
  EXPECT_EQ(announced_.ids, (std::vector<int>{4, 4}));
}

TEST_F(MissionMatch, StatusZeroIsSilentAndLeavesTheStartedCount) {
  ASSERT_TRUE(
      start("ScriptManager:createMission(1, true, 'T_TEST_OBJECTIVE')\n"
            "ScriptManager:createMission(2, false, 'T_TEST_OBJECTIVE')\n"
            "ScriptManager:setMissionStatus(1, 1) ScriptManager:setMissionStatus(2, 1)"));
  // Both kinds count as started, the primary and the secondary objective.
  EXPECT_EQ(missions()->getCountStartedMissions(), 2);
  // Going back to not started lowers the count from 2 to 1 but sends no announcement, so the
  // recorded list stays at two ids.
  host()->setMissionStatus(2, ScriptMission::kNotStarted);
  EXPECT_EQ(missions()->getCountStartedMissions(), 1);
  EXPECT_EQ(announced_.ids, (std::vector<int>{1, 2}));
  // Asked for, the objective is announced whatever its status.
  ASSERT_TRUE(start("ScriptManager:showMissionStatus(2) ScriptManager:showMissionStatus(77)"));
  // The unknown id 77 adds nothing to the list, and the script still runs to its end without an
  // error.
  EXPECT_EQ(announced_.ids, (std::vector<int>{1, 2, 2}));
}

TEST_F(MissionMatch, OnlySecondaryObjectivesCountAsAllPrimaryDone) {
  // With no objectives at all there is no open primary one, so the answer is true; the same holds
  // while only secondary ones exist.
  EXPECT_TRUE(missions()->allPrimaryMissionsDone());
  ASSERT_TRUE(host()->createMission(1, false, "T_TEST_OBJECTIVE", -1));
  EXPECT_TRUE(missions()->allPrimaryMissionsDone());
  ASSERT_TRUE(host()->createMission(2, true, "T_TEST_OBJECTIVE", -1));
  EXPECT_FALSE(missions()->allPrimaryMissionsDone());
}

TEST_F(MissionMatch, TheLuaFunctionsKeepTheFirstObjectiveAndShareTheParameters) {
  // Traced below: the first value given for TOWN wins over the second, the number 3 is accepted as
  // text, and the second objective with id 5 is ignored without stopping the script. Preparing the
  // text again empties the parameters, which the objective with id 7 then lacks.
  ASSERT_TRUE(start(
      "ScriptManager:prepareMissionText()\n"
      "ScriptManager:addMissionTextParameter('TOWN', 'Qasr') ScriptManager:addMissionTextParameter('TOWN', 'Other')\n"
      "ScriptManager:addMissionTextParameter('NR', 3)\n"
      "ScriptManager:createMission(5, true, 'T_TEST_OBJECTIVE')\n"
      "ScriptManager:setMissionProgress(5, 2) ScriptManager:setMaxMissionProgress(5, 4)\n"
      "ScriptManager:setMissionXp(5, 80) ScriptManager:setMissionReverseCount(5, true)\n"
      "ScriptManager:createMission(5, false, 'T_OTHER')\n"
      "ScriptManager:createMissionForFaction(6, false, 'T_TEST_OBJECTIVE', 2)\n"
      "ScriptManager:prepareMissionText()\n"
      "ScriptManager:createMission(7, false, 'T_TEST_OBJECTIVE')\n"
      "ScriptManager:setMedalReward(250)"));
  ASSERT_NE(mission(5), nullptr);
  EXPECT_EQ(mission(5)->getMissionString(false), "Hold Qasr with 3 tanks");
  EXPECT_TRUE(mission(5)->getIsPrimary()) << "the second objective with id 5 was dropped";
  // The function without a faction leaves -1, meaning none was given.
  EXPECT_EQ(mission(5)->getFactionId(), -1);
  // Progress 2 of 4 makes one half, and half of 80 is 40.
  EXPECT_EQ(mission(5)->getPartialXp(), 40);
  EXPECT_EQ(mission(6)->getMissionString(false), "Hold Qasr with 3 tanks") << "parameters stay until prepared again";
  EXPECT_EQ(mission(6)->getFactionId(), 2);
  // A placeholder without a parameter stays in the text as it is written.
  EXPECT_EQ(mission(7)->getMissionString(false), "Hold {TOWN} with {NR} tanks");
  EXPECT_EQ(missions()->getMedalXPOverride(), 250);
  // An unknown id answers -1, which keeps it apart from the 0 of an objective that has not
  // started.
  EXPECT_TRUE(holds("ScriptManager:getMissionStatus(5) == 0 and ScriptManager:getMissionStatus(99) == -1"));
  EXPECT_TRUE(holds("ScriptManager:getMissionProgress(5) == 2 and ScriptManager:getMaxMissionProgress(5) == 4"));
  EXPECT_TRUE(holds("ScriptManager:getMissionProgress(99) == -1 and ScriptManager:getMaxMissionProgress(99) == -1"));
  // Removing an objective that does not exist is no error, whereas an argument of the wrong type,
  // tried below, stops the script and is logged.
  ASSERT_TRUE(start("ScriptManager:removeMission(6) ScriptManager:removeMission(99)"));
  EXPECT_EQ(mission(6), nullptr);
  EXPECT_FALSE(start("ScriptManager:removeMission('x')"));
  EXPECT_TRUE(logHas("error in function 'ScriptManager.removeMission()'."));
}

// The second argument has to match the one in loadBlock, since both describe the same block.
std::string savedBlock() {
  DataOutputStream* out = DataOutputStream::createInMemory();
  MissionManager::sharedInstance()->saveMissions(out, 7);
  return out->getBytes();
}

// Gives the manager's own verdict: false means that the block was refused.
bool loadBlock(const std::string& bytes) {
  DataInputStream* in = DataInputStream::createWithData(bytes.data(), bytes.size());
  return MissionManager::sharedInstance()->loadMissions(in, 7);
}

TEST_F(MissionMatch, TheBlockRebuildsTheTextsInTheCurrentLanguage) {
  // T_TEST_LATER is not in the language table yet, so the objective shows the bare key for now.
  ASSERT_TRUE(
      start("ScriptManager:addMissionTextParameter('NR', 9)\n"
            "ScriptManager:createMissionForFaction(1, true, 'T_TEST_LATER', 3)\n"
            "ScriptManager:createMission(2, false, 'T_TEST_OBJECTIVE')\n"
            "ScriptManager:setMissionStatus(2, 3) ScriptManager:setMissionInfinitCount(2, true)"));
  missions()->setMedalXPOverride(12);
  ASSERT_EQ(mission(1)->getMissionString(false), "T_TEST_LATER");
  const std::string bytes = savedBlock();
  MissionManager::purgeInstance();
  // Added only after saving. The text "9 left" can therefore come out only if the block holds the
  // key and the parameter NR, not the finished text.
  qzutil::Language::sharedInstance.parserCallback("T_TEST_LATER", "{NR} left");
  ASSERT_TRUE(loadBlock(bytes));
  EXPECT_EQ(mission(1)->getMissionString(false), "9 left");
  EXPECT_EQ(mission(1)->getFactionId(), -1) << "the record has no faction";
  EXPECT_EQ(mission(2)->getStatus(), ScriptMission::kCompleted);
  EXPECT_TRUE(mission(2)->IsInfinitCount());
  EXPECT_EQ(missions()->getMedalXPOverride(), 12);
  // Saving what was loaded yields the same bytes, so loading lost nothing that the block holds.
  EXPECT_EQ(savedBlock(), bytes);
}

TEST_F(MissionMatch, ValuesBeyondTheirFieldsAreClampedWithALogLine) {
  ScriptMission* wide = ScriptMission::createByFactory(1, true, "", {}, -1);
  // Both values lie beyond a signed 16-bit field, one on each side, and come back as 32767 and
  // -32768.
  wide->setProgress(40000);
  wide->setMaxProgress(-40000);
  ScriptMission::Parameters many;
  // The names run from P1000 to P1129, all of one length, so that their order as text is also
  // their order by number. A block keeps 127 parameters, P1000 to P1126, and the last three are
  // left out.
  for (int i = 0; i < 130; ++i) many.emplace("P" + std::to_string(1000 + i), "v");
  ScriptMission* crowded = ScriptMission::createByFactory(2, false, "T_TEST_OBJECTIVE", many, -1);
  ASSERT_TRUE(missions()->addMission(wide));
  ASSERT_TRUE(missions()->addMission(crowded));
  const std::string bytes = savedBlock();
  // The lines are logged while saving; the objectives in memory may hold the larger values until
  // then.
  EXPECT_TRUE(logHas("progress 40000 does not fit"));
  EXPECT_TRUE(logHas("target -40000 does not fit"));
  EXPECT_TRUE(logHas("text parameter P1129 is beyond"));
  MissionManager::purgeInstance();
  ASSERT_TRUE(loadBlock(bytes));
  EXPECT_EQ(mission(1)->getProgress(), 32767);
  EXPECT_EQ(mission(1)->getMaxProgress(), -32768);
  EXPECT_EQ(mission(2)->getTextParameters().size(), 127u);
  EXPECT_EQ(mission(2)->getTextParameters().count("P1126"), 1u);
}

TEST_F(MissionMatch, ADamagedBlockIsRefusedWhole) {
  ASSERT_TRUE(host()->createMission(1, true, "T_TEST_OBJECTIVE", -1));
  ASSERT_TRUE(host()->createMission(2, true, "T_TEST_OBJECTIVE", -1));
  const std::string good = savedBlock();
  MissionManager::purgeInstance();
  std::string countBeyond = good;
  // Claims 100 objectives where the block holds two, so reading has to run out of data.
  countBeyond[7] = 100;  // the objective count, low byte
  // The first block ends before the objective count and the second lacks only its last three
  // bytes. In the second most of the data can still be read, yet none of it may remain.
  const std::string cases[] = {good.substr(0, 6), good.substr(0, good.size() - 3), countBeyond};
  // All cases load into the same manager, so anything left behind by one refusal would also show
  // in the next.
  for (const std::string& bytes : cases) {
    const size_t before = logSize();
    EXPECT_FALSE(loadBlock(bytes)) << bytes.size();
    EXPECT_GT(logSize(), before) << "a refusal is logged";
    EXPECT_TRUE(missions()->getMissions().empty()) << "nothing of a refused block is kept";
    // The medal override is back at -1, the value for none, just as if no block had been read.
    EXPECT_EQ(missions()->getMedalXPOverride(), -1);
  }
}

}  // namespace
