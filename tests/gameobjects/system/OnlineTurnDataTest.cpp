/*
 * Follows a locally ended turn from the saved match file to the service and back to the screen.
 * The fixture describes a running match, signs in as player 0 and writes the file; each case then
 * picks an answer, ends the turn and steps time. The rule checked throughout is that only a
 * confirmation arriving while the send is pending may delete the file. A failure, a timeout or a
 * late answer leaves it in place, so the turn can be sent again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "FakeMatchService.h"
#include "TestPlayer.h"
#include "TurnWorld.h"
#include "base/Director.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/FullscreenOverlay.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace turntest {
namespace {

using battlefield::FakeMatchService;
using dunefront::Utility;

// An online match whose local player ends a turn: the saved match file goes to the fake match
// service, which answers as the case asks on the frame after the send.
class OnlineTurnDataTest : public TurnWorld {
 protected:
  // The order matters: the match record is on the scene before the handler is made and the game
  // starts. The login name equals player 0's participant id, which makes the side that starts the
  // device's own.
  void SetUp() override {
    TurnWorld::SetUp();
    if (HasFatalFailure()) return;
    makePlayers({0, 1});
    setMode(3);
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("me");
    player(0)->setTBMPParticipantId("me");
    player(1)->setTBMPParticipantId("rival");
    scene()->setTBMPMatchData(FakeMatchService::describeMatch(kMatchId, {"me", "rival"}, 0, 1));
    makeHandler();
    startGame();
    // Fixed bytes stand in for a real save, so a case can compare what the service received with
    // exactly this text.
    std::ofstream(matchFile(), std::ios::binary) << "turn data";
  }
  void TearDown() override {
    // Runs for each case, including those that expect the file to survive, so that it cannot leak
    // into the next one.
    Utility::removeTBMPSavegame(kMatchId);
    dunefront::PlayerProfile::sharedInstance()->onLogout();
    TurnWorld::TearDown();
  }
  static std::string matchFile() { return Utility::getTBMPSavegameFilepath(kMatchId); }
  static bool matchFileExists() { return std::ifstream(matchFile()).good(); }
  // Returns the first warning among the overlay's direct children, or null when there is none;
  // other subtitles there are passed over.
  Subtitle* failureWarning() const {
    for (cocos2d::Node* child : handler()->getSwitchOverlay()->getChildren()) {
      auto* subtitle = dynamic_cast<Subtitle*>(child);
      if (subtitle && subtitle->isWarning()) return subtitle;
    }
    return nullptr;
  }
  // Presses the play button and so leaves the battle scene, which is why it comes last in a case.
  // A failed ASSERT ends only this helper, not the test that called it.
  void expectFailureShown() {
    EXPECT_TRUE(matchFileExists()) << "the turn can be sent again when the match is resumed";
    Subtitle* warning = failureWarning();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getString(), "T_MULTIPLAYER_TURNDATA_FAILURE");
    ASSERT_TRUE(handler()->isPlayButtonActive());
    handler()->getPlayButton()->onClicked();
    stepSeconds(1.2f);
    EXPECT_NE(dynamic_cast<LoadingSceneMenu*>(cocos2d::Director::getInstance()->getRunningScene()), nullptr)
        << "the play button leads back to the menus";
  }

  // The id holds slashes and dots, so the file helpers are also exercised with an id that is not a
  // plain file name.
  static constexpr const char* kMatchId = "match/../7";
  FakeMatchService service_;
};

TEST_F(OnlineTurnDataTest, ConfirmedTurnDeletesTheMatchFile) {
  endTurn();
  // Two frames are enough for the request to reach the service; the file and the subtitles are
  // looked at only after another second, once the answer has been handled.
  stepFrames(2);
  ASSERT_EQ(FakeMatchService::sentTurns().size(), 1u);
  EXPECT_EQ(FakeMatchService::sentTurns()[0].matchId, kMatchId);
  EXPECT_EQ(FakeMatchService::sentTurns()[0].bytes, "turn data");
  stepSeconds(1.0f);
  EXPECT_FALSE(matchFileExists());
  EXPECT_EQ(handler()->getTopSubtitle()->getString(), "T_MULTIPLAYER_TURNDATA_SUCCESS");
  EXPECT_EQ(failureWarning(), nullptr);
  EXPECT_TRUE(handler()->isPlayButtonActive());
}

TEST_F(OnlineTurnDataTest, RefusedTurnKeepsTheMatchFile) {
  FakeMatchService::setAnswer(FakeMatchService::Answer::kFailure);
  endTurn();
  stepSeconds(1.0f);
  ASSERT_EQ(FakeMatchService::sentTurns().size(), 1u);
  expectFailureShown();
}

TEST_F(OnlineTurnDataTest, SilenceIsAFailureNotADelivery) {
  FakeMatchService::setAnswer(FakeMatchService::Answer::kSilence);
  endTurn();
  // The two steps bracket the timeout: still pending at 9 seconds, given up at 11.
  stepSeconds(9.0f);
  EXPECT_TRUE(handler()->isSendPending()) << "still waiting before the timeout";
  EXPECT_EQ(failureWarning(), nullptr);
  stepSeconds(2.0f);
  ASSERT_EQ(FakeMatchService::sentTurns().size(), 1u);
  EXPECT_FALSE(handler()->isSendPending());
  expectFailureShown();
}

TEST_F(OnlineTurnDataTest, AnUnreadableMatchFileFailsAtOnce) {
  // Removes the file that SetUp wrote, so there is nothing to send and no request may reach the
  // service. The shared failure check is not used here because it demands that the file exists.
  Utility::removeTBMPSavegame(kMatchId);
  endTurn();
  stepSeconds(1.0f);
  EXPECT_TRUE(FakeMatchService::sentTurns().empty());
  ASSERT_NE(failureWarning(), nullptr);
  EXPECT_TRUE(handler()->isPlayButtonActive());
}

TEST_F(OnlineTurnDataTest, ALateConfirmationAfterTheTimeoutDeletesNothing) {
  FakeMatchService::setAnswer(FakeMatchService::Answer::kSilence);
  endTurn();
  stepSeconds(11.0f);
  ASSERT_FALSE(handler()->isSendPending());
  // Calls the handler directly, as a confirmation would, after the timeout has cleared the pending
  // flag. Success alone must not delete the file; the send must still be pending.
  handler()->onTurnDataSent("fakematch", scene()->getTBMPMatchData());
  EXPECT_TRUE(matchFileExists());
}

TEST_F(OnlineTurnDataTest, ReleasedWhileWaitingForTheServiceLeavesNothingBehind) {
  FakeMatchService::setAnswer(FakeMatchService::Answer::kSilence);
  endTurn();
  stepFrames(2);
  ASSERT_TRUE(handler()->isSendPending());
  // Handler and scene go while the timeout is still running. Stepping 11 seconds passes the moment
  // it would have fired, so a callback left behind would run here on a released object.
  releaseHandler();
  releaseScene();
  stepSeconds(11.0f);
  EXPECT_TRUE(matchFileExists());
}

}  // namespace
}  // namespace turntest
