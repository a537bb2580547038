/*
 * Checks how the HUD's buttons and its skip cover appear, move, pulse and take touches, by calling
 * GlobalHud and then reading visibility, positions, scale and parents. The HudStage fixture builds
 * the HUD in hud_ and its controller in handler_ before a test body starts. Shows and hides
 * without animation are checked at once, while animated ones need seconds() to run frames first.
 * Tests that need a new start inside their body call TearDown and SetUp themselves, in that order.
 * The position functions are tested apart, with a plain node on a stage of their own.
 */
#include <functional>
#include <string>
#include <vector>

#include "2d/LayerColor.h"
#include "HudStage.h"
#include "base/Director.h"
#include "battlefield/FakeAdBanner.h"
#include "platform/GLView.h"
#include "platforms/mobile/util/GlobalHudPositions.h"
#include "ui/RessourceBar.h"

using hudtest::HudStage;
using hudtest::kButtonWidth;

namespace {

// Asked anew at each call, so expectations follow a change of stage or frame size.
cocos2d::Size window() { return cocos2d::Director::getInstance()->getWinSize(); }

}  // namespace

TEST_F(HudStage, StartsWithOnlyTheMenuButtonUsable) {
  EXPECT_TRUE(shownAndEnabled(hud_->getMenuButton()));
  EXPECT_FALSE(hud_->getEndTurnButton()->isVisible());
  EXPECT_FALSE(hud_->getEndTurnButton()->getIsEnabled());
  for (MenuButton* skip : {hud_->getSkipReplayButton(), hud_->getSkipCutsceneButton(), hud_->getSkipAiTurnButton()}) {
    EXPECT_FALSE(skip->isVisible());
    // Parked off the right edge until a skip is offered.
    EXPECT_FLOAT_EQ(skip->getPositionX(), window().width + kButtonWidth);
  }
  // False here does not by itself keep the button from being shown: the "free" case below shows it
  // without setting any flag first.
  EXPECT_FALSE(hud_->isEndTurnButtonEnabled());
  EXPECT_FALSE(hud_->isSkipCutsceneButtonEnabled());
  // The cover exists from the start but joins the HUD only while it is in use, so its parent tells
  // whether it is up.
  EXPECT_EQ(hud_->getSkipLayer()->getParent(), nullptr);
}

// Shows respect the widget's flag, an open popup, and the controller's cut scene and game over;
// hides always act.
TEST_F(HudStage, ShowsFollowTheFlagsAndTheControllerState) {
  struct Case {
    const char* name;
    std::function<void(GlobalHud*)> arrange;
    bool endTurnShown;
    bool menuShown;
  };
  // Each row after the first changes one thing. The two flags block just their own button, while
  // the popup, the cut scene and the game over block both.
  const std::vector<Case> cases = {
      {"free", [](GlobalHud*) {}, true, true},
      {"end turn disabled", [](GlobalHud* h) { h->setEndTurnButtonEnabled(false); }, false, true},
      {"menu disabled", [](GlobalHud* h) { h->setMenuButtonEnabled(false); }, true, false},
      {"popup shown", [](GlobalHud* h) { h->setPopupDisplayed(true); }, false, false},
      {"cut scene", [](GlobalHud*) { HudStage::send(EVENT_CUTSCENE_STARTED, 1); }, false, false},
      {"game over", [](GlobalHud*) { HudStage::send(EVENT_GAME_OVER); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture has already built a HUD before the body, so each row first takes the previous
    // one down. A cut scene or game over from one row must not reach the next.
    TearDown();
    SetUp();
    // The menu button starts visible, so without these hides a refused show could not be told from
    // one that worked.
    hud_->hideEndTurnButton(false);
    hud_->hideMenuButton(false);
    c.arrange(hud_);
    hud_->showEndTurnButton(false);
    hud_->showMenuButton(false);
    EXPECT_EQ(shownAndEnabled(hud_->getEndTurnButton()), c.endTurnShown);
    EXPECT_EQ(shownAndEnabled(hud_->getMenuButton()), c.menuShown);
    // The row's state still holds here, so this also proves that a popup or a cut scene does not
    // block hiding.
    hud_->hideEndTurnButton(false);
    hud_->hideMenuButton(false);
    EXPECT_FALSE(hud_->getEndTurnButton()->isVisible());
    EXPECT_FALSE(hud_->getMenuButton()->isVisible());
  }
}

TEST_F(HudStage, ShowsWithoutAControllerDoNothing) {
  hud_->hideMenuButton(false);
  // This drops the fixture's reference to the controller. The HUD has to cope with it being gone,
  // and its shows then leave the buttons hidden.
  handler_.reset();
  hud_->showMenuButton(false);
  hud_->showEndTurnButton(false);
  hud_->showSkipReplayButton(false);
  EXPECT_FALSE(hud_->getMenuButton()->isVisible());
  EXPECT_FALSE(hud_->getEndTurnButton()->isVisible());
  EXPECT_FALSE(hud_->getSkipReplayButton()->isVisible());
}

// The row sits 31 below the top unless the banner is taller. In a window 320 high, a banner of 50
// puts it at 270, while heights of 0 and -3 both give 289.
TEST(GlobalHudPositions, TopRowKeepsClearOfTheBanner) {
  struct Case {
    float banner;
    float fromTop;
  };
  for (const Case& c : {Case{0.0f, 31.0f}, Case{50.0f, 50.0f}, Case{-3.0f, 31.0f}}) {
    SCOPED_TRACE(c.banner);
    dftest::UiStage stage(480, 320);
    // Declared after the stage, so it is destroyed before the stage at the end of each pass.
    battlefield::FakeAdBanner banner(cocos2d::Size(320, c.banner));
    cocos2d::Node* node = cocos2d::Node::create();
    node->setContentSize(cocos2d::Size(40, 20));
    // A height that matches none of the expected show positions, so the hide checks can tell that
    // it was carried over from the node.
    node->setPositionY(123.0f);
    const cocos2d::Size win = window();
    EXPECT_EQ(GlobalHudPositions::getShowPositionMenuButton(node), cocos2d::Vec2(0, win.height - c.fromTop));
    for (auto shown : {GlobalHudPositions::getShowPositionEndTurnButton, GlobalHudPositions::getShowPositionSkipReplayButton,
                       GlobalHudPositions::getShowPositionSkipCutsceneButton,
                       GlobalHudPositions::getShowPositionSkipAiTurnButton}) {
      EXPECT_EQ(shown(node), cocos2d::Vec2(win.width, win.height - c.fromTop));
    }
    // Hidden places keep the height: hiding only slides sideways.
    EXPECT_EQ(GlobalHudPositions::getHidePositionMenuButton(node), cocos2d::Vec2(-40, 123));
    // A hidden node is moved by its own width: this one, 40 wide, goes 40 past the right edge, and
    // the menu button's place is -40 on the left.
    EXPECT_EQ(GlobalHudPositions::getHidePositionEndTurnButton(node), cocos2d::Vec2(win.width + 40, 123));
    EXPECT_EQ(GlobalHudPositions::getShowPositionZoomInButton(node), cocos2d::Vec2(win.width - 45, 60));
    EXPECT_EQ(GlobalHudPositions::getShowPositionZoomOutButton(node), cocos2d::Vec2(win.width - 45, 40));
    EXPECT_EQ(GlobalHudPositions::getPositionGAMenu(node), cocos2d::Vec2(8, win.height / 2));
  }
}

TEST_F(HudStage, ButtonsSlideToTheirPlacesUnderABanner) {
  // The HUD from the fixture was built without a banner, so it is replaced by one built while the
  // banner is in place.
  TearDown();
  battlefield::FakeAdBanner banner(cocos2d::Size(320, 50));
  SetUp();
  const cocos2d::Size win = window();
  hud_->showEndTurnButton(true);
  // Twelve frames of 0.05 s, enough for the slide to end. The button is hidden at the end of its
  // slide, so visibility is checked after this too.
  seconds(0.6f);
  EXPECT_EQ(hud_->getEndTurnButton()->getPosition(), cocos2d::Vec2(win.width, win.height - 50));
  hud_->hideMenuButton(true);
  seconds(0.6f);
  EXPECT_FLOAT_EQ(hud_->getMenuButton()->getPositionX(), -kButtonWidth);
  EXPECT_FALSE(hud_->getMenuButton()->isVisible());
  // The banner is a local and goes before the fixture's own TearDown runs. The HUD built under it
  // is therefore taken down here, and a new one is built for that last TearDown.
  TearDown();
  SetUp();
}

TEST_F(HudStage, EndTurnPulseReturnsToScaleOne) {
  MenuButton* endTurn = hud_->getEndTurnButton();
  // Set before the show, because it is the show that starts the pulse for a highlighted button.
  hud_->setEndTurnHighlighted(true);
  hud_->showEndTurnButton(false);
  EXPECT_NE(endTurn->getActionByTag(GlobalHud::kPulseTag), nullptr);
  seconds(0.2f);
  EXPECT_GT(endTurn->getScale(), 1.0f);

  // Shown while not highlighted: the pulse stops and the button eases back to 1 in 0.1 s.
  hud_->setEndTurnHighlighted(false);
  hud_->showEndTurnButton(false);
  EXPECT_EQ(endTurn->getActionByTag(GlobalHud::kPulseTag), nullptr);
  EXPECT_NE(endTurn->getActionByTag(GlobalHud::kUnpulseTag), nullptr);
  // Three frames, just past the 0.1 s that the way back takes.
  seconds(0.15f);
  EXPECT_FLOAT_EQ(endTurn->getScale(), 1.0f);

  // Hidden while pulsing: back at 1 after 0.1 s as well.
  hud_->highlightEndTurnButton();
  seconds(0.2f);
  hud_->hideEndTurnButton(true);
  seconds(0.15f);
  EXPECT_FLOAT_EQ(endTurn->getScale(), 1.0f);
}

TEST_F(HudStage, SkipLayerCoversOnceAndLeavesTheButtonsDisabled) {
  std::vector<std::string> calls;
  hud_->showAndHideSkipLayer(
      0.2f, [&] { calls.push_back("covered"); }, 0.6f, [&] { calls.push_back("uncovered"); });
  EXPECT_EQ(hud_->getSkipLayer()->getParent(), hud_);
  EXPECT_FALSE(hud_->getMenuButton()->getIsEnabled());
  // A second cover while the first holds is refused, and so is its completion.
  hud_->showAndHideSkipLayer(0.0f, [&] { calls.push_back("second"); }, 0.0f, nullptr);
  hud_->showSkipLayer(0.0f, [&] { calls.push_back("second"); });
  seconds(0.15f);
  EXPECT_TRUE(calls.empty());
  seconds(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"covered"}));
  seconds(0.5f);
  EXPECT_EQ(calls.size(), 1u);
  seconds(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"covered", "uncovered"}));
  EXPECT_EQ(hud_->getSkipLayer()->getParent(), nullptr);
  // The buttons stay disabled after this kind of cover, and the caller has to enable them.
  // hideSkipLayer, tested next, does enable them.
  EXPECT_FALSE(hud_->getMenuButton()->getIsEnabled());
}

TEST_F(HudStage, HidingAnUncoveredSkipLayerCallsNothing) {
  bool called = false;
  // With no cover up there is nothing to lift, so the completion is dropped rather than called at
  // once.
  hud_->hideSkipLayer(0.0f, [&] { called = true; });
  seconds(0.1f);
  EXPECT_FALSE(called);
  hud_->showSkipLayer(0.0f, nullptr);
  hud_->hideSkipLayer(0.1f, [&] { called = true; });
  // The visible buttons take touches again as the cover lifts.
  EXPECT_TRUE(hud_->getMenuButton()->getIsEnabled());
  seconds(0.2f);
  EXPECT_TRUE(called);
}

TEST_F(HudStage, ResizeParksHiddenButtonsPastTheNewEdge) {
  hud_->setSkipAiTurnButtonEnabled(true);
  hud_->showSkipAiTurnButton(false);
  // The end turn and skip cutscene buttons are hidden at this point and the skip AI turn button is
  // shown, so one resize tests both the parked and the visible place.
  cocos2d::Director::getInstance()->getOpenGLView()->setFrameSize(600, 320);
  hud_->resizeScreen();
  const float width = window().width;
  EXPECT_FLOAT_EQ(hud_->getEndTurnButton()->getPositionX(), width + kButtonWidth);
  EXPECT_FLOAT_EQ(hud_->getSkipCutsceneButton()->getPositionX(), width + kButtonWidth);
  EXPECT_FLOAT_EQ(hud_->getSkipAiTurnButton()->getPositionX(), width);
  EXPECT_FLOAT_EQ(hud_->getResourceBar()->getPositionX(), width / 2);
  // The cover is resized even while it has no parent, so it fits the window when it is next shown.
  EXPECT_EQ(hud_->getSkipLayer()->getContentSize(), window());
}

TEST_F(HudStage, ForcedSkipCutsceneButtonSetsItsFlag) {
  hud_->setSkipCutsceneButtonEnabled(false);
  hud_->showSkipCutsceneButton(false, false);
  EXPECT_FALSE(hud_->getSkipCutsceneButton()->isVisible());
  // The first argument forces the show: it overrides the cleared flag and leaves it set. With
  // false, as above, the flag decides.
  hud_->showSkipCutsceneButton(true, false);
  EXPECT_TRUE(hud_->getSkipCutsceneButtonEnabled());
  EXPECT_TRUE(hud_->isSkipCutsceneButtonEnabled());
  EXPECT_EQ(hud_->getSkipCutsceneButton()->getPosition(),
            GlobalHudPositions::getShowPositionSkipCutsceneButton(hud_->getSkipCutsceneButton()));
}
