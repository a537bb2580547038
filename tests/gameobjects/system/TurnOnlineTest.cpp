/*
 * Covers mode 3 matches against the fake match service: when a loaded match moves the turn on, and
 * which send confirmation the handler accepts. The first test varies the match state and the owner
 * of the current side, then counts switches. The second keeps a send pending and delivers a
 * confirmation that carries a different match id.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeMatchService.h"
#include "TestPlayer.h"
#include "TurnWorld.h"
#include "gamedata/PlayerProfile.h"
#include "gamedata/Utility.h"
#include "gameobjects/system/TurnHandler.h"
#include "platform/FileUtils.h"
#include "qzutil/TurnbasedMatch.h"

namespace turntest {
namespace {

using Strings = std::vector<std::string>;
using TurnOnlineTest = TurnWorld;

TEST_F(TurnOnlineTest, AMatchLoadedAfterTheSendersTurnSwitchesOnceToTheLocalSideWithNothingAfter) {
  struct Case {
    const char* name;
    int gameState;
    bool senderIsCurrent;
    bool switches;
  };
  // A switch needs both a sent turn and the sender as current side: state 1 fails the first
  // condition, and the last row fails the second because player 0 is then the local one.
  const Case cases[] = {
      {"turn sent, state 2", 2, true, true},
      {"turn sent, state 4", 4, true, true},
      {"match still on the sender's side", 1, true, false},
      {"the local side is already on turn", 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    battlefield::FakeMatchService service;
    makePlayers({0, 1});
    setMode(3);
    dunefront::PlayerProfile::sharedInstance()->onLoginSuccess("local");
    player(0)->setTBMPParticipantId(c.senderIsCurrent ? "sender" : "local");
    player(1)->setTBMPParticipantId(c.senderIsCurrent ? "local" : "sender");
    scene()->setTBMPMatchData(
        battlefield::FakeMatchService::describeMatch("m7", {"sender", "local"}, 0, c.gameState));
    makeHandler();
    startGame(1);
    log.entries.clear();
    handler()->onTBMPMatchLoaded();
    // The wait runs well past the switch itself, so a second switch or a late computer start would
    // still show up in the log.
    stepSeconds(1.5f);
    EXPECT_EQ(log.starting("33 "), c.switches ? Strings{"33 0 0 p1"} : Strings{});
    EXPECT_TRUE(log.starting("7 ").empty()) << "no computer start follows an online switch";
    // Released inside the loop so that the handler goes while this case's service still exists;
    // the next TearDown then finds nothing to release.
    releaseHandler();
    // The profile is a shared instance, so the login would otherwise carry over into the next
    // case.
    dunefront::PlayerProfile::sharedInstance()->onLogout();
  }
}

TEST_F(TurnOnlineTest, AConfirmationForAnotherMatchLeavesTheWaitingSendAlone) {
  battlefield::FakeMatchService service(battlefield::FakeMatchService::Answer::kSilence);
  const std::string ours = dunefront::Utility::getTBMPSavegameFilepath("ours");
  std::ofstream(ours, std::ios::binary) << "turn";
  scene()->setTBMPMatchData(battlefield::FakeMatchService::describeMatch("ours", {"a", "b"}, 0, 1));
  makePlayers({0, 1});
  setMode(3);
  makeHandler();
  startGame();
  endTurn();
  stepFrames(2);
  ASSERT_TRUE(handler()->isSendPending());
  // The confirmation is for "other" while the pending send is for "ours", so the send stays
  // pending, no button appears and the match file is kept.
  handler()->onTurnDataSent("fakematch", battlefield::FakeMatchService::describeMatch("other", {"c", "d"}, 0, 1));
  EXPECT_TRUE(handler()->isSendPending());
  EXPECT_FALSE(handler()->isPlayButtonActive());
  EXPECT_TRUE(cocos2d::FileUtils::getInstance()->isFileExist(ours));
  cocos2d::FileUtils::getInstance()->removeFile(ours);
}

}  // namespace
}  // namespace turntest
