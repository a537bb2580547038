// A running or finished match opened again: which match file the scene keeps, the data it
// refuses, who has won, and the waiting message.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "OnlineStage.h"
#include "2d/Label.h"
#include "matches/LocalMatch.h"
#include "matches/LocalMatchService.h"
#include "qzutil/Language.h"
#include "qzutil/MultiplayerManager.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/LoadingSceneGame.h"
#include "scenes/LoadingSceneMenu.h"
#include "scenes/MatchDataHeader.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"
#include "wrapper/UrlOpener.h"

namespace onlinetest {
namespace {

using State = LoadingSceneGame::State;
using dfplatform::LocalMatchService;

// Seat 0 plays L and seat 1 plays X. The order is also the order in which header() writes the
// pairs.
const std::vector<std::pair<std::string, int>> kSides = {{"seat-0", kArmyL}, {"seat-1", kArmyX}};

// The stage plays seat 0 unless a test calls playAs(), so "seat-0" in the data below means this
// device. Most scenes here are only created and never run; what they decide about the match is
// already visible after creation.
class OnlineResumeTest : public ::testing::Test {
 protected:
  // The scene the deep link or the splash makes for a match the service described.
  LoadingSceneGame* open(qzutil::TurnbasedMatch* match) {
    // keep() retains the scene, which a test that never runs it would otherwise not own. It passes
    // null through, so the expectation below still sees a failed creation.
    LoadingSceneGame* scene = stage_.keep(LoadingSceneGame::createWithTBMPMatch(match));
    EXPECT_NE(scene, nullptr);
    return scene;
  }
  // Answers an empty text when the scene has no warning, so it can stand in any failure message.
  std::string warningOf(const LoadingSceneGame* scene) {
    return scene->getWarningSubtitle() != nullptr ? scene->getWarningSubtitle()->getString() : std::string();
  }

  OnlineStage stage_;
};

TEST_F(OnlineResumeTest, TheMatchListResumesTheRunningMatchFromItsTurnData) {
  LocalMatchService& service = LocalMatchService::shared();
  const std::string id = service.start(kOnlineVariant)->id;
  // The winner is empty because the match still runs. The same bytes are compared with the match
  // file below, so the scene must store the turn data unchanged.
  const std::string turn = OnlineStage::header(7, kOnlineLevel, "", kSides);
  ASSERT_TRUE(service.sendTurn(id, turn));
  // The seat on turn now plays here.
  OnlineStage::playAs(dfplatform::localSeatId(1));
  LoadingSceneGame* scene = LoadingSceneGame::createWithTBMPLobby();
  stage_.run(scene);
  ASSERT_NE(scene->getMatch(), nullptr) << warningOf(scene) << ::testing::PrintToString(stage_.loading().logs().lines());
  // Nothing handed this scene a match: it was made for the lobby and got the match from the
  // service's answer during run().
  EXPECT_EQ(scene->getMatch()->getMatchIdentifier(), id);
  EXPECT_EQ(scene->getMatch()->getGameState(), 4);
  EXPECT_TRUE(scene->isFromSavegame());
  EXPECT_FALSE(scene->getShowEndScene());
  EXPECT_EQ(stage_.readMatchFile(id), turn);
  EXPECT_EQ(scene->getLevelId(), kOnlineLevel);
  ASSERT_NE(scene->getNameLabel(0), nullptr);
  EXPECT_EQ(scene->getNameLabel(0)->getString(), "Seat 2") << "the seat on turn here is on the left";
  EXPECT_EQ(scene->getNameLabel(1)->getString(), "Seat 1");
}

TEST_F(OnlineResumeTest, AMatchThatIsOverKeepsTheLocalFileWhileRunningStatesTakeTheReceivedData) {
  struct Case {
    int state;
    bool fileKept;
  };
  // States 1 to 3 are matches that are over, 4 and 5 are running ones. With state 2 the file still
  // names seat-0 after opening; with state 4 it holds the received bytes, which name seat-1.
  const Case cases[] = {{1, true}, {2, true}, {3, true}, {4, false}, {5, false}};
  // The two headers differ only in the winner id, so comparing the bytes tells which of them the
  // scene kept.
  const std::string local = OnlineStage::header(7, kOnlineLevel, "seat-0", kSides);
  const std::string received = OnlineStage::header(7, kOnlineLevel, "seat-1", kSides);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    // Each case has its own match id and therefore its own file, so no case finds what an earlier
    // one wrote.
    const std::string id = "m" + std::to_string(c.state);
    stage_.writeMatchFile(id, local);
    open(stage_.describe(id, 0, c.state, received));
    EXPECT_EQ(stage_.readMatchFile(id), c.fileKept ? local : received);
  }
  // Without a file of its own the scene stores what it received, also for a finished match.
  open(stage_.describe("fresh", 0, 2, received));
  EXPECT_EQ(stage_.readMatchFile("fresh"), received);
}

TEST_F(OnlineResumeTest, APreviousMatchsDataDoNotMakeTheSceneLoadFromTurnData) {
  // The last argument marks the data as those of a previous match. They then supply only level and
  // factions: the match itself must be built anew, which is why isFromSavegame() is false although
  // the state is 4 and data came along.
  LoadingSceneGame* scene = open(stage_.describe("next", 0, 4, OnlineStage::header(7, kOnlineLevel, "", kSides), true));
  EXPECT_FALSE(scene->isFromSavegame());
  EXPECT_EQ(scene->getLevelId(), kOnlineLevel);
  EXPECT_EQ(scene->getStartSettings().faction, kArmyL) << "seat 0 is on turn and plays its old faction";
}

TEST_F(OnlineResumeTest, ANewerVersionShowsTheUpdateScreenAndLeavesTheFileOnDisk) {
  struct Case {
    int version;
    bool refused;
  };
  // Version 7 is the newest one accepted. 6 is older and still read, 8 is refused.
  const Case cases[] = {{6, false}, {7, false}, {8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const std::string id = "v" + std::to_string(c.version);
    const std::string data = OnlineStage::header(c.version, kOnlineLevel, "", kSides);
    LoadingSceneGame* scene = open(stage_.describe(id, 0, 4, data));
    // The accepted scenes stay at kStateEntered because open() never runs them.
    EXPECT_EQ(scene->getState(), c.refused ? State::kStateWaitForBack : State::kStateEntered);
    EXPECT_EQ(scene->getUpdateButton() != nullptr, c.refused);
    // A refused scene drops its match, so nothing later can go on with data it can't read.
    EXPECT_EQ(scene->getMatch() != nullptr, !c.refused);
    EXPECT_EQ(scene->getHintSubtitle()->getString() == qzutil::Language::getString("T_MULTIPLAYER_UPDATE_REQUIRED"),
              c.refused);
    // Holds for version 8 too: the data are stored as received even though they are refused.
    EXPECT_EQ(stage_.readMatchFile(id), data);
  }
}

TEST_F(OnlineResumeTest, TheUpdateScreensButtonsOpenTheStorePageOrLeaveForTheMenus) {
  LoadingSceneGame* scene = open(stage_.describe("v8", 0, 4, OnlineStage::header(8, kOnlineLevel, "", kSides)));
  // Unlike the other version test, this one runs the scene, since the taps have to reach buttons
  // on the running scene.
  stage_.loading().run(scene);
  stage_.step(50);
  ASSERT_NE(scene->getUpdateButton(), nullptr);
  EXPECT_FALSE(scene->isButtonActive()) << "the two buttons take their own touches";
  // The recorder is shared by the process, so addresses recorded earlier would spoil the count of
  // one below.
  dfplatform::UrlOpener::clearRecorded();
  stage_.loading().stage().tap(scene->getUpdateButton(), {20, 20});
  ASSERT_EQ(dfplatform::UrlOpener::recorded().size(), 1u);
  // rfind with position 0 can match only at the very start, so this checks the prefix and not
  // merely that the text occurs somewhere.
  EXPECT_EQ(dfplatform::UrlOpener::recorded()[0].rfind("https://", 0), 0u);
  // The store button must not leave the scene, otherwise the second button could not be tapped
  // afterwards.
  EXPECT_EQ(stage_.loading().running(), scene);
  stage_.loading().stage().tap(scene->getMainButton(), {20, 20});
  // The change of scene takes effect on a later frame.
  stage_.step(2);
  EXPECT_NE(dynamic_cast<LoadingSceneMenu*>(stage_.loading().running()), nullptr);
}

TEST_F(OnlineResumeTest, TheWinnerComesFromTheMatchStateTheFilesWinnerAndTheParticipantStates) {
  struct Case {
    const char* name;
    int state;
    const char* winner;
    bool won;
  };
  // The service of this machine reports no participant as lost (4) or left (6).
  const Case cases[] = {
      {"completed, this seat named", 2, "seat-0", true},
      {"completed, the other seat named", 2, "seat-1", false},
      {"completed, nobody's id", 2, "seat-9", false},
      {"state 1 without a lost participant", 1, "", true},
      {"state 3 without a participant that left", 3, "", true},
  };
  // The loop variable has to be a reference: its address minus the array's start gives the index,
  // so the ids run from w0 to w4. A copy would have an unrelated address.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = std::string("w") + std::to_string(&c - cases);
    // Seat 1 is on turn in each case, so a win of seat 0 can't come from being the active seat.
    // For state 2 the winner id in the data decides: seat-0 wins, while seat-1 and the unknown
    // seat-9 both mean this seat did not. States 1 and 3 carry no winner id and still count as
    // won.
    LoadingSceneGame* scene = open(stage_.describe(id, 1, c.state, OnlineStage::header(7, kOnlineLevel, c.winner, kSides)));
    EXPECT_TRUE(scene->getShowEndScene());
    EXPECT_EQ(scene->getLocalPlayerWon(), c.won);
    EXPECT_NE(scene->getMatch(), nullptr);
  }
}

TEST_F(OnlineResumeTest, StateFiveWaitsForTheOpponentByNameOrForTheOpponentToJoin) {
  struct Case {
    int activeSeat;
    std::string text;
  };
  // The expected text is built the way the player sees it: replaceParams() changes the string in
  // place, putting in the name describe() gives to seat index 1, "Seat " plus 1 + 1.
  std::string theirTurn = qzutil::Language::getString("T_MULTIPLAYER_WAITING_FOR_TURN_TBMP");
  qzutil::Language::replaceParams("ARMYNAME", "Seat 2", theirTurn);
  // With seat 1 active the other side is known and named. With seat 0 active this device would be
  // on turn itself, so state 5 can only mean that the opponent has not joined.
  const Case cases[] = {{1, theirTurn}, {0, qzutil::Language::getString("T_MULTIPLAYER_WAITING_FOR_OPPONENT")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activeSeat);
    const std::string id = "wait" + std::to_string(c.activeSeat);
    LoadingSceneGame* scene = open(stage_.describe(id, c.activeSeat, 5, OnlineStage::header(7, kOnlineLevel, "", kSides)));
    EXPECT_EQ(scene->getHintSubtitle()->getString(), c.text);
    EXPECT_EQ(scene->getState(), State::kStateError) << "a back button follows";
  }
}

// Turn data are another device's bytes: anything that does not hold is refused whole before a
// match is built from it, and the bytes stay beside the match file for a look.
TEST_F(OnlineResumeTest, DamagedTurnDataAreKeptAsideWithOneLineAndTheLoadingError) {
  // Offsets used below: version at 0, level at 4, settings from 8 to 17, the winner's length at
  // 18. Numbers are stored with the highest byte first, so 0x7f at 18 turns the length 6 into
  // 0x7f000006, about 2.1 billion.
  const std::string whole = OnlineStage::header(7, kOnlineLevel, "seat-0", kSides);
  std::string longText = whole;
  longText[18] = '\x7f';  // the winner id's length, far beyond the file
  // Without a winner the text takes just its four length bytes, which puts the participant count
  // at 22.
  std::string manyPairs = OnlineStage::header(7, kOnlineLevel, "", {});
  manyPairs[22] = '\x10';  // 2^28 participants in a few bytes
  struct Case {
    const char* name;
    std::string data;
  };
  // Cutting 8 bytes takes the 4 of filler and the 4 of the last faction, so the second pair has an
  // id but no faction.
  const Case cases[] = {
      {"cut inside the pairs", whole.substr(0, whole.size() - 8)},
      {"a text longer than the file", longText},
      {"more pairs than bytes", manyPairs},
      {"no match file", "not a match file at all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = std::string("bad") + std::to_string(&c - cases);
    // The log gathers lines over all cases, so each case measures its own increase.
    const int before = stage_.countLines("is refused");
    LoadingSceneGame* scene = open(stage_.describe(id, 0, 4, c.data));
    EXPECT_EQ(stage_.countLines("is refused"), before + 1);
    EXPECT_EQ(warningOf(scene), qzutil::Language::getString("T_MULTIPLAYER_ERROR_LOADING"));
    EXPECT_EQ(scene->getState(), State::kStateError);
    EXPECT_EQ(scene->getMatch(), nullptr);
    // Refused data must not end up as the match file, where a later opening would take them for a
    // real match.
    EXPECT_FALSE(stage_.hasMatchFile(id));
    std::string aside;
    {
      std::ifstream in(MatchDataHeader::asidePath(stage_.matchFile(id)), std::ios::binary);
      aside.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The copy has to be byte for byte, including the data that are no match file at all.
    EXPECT_EQ(aside, c.data);
  }
}

TEST_F(OnlineResumeTest, AMatchFileThatCannotBeWrittenEndsAtTheLoadingError) {
  // A folder that is not empty stands where the match file belongs.
  const std::string path = stage_.matchFile("blocked");
  // A directory can't be opened for writing as a file, and its content keeps a plain remove from
  // clearing the way.
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  { std::ofstream(path + "/inside") << "x"; }
  LoadingSceneGame* scene = open(stage_.describe("blocked", 0, 4, OnlineStage::header(7, kOnlineLevel, "", kSides)));
  // The data themselves are good here, yet the scene ends as with damaged ones: without a stored
  // file it doesn't go on with the match.
  EXPECT_EQ(warningOf(scene), qzutil::Language::getString("T_MULTIPLAYER_ERROR_LOADING"));
  EXPECT_EQ(scene->getState(), State::kStateError);
  EXPECT_EQ(scene->getMatch(), nullptr);
  EXPECT_EQ(stage_.countLines("cannot be written"), 1);
}

TEST_F(OnlineResumeTest, ANegativePairCountReadsAsNoParticipants) {
  std::string data = OnlineStage::header(7, kOnlineLevel, "", {});
  // Four 0xff bytes are -1 as a signed 32-bit number. Read as unsigned they would be about 4.3
  // billion pairs and the data would be refused as in the test of damaged data.
  for (size_t at = 22; at < 26; ++at) data[at] = '\xff';  // the participant count: -1
  LoadingSceneGame* scene = open(stage_.describe("neg", 0, 4, data));
  EXPECT_EQ(stage_.countLines("is refused"), 0);
  EXPECT_NE(scene->getMatch(), nullptr);
  EXPECT_EQ(scene->getLevelId(), kOnlineLevel);
  EXPECT_TRUE(stage_.hasMatchFile("neg"));
}

}  // namespace
}  // namespace onlinetest
