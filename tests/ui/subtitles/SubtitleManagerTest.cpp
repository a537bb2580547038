/*
 * Drives the subtitle manager through tables of cases, each of which sets up a situation, acts on
 * it and checks the current subtitle, the pending tooltip or the list. Tooltips are requested
 * directly, while match events go through send() and are followed by a stretch of stepped time.
 * All the cases of a table share one stage, so each loop ends by undoing what a case may have left
 * in the manager, the game scene or the application context. The remaining tests cover a repeated
 * dismissal and compare a mission's subtitle with the manager's own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SubtitleStage.h"
#include "2d/Label.h"
#include "TestPlayer.h"
#include "core/Context.h"
#include "gamedata/GameMode.h"
#include "gamedata/Utility.h"
#include "gameevents/GameEvent.h"
#include "qzutil/Language.h"
#include "scripts/PopupManager.h"
#include "scenes/GameScene.h"
#include "ui/GlobalHud.h"
#include "ui/SubtitleManager.h"
#include "util/InteractionButtonTooltip.h"

// The manager's tooltips, held back behind other subtitles, and its answers to match events.

namespace subtitletest {
namespace {

// Adds short helpers to the stage so that a table row can state its situation in a few calls. They
// are public because the rows' lambdas receive the fixture as a parameter.
class SubtitleManagerTest : public SubtitleStage {
 public:
  void SetUp() override {
    SubtitleStage::SetUp();
    // The texts are registered here so that the expected strings are known to the tests.
    // {ARMYNAME} is a placeholder which the manager fills with the faction name of the player on
    // turn.
    qzutil::Language::sharedInstance.parserCallback("T_SUBTITLE_REPLAY", "Replay");
    qzutil::Language::sharedInstance.parserCallback("T_MULTIPLAYER_WAITING_FOR_TURN", "Waiting for {ARMYNAME}");
  }
  void TearDown() override {
    root()->setInt("cutscene.mode", 0);
    SubtitleStage::TearDown();
  }
  static Context* root() { return dunefront::Utility::getApplicationContext(); }
  // The value -1 stands for no subtitle, so a table can expect "none" in the same column as a real
  // type.
  SubtitleType currentType() const {
    Subtitle* current = manager()->getCurrentSubtitle();
    return current ? current->getType() : static_cast<SubtitleType>(-1);
  }
  std::string currentText() const {
    Subtitle* current = manager()->getCurrentSubtitle();
    return current ? current->getString() : "<none>";
  }
  // The command is also written into the text, so every tooltip in a case can be told apart by its
  // number.
  void tooltip(int command) { manager()->showTooltip("tip " + std::to_string(command), command, 7); }
  // With the default show time the notice has no end of its own, so if it disappears, the event or
  // call under test removed it.
  void notice(SubtitleType type, float showTime = -1.0f) { manager()->showSubtitle("notice", type, showTime, 0.0f); }
  // Publishes the player in the application context and remembers it, so that a check can work out
  // the army name it expects.
  void makeActive(bool computer) {
    player_ = battlefield::TestPlayer::create(1, 0, computer);
    root()->set("active.player", player_);
  }

  // Null until makeActive() is called; the fixture takes no reference of its own.
  battlefield::TestPlayer* player_ = nullptr;
};

TEST_F(SubtitleManagerTest, TooltipsWaitBehindOtherSubtitles) {
  struct Case {
    const char* name;
    std::function<void(SubtitleManagerTest&)> act;
    SubtitleType current;  // -1: none
    int tooltipOnScreen;   // the command of the tooltip on screen, -1 for none
    int pending;           // the pending tooltip's command, -1 for none
    int command;           // getTooltipCommand
  };
  const Case cases[] = {
      {"a notice sends the tooltip to wait",
       [](SubtitleManagerTest& t) {
         // The displaced tooltip is kept as pending rather than dropped, and getTooltipCommand()
         // goes on reporting its command.
         t.tooltip(4);
         t.notice(SUBTITLE_TYPE_DEFAULT, 2.0f);
       },
       SUBTITLE_TYPE_DEFAULT, -1, 4, 4},
      {"dismissing the notice brings it back at once",
       [](SubtitleManagerTest& t) {
         // No time is stepped after the dismissal: the tooltip has to be current again before the
         // notice could have faded out.
         t.tooltip(4);
         t.notice(SUBTITLE_TYPE_DEFAULT, 2.0f);
         t.manager()->dismissSubtitle();
       },
       SUBTITLE_TYPE_TOOLTIP, 4, -1, 4},
      {"a tooltip asked for over a script subtitle waits",
       [](SubtitleManagerTest& t) {
         t.notice(SUBTITLE_TYPE_SCRIPT);
         t.tooltip(5);
       },
       SUBTITLE_TYPE_SCRIPT, -1, 5, 5},
      {"over a tooltip it shows at once",
       [](SubtitleManagerTest& t) {
         // A tooltip replaced by another tooltip is gone for good, so nothing is pending
         // afterwards.
         t.tooltip(1);
         t.tooltip(2);
       },
       SUBTITLE_TYPE_TOOLTIP, 2, -1, 2},
      {"over the waiting notice it shows at once",
       [](SubtitleManagerTest& t) {
         // Unlike a script subtitle, the waiting notice does not hold a tooltip back.
         t.notice(SUBTITLE_TYPE_WAITING_FOR_TURN);
         t.tooltip(3);
       },
       SUBTITLE_TYPE_TOOLTIP, 3, -1, 3},
      {"dismissTooltip drops only the waiting one",
       [](SubtitleManagerTest& t) {
         t.notice(SUBTITLE_TYPE_SCRIPT);
         t.tooltip(6);
         t.manager()->dismissTooltip();
       },
       SUBTITLE_TYPE_SCRIPT, -1, -1, -1},
      {"dismissTooltip fades the tooltip on screen",
       [](SubtitleManagerTest& t) {
         // The tooltip is already on screen here, so it fades instead of vanishing; 0.6 seconds is
         // enough for that fade to end.
         t.tooltip(8);
         t.manager()->dismissTooltip();
         t.seconds(0.6f);
       },
       static_cast<SubtitleType>(-1), -1, -1, -1},
      {"a tooltip displaced while being dismissed does not come back",
       [](SubtitleManagerTest& t) {
         // The notice arrives during the fade. A tooltip that was already on its way out must not
         // become pending, or it would return after the notice.
         t.tooltip(9);
         t.manager()->dismissSubtitle();
         t.notice(SUBTITLE_TYPE_DEFAULT, 2.0f);
       },
       SUBTITLE_TYPE_DEFAULT, -1, -1, -1},
      {"no subtitle at all", [](SubtitleManagerTest&) {}, static_cast<SubtitleType>(-1), -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act(*this);
    EXPECT_EQ(currentType(), c.current);
    // The cast gives null both for no subtitle and for one of another kind; the type check above
    // tells the two apart.
    auto* onScreen = dynamic_cast<InteractionButtonTooltip*>(manager()->getCurrentSubtitle());
    EXPECT_EQ(onScreen ? onScreen->getInteractionCommand() : -1, c.tooltipOnScreen);
    if (onScreen) {
      EXPECT_EQ(onScreen->getParent(), static_cast<cocos2d::Node*>(hud()));
    }
    InteractionButtonTooltip* pending = manager()->getPendingTooltip();
    EXPECT_EQ(pending ? pending->getInteractionCommand() : -1, c.pending);
    // The command is that of the tooltip on screen or, failing that, of the pending one, and -1
    // when there is neither.
    EXPECT_EQ(manager()->getTooltipCommand(), c.command);
    // Clean slate for the next case.
    manager()->dismissTooltip();
    // The pending tooltip is dropped first, so none is left to come back once the current subtitle
    // is removed.
    manager()->removeSubtitle();
  }
}

TEST_F(SubtitleManagerTest, DismissingTwiceFadesOnce) {
  Subtitle* line = held("line", SUBTITLE_TYPE_SCRIPT);
  manager()->showSubtitle(line, -1.0f, 0.0f);
  // Lets the fade in finish, so that the opacity read below is the result of the dismissal alone.
  seconds(0.6f);
  manager()->dismissSubtitle();
  seconds(0.3f);
  const int halfway = line->getOpacity();
  // The second call comes 0.3 seconds into the fade and must neither restart it nor jump ahead.
  manager()->dismissSubtitle();
  EXPECT_EQ(line->getOpacity(), halfway);
  EXPECT_EQ(line->getTag(), SubtitleManager::kDismissingTag);
  // This makes 0.55 seconds since the first dismissal. A fade restarted by the second call would
  // be only 0.25 seconds old and the line would still be current.
  seconds(0.25f);
  EXPECT_EQ(manager()->getCurrentSubtitle(), nullptr) << "the first fade ended on time";
  EXPECT_EQ(line->getParent(), nullptr);
}

// A mission's subtitle stands where the HUD's own do, in the same bubble, short line or long.
TEST_F(SubtitleManagerTest, AMissionsSubtitleIsTheHudsOwnBubble) {
  // The second line is long enough to wrap, so the comparison also covers a bubble that grows with
  // its text.
  const std::string lines[] = {"Take the town.",
                               "The enemy headquarters lies beyond the dunes to the east; the armour must reach it "
                               "before the storm does, and the leader's tank must come back."};
  for (const std::string& text : lines) {
    SCOPED_TRACE(text);
    manager()->showSubtitle(text, SUBTITLE_TYPE_SCRIPT, -1.0f, 0.0f);
    // Within this loop the name means the manager's current subtitle and hides the fixture's
    // hud().
    Subtitle* hud = manager()->getCurrentSubtitle();
    ASSERT_NE(hud, nullptr);
    Subtitle* mission = PopupManager::sharedInstance()->createSubtitle(text, SUBTITLE_TYPE_SCRIPT);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->getString(), text);
    // The sizes are compared with the subtitle just shown, not with fixed numbers, so both ways of
    // creating one must stay in step.
    EXPECT_EQ(mission->getContentSize().width, hud->getContentSize().width);
    EXPECT_EQ(mission->getContentSize().height, hud->getContentSize().height);
    EXPECT_EQ(mission->getTextLabel()->getContentSize().height, hud->getTextLabel()->getContentSize().height);
  }
}

TEST_F(SubtitleManagerTest, AnswersTheMatchEvents) {
  // A case runs in the order before, event, after, check; with 0 seconds the effect must be there
  // as soon as the event has been handled.
  struct Case {
    const char* name;
    std::function<void(SubtitleManagerTest&)> before;
    int event;
    float after;  // seconds stepped after the event
    std::function<void(SubtitleManagerTest&)> check;
  };
  const Case cases[] = {
      {"a replay shows its notice", [](SubtitleManagerTest&) {}, EVENT_REPLAY_START, 1.0f,
       [](SubtitleManagerTest& t) {
         EXPECT_EQ(t.currentType(), SUBTITLE_TYPE_REPLAY);
         EXPECT_EQ(t.currentText(), "Replay");
       }},
      {"not in a tutorial", [](SubtitleManagerTest& t) { t.gameScene()->setIsTutorial(true); }, EVENT_REPLAY_START,
       0.0f, [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"the replay's end fades it", [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_REPLAY, 3.0f); },
       EVENT_REPLAY_FINISHED, 0.6f,
       [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"a popup hides the subtitle and stops its timer",
       [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_DEFAULT, 1.0f); }, EVENT_POPUP_SHOWN, 5.0f,
       [](SubtitleManagerTest& t) {
         // The notice had a show time of 1 second and 5 have passed, so it is still current only
         // because the popup stopped its timer.
         ASSERT_EQ(t.currentType(), SUBTITLE_TYPE_DEFAULT);
         EXPECT_FALSE(t.manager()->getCurrentSubtitle()->isVisible());
         t.send(EVENT_POPUP_DISMISSED);
         EXPECT_TRUE(t.manager()->getCurrentSubtitle()->isVisible());
         // It comes back fully transparent and fades in again, rather than resuming at its former
         // opacity.
         EXPECT_EQ(t.manager()->getCurrentSubtitle()->getOpacity(), 0);
         t.seconds(1.05f);
         EXPECT_EQ(t.manager()->getCurrentSubtitle()->getOpacity(), 255);
         // Far longer than the original second, which shows that the show time is not started
         // again after the popup.
         t.seconds(10.0f);
         EXPECT_EQ(t.currentType(), SUBTITLE_TYPE_DEFAULT) << "it stays after the popup";
       }},
      {"a popup removes a subtitle being dismissed",
       [](SubtitleManagerTest& t) {
         // Hiding this one would keep a subtitle that was already leaving, so the popup is
         // expected to remove it at once.
         t.notice(SUBTITLE_TYPE_SCRIPT);
         t.manager()->dismissSubtitle();
       },
       EVENT_POPUP_SHOWN, 0.0f, [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"pass and play greets the human on turn", [](SubtitleManagerTest& t) {
         t.gameScene()->setGameMode(dunefront::GAME_MODE_PASS_AND_PLAY);
         t.makeActive(false);
       },
       EVENT_TURN_STARTED, 1.1f,
       [](SubtitleManagerTest& t) {
         EXPECT_EQ(t.currentType(), SUBTITLE_TYPE_WAITING_FOR_TURN);
         // The expected text repeats the template from SetUp with the placeholder filled in for
         // the active player.
         EXPECT_EQ(t.currentText(), "Waiting for " + dunefront::Utility::getFactionName(t.player_));
         EXPECT_EQ(t.manager()->getCurrentSubtitle()->getOpacity(), 255);
       }},
      {"but not the computer", [](SubtitleManagerTest& t) {
         t.gameScene()->setGameMode(dunefront::GAME_MODE_PASS_AND_PLAY);
         t.makeActive(true);
         // This notice has no time limit, so finding nothing afterwards proves two things: the
         // turn's start cleared it, and no greeting took its place.
         t.notice(SUBTITLE_TYPE_DEFAULT);
       },
       EVENT_TURN_STARTED, 0.0f, [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"and not single player", [](SubtitleManagerTest& t) { t.makeActive(false); }, EVENT_TURN_STARTED, 0.0f,
       [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"a map tap ends the waiting notice", [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_WAITING_FOR_TURN); },
       EVENT_TILE_TAPPED, 0.6f,
       [](SubtitleManagerTest& t) {
         EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr);
         // Being off the screen is not enough: a waiting notice left in the list could be brought
         // back by showSubtitleType.
         for (Subtitle* listed : t.manager()->getSubtitles()) {
           EXPECT_NE(listed->getType(), SUBTITLE_TYPE_WAITING_FOR_TURN);
         }
       }},
      {"a map tap leaves other subtitles", [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_SCRIPT); },
       EVENT_TILE_TAPPED, 0.6f, [](SubtitleManagerTest& t) { EXPECT_EQ(t.currentType(), SUBTITLE_TYPE_SCRIPT); }},
      {"an automatic subtitle ends the waiting notice",
       [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_WAITING_FOR_TURN); }, EVENT_SUBTITLE_SHOW, 0.6f,
       [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"a turn's end removes the subtitle", [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_SCRIPT); },
       EVENT_TURN_ENDED, 0.0f, [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"a selection removes the subtitle", [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_DEFAULT); },
       EVENT_SELECTION_CHANGED, 0.0f,
       [](SubtitleManagerTest& t) { EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr); }},
      {"a cut scene hides the subtitle", [](SubtitleManagerTest& t) { t.notice(SUBTITLE_TYPE_SCRIPT); },
       EVENT_CUTSCENE_STARTED, 1.0f,
       [](SubtitleManagerTest& t) {
         // Hidden is not removed: the subtitle must still be current, only invisible, while the
         // cut scene runs.
         ASSERT_EQ(t.currentType(), SUBTITLE_TYPE_SCRIPT);
         EXPECT_FALSE(t.manager()->getCurrentSubtitle()->isVisible());
       }},
      {"the cut scene's end clears replay, default and script subtitles",
       [](SubtitleManagerTest& t) {
         // Each call displaces the one before, so only the script subtitle is on screen at the
         // end, while the waiting notice remains in the list.
         t.notice(SUBTITLE_TYPE_WAITING_FOR_TURN);
         t.notice(SUBTITLE_TYPE_REPLAY);
         t.notice(SUBTITLE_TYPE_DEFAULT);
         t.notice(SUBTITLE_TYPE_SCRIPT);
         // The stop event is sent while the context still says that a cut scene is running.
         root()->setInt("cutscene.mode", 1);
       },
       EVENT_CUTSCENE_STOPPED, 0.0f,
       [](SubtitleManagerTest& t) {
         EXPECT_EQ(t.manager()->getCurrentSubtitle(), nullptr);
         ASSERT_EQ(t.manager()->getSubtitles().size(), 1u);
         Subtitle* kept = t.manager()->getSubtitles().front();
         EXPECT_EQ(kept->getType(), SUBTITLE_TYPE_WAITING_FOR_TURN);
         // The survivor is marked visible but has no parent: it can be shown again, yet the end of
         // the cut scene does not put it on screen.
         EXPECT_TRUE(kept->isVisible());
         EXPECT_EQ(kept->getParent(), nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before(*this);
    send(c.event);
    seconds(c.after);
    // An ASSERT that fails inside a check ends only that lambda, so the clean-up below still runs
    // and the next case starts fresh.
    c.check(*this);
    manager()->removeSubtitle();
    // A waiting notice can remain in the list without being current, where removeSubtitle() does
    // not reach it, so it is removed by type.
    manager()->removeSubtitleOfType(SUBTITLE_TYPE_WAITING_FOR_TURN, false);
    gameScene()->setGameMode(dunefront::GAME_MODE_SINGLE_PLAYER);
    gameScene()->setIsTutorial(false);
    root()->setInt("cutscene.mode", 0);
    // Without this the player of a pass and play case would still be on turn in the cases that
    // follow.
    root()->set("active.player", nullptr);
  }
}

}  // namespace
}  // namespace subtitletest
