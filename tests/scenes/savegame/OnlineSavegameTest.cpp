// The turn data of an online match: it carries no player name, gives its sides back to the
// match's participants, refuses sides without a participant of their own, and keeps an older
// sender's layout only while the file stays small.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakeMatchService.h"
#include "MatchRun.h"
#include "SavegameSupport.h"
#include "SceneLevels.h"
#include "TempDir.h"
#include "core/DataOutputStream.h"
#include "gamedata/GameMode.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/player/CCPlayerList.h"
#include "gameobjects/player/Player.h"
#include "platform/AtomicFile.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/MultiplayerParticipant.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/GameScene.h"

namespace {

// Writes the turn data of a two-player online match with a fake match service and reads it back
// under varying participants, profiles and layout versions. saveAs starts a match, lets the test
// change it and stores its data in the match's own file; a second run then resumes from there. The
// first side belongs to the rival and the second to this device, whose profile is logged in as
// "me". Profile and file failures are global state, so the fixture sets them up and takes them
// back.
constexpr int kDuel = 99851;
constexpr int kInfantry = 4;
constexpr int kEnemyInfantry = 34;
constexpr int kArmyX = 1;

// A savegame opens with its version as four bytes, highest first. Fewer than four bytes give -1,
// which equals no version, so a missing or cut file fails the comparison instead of being read
// past its end.
int versionOf(const std::string& bytes) {
  return bytes.size() < 4 ? -1
                          : (static_cast<unsigned char>(bytes[0]) << 24) | (static_cast<unsigned char>(bytes[1]) << 16) |
                                (static_cast<unsigned char>(bytes[2]) << 8) | static_cast<unsigned char>(bytes[3]);
}

class OnlineSavegame : public ::testing::Test {
 protected:
  void SetUp() override {
    scenetest::addLevel(kDuel, {0, 1}, {{2, 3, kInfantry, 0, 1}, {9, 3, kEnemyInfantry, 1, 2}});
    dunefront::PlayerProfile* profile = dunefront::PlayerProfile::sharedInstance();
    // The profile is shared by the whole process, so its gold is remembered here and put back in
    // TearDown.
    savedGold_ = profile->getGold();
    profile->setGold(555);
    // The login must name one of the match's participants, as this is how a side is recognised as
    // the one of this device.
    profile->onLoginSuccess("me");
    battlefield::FakeMatchService::describeParticipant("m1", "me", "me", "Me");
    battlefield::FakeMatchService::describeParticipant("m1", "rival", "rival", "Rival");
    match_ = battlefield::FakeMatchService::describeMatch("m1", {"me", "rival"}, 0, 1);
    // Holds the match for the whole test, since runs begin and end within it; TearDown releases
    // this one reference.
    match_->retain();
  }
  void TearDown() override {
    // An injected write failure would otherwise reach the saves of the next test.
    cocos2d::AtomicFile::clearInjectedFailure();
    dunefront::PlayerProfile::sharedInstance()->onLogout();
    dunefront::PlayerProfile::sharedInstance()->setGold(savedGold_);
    match_->release();
  }

  // Shared by the run that writes and the run that resumes, so both are tied to the same match and
  // faction and differ in the resume flag alone.
  e2e::MatchOptions options(bool resume) {
    e2e::MatchOptions o = scenetest::optionsFor(kDuel, dunefront::GAME_MODE_ONLINE_TURN_BASED, {});
    o.match = match_;
    o.faction = kArmyX;
    o.resume = resume;
    return o;
  }
  std::string file() const { return dunefront::Utility::getTBMPSavegameFilepath("m1"); }

  // Plays nothing: writes the match as the test prepares it into the match's file.
  void saveAs(const std::function<void(GameScene*)>& prepare, int version = 7) {
    e2e::MatchRun run(options(false));
    // A failing assertion leaves this helper but not the calling test, which would then go on with
    // whatever file is there.
    ASSERT_TRUE(run.start());
    // Runs after the match has started and before anything is written, so changes made here end up
    // in the file.
    prepare(run.match());
    DataOutputStream* out = DataOutputStream::createInMemory();
    // Calls the writer directly instead of saveMatch, because the version can be chosen here. That
    // is how a file in an older sender's layout is made.
    ASSERT_TRUE(run.match()->writeSaveGameData(out, version));
    ASSERT_TRUE(cocos2d::AtomicFile::write(file(), out->getBytes()));
  }

  dftest::WritableDir dir_;
  battlefield::FakeMatchService service_;
  qzutil::TurnbasedMatch* match_ = nullptr;
  int savedGold_ = 0;
};

}  // namespace

// Looks for the names in the raw bytes rather than through the reader, and checks that hiding them
// in the file does not change the players in memory.
TEST_F(OnlineSavegame, TheFileCarriesNoNameAndTheNamesStayAlsoAfterAFailedWrite) {
  e2e::MatchRun run(options(false));
  ASSERT_TRUE(run.start());
  const std::string unknown = qzutil::Language::getString("T_MULTIPLAYER_PLAYER_UNKNOWN");
  // An empty placeholder would be found at every position and make the count below meaningless.
  ASSERT_FALSE(unknown.empty());
  ASSERT_TRUE(run.match()->saveMatch());
  const std::string bytes = dftest::readFile(file());
  EXPECT_EQ(bytes.find("Rival"), std::string::npos);
  // "Me" is too short to search for by itself, as the two letters could turn up inside other text.
  // The byte 2 in front is the end of the string's length and ties the match to a stored name.
  EXPECT_EQ(bytes.find("\x02Me"), std::string::npos);
  size_t placeholders = 0;
  for (size_t at = bytes.find(unknown); at != std::string::npos; at = bytes.find(unknown, at + 1)) ++placeholders;
  // One placeholder for each of the two sides.
  EXPECT_EQ(placeholders, 2u);
  CCPlayerList* players = run.match()->getPlayerList();
  // The good save comes first, then one with a failure injected into the file write. In both cases
  // the players must have their real names back, so restoring them may not depend on the write
  // succeeding.
  for (const bool fails : {false, true}) {
    if (fails) cocos2d::AtomicFile::injectFailureAfter(10);
    EXPECT_EQ(run.match()->saveMatch(), !fails);
    EXPECT_EQ(players->getPlayer(0)->getUnitName(), "Rival");
    EXPECT_EQ(players->getPlayer(1)->getUnitName(), "Me");
  }
}

TEST_F(OnlineSavegame, AResumedMatchGivesItsSidesBackToTheParticipants) {
  // Nothing is changed, so the sides are stored with the participants they got when the match was
  // started.
  saveAs([](GameScene*) {});
  e2e::MatchRun run(options(true));
  ASSERT_TRUE(run.start());
  CCPlayerList* players = run.match()->getPlayerList();
  EXPECT_EQ(players->getPlayer(0)->getTBMPParticipantId(), "rival");
  EXPECT_EQ(players->getPlayer(0)->getUnitName(), "Rival");
  EXPECT_EQ(players->getPlayer(1)->getTBMPParticipantId(), "me");
  EXPECT_EQ(players->getPlayer(1)->getUnitName(), "Me");
  EXPECT_EQ(players->getPlayer(1)->getGold(), 555) << "the profile's gold for this device's side";
  // The very same object is expected, not a copy with equal content.
  EXPECT_EQ(run.match()->getTBMPMatchData(), match_);
}

TEST_F(OnlineSavegame, SidesWithoutAParticipantOfTheirOwnAreRefused) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    const char* profile;
  };
  // With the profile's participant on turn, an empty side takes the participant on turn.
  const Case cases[] = {
      {"both empty take the same participant", "", "", "me"},
      {"one empty with another device's profile", "rival", "", "stranger"},
      {"a repeated first participant", "rival", "rival", "me"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ids are changed in the running match, so the file itself is well formed and its sides
    // are the one thing to object to.
    saveAs([&c](GameScene* scene) {
      scene->getPlayerList()->getPlayer(0)->setTBMPParticipantId(c.first);
      scene->getPlayerList()->getPlayer(1)->setTBMPParticipantId(c.second);
    });
    // Comes after saveAs, because the match to be saved has to be started as "me"; the case's
    // profile counts for the resume alone.
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess(c.profile);
    e2e::MatchRun run(options(true));
    EXPECT_FALSE(run.start());
    EXPECT_EQ(savetest::refusals(run.logLines()), 1);
    // The next case starts its own match in saveAs and needs the usual profile again.
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("me");
  }
}

// Resumes a file of a given version and size, saves it and checks which version comes out. The
// data written back must also be readable again.
TEST_F(OnlineSavegame, AnOlderSendersLayoutIsKeptOnlyWhileTheFileIsSmall) {
  struct Case {
    int version;
    size_t size;
    int writtenBack;
  };
  // Version 6 is kept at 40000 bytes and raised to 7 at 140000; version 5 is kept, and 4 is raised
  // to 7 without any padding. Size 0 means that the file keeps its natural size.
  const Case cases[] = {{6, 40000, 6}, {6, 140000, 7}, {5, 0, 5}, {4, 0, 7}, {7, 0, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    SCOPED_TRACE(c.size);
    size_t plain = 0;
    saveAs([&plain, &c](GameScene* scene) {
      // A trial write in the case's version measures the match without padding. If it takes 3000
      // bytes, an id of 37000 letters brings the file to 40000; this holds because the length in
      // front of a string has a fixed size.
      DataOutputStream* out = DataOutputStream::createInMemory();
      scene->writeSaveGameData(out, c.version);
      plain = static_cast<size_t>(out->getPosition());
      // The winner's id is kept as it is: it brings the file to the size of the case.
      if (c.size > plain) scene->setWinningParticipantID(std::string(c.size - plain, 'w'));
    }, c.version);
    if (c.size > 0) {
      // Makes sure the padding came out exactly. A match already larger than the case's size is
      // not padded and would stop here.
      ASSERT_EQ(dftest::readFile(file()).size(), c.size);
    }
    {
      e2e::MatchRun run(options(true));
      ASSERT_TRUE(run.start()) << ::testing::PrintToString(run.errorLines());
      // The match remembers the version it was read in, and the next save chooses its layout with
      // the help of it.
      EXPECT_EQ(run.match()->getSavegameVersion(), c.version);
      ASSERT_TRUE(run.match()->saveMatch());
      const std::string back = dftest::readFile(file());
      EXPECT_EQ(versionOf(back), c.writtenBack);
      // Compares the whole file with a direct write in the expected version. A file with the right
      // number in front but a body in another layout would fail here.
      DataOutputStream* out = DataOutputStream::createInMemory();
      ASSERT_TRUE(run.match()->writeSaveGameData(out, c.writtenBack));
      EXPECT_EQ(back, out->getBytes());
    }
    // The first run has ended with its block, so this one has just the file written back to start
    // from.
    e2e::MatchRun again(options(true));
    EXPECT_TRUE(again.start()) << "the file written back reads in its own version's layouts";
  }
}
