/*
 * Checks two on-screen parts that a turn change uses: the overlay, which passes a tap on to the
 * play button, and the subtitle line, which holds one subtitle at a time. The first is reached
 * through a real turn end, the second is driven directly without a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPlayer.h"
#include "TurnWorld.h"
#include "gameobjects/system/TurnHandler.h"
#include "gamedata/Utility.h"
#include "ui/FullscreenOverlay.h"
#include "ui/GlobalHud.h"
#include "ui/Subtitle.h"
#include "ui/SubtitleManager.h"
#include "ui/buttons/MenuButtonSprite.h"

namespace turntest {
namespace {

using TurnOverlayPartsTest = TurnWorld;

TEST_F(TurnOverlayPartsTest, ATapAnywhereOnTheOverlayPressesTheOfferedPlayButton) {
  makePlayers({0, 1});
  setMode(2);
  makeHandler();
  startGame();
  endTurn();
  stepSeconds(0.3f);
  // The point lies in a corner, away from the middle that other tests tap, and the same point is
  // used again once the button is offered.
  tapWindow(20.0f, 20.0f);
  EXPECT_TRUE(log.starting("33 ").empty()) << "no button is offered yet";
  stepSeconds(0.4f);
  ASSERT_TRUE(handler()->isPlayButtonActive());
  tapWindow(20.0f, 20.0f);
  EXPECT_EQ(log.starting("33 "), (std::vector<std::string>{"33 0 0 p1"}));
}

TEST_F(TurnOverlayPartsTest, TheSubtitleLineShowsOneAtATimeForItsDurationAfterItsDelay) {
  GlobalHud* hud = GlobalHud::createWithScene(dunefront::Utility::getApplicationContext(), scene());
  ASSERT_NE(hud, nullptr);
  scene()->addChild(hud);
  SubtitleManager* line = hud->getSubtitleManager();
  Subtitle* lasting = Subtitle::createWithText("first", 0, true, 14.0f, false, 0.0f);
  Subtitle* timed = Subtitle::createWithText("second", 2, true, 14.0f, false, 0.0f);
  // Held by the test, so their state can be read once the line has let them go.
  lasting->retain();
  timed->retain();
  line->showSubtitle(lasting, -1.0f, 0.0f);
  stepSeconds(5.0f);
  EXPECT_EQ(line->getCurrentSubtitle(), lasting) << "a negative duration keeps it";

  // The new subtitle removes the old one at once, even though that one had no end of its own.
  line->showSubtitle(timed, 1.0f, 0.5f);
  EXPECT_EQ(lasting->getParent(), nullptr);
  EXPECT_EQ(timed->getOpacity(), 0) << "hidden through its delay";
  stepSeconds(0.8f);
  EXPECT_EQ(timed->getOpacity(), 255) << "faded in after the delay";
  // About 2.1 s have now passed, more than the 0.5 s delay and 1 s duration together, so the line
  // must be empty.
  stepSeconds(1.3f);
  EXPECT_EQ(line->getCurrentSubtitle(), nullptr);
  EXPECT_EQ(timed->getParent(), nullptr);
  lasting->release();
  timed->release();
}

}  // namespace
}  // namespace turntest
