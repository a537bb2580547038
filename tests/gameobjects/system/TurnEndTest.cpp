/*
 * Plays whole turn ends on a stepped director and checks what each game mode makes of them: a
 * save, an overlay, a play button, a switch, or another scene. The usual path is players, mode,
 * handler, game start, then a requested turn end followed by counted frames. Results are read
 * mostly from the event log, where "33 0 0 p1" is event 33 with arguments 0 and 0 for the player
 * of index 1. The log keeps growing through a test unless it is cleared, so many expected counts
 * are running totals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMatchService.h"
#include "TestPlayer.h"
#include "TurnWorld.h"
#include "base/Director.h"
#include "gameobjects/system/TurnHandler.h"
#include "qzutil/TurnbasedMatch.h"
#include "scenes/LoadingSceneMenu.h"
#include "ui/FullscreenOverlay.h"
#include "ui/Subtitle.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace turntest {
namespace {

using Strings = std::vector<std::string>;
using TurnEndTest = TurnWorld;

TEST_F(TurnEndTest, WithoutAShowableInterstitialThePauseIsOverAtOnce) {
  makePlayers({0, 1}, {1});
  makeHandler();
  startGame();
  // Starting the game can log entries of its own; emptying the log here makes positions 0 and 1
  // belong to the turn end.
  log.entries.clear();
  endTurn();
  ASSERT_EQ(log.entries.size(), 2u);
  EXPECT_EQ(log.entries[0].text, "10 0 0 p0");
  EXPECT_EQ(log.entries[1].text, "112 1 0");
  // The stamps are scheduler step counts, so equal values show that no frame passed between the
  // two events.
  EXPECT_EQ(log.entries[0].frame, log.entries[1].frame);
  EXPECT_TRUE(handler()->isInterstitialDone());
}

TEST_F(TurnEndTest, TheGameIsSavedWhenTheFirstSideOrAnyMultiplayerTurnEnds) {
  struct Case {
    int mode;
    int endingIndex;
    bool saves;
  };
  // Mode 0 saves for index 0 but not for index 1, mode 2 saves for both, and mode 6 does not save
  // even for index 0.
  const Case cases[] = {{0, 0, true}, {0, 1, false}, {2, 0, true}, {2, 1, true}, {6, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " index " << c.endingIndex);
    // The framework has already run SetUp once and will run TearDown after the body, so this order
    // keeps the pairs balanced while giving every case a fresh world.
    TearDown();
    SetUp();
    makePlayers({0, 1}, c.mode == 0 ? std::vector<int>{1} : std::vector<int>{});
    setMode(c.mode);
    makeHandler();
    startGame();
    if (c.endingIndex == 1) {
      ASSERT_TRUE(playOneSwitch());
    }
    ASSERT_EQ(handler()->getCurrentIndex(), c.endingIndex);
    // Reaching index 1 took a real switch, and the end of side 0's turn has already noted a save;
    // only the calls of the turn under test may remain.
    scene()->calls.clear();
    endTurn();
    stepFrames(2);
    EXPECT_EQ(scene()->calls, c.saves ? (Strings{"saveGame", "savePlayerStats"}) : Strings{});
  }
}

TEST_F(TurnEndTest, AHumanHandingOverToTheComputerWaitsBehindTheOverlayUntilTheHumansNextTurn) {
  makePlayers({0, 1}, {1});
  makeHandler();
  startGame();
  endTurn();
  stepFrames(2);
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(handler()->getTopSubtitle()->getString(), "T_AI_CALUCLATION");
  EXPECT_EQ(handler()->getBottomSubtitle()->getString(), "T_AI_WAIT");
  // The switch is still held back after about 0.23 s and has come by about 0.33 s, which brackets
  // the fade-in.
  stepSeconds(0.2f);
  EXPECT_TRUE(log.starting("33 ").empty()) << "the overlay fades in first";
  stepSeconds(0.1f);
  EXPECT_EQ(log.starting("33 "), (Strings{"33 0 0 p1"}));

  stepSeconds(1.5f);
  EXPECT_TRUE(overlayShown()) << "it stays through the computer's turn";
  endTurn();
  stepFrames(2);
  // One entry comes from the human's handover and one from the computer's turn end, as the log was
  // not cleared in between.
  EXPECT_EQ(log.starting("33 ").size(), 2u) << "a computer's turn end switches at the next tick";
  EXPECT_EQ(handler()->getTopSubtitle()->getString(), "T_AI_CALUCLATION");
  stepSeconds(1.1f);
  EXPECT_FALSE(overlayShown());
}

TEST_F(TurnEndTest, ComputerTurnsShownLiveSwitchAtTheNextTickWithoutAnOverlay) {
  makePlayers({0, 1}, {1});
  setAiShow(1);
  makeHandler();
  startGame();
  // The turns go human, computer, human, and each one must add exactly one switch within two
  // frames.
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    endTurn();
    stepFrames(2);
    EXPECT_EQ(log.starting("33 ").size(), static_cast<size_t>(turn + 1));
    EXPECT_FALSE(overlayShown());
    EXPECT_FALSE(handler()->isCurrentlyVisible());
  }
}

TEST_F(TurnEndTest, ThePassAndPlayButtonComesOnlyOnceTheTurnIsHandedOver) {
  makePlayers({0, 1});
  setMode(2);
  makeHandler();
  startGame();
  MenuButtonSprite* button = handler()->getPlayButton();
  ASSERT_NE(button, nullptr);
  // Either a hidden button or a fully transparent one counts as not offered.
  EXPECT_FALSE(button->isVisible() && button->getOpacity() > 0);

  endTurn();
  stepFrames(2);
  EXPECT_TRUE(overlayShown());
  // This brackets the offer: no button after about 0.4 s, an active one about 0.2 s later.
  stepSeconds(0.4f);
  EXPECT_FALSE(handler()->isPlayButtonActive());
  EXPECT_FALSE(button->isVisible());
  tapWindow(240, 160);
  EXPECT_TRUE(log.starting("33 ").empty()) << "a tap before the button is offered does nothing";

  stepSeconds(0.2f);
  EXPECT_TRUE(handler()->isPlayButtonActive());
  EXPECT_TRUE(button->isVisible());
  EXPECT_GT(button->getNumberOfRunningActions(), 0) << "the button pulses while it waits";
  EXPECT_FALSE(handler()->isTurnDataDone());
  EXPECT_FALSE(handler()->isInterstitialDone());

  tapWindow(240, 160);
  EXPECT_EQ(log.starting("33 "), (Strings{"33 0 0 p1"}));
  EXPECT_FALSE(handler()->isPlayButtonActive());
  tapWindow(240, 160);
  EXPECT_EQ(log.starting("33 ").size(), 1u) << "a second tap finds no button";
  stepSeconds(1.1f);
  EXPECT_FALSE(overlayShown());
}

TEST_F(TurnEndTest, ThePlayButtonLeadsByModeToTheSwitchTheLobbySwitchOrTheMenu) {
  for (int mode : {0, 2, 3, 6}) {
    SCOPED_TRACE(mode);
    TearDown();
    SetUp();
    // Declared outside the branch so that the service lives through the whole case; the handler is
    // released before it at the end.
    std::unique_ptr<battlefield::FakeMatchService> service;
    if (mode == 3) {
      service = std::make_unique<battlefield::FakeMatchService>();
      scene()->setTBMPMatchData(battlefield::FakeMatchService::describeMatch("m", {"a", "b"}, 0, 1));
    }
    makePlayers({0, 1});
    setMode(mode);
    makeHandler();
    startGame();
    log.entries.clear();
    // The button's handler is called directly, without a turn end before it, so only the branch by
    // mode is tested.
    handler()->onSwitchPlayerButtonClicked();
    stepSeconds(1.2f);
    const bool switched = !log.starting("33 ").empty();
    // The cast gives null while the game scene is still running, so the pointer also tells whether
    // the match was left for the menu.
    auto* menu = dynamic_cast<LoadingSceneMenu*>(cocos2d::Director::getInstance()->getRunningScene());
    EXPECT_EQ(switched, mode == 0 || mode == 2);
    EXPECT_EQ(handler()->isLobbySwitchRequested(), mode == 6);
    // Mode 6 moves on to player 1 without an event 33 entry, while mode 3 leaves player 0 active
    // because the turn continues elsewhere.
    EXPECT_EQ(activePlayer(), mode == 3 ? player(0) : player(1));
    ASSERT_EQ(menu != nullptr, mode == 3);
    if (menu) {
      EXPECT_EQ(menu->getGameMode(), 3);
    }
    releaseHandler();
    service.reset();
  }
}

TEST_F(TurnEndTest, ALobbyTurnEndHandsTheMatchToTheNextSideWhileTheOthersWatch) {
  makePlayers({0, 1, 2});
  setMode(6);
  makeHandler();
  startGame();
  log.entries.clear();
  endTurn();
  stepFrames(2);
  EXPECT_EQ(activePlayer(), player(1));
  EXPECT_FALSE(player(1)->getIsWatching());
  EXPECT_TRUE(player(0)->getIsWatching());
  EXPECT_TRUE(player(2)->getIsWatching());
  EXPECT_TRUE(log.starting("33 ").empty());
  EXPECT_FALSE(overlayShown());
  // The active player changes first; the event 6 entry for the new side follows one frame later.
  stepFrames(1);
  EXPECT_EQ(log.starting("6 "), (Strings{"6 0 0 p1"}));
  EXPECT_EQ(handler()->getTurnCount(), 1);
}

}  // namespace
}  // namespace turntest
