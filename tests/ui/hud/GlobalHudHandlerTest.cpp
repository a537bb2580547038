/*
 * Drives the HUD's handler with game events and direct clicks and checks what the HUD shows and
 * which messages go out. The fixture adds two players to the HUD stage and makes the first the
 * active one, so tests can tell its events from another player's. Most tests send a message, step
 * the time a fade or delay needs and then look at the HUD. Small receivers record outgoing
 * messages, and a handler that notes zoom steps takes the place of the real zoom for the wheel
 * test.
 */
#include <string>
#include <vector>

#include "HudStage.h"
#include "TestPlayer.h"
#include "base/Director.h"
#include "gameevents/PlayerMessage.h"
#include "gameevents/TwoPlayerMessage.h"
#include "ui/RessourceBar.h"
#include "ui/NotificationManager.h"
#include "ui/popups/PausePopup.h"
#include "ui/ReplayCutsceneLayer.h"
#include "2d/LayerColor.h"
#include "2d/Sprite.h"
#include "gameobjects/units/Unit.h"
#include "record/ActionRecorder.h"
#include <functional>

using hudtest::HudStage;

namespace {

// A human player made the active one, with the gold the test gives it.
class HudControllerTest : public HudStage {
 protected:
  void SetUp() override {
    HudStage::SetUp();
    human_ = battlefield::TestPlayer::create(0, 0, false);
    human_->retain();
    other_ = battlefield::TestPlayer::create(1, 1, false);
    other_->retain();
    dunefront::Utility::getApplicationContext()->set("active.player", human_);
  }
  void TearDown() override {
    // The HUD goes first, so the players outlive everything that may still refer to them.
    HudStage::TearDown();
    human_->release();
    other_->release();
  }
  static void sendGold(GameEvent event, Player* player, int now, int before) {
    // The new amount comes first and the old one second.
    GameEventDispatcher::sharedInstance()->sendMessage(PlayerMessage(event, now, before, player));
  }
  static void sendReplayStart(Player* viewer, Player* replayed) {
    GameEventDispatcher::sharedInstance()->sendMessage(TwoPlayerMessage(EVENT_REPLAY_START, 0, 0, viewer, replayed));
  }

  battlefield::TestPlayer* human_ = nullptr;
  battlefield::TestPlayer* other_ = nullptr;
};

// Records what reaches the dispatcher after the HUD.
struct EndTurnSpy : IGameEventReceiver {
  EndTurnSpy() { GameEventDispatcher::sharedInstance()->registerEventReceiver(this, EVENT_END_TURN_REQUESTED, 0); }
  // The dispatcher outlives the test, so a spy left registered would leave it with a dangling
  // pointer.
  ~EndTurnSpy() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    const auto* playerMessage = dynamic_cast<const PlayerMessage*>(&message);
    // A message of another type leaves a null entry, so it still shows up in the comparison.
    players.push_back(playerMessage != nullptr ? playerMessage->getPlayer() : nullptr);
  }
  std::vector<Player*> players;
};

}  // namespace

TEST_F(HudControllerTest, GameOverMasksReplayAndCutScene) {
  send(EVENT_CUTSCENE_STARTED, 1);
  sendReplayStart(human_, other_);
  EXPECT_TRUE(handler_->isCutScene());
  EXPECT_TRUE(handler_->isReplay());
  EXPECT_TRUE(hud_->getSkipReplayButton()->isVisible());
  send(EVENT_GAME_OVER);
  EXPECT_TRUE(handler_->isGameOver());
  EXPECT_FALSE(handler_->isCutScene());
  EXPECT_FALSE(handler_->isReplay());
  // Hidden by hand, so the check after the next replay start shows whether that start was ignored.
  hud_->hideSkipReplayButton(false);
  sendReplayStart(human_, other_);
  EXPECT_FALSE(hud_->getSkipReplayButton()->isVisible());
  // A second game over leaves the block count as the first set it.
  const int blocks = dunefront::Utility::getUIBlockCount();
  send(EVENT_GAME_OVER);
  EXPECT_EQ(dunefront::Utility::getUIBlockCount(), blocks);
  send(EVENT_GAME_STARTED);
  // A new game lifts the mask.
  EXPECT_FALSE(handler_->isGameOver());
}

TEST_F(HudControllerTest, ReplayIntroWaitsAndIsCancelledByTheReplaysEnd) {
  struct Case {
    const char* name;
    bool selfDestroying;
    float finishAfter;  // negative: the replay runs on
    bool fadedIn;
  };
  const Case cases[] = {
      {"nothing to show", false, -1.0f, false},
      {"self-destruction shown after 0.85 s", true, -1.0f, true},
      {"replay over before the intro", true, 0.5f, false},
  };
  Unit* unit = Unit::create();
  unit->retain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.selfDestroying) {
      // A marked unit of the viewing player gives the intro something to show; without one, no
      // intro action is queued.
      human_->markUnitForSelfdestroy(unit);
    } else {
      human_->unmarkUnitForSelfdestroy(unit);
    }
    sendReplayStart(human_, other_);
    EXPECT_TRUE(hud_->getSkipReplayButton()->isVisible());
    EXPECT_EQ(hud_->getNumberOfRunningActionsByTag(GlobalHudHandler::kReplayIntroTag) > 0, c.selfDestroying);
    if (c.finishAfter >= 0.0f) {
      seconds(c.finishAfter);
      send(EVENT_REPLAY_FINISHED);
    }
    // The intro is due at 0.85 seconds: this wait stops at 0.8 and the next reaches 0.9. In the
    // last case the replay ends at 0.5, so the later look comes at 1.4 and still finds no icon.
    seconds(0.8f);
    EXPECT_FALSE(hud_->getReplayCutsceneLayer()->getReplayIcon()->isVisible());
    seconds(0.1f);
    EXPECT_EQ(hud_->getReplayCutsceneLayer()->getReplayIcon()->isVisible(), c.fadedIn);
    send(EVENT_REPLAY_FINISHED);
    // Lets the icon fade out, so the next case starts without it.
    seconds(0.6f);
  }
  // The mark goes before the unit is released, so the player keeps none for a unit that is gone.
  human_->unmarkUnitForSelfdestroy(unit);
  unit->release();
}

TEST_F(HudControllerTest, GoldFollowsTheActivePlayerOnly) {
  RessourceBar* bar = hud_->getResourceBar();
  struct Case {
    const char* name;
    Player* player;
    int now;
    int before;
    int shownAtOnce;
  };
  const Case cases[] = {
      {"equal: set at once", nullptr, 250, 250, 250},
      {"unequal: counts from the shown value", nullptr, 262, 250, 253},
      {"another player: bar untouched", nullptr, 999, 10, 262},
  };
  for (size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Player* player = i == 2 ? static_cast<Player*>(other_) : static_cast<Player*>(human_);
    sendGold(EVENT_GOLD_CHANGED, player, c.now, c.before);
    EXPECT_EQ(bar->getShownGold(), c.shownAtOnce);
    // The amount is stored in whichever player the message names, even when the bar ignores it.
    EXPECT_EQ(player->getGold(), c.now);
    // Ten frames are enough to count from 253 to 262, the value the third case expects to find
    // unchanged.
    stage_->step(10);
  }
  EXPECT_EQ(bar->getShownGold(), 262);
  sendGold(EVENT_LOCAL_GOLD_CHANGED, human_, 40, 40);
  EXPECT_EQ(bar->getShownLocalGold(), 40);
  // Local gold is the match's, not stored in the player.
  EXPECT_EQ(human_->getLocalGold(), 0);
}

TEST_F(HudControllerTest, CutSceneActsOnceAndStopsOnlyWhenStarted) {
  // A stop without a start before it must change nothing.
  send(EVENT_CUTSCENE_STOPPED);
  EXPECT_TRUE(hud_->getMenuButton()->isVisible());
  send(EVENT_CUTSCENE_STARTED, 0);
  EXPECT_TRUE(handler_->isCutScene());
  EXPECT_FALSE(hud_->getMenuButton()->isVisible());
  EXPECT_TRUE(hud_->getSkipCutsceneButton()->isVisible());
  // A second start would fade the replay look in again from its start values.
  seconds(0.3f);
  const GLubyte settled = hud_->getReplayCutsceneLayer()->getTintLayer()->getOpacity();
  send(EVENT_CUTSCENE_STARTED, 0);
  // Compared without a step in between, so a fade that began again would show its start value
  // here.
  EXPECT_EQ(hud_->getReplayCutsceneLayer()->getTintLayer()->getOpacity(), settled);
  send(EVENT_CUTSCENE_STOPPED, 0);
  EXPECT_FALSE(handler_->isCutScene());
  seconds(0.6f);
  EXPECT_TRUE(shownAndEnabled(hud_->getMenuButton()));
  EXPECT_FALSE(hud_->getSkipCutsceneButton()->isVisible());
}

TEST_F(HudControllerTest, AdFailuresQueueOneRetryThatAnAdCancels) {
  send(EVENT_AD_FAILED);
  send(EVENT_AD_FAILED);
  // Two failures in a row queue one retry, not two.
  EXPECT_EQ(hud_->getNumberOfRunningActionsByTag(GlobalHudHandler::kAdRetryTag), 1);
  seconds(1.0f);
  send(EVENT_AD_FAILED);
  // The retry is still waiting after a second, and a further failure does not add another.
  EXPECT_EQ(hud_->getNumberOfRunningActionsByTag(GlobalHudHandler::kAdRetryTag), 1);
  send(EVENT_AD_RECEIVED);
  EXPECT_EQ(hud_->getNumberOfRunningActionsByTag(GlobalHudHandler::kAdRetryTag), 0);
}

// Keeps the zoom steps instead of scaling a map.
class ZoomJournal : public GlobalHudHandler {
 public:
  void zoomIn(float step) override { steps.push_back(step); }
  // Noted as negative, so one list keeps both the direction and the order of the steps.
  void zoomOut(float step) override { steps.push_back(-step); }
  std::vector<float> steps;
};

class WheelTest : public HudControllerTest {
 protected:
  std::shared_ptr<GlobalHudHandler> makeHandler() override {
    journal_ = std::make_shared<ZoomJournal>();
    // make_shared only runs the constructor, so init has to be called by hand.
    journal_->init();
    return journal_;
  }
  // The controller holds the HUD: both go before the stage does.
  void TearDown() override {
    // The fixture holds a second reference to the handler; unless it is dropped here, the handler
    // would live on past the base TearDown.
    journal_.reset();
    HudControllerTest::TearDown();
  }
  std::shared_ptr<ZoomJournal> journal_;
};

TEST_F(WheelTest, ZoomsOnlyWhileThePlayerMayAct) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> undo;
  };
  // Each state is set up, met with one wheel turn in each direction and undone again, so the cases
  // do not add up.
  const Case heldBack[] = {
      {"blocked", [] { dunefront::Utility::incrementBlockCount(); }, [] { dunefront::Utility::decrementBlockCount(); }},
      {"replaying", [this] { sendReplayStart(human_, other_); }, [] { HudStage::send(EVENT_REPLAY_FINISHED); }},
      {"cut scene", [] { HudStage::send(EVENT_CUTSCENE_STARTED, 1); }, [] { HudStage::send(EVENT_CUTSCENE_STOPPED, 1); }},
  };
  for (const Case& c : heldBack) {
    SCOPED_TRACE(c.name);
    c.arrange();
    send(EVENT_MOUSE_WHEEL, 1);
    send(EVENT_MOUSE_WHEEL, 0);
    c.undo();
    EXPECT_TRUE(journal_->steps.empty());
  }
  send(EVENT_MOUSE_WHEEL, 1);
  send(EVENT_MOUSE_WHEEL, 0);
  // The same two turns now go through, which also shows that every undo worked. Argument 1 zooms
  // in and 0 zooms out, by 0.05 each.
  EXPECT_EQ(journal_->steps, (std::vector<float>{0.05f, -0.05f}));
}

TEST_F(HudControllerTest, EndTurnNeedsAnEnabledButtonNoNotificationAndAPlayer) {
  EndTurnSpy spy;
  hud_->showEndTurnButton(false);
  MenuButton* button = hud_->getEndTurnButton();

  button->setIsEnabled(false);
  handler_->onEndTurnClicked(button);
  EXPECT_TRUE(spy.players.empty());

  dunefront::Utility::getApplicationContext()->set("active.player", nullptr);
  button->setIsEnabled(true);
  handler_->onEndTurnClicked(button);
  EXPECT_TRUE(spy.players.empty());
  // The click disables the button even when there is no player to send for, so the test enables it
  // again before the next one.
  EXPECT_FALSE(button->getIsEnabled());

  dunefront::Utility::getApplicationContext()->set("active.player", human_);
  button->setIsEnabled(true);
  handler_->onEndTurnClicked(button);
  EXPECT_EQ(spy.players, (std::vector<Player*>{human_}));
  // The key's click has no button and is not held back by one.
  handler_->onEndTurnClicked(nullptr);
  EXPECT_EQ(spy.players.size(), 2u);
}

TEST_F(HudControllerTest, HumanTurnShowsTheControls) {
  send(EVENT_TURN_STARTED);
  seconds(0.6f);
  EXPECT_TRUE(shownAndEnabled(hud_->getEndTurnButton()));
  EXPECT_TRUE(shownAndEnabled(hud_->getMenuButton()));
  // A popup takes the end turn button away and its dismissal brings it back; each wait covers the
  // fade.
  send(EVENT_POPUP_SHOWN);
  seconds(0.6f);
  EXPECT_FALSE(hud_->getEndTurnButton()->isVisible());
  send(EVENT_POPUP_DISMISSED);
  seconds(0.6f);
  EXPECT_TRUE(shownAndEnabled(hud_->getEndTurnButton()));
}

namespace {

// What the pause menu's exit tells the match, in order.
struct ExitSpy : IGameEventReceiver {
  ExitSpy() {
    for (GameEvent event : {EVENT_POPUP_DISMISSED, EVENT_GAME_EXIT}) {
      GameEventDispatcher::sharedInstance()->registerEventReceiver(this, event, 0);
    }
  }
  ~ExitSpy() override { GameEventDispatcher::sharedInstance()->unregisterEventReceiver(this); }
  void handleEvent(const Message& message) override {
    // Event id and first argument in one string, so a single comparison covers both.
    seen.push_back(std::to_string(message.getEventID()) + ":" + std::to_string(message.getArg1()));
  }
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(HudControllerTest, PauseOpensTheMenuUnlessHeldBack) {
  // The popup's plate and buttons.
  ASSERT_TRUE(stage_->loadSheet("gfx/hud_Global"));
  NotificationManager* notifications = NotificationManager::sharedInstance();
  MenuButton* menu = hud_->getMenuButton();
  dunefront::Utility::incrementBlockCount();
  handler_->onPauseClicked(menu);
  // Lifted before the button is disabled, so each of the two guards is tried by itself.
  dunefront::Utility::decrementBlockCount();
  menu->setIsEnabled(false);
  handler_->onPauseClicked(menu);
  // One look covers both clicks: had either opened the menu, it would still be on top.
  EXPECT_EQ(notifications->getTopPopup(), nullptr);

  menu->setIsEnabled(true);
  handler_->onPauseClicked(menu);
  auto* pause = dynamic_cast<PausePopup*>(notifications->getTopPopup());
  ASSERT_NE(pause, nullptr);
  // Opening the menu disables its button, which is why the test enables it again below: the second
  // press must be stopped by the open popup.
  EXPECT_FALSE(menu->getIsEnabled());
  // A second press while the menu is up opens nothing more.
  menu->setIsEnabled(true);
  handler_->onPauseClicked(menu);
  EXPECT_EQ(notifications->getTopPopup(), pause);

  ExitSpy spy;
  pause->onExitConfirm(nullptr);
  // Must be an ASSERT, as front and back are undefined on an empty list.
  ASSERT_GE(spy.seen.size(), 2u);
  // The popup is dismissed before the match hears of the exit, and the exit carries 1 as its
  // argument.
  EXPECT_EQ(spy.seen.front(), std::to_string(EVENT_POPUP_DISMISSED) + ":0");
  EXPECT_EQ(spy.seen.back(), std::to_string(EVENT_GAME_EXIT) + ":1");
  // Lets whatever the exit set going run out before the stage is taken down.
  seconds(1.0f);
}
